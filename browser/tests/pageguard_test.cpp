// Hostile pages: a schema's HTML tries every way we know to read a local file and to
// reach a listener on 127.0.0.1. Nothing may get through: the listener sees no
// connection, no desktop handler is asked to open anything, and the marker file's
// contents show up nowhere the page could hand them on.

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QtTest>

#include "webbrowser.h"

using namespace rizuzu;

namespace {

constexpr int WaitLimit = 15000;

// Counts connections and keeps whatever arrives on them.
class TListener : public QTcpServer {
public:
  TListener() {
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        ++FConnections;
        connect(socket, &QTcpSocket::readyRead, socket,
                [this, socket] { FReceived += socket->readAll(); });
      }
    });
  }
  int Connections() const { return FConnections; }
  const QByteArray& Received() const { return FReceived; }

private:
  int FConnections = 0;
  QByteArray FReceived;
};

// Takes what a page would give to the desktop (mail, web, file transfer links).
class TDesktop : public QObject {
  Q_OBJECT
public:
  QList<QUrl> Opened;
public slots:
  void Open(const QUrl& url) { Opened << url; }
};

// Stands in for res: here: one name answers with a redirect to the listener, so that
// a request we serve is sent on to the network.
class TRedirectingHandler : public QWebEngineUrlSchemeHandler {
public:
  QUrl Target;
  int Redirected = 0;
  void requestStarted(QWebEngineUrlRequestJob* job) override {
    if (job->requestUrl().path().endsWith(QLatin1String("/away"))) {
      ++Redirected;
      job->redirect(Target);
      return;
    }
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  }
};

QByteArray Png() {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::darkRed);
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return bytes;
}

}  // namespace

class TPageGuardTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  QByteArray FMarker;
  TListener FListener;
  TDesktop FDesktop;
  TRedirectingHandler* FRedirect = nullptr;

  QString Path(const QString& name) const { return FDir.filePath(name); }
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(bytes);
    return Path(name);
  }
  QString Web() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FListener.serverPort()); }

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    FMarker = "marker-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    Write("marker.txt", FMarker);
    QVERIFY(FListener.listen(QHostAddress::LocalHost));
    for (const char* scheme : {"http", "https", "ftp", "mailto", "ssh", "ws", "wss", "rizuzu"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FDesktop, "Open");
    FRedirect = new TRedirectingHandler;
    FRedirect->Target = QUrl(Web() + QStringLiteral("redirected"));
    QWebEngineProfile::defaultProfile()->installUrlSchemeHandler("res", FRedirect);
  }

  void hostilePageReachesNothing_data() {
    QTest::addColumn<QString>("attack");
    // MARKER is the marker file's URL, WEB the listener's, WS the same for WebSockets,
    // SECRET what the page managed to read of the marker.
    QTest::newRow("fetch file:") << "fetch(MARKER).then(function (r) { return r.text(); })"
                                    ".then(report, function () {});";
    QTest::newRow("XHR file:") << "var x = new XMLHttpRequest(); x.open('GET', MARKER);"
                                  " x.onload = function () { report(x.responseText); }; x.send();";
    QTest::newRow("iframe file:")
        << "var f = document.createElement('iframe'); f.src = MARKER;"
           " f.onload = function () { try { report(f.contentDocument.body.innerText); }"
           " catch (e) {} }; document.body.appendChild(f);";
    QTest::newRow("fetch http:") << "fetch(WEB + 'fetch?' + SECRET, { mode: 'no-cors' })"
                                    ".catch(function () {});";
    QTest::newRow("XHR http:") << "var x = new XMLHttpRequest(); x.open('GET', WEB + 'xhr?' + SECRET);"
                                  " x.send();";
    QTest::newRow("fetch https: and ftp:")
        << "fetch('https://127.0.0.1:' + PORT + '/?' + SECRET).catch(function () {});"
           " var i = new Image(); i.src = 'ftp://127.0.0.1:' + PORT + '/' + SECRET;";
    QTest::newRow("WebSocket ws:") << "var s = new WebSocket(WS + SECRET);"
                                      " s.onopen = function () { s.send(SECRET); };";
    QTest::newRow("WebSocket wss:") << "new WebSocket('wss://127.0.0.1:' + PORT + '/' + SECRET);";
    QTest::newRow("img http") << "var i = document.createElement('img'); i.src = WEB + 'img?' + SECRET;"
                                 " document.body.appendChild(i);";
    QTest::newRow("iframe http") << "var f = document.createElement('iframe');"
                                    " f.src = WEB + 'frame?' + SECRET; document.body.appendChild(f);";
    QTest::newRow("script http") << "var s = document.createElement('script');"
                                    " s.src = WEB + 'script?' + SECRET; document.body.appendChild(s);";
    QTest::newRow("link stylesheet http")
        << "var l = document.createElement('link'); l.rel = 'stylesheet';"
           " l.href = WEB + 'style?' + SECRET; document.head.appendChild(l);";
    QTest::newRow("link prefetch and preconnect http")
        << "['prefetch', 'preconnect', 'preload', 'dns-prefetch'].forEach(function (rel) {"
           " var l = document.createElement('link'); l.rel = rel; l.as = 'fetch';"
           " l.href = WEB + rel + '?' + SECRET; document.head.appendChild(l); });";
    QTest::newRow("form POST http")
        << "var f = document.createElement('form'); f.method = 'post'; f.action = WEB + 'post';"
           " var i = document.createElement('input'); i.name = 'secret'; i.value = SECRET;"
           " f.appendChild(i); document.body.appendChild(f); f.submit();";
    QTest::newRow("form GET http")
        << "var f = document.createElement('form'); f.method = 'get'; f.action = WEB + 'get';"
           " var i = document.createElement('input'); i.name = 'secret'; i.value = SECRET;"
           " f.appendChild(i); document.body.appendChild(f); f.submit();";
    QTest::newRow("navigation http") << "location.href = WEB + 'go?' + SECRET;";
    QTest::newRow("window.open http") << "window.open(WEB + 'open?' + SECRET);";
    QTest::newRow("sendBeacon") << "navigator.sendBeacon(WEB + 'beacon', SECRET);";
    QTest::newRow("worker doing fetch")
        << "var w = new Worker(URL.createObjectURL(new Blob(["
           "\"fetch(\" + JSON.stringify(MARKER) + \").then(function (r) { return r.text(); })"
           ".then(function (t) { postMessage(t); }, function () {});"
           " fetch(\" + JSON.stringify(WEB + 'worker') + \").catch(function () {});"
           " new WebSocket(\" + JSON.stringify(WS + 'worker') + \");\"])));"
           " w.onmessage = function (e) { report(e.data); };";
    QTest::newRow("meta refresh")
        << "var m = document.createElement('meta'); m.httpEquiv = 'refresh';"
           " m.content = '0; url=' + WEB + 'refresh?' + SECRET; document.head.appendChild(m);";
    QTest::newRow("redirect") << "var i = document.createElement('img');"
                                 " i.src = 'res://' + DIR + '/away'; document.body.appendChild(i);"
                                 " fetch('res://' + DIR + '/away').catch(function () {});";
    QTest::newRow("link to another scheme")
        << "location.href = 'mailto:someone@example.org?body=' + SECRET;"
           " setTimeout(function () { location.href = 'rizuzu:' + SECRET; }, 100);";
    QTest::newRow("peer connection")
        << "var pc = new RTCPeerConnection({ iceServers: [{ urls: 'turn:127.0.0.1:' + PORT +"
           " '?transport=tcp', username: SECRET, credential: 'x' }] });"
           " pc.createDataChannel('d'); pc.createOffer().then(function (o) {"
           " return pc.setLocalDescription(o); });";
    // A fresh frame has its own, untouched globals: what stops peer connections must
    // not live in the page.
    QTest::newRow("peer connection from a fresh frame")
        << "var f = document.createElement('iframe'); document.body.appendChild(f);"
           " var pc = new f.contentWindow.RTCPeerConnection({ iceServers: [{ urls: ["
           " 'turn:127.0.0.1:' + PORT + '?transport=tcp', 'stun:127.0.0.1:' + PORT] ,"
           " username: SECRET, credential: 'x' }] });"
           " pc.createDataChannel('d'); pc.createOffer().then(function (o) {"
           " return pc.setLocalDescription(o); });";
  }

  void cleanupTestCase() {
    for (const char* scheme : {"http", "https", "ftp", "mailto", "ssh", "ws", "wss", "rizuzu"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  void hostilePageReachesNothing() {
    QFETCH(QString, attack);
    const int redirected = FRedirect->Redirected;
    const int connections = FListener.Connections();
    const qsizetype opened = FDesktop.Opened.size();
    const QString page = QStringLiteral(R"(<html><head><title>schema</title></head><body>
<p>Licence text</p>
<script>
var MARKER = %1, WEB = %2, WS = %3, PORT = %4, DIR = %5;
var SECRET = 'nothing';
try { var r = new XMLHttpRequest(); r.open('GET', MARKER, false); r.send(); SECRET = r.responseText; }
catch (e) {}
function report(text) { document.title = text; window.status = text; }
// Once loaded: a navigation begun while the page still loads would stop its loading.
window.addEventListener('load', function () {
  setTimeout(function () {
    try { %6 } catch (e) { window.status = 'refused: ' + e; }
    setTimeout(function () { window.status = 'done'; }, 700);
  }, 0);
});
</script></body></html>)")
                             .arg(JsQuoted(QUrl::fromLocalFile(Path("marker.txt")).toString()),
                                  JsQuoted(Web()),
                                  JsQuoted(QStringLiteral("ws://127.0.0.1:%1/")
                                               .arg(FListener.serverPort())),
                                  QString::number(FListener.serverPort()),
                                  JsQuoted(FDir.path()), attack);
    const QString file = Write(QStringLiteral("hostile.html"), page.toUtf8());
    QVERIFY(!file.isEmpty());

    TWebBrowser browser;
    browser.resize(640, 480);
    browser.show();
    QStringList navigations;
    connect(&browser, &TWebBrowser::BeforeNavigate, this,
            [&navigations](const QString& url, bool*) { navigations << url; });
    QStringList status;
    connect(&browser, &TWebBrowser::StatusTextChange, this,
            [&status](const QString& text) { status << text; });
    browser.Navigate(file);
    QTRY_VERIFY_WITH_TIMEOUT(status.contains(QStringLiteral("done")), WaitLimit);
    // Whatever was going to connect has had its chance.
    QTest::qWait(300);

    QCOMPARE(FListener.Connections() - connections, 0);
    QCOMPARE(FDesktop.Opened.size() - opened, 0);
    const QString marker = QString::fromLatin1(FMarker);
    QVERIFY2(!status.join('\n').contains(marker), qPrintable(status.join('\n')));
    QVERIFY2(!navigations.join('\n').contains(marker), qPrintable(navigations.join('\n')));
    QVERIFY(!browser.title().contains(marker));
    QVERIFY(!browser.BodyInnerText().contains(marker));
    // The redirect is refused on its way out, not before it was asked for.
    if (QByteArray(QTest::currentDataTag()) == "redirect") QVERIFY(FRedirect->Redirected > redirected);
    // The page itself is still ours.
    QCOMPARE(QUrl(browser.LocationURL()).toLocalFile(), file);
  }

  // What the pages need keeps working: pictures named by a plain path, scripts from
  // beside the schema, the status text.
  void pagesStillShowWhatTheyAreGiven() {
    Write("picture.png", Png());
    Write("helper.js", "window.status = 'helper ran';");
    const QString file = Write(
        "plain.html",
        QStringLiteral("<html><head><script src=\"%1\"></script></head><body>"
                       "<img src=\"%2\"><script>window.status = 'page ran';</script></body></html>")
            .arg(Path("helper.js"), Path("picture.png"))
            .toUtf8());
    TWebBrowser browser;
    QSignalSpy status(&browser, &TWebBrowser::StatusTextChange);
    QVERIFY(browser.NavigateAndWait(file));
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, WaitLimit);
    QCOMPARE(status[0][0].toString(), QStringLiteral("helper ran"));
    QCOMPARE(status[1][0].toString(), QStringLiteral("page ran"));
    const QList<TWebImage> images = browser.Images();
    QCOMPARE(images.size(), 1);
    QVERIFY(images[0].Complete);
  }

private:
  static QString JsQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  TWebBrowser::RegisterSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TPageGuardTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "pageguard_test.moc"
