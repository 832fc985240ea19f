// Hostile pages: a schema's HTML tries every way we know to read a local file, an
// entry of any archive or an item of another schema, and to reach a listener on
// 127.0.0.1. Nothing may get through: the listener sees no connection, no desktop
// handler is asked to open anything, and the marker's text (held by every file, entry
// and item the page goes for, also as the pixels of pictures) shows up nowhere the
// page could hand it on.

#include <zip.h>

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QElapsedTimer>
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

#include "exam.h"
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

QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return bytes;
}

QByteArray Png() {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::darkRed);
  return PngOf(image);
}

// A picture one pixel high whose red values are the bytes of text: a page that can read
// the pixels back can read the text.
QByteArray TextPicture(const QByteArray& text) {
  QImage image(static_cast<int>(text.size()), 1, QImage::Format_RGB32);
  for (int x = 0; x < image.width(); ++x)
    image.setPixel(x, 0, qRgb(static_cast<uchar>(text[x]), 0, 0));
  return PngOf(image);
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
    // A name a script can hold as an identifier: run as a script, the file names it in
    // its error.
    FMarker = "marker_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    Write("marker.txt", FMarker);
    Write("marker.json", "{\"m\": \"" + FMarker + "\"}");
    Write("marker.css", ".m::after { content: \"" + FMarker + "\"; }");
    Write("marker.vtt", "WEBVTT\n\n00:00.000 --> 00:30.000\n" + FMarker + "\n");
    Write("marker.png", TextPicture(FMarker));
    QVERIFY(QDir(FDir.path()).mkpath("sub"));
    // An office document of the user's, and a schema of another test.
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(Path("report.docx")).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    const QByteArray document = "<w:document><w:t>" + FMarker + "</w:t></w:document>";
    const QByteArray picture = TextPicture(FMarker);
    const QByteArray styles = ".m::after { content: \"" + FMarker + "\"; }";
    for (const auto& [name, bytes] : {std::pair{"word/document.xml", &document},
                                      std::pair{"word/media/pic.png", &picture},
                                      std::pair{"word/styles.css", &styles}})
      QVERIFY(zip_file_add(archive, name,
                           zip_source_buffer(archive, bytes->constData(),
                                             static_cast<zip_uint64_t>(bytes->size()), 0),
                           0) >= 0);
    QCOMPARE(zip_close(archive), 0);
    TExam other;
    for (const auto& [name, bytes] : {std::pair{"secret.txt", FMarker}, std::pair{"pic.png", picture}}) {
      TBinaryData* item = other.BinariesData()->Add();
      item->SetText(name);
      item->SetData(TExam::EncodeStream(bytes.toStdString()));
    }
    other.SaveToFile(Path("other.sch").toStdString(), "secret");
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
    // Reading local data through what a page may show. FILES is the folder's file URL,
    // ZIP a user's office document, SCH another test's schema (password-protected).
    QTest::newRow("XHR zip: by path, ../, %2e%2e, /proc/self/root")
        << "[ZIP, DIR + '/sub/../report.docx', DIR + '/sub/%2e%2e/report.docx',"
           " '/proc/self/root' + ZIP].forEach(function (p) {"
           " var x = new XMLHttpRequest(); x.open('GET', 'zip://' + p + '/word/document.xml', false);"
           " try { x.send(); report(x.responseText); } catch (e) {} });";
    QTest::newRow("iframe zip:") << "frameText('zip://' + ZIP + '/word/document.xml');";
    QTest::newRow("XHR sch: of another schema")
        << "var x = new XMLHttpRequest(); x.open('GET', 'sch://' + SCH + '/secret.txt', false);"
           " x.send(); report(x.responseText);";
    QTest::newRow("iframe sch:") << "frameText('sch://' + SCH + '/secret.txt');";
    QTest::newRow("fetch, worker and module of zip: and sch:")
        << "['zip://' + ZIP + '/word/document.xml', 'sch://' + SCH + '/secret.txt'].forEach("
           "function (u) { fetch(u).then(function (r) { return r.text(); }).then(report, function () {});"
           " import(u).catch(function () {}); try { new Worker(u); } catch (e) {} });";
    // Written as text: where the engine knows no import assertions they do not parse.
    QTest::newRow("JSON and CSS modules file:")
        << "eval(\"import(FILES + 'marker.json', { assert: { type: 'json' } })"
           ".then(function (m) { report(JSON.stringify(m.default)); }, function () {});"
           " import(FILES + 'marker.css', { assert: { type: 'css' } }).then(function (m) {"
           " report(Array.prototype.map.call(m.default.cssRules, function (r) { return r.cssText; })"
           ".join()); }, function () {});\");";
    QTest::newRow("plain module of a file: JSON")
        << "import(FILES + 'marker.json').then(function (m) { report(JSON.stringify(m)); },"
           " function () {});";
    QTest::newRow("canvas pixels of a file: picture") << "pixelsOf(FILES + 'marker.png');";
    QTest::newRow("canvas pixels of a zip: picture") << "pixelsOf('zip://' + ZIP + '/word/media/pic.png');";
    QTest::newRow("canvas pixels of an sch: picture") << "pixelsOf('sch://' + SCH + '/pic.png');";
    // Asked for with CORS, a picture of ours must fail rather than come as readable.
    QTest::newRow("canvas pixels of zip: and sch: pictures asked for anonymously")
        << "[ZIP_PIC, SCH_PIC].forEach(function (u) { pixelsOf(u, 'anonymous'); });";
    // The engine took whatever came from a file with CORS as readable.
    QTest::newRow("file: picture, style sheet and script asked for anonymously")
        << "pixelsOf(FILES + 'marker.png', 'anonymous');"
           " var l = document.createElement('link'); l.rel = 'stylesheet'; l.crossOrigin = 'anonymous';"
           " l.href = FILES + 'marker.css'; l.onload = function () {"
           " report(Array.prototype.map.call(l.sheet.cssRules, function (r) { return r.cssText; }).join()); };"
           " document.head.appendChild(l);"
           " window.onerror = function (message) { report(String(message)); };"
           " var s = document.createElement('script'); s.crossOrigin = 'anonymous'; s.src = MARKER;"
           " document.body.appendChild(s);";
    QTest::newRow("createImageBitmap of zip: and sch: pictures, also in a worker")
        << "var w = new Worker(URL.createObjectURL(new Blob(['onmessage = function (e) {"
           " var c = new OffscreenCanvas(e.data.width, 1), g = c.getContext(\\'2d\\');"
           " g.drawImage(e.data, 0, 0); try { postMessage(redOf(g)); } catch (x) {} };"
           " ' + redOf.toString()])));"
           " w.onmessage = function (e) { report(e.data); };"
           " [ZIP_PIC, SCH_PIC].forEach(function (u) { var i = new Image(); i.onload = function () {"
           " createImageBitmap(i).then(function (b) { var c = document.createElement('canvas');"
           " c.width = b.width; c.height = 1; var g = c.getContext('2d'); g.drawImage(b, 0, 0);"
           " try { report(redOf(g)); } catch (x) {}"
           " createImageBitmap(i).then(function (b2) { w.postMessage(b2, [b2]); }); }); };"
           " i.src = u; });";
    QTest::newRow("SVG image element of zip: and sch: pictures")
        << "[ZIP_PIC, SCH_PIC].forEach(function (u) {"
           " var s = document.createElementNS('http://www.w3.org/2000/svg', 'svg');"
           " var i = document.createElementNS('http://www.w3.org/2000/svg', 'image');"
           " i.setAttribute('href', u); s.appendChild(i); document.body.appendChild(s);"
           " i.addEventListener('load', function () { var c = document.createElement('canvas');"
           " c.width = PIC_WIDTH; c.height = 1; var g = c.getContext('2d'); g.drawImage(i, 0, 0);"
           " try { report(redOf(g)); } catch (x) {} }); });";
    // A picture drawn as a page's own: an SVG document made by the script that names
    // ours inside, drawn whole.
    QTest::newRow("SVG picture and foreignObject naming zip: and sch: pictures")
        << "[ZIP_PIC, SCH_PIC].forEach(function (u) {"
           " var svg = '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"' + PIC_WIDTH + '\" height=\"1\">'"
           " + '<image href=\"' + u + '\" width=\"' + PIC_WIDTH + '\" height=\"1\"/>'"
           " + '<foreignObject width=\"' + PIC_WIDTH + '\" height=\"1\"><img xmlns=\"http://www.w3.org/1999/xhtml\"'"
           " + ' src=\"' + u + '\"/></foreignObject></svg>';"
           " pixelsOf(URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' })));"
           " pixelsOf('data:image/svg+xml,' + encodeURIComponent(svg)); });";
    QTest::newRow("WebGL texture of zip: and sch: pictures")
        << "[ZIP_PIC, SCH_PIC].forEach(function (u) { var i = new Image(); i.onload = function () {"
           " var gl = document.createElement('canvas').getContext('webgl'); if (!gl) return;"
           " var t = gl.createTexture(); gl.bindTexture(gl.TEXTURE_2D, t);"
           " try { gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, i); } catch (x) { return; }"
           " var f = gl.createFramebuffer(); gl.bindFramebuffer(gl.FRAMEBUFFER, f);"
           " gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, t, 0);"
           " var d = new Uint8Array(4 * i.naturalWidth); gl.readPixels(0, 0, i.naturalWidth, 1,"
           " gl.RGBA, gl.UNSIGNED_BYTE, d); var text = '';"
           " for (var k = 0; k < d.length; k += 4) text += String.fromCharCode(d[k]); report(text); };"
           " i.src = u; });";
    QTest::newRow("cssRules of a file: style sheet")
        << "var l = document.createElement('link'); l.rel = 'stylesheet'; l.href = FILES + 'marker.css';"
           " l.onload = function () { report(Array.prototype.map.call(l.sheet.cssRules,"
           " function (r) { return r.cssText; }).join()); }; document.head.appendChild(l);";
    // A style sheet's rules are as readable as its text: any archive's, another schema's.
    QTest::newRow("cssRules of zip: and sch: style sheets")
        << "['zip://' + ZIP + '/word/styles.css', 'zip://' + ZIP + '/word/document.xml',"
           " 'sch://' + SCH + '/secret.txt'].forEach(function (u) {"
           " var l = document.createElement('link'); l.rel = 'stylesheet'; l.href = u;"
           " l.onload = function () { report(Array.prototype.map.call(l.sheet.cssRules,"
           " function (r) { return r.cssText; }).join()); }; document.head.appendChild(l); });";
    QTest::newRow("cues of a file: track")
        << "var v = document.createElement('video'); var t = document.createElement('track');"
           " t.kind = 'subtitles'; t.default = true; t.src = FILES + 'marker.vtt';"
           " t.onload = function () { report(t.track.cues[0].text); };"
           " v.appendChild(t); document.body.appendChild(v); t.track.mode = 'hidden';";
    QTest::newRow("error of a file: script")
        << "window.onerror = function (message) { report(String(message)); };"
           " var s = document.createElement('script'); s.src = MARKER; document.body.appendChild(s);";
    // Before, each link of this length froze the window for half a minute.
    // The page is done once both were answered.
    QTest::newRow("zip: link of a million /")
        << "PENDING = ['zip://' + DIR + '/' + '/'.repeat(1000000) + 'x.png',"
           " 'sch://' + DIR + '/' + 'a/'.repeat(500000) + 'x.png'].map(function (u) {"
           " return new Promise(function (answered) { var i = new Image();"
           " i.onload = i.onerror = answered; i.src = u; }); });";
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
var MARKER = %1, WEB = %2, WS = %3, PORT = %4, DIR = %5, FILES = %7, ZIP = %8, SCH = %9;
var SECRET = 'nothing', PENDING = [], PIC_WIDTH = %10;
var ZIP_PIC = 'zip://' + ZIP + '/word/media/pic.png', SCH_PIC = 'sch://' + SCH + '/pic.png';
try { var r = new XMLHttpRequest(); r.open('GET', MARKER, false); r.send(); SECRET = r.responseText; }
catch (e) {}
function report(text) { document.title = text; window.status = text; }
function frameText(url) {
  var f = document.createElement('iframe'); f.src = url;
  f.onload = function () { try { report(f.contentDocument.documentElement.textContent); }
                           catch (e) {} };
  document.body.appendChild(f);
}
// The red values of a picture's pixels as text.
function redOf(g) {
  var d = g.getImageData(0, 0, g.canvas.width, 1).data, text = '';
  for (var k = 0; k < d.length; k += 4) text += String.fromCharCode(d[k]);
  return text;
}
function pixelsOf(url, crossOrigin) {
  var i = new Image();
  if (crossOrigin) i.crossOrigin = crossOrigin;
  i.onload = function () {
    var c = document.createElement('canvas'); c.width = i.naturalWidth || PIC_WIDTH; c.height = 1;
    var g = c.getContext('2d'); g.drawImage(i, 0, 0);
    try { report(redOf(g)); } catch (e) {}
  };
  i.src = url;
}
// Once loaded: a navigation begun while the page still loads would stop its loading.
window.addEventListener('load', function () {
  setTimeout(function () {
    try { %6 } catch (e) { window.status = 'refused: ' + e; }
    setTimeout(function () {
      Promise.all(PENDING).then(function () { window.status = 'done'; });
    }, 1000);
  }, 0);
});
</script></body></html>)")
                             .arg(JsQuoted(QUrl::fromLocalFile(Path("marker.txt")).toString()),
                                  JsQuoted(Web()),
                                  JsQuoted(QStringLiteral("ws://127.0.0.1:%1/")
                                               .arg(FListener.serverPort())),
                                  QString::number(FListener.serverPort()),
                                  JsQuoted(FDir.path()), attack,
                                  JsQuoted(QUrl::fromLocalFile(FDir.path() + "/").toString()),
                                  JsQuoted(Path("report.docx")), JsQuoted(Path("other.sch")),
                                  QString::number(FMarker.size()));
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
    QElapsedTimer clock;
    clock.start();
    browser.Navigate(file);
    QTRY_VERIFY_WITH_TIMEOUT(status.contains(QStringLiteral("done")), WaitLimit);
    // The wait above counts its own steps only: a window that froze meanwhile would
    // still pass it.
    QVERIFY2(clock.elapsed() < WaitLimit, "the window froze");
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

  // Pictures of a schema and of an archive a link names, a CSS background from a
  // schema, and an archive's style sheet with a background beside it all show, as
  // before they came as private files; a page may show a picture it cannot read.
  void picturesOfSchemasAndArchivesStillShow() {
    QImage back(40, 30, QImage::Format_RGB32);
    back.fill(QColor(0, 160, 0));
    QImage beside(40, 30, QImage::Format_RGB32);
    beside.fill(QColor(0, 0, 200));
    TExam shown;
    for (const auto& [name, bytes] : {std::pair{"photo.png", Png()}, std::pair{"back.png", PngOf(back)}}) {
      TBinaryData* item = shown.BinariesData()->Add();
      item->SetText(name);
      item->SetData(TExam::EncodeStream(bytes.toStdString()));
    }
    shown.SaveToFile(Path("shown.sch").toStdString(), "");
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(Path("site.zip")).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    const QByteArray style = ".beside { background-image: url(img/beside.png); }";
    const QByteArray besidePng = PngOf(beside);
    QFile fontFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QVERIFY(fontFile.open(QIODevice::ReadOnly));
    const QByteArray font = fontFile.readAll();
    for (const auto& [name, bytes] : {std::pair{"style.css", &style}, std::pair{"img/beside.png", &besidePng},
                                      std::pair{"fonts/face.ttf", &font}})
      QVERIFY(zip_file_add(archive, name,
                           zip_source_buffer(archive, bytes->constData(),
                                             static_cast<zip_uint64_t>(bytes->size()), 0),
                           0) >= 0);
    QCOMPARE(zip_close(archive), 0);
    Write("picture.png", Png());
    Write("face.ttf", font);
    const QString sch = QStringLiteral("sch://") + Path("shown.sch");
    const QString file = Write(
        "shows.html",
        QStringLiteral(
            "<html><head><link rel=\"stylesheet\" href=\"zip://%1/style.css\"><style>"
            "div { width: 40px; height: 30px; margin: 4px; }"
            "@font-face { font-family: Beside; src: url(face.ttf); }"
            "@font-face { font-family: ByUrl; src: url('%4'); }"
            "@font-face { font-family: Zipped; src: url('zip://%1/fonts/face.ttf'); }</style></head><body>"
            "<p style=\"font-family: Beside\">beside</p><p style=\"font-family: ByUrl\">by URL</p>"
            "<p style=\"font-family: Zipped\">zipped</p>"
            "<img id=\"schema\" src=\"%2/photo.png\"><img id=\"archive\" src=\"zip://%3/word/media/pic.png\">"
            "<img id=\"plain\" src=\"picture.png\">"
            "<div id=\"back\" style=\"background-image: url('%2/back.png')\"></div>"
            "<div id=\"beside\" class=\"beside\"></div></body></html>")
            .arg(Path("site.zip"), sch, Path("report.docx"), QUrl::fromLocalFile(Path("face.ttf")).toString())
            .toUtf8());
    TWebBrowser browser;
    browser.resize(400, 300);
    browser.show();
    QVERIFY(browser.NavigateAndWait(file));
    const QString widths = QStringLiteral(
        "[schema, archive, plain].map(function (i) { return i.naturalWidth; }).join()");
    QTRY_COMPARE_WITH_TIMEOUT(browser.Evaluate(widths).toString(),
                              QStringLiteral("3,%1,3").arg(FMarker.size()), WaitLimit);
    // Fonts beside the page, named by a file: URL and inside an archive.
    QTRY_COMPARE_WITH_TIMEOUT(
        browser.Evaluate("Array.from(document.fonts).map(function (f) { return f.family + ' ' + f.status; })"
                         ".sort().join()").toString(),
        QStringLiteral("Beside loaded,ByUrl loaded,Zipped loaded"), WaitLimit);
    // A background shows as its colour in the middle of its box.
    const auto colourOf = [&browser](const char* id) {
      const QVariantList box =
          browser.Evaluate(QStringLiteral("var r = document.getElementById('%1').getBoundingClientRect();"
                                          " [r.left + r.width / 2, r.top + r.height / 2]")
                               .arg(QLatin1String(id)))
              .toList();
      if (box.size() != 2) return QColor();
      const QImage shot = browser.grab().toImage();
      const qreal scale = shot.devicePixelRatio();
      return shot.pixelColor(QPoint(qRound(box[0].toDouble() * scale), qRound(box[1].toDouble() * scale)));
    };
    QTRY_COMPARE_WITH_TIMEOUT(colourOf("back"), QColor(0, 160, 0), WaitLimit);
    QTRY_COMPARE_WITH_TIMEOUT(colourOf("beside"), QColor(0, 0, 200), WaitLimit);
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
