// The sch: and zip: schemes seen from real pages: pictures from schemas (also one with
// a password) and archives appear, missing or damaged ones do not, and a page from the
// web gets nothing.

#include "archproto.h"

#include <zip.h>

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

#include "exam.h"

using namespace rizuzu;

namespace {

// Milliseconds each page load or script waits before the test gives up.
constexpr int WaitLimit = 15000;

// Every picture is 2 high and as wide as asked, so a picture's naturalWidth on the page tells
// which item was delivered.
QByteArray Png(int width) {
  QImage image(width, 2, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return bytes;
}

// Items are added in the order given, so order decides which of two case-only twins comes first;
// the password is passed as given, and the tests use an empty one for plain schemas.
void WriteSchema(const QString& path, const QString& password,
                 const QList<QPair<QString, QByteArray>>& items) {
  TExam schema;
  schema.SetTitle("Pictures");
  for (const auto& [name, bytes] : items) {
    TBinaryData* item = schema.BinariesData()->Add();
    item->SetText(name.toStdString());
    // Stored encoded, the form that the sch: handler decodes with DecodeToStream.
    item->SetData(TExam::EncodeStream(bytes.toStdString()));
  }
  schema.SaveToFile(path.toStdString(), password.toStdString());
}

void WriteZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
  // Removes any older archive at this path, so no entry from an earlier call survives a rewrite.
  QFile::remove(path);
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // A failed QVERIFY returns from this helper only; the test is marked failed, but the caller goes
  // on.
  QVERIFY(archive);
  for (const auto& [name, bytes] : entries) {
    // libzip keeps the source until zip_close; the list outlives that.
    zip_source_t* source =
        zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    // Names are stored exactly as given, so "img\\win.png" keeps its backslash in the archive.
    QVERIFY(zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) >= 0);
  }
  // Nothing is written until the archive is closed; a non-zero result means there is no usable
  // file.
  QCOMPARE(zip_close(archive), 0);
}

// Truncates, so rewriting a page leaves no tail of a longer older one.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The spy is created before load() so that loadFinished cannot be missed; returns false on a
// timeout or a failed load.
bool Load(QWebEnginePage& page, const QUrl& url) {
  QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
  page.load(url);
  return finished.wait(WaitLimit) && finished.first().first().toBool();
}

// The result and a guarded pointer to the loop are captured, so a callback arriving after a
// timeout still writes to a live value and does not quit a loop that is gone; a timeout returns an
// invalid QVariant.
QVariant Evaluate(QWebEnginePage& page, const QString& script) {
  auto result = std::make_shared<QVariant>();
  QEventLoop loop;
  QTimer::singleShot(WaitLimit, &loop, &QEventLoop::quit);
  QPointer<QEventLoop> guard(&loop);
  page.runJavaScript(script, [result, guard](const QVariant& value) {
    *result = value;
    if (guard) guard->quit();
  });
  loop.exec();
  return *result;
}

// Width of each picture of the page by id; 0 for one that did not load.
QVariantMap PictureWidths(QWebEnginePage& page) {
  // The script's last expression, the object r, comes back as a map from each image id to its
  // width.
  return Evaluate(
             page,
             QStringLiteral(
                 "var r = {}; for (var img of document.images) r[img.id] = img.naturalWidth; r"))
      .toMap();
}

// Ids run p0, p1, … in the order of sources, and each source is HTML-escaped for the attribute.
QString Page(const QStringList& sources) {
  QString html = QStringLiteral("<html><body>");
  for (int i = 0; i < sources.size(); ++i)
    html += QStringLiteral("<img id=\"p%1\" src=\"%2\">").arg(i).arg(sources[i].toHtmlEscaped());
  return html + QStringLiteral("</body></html>");
}

// A web server on 127.0.0.1 that answers every request with one page.
class THttpServer : public QTcpServer {
public:
  explicit THttpServer(QByteArray page) : FPage(std::move(page)) {
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          FRequest += socket->readAll();
          // Answers only once the blank line that ends the headers has arrived; these GET requests
          // carry no body.
          if (!FRequest.contains("\r\n\r\n")) return;
          // Only "/ok.png" gets a picture, 11 wide; every other path, "/" included, gets the page.
          const bool picture = FRequest.startsWith("GET /ok.png");
          const QByteArray body = picture ? Png(11) : FPage;
          socket->write("HTTP/1.1 200 OK\r\nContent-Type: " +
                        QByteArray(picture ? "image/png" : "text/html") + "\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          socket->disconnectFromHost();
          // The buffer is shared by every socket, so it is cleared after each answer for the next
          // request.
          FRequest.clear();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }

private:
  QByteArray FPage;
  QByteArray FRequest;
};

}  // namespace

class TArchProtoTest : public QObject {
  Q_OBJECT

private:
  // Every file the tests write lives here, and all of it goes when the test object is destroyed.
  QTemporaryDir FDir;
  QString Path(const QString& name) const { return FDir.filePath(name); }
  // The file path is percent-encoded with "/" kept, so "with blank/plain.sch" becomes
  // "with%20blank/plain.sch"; the item is appended unchanged, so tests can put escapes, queries or
  // a trailing slash in it.
  QString Link(const QString& scheme, const QString& file, const QString& item) const {
    return scheme + QStringLiteral("://") +
           QString::fromLatin1(QUrl::toPercentEncoding(Path(file), "/")) + QLatin1Char('/') + item;
  }

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    // The handlers go on the default profile before any page exists, so every page in these tests
    // uses them.
    InstallArchHandlers(QWebEngineProfile::defaultProfile());
    // "Logo.GIF" (3 wide) comes before "logo.gif" (2 wide), so a lookup that ignores case must
    // give 3 for either spelling.
    WriteSchema(Path("plain.sch"), {},
                {{"other.png", Png(2)},
                 {"Logo.GIF", Png(3)},
                 {"logo.gif", Png(2)},
                 {QString::fromUtf8("\xC3\x89t\xC3\xA9.png"), Png(12)}});
    WriteSchema(Path("locked.sch"), QStringLiteral("s3cret"), {{"photo.png", Png(4)}});
    QVERIFY(QDir(FDir.path()).mkpath("with blank"));
    WriteSchema(Path("with blank/plain.sch"), {}, {{"logo.gif", Png(3)}});
    // The entries cover a nested folder, a name stored with a backslash and an empty entry that
    // must show nothing.
    WriteZip(Path("pics.zip"), {{"pic.png", Png(5)},
                                {"img/inner.png", Png(6)},
                                {"img\\win.png", Png(7)},
                                {"empty.png", {}}});
    // Cutting the archive to half its size removes its end, where a zip keeps its central
    // directory.
    QFile::copy(Path("pics.zip"), Path("truncated.zip"));
    QFile truncated(Path("truncated.zip"));
    QVERIFY(truncated.resize(truncated.size() / 2));
    WriteFile(Path("damaged.sch"), "<exam><header><guid>not a schema");
  }

  void parseUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("item");
    const QString plain = Path("plain.sch");
    QTest::newRow("item") << Link("sch", "plain.sch", "Logo.GIF") << true << plain << "Logo.GIF";
    // Neither a.gif nor my pic.png exists; parsing only splits the URL, so an item is found as
    // long as the file is there.
    QTest::newRow("trailing slash")
        << Link("sch", "plain.sch", "a.gif/") << true << plain << "a.gif";
    // The slash inside the query does not split the item; the query and the fragment are dropped.
    QTest::newRow("query") << Link("sch", "plain.sch", "a.gif?x=1/2") << true << plain << "a.gif";
    QTest::newRow("fragment") << Link("sch", "plain.sch", "a.gif#top") << true << plain << "a.gif";
    QTest::newRow("escaped item") << Link("zip", "pics.zip", "my%20pic.png") << true
                                  << Path("pics.zip") << "my pic.png";
    QTest::newRow("escaped path") << Link("sch", "with blank/plain.sch", "x.png") << true
                                  << Path("with blank/plain.sch") << "x.png";
    QTest::newRow("item with folders")
        << Link("zip", "pics.zip", "img/inner.png") << true << Path("pics.zip") << "img/inner.png";
    QTest::newRow("no item") << Link("zip", "pics.zip", "") << false << ""
                             << "";
    QTest::newRow("no item part") << QStringLiteral("zip://") + Path("pics.zip") << false << ""
                                  << "";
    QTest::newRow("missing file") << Link("sch", "none.sch", "a.gif") << false << ""
                                  << "";
    // The folder itself exists but is not a file, so no split is accepted.
    QTest::newRow("folder only") << QStringLiteral("sch://") + FDir.path() + "/a.gif" << false << ""
                                 << "";
    // Link(..., "") ends in "/", which is chopped off, giving "plain.sch%00x/a.gif"; an escaped
    // NUL in the path must make parsing fail.
    QTest::newRow("escaped NUL") << Link("sch", "plain.sch", "").chopped(1) + "%00x/a.gif" << false
                                 << ""
                                 << "";
  }

  void parseUrl() {
    QFETCH(QString, url);
    QFETCH(bool, found);
    QFETCH(QString, file);
    QFETCH(QString, item);
    TArchLink link;
    // On failure the link's fields are expected to stay empty.
    QCOMPARE(ParseArchUrl(QUrl(url), link), found);
    QCOMPARE(QString::fromStdString(link.FilePath), file);
    QCOMPARE(QString::fromStdString(link.ItemName), item);
  }

  void mimeType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("type");
    // The case of the extension and any folders in the name must not change the type.
    QTest::newRow("upper-case gif") << "Logo.GIF" << QByteArray("image/gif");
    QTest::newRow("htm") << "index.htm" << QByteArray("text/html");
    QTest::newRow("html") << "img/page.html" << QByteArray("text/html");
    QTest::newRow("css") << "style.css" << QByteArray("text/css");
    QTest::newRow("jpeg") << "a.jpeg" << QByteArray("image/jpeg");
    QTest::newRow("png") << "a.png" << QByteArray("image/png");
    QTest::newRow("unknown") << "a.qqzz" << QByteArray("application/octet-stream");
    QTest::newRow("no extension") << "README" << QByteArray("application/octet-stream");
  }

  void mimeType() {
    QFETCH(QString, name);
    QFETCH(QByteArray, type);
    QCOMPARE(MimeTypeForName(name), type);
  }

  void picturesOnLocalPage() {
    const QStringList sources = {
        Link("sch", "plain.sch", "logo.gif"),        // first of two matches, by case
        Link("sch", "plain.sch", "LOGO.gif/"),       // trailing slash
        Link("sch", "plain.sch", "logo.gif?v=2#x"),  // query and fragment
        Link("sch", "locked.sch", "photo.png"),      // password-protected schema
        Link("sch", "with blank/plain.sch", "logo.gif"),
        Link("zip", "pics.zip", "PIC.PNG"),
        Link("zip", "pics.zip", "img/inner.png"),
        Link("zip", "pics.zip", "img/win.png"),  // stored with a backslash
        Link("sch", "plain.sch", "missing.gif"),
        QStringLiteral("sch://") + Path("plain.sch"),  // no item part
        Link("sch", "none.sch", "logo.gif"),
        Link("sch", "damaged.sch", "logo.gif"),
        Link("zip", "pics.zip", "empty.png"),
        Link("zip", "truncated.zip", "pic.png"),
        Link("zip", "pics.zip", "nothere.png"),
        Link("sch", "plain.sch", "%C3%A9T%C3%89.PNG"),  // escaped, cased by Unicode rules
    };
    // Widths follow sources by index: 3 wherever Logo.GIF is the first match, and 0 for a missing
    // item, no item part, a missing file, a damaged schema, an empty entry, a truncated archive
    // and a missing entry.
    const QList<int> widths = {3, 3, 3, 4, 3, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 12};
    WriteFile(Path("page.html"), Page(sources).toUtf8());
    QWebEnginePage page;
    QVERIFY(Load(page, QUrl::fromLocalFile(Path("page.html"))));
    const QVariantMap loaded = PictureWidths(page);
    // Every image must have reported a width, loaded or not.
    QCOMPARE(loaded.size(), sources.size());
    for (int i = 0; i < sources.size(); ++i)
      QVERIFY2(loaded.value(QStringLiteral("p%1").arg(i)).toInt() == widths[i],
               qPrintable(sources[i]));
  }

  void pageInsideArchive() {
    WriteZip(Path("site.zip"),
             {{"index.htm", "<html><body>Inside <img src=\"pic.png\"></body></html>"},
              {"pic.png", Png(8)}});
    QWebEnginePage page;
    // The archive's page loads through zip:, and its relative "pic.png" resolves to the same
    // archive's entry, 8 wide.
    QVERIFY(Load(page, QUrl(Link("zip", "site.zip", "index.htm"))));
    // Visible body text shows the entry was taken as HTML rather than plain bytes.
    QCOMPARE(Evaluate(page, "document.body.innerText.trim()").toString(), QStringLiteral("Inside"));
    QCOMPARE(Evaluate(page, "document.images[0].naturalWidth").toInt(), 8);
  }

  void everyRequestReadsTheFileAfresh() {
    WriteFile(Path("changing.html"), Page({Link("zip", "changing.zip", "pic.png")}).toUtf8());
    QWebEnginePage page;
    // The archive is rewritten between the two passes, so a width of 5 on the second pass would
    // mean a copy from the first.
    for (int width : {5, 9}) {
      // The same page and the same link again: the picture must not come from the
      // engine's memory of the first page.
      WriteZip(Path("changing.zip"), {{"pic.png", Png(width)}});
      QVERIFY(Load(page, QUrl::fromLocalFile(Path("changing.html"))));
      QCOMPARE(PictureWidths(page).value("p0").toInt(), width);
    }
  }

  void webPageGetsNothing() {
    // A page served over http links to one picture of its own and to one sch: and one zip: item.
    THttpServer server(Page({QStringLiteral("/ok.png"), Link("sch", "plain.sch", "logo.gif"),
                             Link("zip", "pics.zip", "pic.png")})
                           .toUtf8());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QWebEnginePage page;
    // listen() picked a free port, which the URL reads back.
    QVERIFY(Load(page, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()))));
    const QVariantMap loaded = PictureWidths(page);
    // The sch: and zip: pictures must stay at width 0 for a web page.
    QCOMPARE(loaded.value("p0").toInt(), 11);  // the page itself works
    QCOMPARE(loaded.value("p1").toInt(), 0);
    QCOMPARE(loaded.value("p2").toInt(), 0);
  }
};

int main(int argc, char** argv) {
  // The offscreen platform is used unless the caller has chosen one; the engine's sandbox is
  // turned off for the test run.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The schemes must be known before the web engine starts.
  RegisterArchSchemes();
  // Qt WebEngine needs this attribute set before the application object is created.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TArchProtoTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "archproto_test.moc"
