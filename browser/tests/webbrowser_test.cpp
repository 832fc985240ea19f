// The browser as the programs use it, on real pages: answer forms captured from their
// submission, status text, document operations, res:, sch: and zip: pictures, and the
// pictures that stand in for the score page's controls.

#include "webbrowser.h"
#include <signal.h>

#include <zip.h>

#include <QApplication>
#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "accessibility.h"
#include "exam.h"
#include "objectpicture.h"
#include "resources.h"
#include "scorepaint.h"

using namespace rizuzu;

namespace {

// Milliseconds allowed to each signal-spy wait and each QTRY_* poll below: 15000 is 15 seconds.
constexpr int WaitLimit = 15000;

// Encodes a dark blue PNG, width by 2 pixels, in memory. Only the width tells pictures apart, so
// tests read naturalWidth back to see which data a page received: Png(3) and then Png(6) should
// show as widths 3 and 6.
QByteArray Png(int width) {
  QImage image(width, 2, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return bytes;
}

// Truncates and rewrites the file. A failed open makes QVERIFY record the failure and return from
// this helper only, so the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// What the control painter was asked for, by class.
struct TPainted {
  // The object's param name/value pairs as the painter received them.
  QMap<QString, QString> Params;
  // The pixel size the object had in the layout when it was painted.
  QSize Size;
};
// Keyed by the classid string the painter is given, so a later paint of the same class replaces
// the earlier record. It is cleared in init() before each test.
QMap<QString, TPainted> Painted;

// Records each request and answers with a solid green image of the requested size. Setting ok to
// true tells the browser the object was painted.
QImage TestPainter(const QString& classid, const QMap<QString, QString>& params, QSize size,
                   bool* ok) {
  // Overwrites any earlier record for this classid, so after a resize the entry holds the latest
  // size.
  Painted[classid] = {params, size};
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::green);
  *ok = true;
  return image;
}

// A page served from the resource table below. Its relative up.gif has no entry in that table, yet
// pageFromResources expects it to load.
const char TestPage[] = "<html><body>From resources<img src=\"up.gif\"></body></html>";
// sizeof TestPage - 1 leaves out the string's terminating NUL, and the all-null entry ends the
// table. Names are stored in upper case while the tests ask for testpage.htm, so the tests need
// lookup to ignore case.
const EmbeddedFile TestResources[] = {
    {"TESTPAGE.HTM", reinterpret_cast<const unsigned char*>(TestPage), sizeof TestPage - 1},
    {nullptr, nullptr, 0}};

// A web server on 127.0.0.1 that answers every request with one page.
class THttpServer : public QTcpServer {
public:
  // Each accepted socket gathers bytes until a blank line ends the request headers. It then gets a
  // 200 reply carrying FPage with a matching Content-Length, and the connection is closed. Any
  // request body is not read, and the socket deletes itself once disconnected.
  explicit THttpServer(QByteArray page) : FPage(std::move(page)) {
    connect(this, &QTcpServer::newConnection, this, [this] {
      // Drains all pending connections, since one newConnection signal may stand for several.
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          // One buffer is shared by every socket and cleared after each reply.
          FRequest += socket->readAll();
          // Until the header terminator has arrived, wait for more data.
          if (!FRequest.contains("\r\n\r\n")) return;
          socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                        QByteArray::number(FPage.size()) + "\r\nConnection: close\r\n\r\n" + FPage);
          socket->disconnectFromHost();
          FRequest.clear();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }

private:
  // The whole response body sent for every request.
  QByteArray FPage;
  // Request bytes received so far, up to the end of the headers.
  QByteArray FRequest;
};

}  // namespace

// Qt Test fixture: initTestCase runs once, then init and cleanup wrap every test slot. Each test
// gets a newly shown 800 by 600 browser, an empty capture list and an empty paint record. Files
// from all tests go into one temporary folder that lasts the whole run.
class TWebBrowserTest : public QObject {
  Q_OBJECT

private:
  QTemporaryDir FDir;
  // Made in init and destroyed in cleanup. A test may reset it earlier to check behaviour after
  // the browser is gone.
  std::unique_ptr<TWebBrowser> FBrowser;

  QString Path(const QString& name) const { return FDir.filePath(name); }
  // Writes html to the named file in the temporary folder and returns its local path, which
  // NavigateAndWait and Navigate take as a location.
  QString Write(const QString& name, const QByteArray& html) {
    WriteFile(Path(name), html);
    return Path(name);
  }
  static QString UrlOf(const QString& path) {
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
  }
  static QString ResUrl(const QString& name) {
    return QStringLiteral("res://") + QCoreApplication::applicationFilePath() + "/" + name;
  }
  // Navigations whose URL holds a "?" are captured and cancelled, as the examiner
  // does with answer forms.
  void CaptureSubmissions() {
    // The slot sees each URL before it loads, and setting *cancel to true stops that navigation.
    connect(FBrowser.get(), &TWebBrowser::BeforeNavigate, this,
            [this](const QString& url, bool* cancel) {
              // Plain navigations pass through untouched; only those carrying a query string are
              // recorded and stopped.
              if (!url.contains('?')) return;
              FCaptured << url;
              *cancel = true;
            });
  }
  // Captured submission URLs, oldest first.
  QStringList FCaptured;

private slots:
  // Registers the resource table once for all tests. A temporary folder that could not be made
  // fails this slot, which stops the run.
  void initTestCase() {
    QVERIFY(FDir.isValid());
    RegisterResourceTable(TestResources);
  }

  // The painter is set again here because some tests switch to another painter or to none.
  void init() {
    FCaptured.clear();
    Painted.clear();
    SetObjectPainter(&TestPainter);
    FBrowser = std::make_unique<TWebBrowser>();
    FBrowser->resize(800, 600);
    // Shown, because the sizes of painted control pictures come from the page's layout.
    FBrowser->show();
  }

  // Destroys the browser before the next init; resetting a pointer that a test already emptied
  // does nothing.
  void cleanup() { FBrowser.reset(); }

  void statusTextFromParsingAndLaterChanges() {
    // The spy starts before navigation so that status changes made during parsing are caught.
    QSignalSpy status(FBrowser.get(), &TWebBrowser::StatusTextChange);
    const QString page = Write("status.html",
                               "<html><head><script>window.status = 'parsing';</script></head>"
                               "<body onload=\"window.status = 'loaded'\">"
                               "<form><input name=\"edit2\" value=\"1\" onchange=\"window.status = "
                               "this.name + '=' + this.value\"></form>"
                               "<script>window.status = 7;</script></body></html>");
    QVERIFY(FBrowser->NavigateAndWait(page));
    // Collects signals that arrive after NavigateAndWait has returned. It stops at three signals
    // or when a wait runs out of time.
    while (status.size() < 3 && status.wait(WaitLimit)) {
    }
    QCOMPARE(status.size(), 3);
    QCOMPARE(status[0][0].toString(), QStringLiteral("parsing"));
    // Both head and body scripts run while the page is parsed, before onload. The number 7 reaches
    // the signal as the text 7.
    QCOMPARE(status[1][0].toString(), QStringLiteral("7"));
    QCOMPARE(status[2][0].toString(), QStringLiteral("loaded"));

    // The custom test page reports every change of its inputs this way.
    QVERIFY(FBrowser->SetElementAttribute(0, 0, "value", "4"));
    // Setting a value from outside fires no change event, so one is dispatched by hand to reach
    // the input's onchange.
    FBrowser->Evaluate("document.forms[0].elements[0].dispatchEvent(new Event('change'))");
    // The signal may already have come during Evaluate, hence the size check before waiting.
    QVERIFY(status.size() > 3 || status.wait(WaitLimit));
    QCOMPARE(status.last()[0].toString(), QStringLiteral("edit2=4"));
  }

  // Each row pairs a page with the colour document.bgColor must report first, in #rrggbb form
  // whatever notation the page used: rgb(1, 2, 3) becomes #010203.
  void documentBgColorIsThePageColour_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("colour");
    // No colour set: the white default.
    QTest::newRow("plain body") << QByteArray("<body>text</body>") << "#ffffff";
    QTest::newRow("attribute") << QByteArray("<body bgcolor=\"#abcdef\">text</body>") << "#abcdef";
    QTest::newRow("body style")
        << QByteArray("<body style=\"background-color: rgb(1, 2, 3)\">text</body>") << "#010203";
    // A colour on the html element rather than the body still counts as the page colour.
    QTest::newRow("root style")
        << QByteArray("<html style=\"background: #102030\"><body>text</body></html>") << "#102030";
  }

  // The script puts seen|attribute|property into the title. For the attribute row that is
  // #abcdef|#00ff00|#00ff00.
  void documentBgColorIsThePageColour() {
    QFETCH(QByteArray, page);
    QFETCH(QString, colour);
    // The page's own script reads it, then writes it, which still sets the attribute.
    QVERIFY(FBrowser->NavigateAndWait(Write(
        "bgcolor.html",
        page + "<script>window.onload = function () { var seen = document.bgColor;"
               " document.bgColor = '#00ff00'; document.title = [seen,"
               " document.body.getAttribute('bgcolor'), document.bgColor].join('|'); };"
               "</script>")));
    // Polled, because onload may run after NavigateAndWait has returned.
    QTRY_COMPARE_WITH_TIMEOUT(FBrowser->title(), colour + "|#00ff00|#00ff00", WaitLimit);
  }

  // On a high-contrast desktop a page's text, whatever colours its author chose, is in
  // the contrast's own two colours and links stand apart; without it the author's
  // colours stay.
  void highContrastPageStyle() {
    const QString page = Write(
        "contrast.html",
        "<html><body style=\"background: #eeeeee; color: #999999\">"
        "<p id=\"text\" style=\"color: #aaaaaa; background: #ffffff\">Which river?</p>"
        "<label id=\"answer\" style=\"color: #bbbbbb\"><input type=\"radio\"> Nile</label>"
        "<a id=\"link\" href=\"#\">more</a></body></html>");
    // Reads one computed style property of the element with that id, as CSS text such as rgb(0, 0,
    // 0).
    auto style = [](TWebBrowser& browser, const char* id, const char* property) {
      return browser
          .Evaluate(QStringLiteral("getComputedStyle(document.getElementById('%1')).%2")
                        .arg(QLatin1String(id), QLatin1String(property)))
          .toString();
    };
    // Computed colours come back as rgb() text, so white and black are written that way.
    const QString white = QStringLiteral("rgb(255, 255, 255)"), black = QStringLiteral("rgb(0, 0, 0)");
    // Off, dark and light high contrast.
    for (int mode : {0, 1, 2}) {
      const bool on = mode > 0, dark = mode == 1;
      // High contrast is on only while the browser is constructed and is switched off right after.
      // The expected styles therefore show the setting in force at construction, and later tests
      // start with it off.
      SetHighContrast(on, dark);
      TWebBrowser browser;
      SetHighContrast(false);
      browser.resize(400, 300);
      browser.show();
      QVERIFY(browser.NavigateAndWait(page));
      // Off keeps the author's #aaaaaa, which is rgb(170, 170, 170); dark gives white text, and
      // light gives black text.
      QCOMPARE(style(browser, "text", "color"),
               !on ? QStringLiteral("rgb(170, 170, 170)") : dark ? white : black);
      // Only dark mode gives a black background; light mode and the author's #ffffff both come out
      // white.
      QCOMPARE(style(browser, "text", "backgroundColor"), on && dark ? black : white);
      // The label's #bbbbbb is rgb(187, 187, 187) when off; in contrast modes it follows the same
      // text colour as the paragraph.
      QCOMPARE(style(browser, "answer", "color"),
               !on ? QStringLiteral("rgb(187, 187, 187)") : dark ? white : black);
      // Link colour is checked only in contrast modes: cyan on dark, and rgb(0, 0, 192) on light.
      if (on)
        QCOMPARE(style(browser, "link", "color"),
                 dark ? QStringLiteral("rgb(0, 255, 255)") : QStringLiteral("rgb(0, 0, 192)"));
    }
  }

  void chosenTabOfAQuestionPageIsHighlighted() {
    // One text question and one help item linked to it by the question's ID give the page two
    // tabs.
    TExam schema;
    TQuestion* question = schema.Questions()->Add();
    question->SetQuestionType(TQuestionType::qtText);
    question->SetText({"<p>Which river?</p>"});
    THelpItem* help = schema.HelpItems()->Add();
    help->SetTitle("Hint");
    help->SetText({"Think of the north."});
    help->Questions()->Add()->SetQuestionID(question->ID());
    // The string RenderQuestion returns is what the browser is then sent to.
    const std::string page =
        schema.RenderQuestion(question, Path("tabs.html").toStdString());
    QVERIFY(FBrowser->NavigateAndWait(QString::fromStdString(page)));
    // Background colours of every element that has a pxsuid attribute, in document order and
    // joined with |. Two such elements are expected: the question's tab and the hint's.
    const QString colours =
        "Array.prototype.map.call(document.querySelectorAll('[pxsuid]'), function (e) {"
        " return getComputedStyle(e).backgroundColor; }).join('|')";
    // The question's tab is chosen when the page loads, the hint's once it is clicked.
    QTRY_COMPARE_WITH_TIMEOUT(FBrowser->Evaluate(colours).toString(),
                              QStringLiteral("rgb(255, 255, 255)|rgb(221, 221, 221)"), WaitLimit);
    // Clicking the second element, the hint's tab, swaps which one is white.
    FBrowser->Evaluate("document.querySelectorAll('[pxsuid]')[1].click()");
    QTRY_COMPARE_WITH_TIMEOUT(FBrowser->Evaluate(colours).toString(),
                              QStringLiteral("rgb(221, 221, 221)|rgb(255, 255, 255)"), WaitLimit);
  }

  void pageFontReachesTheComputedStyle_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("computed");
    QTest::newRow("two words") << "DejaVu Serif" << "\"DejaVu Serif\"";
    QTest::newRow("bracket and digit") << "Nimbus 3 [urw]" << "\"Nimbus 3 [urw]\"";
    QTest::newRow("quotes and backslash") << "A \"B\" \\ C" << "\"A \\\"B\\\" \\\\ C\"";
  }

  void pageFontReachesTheComputedStyle() {
    QFETCH(QString, family);
    QFETCH(QString, computed);
    TExam schema;
    schema.SetFontName(family.toStdString());
    TQuestion* question = schema.Questions()->Add();
    question->SetQuestionType(TQuestionType::qtText);
    const std::string page = schema.RenderQuestion(question, Path("font.html").toStdString());
    QVERIFY(FBrowser->NavigateAndWait(QString::fromStdString(page)));
    // The expected text is what getComputedStyle serialises, so this checks the name after it
    // passes through the page and back out of the browser.
    QCOMPARE(FBrowser->Evaluate("getComputedStyle(document.body).fontFamily").toString(), computed);
  }

  void answerFormIsCapturedWithItsFields() {
    CaptureSubmissions();
    // The first form has its own action. The answers form has none, so it submits to the page's
    // own URL.
    const QString page = Write("answers.html",
                               "<html><body>"
                               "<form name=\"other\" method=\"get\" "
                               "action=\"elsewhere.html\"><input name=\"x\" value=\"1\"></form>"
                               "<form name=\"answers\" method=\"get\">"
                               "<input type=\"hidden\" name=\"id\" value=\"5\">"
                               "<input type=\"text\" name=\"answer\" value=\"a b&amp;c \xC3\xA9\">"
                               "<input type=\"checkbox\" name=\"answer7\" checked>"
                               "<input type=\"checkbox\" name=\"answer8\">"
                               "<input type=\"radio\" name=\"pick\" value=\"1\"><input "
                               "type=\"radio\" name=\"pick\" value=\"2\" checked>"
                               "<input type=\"submit\" name=\"submit\" value=\"Next\">"
                               "</form></body></html>");
    QVERIFY(FBrowser->NavigateAndWait(page));
    // Forms are counted in document order, so answers is index 1; a name with no form gives -1.
    QCOMPARE(FBrowser->FormCount(), 2);
    QCOMPARE(FBrowser->FormIndex("answers"), 1);
    QCOMPARE(FBrowser->FormIndex("interactive"), -1);
    // Seven elements: hidden, text, two checkboxes, two radios and the submit button.
    QCOMPARE(FBrowser->FormElementCount(1), 7);

    QSignalSpy before(FBrowser.get(), &TWebBrowser::BeforeNavigate);
    // The submit button is named "submit", which hides the form's own method.
    QVERIFY(FBrowser->SubmitForm(1));
    // The spy may already hold the signal if SubmitForm raised it before returning.
    QVERIFY(!before.isEmpty() || before.wait(WaitLimit));
    // Only the checked box and the chosen radio are sent, and the submit button is not. A checkbox
    // with no value sends on. Spaces become +, & becomes %26, and é becomes its UTF-8 bytes
    // %C3%A9.
    QCOMPARE(FCaptured, QStringList{UrlOf(page) + "?id=5&answer=a+b%26c+%C3%A9&answer7=on&pick=2"});

    // The cancelled submission leaves the page as it was, and waiting copes with it.
    QVERIFY(FBrowser->WaitForDocument());
    QCOMPARE(FBrowser->LocationURL(), UrlOf(page));
    QCOMPARE(FBrowser->FormCount(), 2);

    // The next page loads right after a capture.
    QVERIFY(FBrowser->SubmitForm(1));
    // Either the second capture has already happened or the test waits for it.
    QVERIFY(FCaptured.size() == 2 || before.wait(WaitLimit));
    // A navigation started right after a cancelled submission must still load.
    QVERIFY(FBrowser->NavigateAndWait(Write("next.html", "<html><body>Next page</body></html>")));
    QCOMPARE(FBrowser->BodyInnerText(), QStringLiteral("Next page"));
  }

  void cancelledNavigationEndsTheWait() {
    QVERIFY(FBrowser->NavigateAndWait(Write("first.html", "<html><body>First</body></html>")));
    // Cancels only the page whose URL holds blocked. The connection lasts until this browser is
    // destroyed in cleanup.
    connect(FBrowser.get(), &TWebBrowser::BeforeNavigate, this,
            [](const QString& url, bool* cancel) { *cancel = url.contains("blocked"); });
    QSignalSpy complete(FBrowser.get(), &TWebBrowser::DocumentComplete);
    FBrowser->Navigate(Write("blocked.html", "<html><body>Blocked</body></html>"));
    QVERIFY(FBrowser->WaitForDocument());  // ends without running out of time
    // A cancelled navigation leaves DocumentLoaded false even though the earlier page is still
    // shown.
    QVERIFY(!FBrowser->DocumentLoaded());
    // For a cancelled navigation, NavigateAndWait returns false at once instead of running out its
    // time.
    QVERIFY(!FBrowser->NavigateAndWait(Path("blocked.html")));
    QVERIFY(!FBrowser->Busy());
    QCOMPARE(FBrowser->BodyInnerText(), QStringLiteral("First"));
    QVERIFY(FBrowser->NavigateAndWait(Path("first.html")));
    // The spy began after the first load, so this single DocumentComplete is from the last load of
    // first.html; neither cancelled attempt raised one.
    QCOMPARE(complete.size(), 1);
  }

  void missingPageCompletesAsNotLoaded() {
    QSignalSpy complete(FBrowser.get(), &TWebBrowser::DocumentComplete);
    // A file that does not exist still ends the wait and raises DocumentComplete, but
    // NavigateAndWait returns false.
    QVERIFY(!FBrowser->NavigateAndWait(Path("nothere.html")));
    QVERIFY(!FBrowser->Busy());
    QCOMPARE(complete.size(), 1);
    // The browser can still load a page after the failure.
    QVERIFY(FBrowser->NavigateAndWait("about:blank"));
    QCOMPARE(FBrowser->LocationURL(), QStringLiteral("about:blank"));
  }

  void elementAttributes() {
    QVERIFY(FBrowser->NavigateAndWait(
        Write("custom.html",
              "<html><body><form>"
              "<input type=\"text\" name=\"edit3\" value=\"2\" maxvalue=\"7\" categoryid=\"3\">"
              "<input type=\"text\" name=\"edit4\" value=\"\" maxvalue=\"1\" categoryid=\"4\">"
              "</form></body></html>")));
    QCOMPARE(FBrowser->FormElementCount(0), 2);
    // An out-of-range form index gives -1, which differs from an empty form's 0.
    QCOMPARE(FBrowser->FormElementCount(1), -1);
    QCOMPARE(FBrowser->ElementAttribute(0, 0, "value"), QStringLiteral("2"));
    QCOMPARE(FBrowser->ElementAttribute(0, 0, "maxvalue"), QStringLiteral("7"));
    QCOMPARE(FBrowser->ElementAttribute(0, 0, "categoryid"), QStringLiteral("3"));
    QCOMPARE(FBrowser->ElementAttribute(0, 1, "name"), QStringLiteral("edit4"));
    // ok separates an empty value, which is a success, from a failed lookup.
    bool ok = false;
    QCOMPARE(FBrowser->ElementAttribute(0, 1, "value", &ok), QString(""));
    QVERIFY(ok);
    // A missing attribute and a missing element both set ok to false.
    FBrowser->ElementAttribute(0, 0, "nosuch", &ok);
    QVERIFY(!ok);
    FBrowser->ElementAttribute(0, 5, "value", &ok);
    QVERIFY(!ok);

    // "value" is the current value; the attribute as written stays.
    QVERIFY(FBrowser->SetElementAttribute(0, 0, "value", "5"));
    QCOMPARE(FBrowser->ElementAttribute(0, 0, "value"), QStringLiteral("5"));
    QCOMPARE(FBrowser->Evaluate("document.forms[0].elements[0].getAttribute('value')").toString(),
             QStringLiteral("2"));
    // Other attributes are written to the element and read back.
    QVERIFY(FBrowser->SetElementAttribute(0, 1, "maxvalue", "9"));
    QCOMPARE(FBrowser->ElementAttribute(0, 1, "maxvalue"), QStringLiteral("9"));
    // Setting anything on a missing element fails.
    QVERIFY(!FBrowser->SetElementAttribute(0, 9, "value", "1"));
  }

  void bodyTextAndHtml() {
    // No charset in the page: its bytes are UTF-8.
    QVERIFY(FBrowser->NavigateAndWait(
        Write("body.html", "<html><body><p>Caf\xC3\xA9 <b>open</b></p></body></html>")));
    // The two UTF-8 bytes C3 A9 are the single character é in the text that comes back.
    QCOMPARE(FBrowser->BodyInnerText(), QString::fromUtf8("Caf\xC3\xA9 open"));
    // innerHTML holds only the markup inside the body, not the body tag itself.
    QCOMPARE(FBrowser->BodyInnerHTML(), QString::fromUtf8("<p>Caf\xC3\xA9 <b>open</b></p>"));
    // Replacing the body's markup takes effect at once, and both text and markup reflect it.
    QVERIFY(FBrowser->SetBodyInnerHTML("<div>Replaced</div>"));
    QCOMPARE(FBrowser->BodyInnerText(), QStringLiteral("Replaced"));
    QCOMPARE(FBrowser->BodyInnerHTML(), QStringLiteral("<div>Replaced</div>"));
  }

  void imagesFromEverySource() {
    TExam schema;
    TBinaryData* item = schema.BinariesData()->Add();
    // Stored as Photo.PNG; the page below asks for photo.png.
    item->SetText("Photo.PNG");
    item->SetData(TExam::EncodeStream(Png(4).toStdString()));
    // Saved with a password, yet the sch: URL below carries none and the picture is still expected
    // to load.
    schema.SaveToFile(Path("pictures.sch").toStdString(), "pass");
    int error = 0;
    // A libzip archive with one PNG at img/pic.png. The final 0 in zip_source_buffer means libzip
    // does not free png's bytes; they must stay alive until zip_close writes the archive.
    zip_t* archive = zip_open(QFile::encodeName(Path("pictures.zip")).constData(),
                              ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    const QByteArray png = Png(5);
    zip_file_add(
        archive, "img/pic.png",
        zip_source_buffer(archive, png.constData(), static_cast<zip_uint64_t>(png.size()), 0), 0);
    // zip_close writes the archive to disk, and 0 means it succeeded.
    QCOMPARE(zip_close(archive), 0);

    // In order: a res: picture, the sch: item named in different case, a zip: entry, an sch: item
    // that does not exist, and a relative file that does not exist.
    const QStringList sources = {ResUrl("UP.GIF"), "sch://" + Path("pictures.sch") + "/photo.png",
                                 "zip://" + Path("pictures.zip") + "/img/pic.png",
                                 "sch://" + Path("pictures.sch") + "/other.png", "nothere.png"};
    QString html = "<html><body>";
    for (const QString& source : sources) html += "<img src=\"" + source + "\">";
    QVERIFY(FBrowser->NavigateAndWait(Write("images.html", (html + "</body></html>").toUtf8())));

    const QList<TWebImage> images = FBrowser->Images();
    QCOMPARE(images.size(), 5);
    // Expected Complete for each source: the first three load, and the missing item and missing
    // file do not.
    const QList<bool> loaded = {true, true, true, false, false};
    for (int i = 0; i < images.size(); ++i)
      QVERIFY2(images[i].Complete == loaded[i], qPrintable(sources[i]));
    // Sources come back fully encoded, so the res: URL is compared after the same encoding.
    QCOMPARE(images[0].Source, QUrl(ResUrl("UP.GIF")).toString(QUrl::FullyEncoded));
    // The relative name resolves against the page's own folder.
    QCOMPARE(images[4].Source, UrlOf(Path("nothere.png")));
  }

  void changedItemShowsAsItIsNow() {
    const QString page = Write("changing.html", ("<html><body><img src=\"sch://" +
                                                 Path("changing.sch") + "/pic.png\"></body></html>")
                                                    .toUtf8());
    // The same page and sch: URL are loaded twice, after the file is rewritten with a 3-pixel and
    // then a 6-pixel picture. Widths 3 then 6 show that the second load read the rewritten file.
    for (int width : {3, 6}) {
      TExam schema;
      TBinaryData* item = schema.BinariesData()->Add();
      item->SetText("pic.png");
      item->SetData(TExam::EncodeStream(Png(width).toStdString()));
      // Saved with an empty password this time.
      schema.SaveToFile(Path("changing.sch").toStdString(), "");
      QVERIFY(FBrowser->NavigateAndWait(page));
      QCOMPARE(FBrowser->Evaluate("document.images[0].naturalWidth").toInt(), width);
    }
  }

  void pageFromResources() {
    // Asked for in lower case, while the table stores TESTPAGE.HTM.
    QVERIFY(FBrowser->NavigateAndWait(ResUrl("testpage.htm")));
    QCOMPARE(FBrowser->BodyInnerText(), QStringLiteral("From resources"));
    const QList<TWebImage> images = FBrowser->Images();
    QCOMPARE(images.size(), 1);
    QVERIFY(images[0].Complete);  // "up.gif" beside the page, from the core's pictures
    // A name missing from the table fails to load.
    QVERIFY(!FBrowser->NavigateAndWait(ResUrl("nothere.htm")));
  }

  void controlObjectsBecomePictures() {
    // Body margin 0 makes the div widths exact. Of the four objects, three have param-less or
    // param-bearing control classids, including a hidden one, and the last is of another class.
    QVERIFY(FBrowser->NavigateAndWait(Write(
        "score.html",
        "<html><body style=\"margin:0\">"
        "<div style=\"width:300px\"><object classid=\"clsid:B06A28F8-9E9D-4C5D-9FB5-AB5C318B8127\""
        " width=\"100%\" height=\"70\"><param name=\"PassColor\" value=\"32768\">"
        "<param name=\"FontName\" value=\"Tahoma\"><param name=\"ScoreStr\" value=\"Your Score: "
        "&amp; more\">"
        "</object></div>"
        "<div style=\"width:50%\"><object classid=\"CLSID:9235B314-9771-4E9A-9E7F-70E46B09CBE5\""
        " width=\"100%\" height=\"12\"><param name=\"Score\" value=\"40\"></object></div>"
        "<div style=\"display:none\"><object classid=\"clsid:9235B314-9771-4E9A-9E7F-70E46B09CBE5\""
        " width=\"100%\" height=\"12\"></object></div>"
        "<object classid=\"clsid:00000000-0000-0000-0000-000000000000\" width=\"10\" "
        "height=\"10\"></object>"
        "</body></html>")));

    const QString score = "clsid:B06A28F8-9E9D-4C5D-9FB5-AB5C318B8127";
    const QString section = "CLSID:9235B314-9771-4E9A-9E7F-70E46B09CBE5";
    QCOMPARE(Painted.size(), 2);  // the hidden one waits until it has a size
    // width 100% of the 300px div gives 300 by 70.
    QCOMPARE(Painted[score].Size, QSize(300, 70));
    QCOMPARE(Painted[score].Params, (QMap<QString, QString>{{"PassColor", "32768"},
                                                            {"FontName", "Tahoma"},
                                                            {"ScoreStr", "Your Score: & more"}}));
    // In an 800-wide window with no body margin, the 50% div is 400 wide, so the bar is 400 by 12.
    QCOMPARE(Painted[section].Size, QSize(400, 12));
    QCOMPARE(Painted[section].Params, (QMap<QString, QString>{{"Score", "40"}}));

    const QList<TWebImage> images = FBrowser->Images();
    QCOMPARE(images.size(), 3);
    // The hidden object becomes an image too, but it is not complete because it was not painted.
    QVERIFY(images[0].Complete && images[1].Complete && !images[2].Complete);
    // The image's natural width is the painted picture's own 300 pixels, not a scaled copy.
    QCOMPARE(FBrowser->Evaluate("document.images[0].naturalWidth").toInt(), 300);
    // Three of the four objects became img elements; only the last one remains an object.
    QCOMPARE(FBrowser->Evaluate("document.getElementsByTagName('object').length").toInt(), 1);

    // A narrower window gives a narrower bar, painted afresh.
    FBrowser->resize(600, 600);
    // At 600 wide the 50% div is 300, so the bar is painted again at 300 by 12. This is polled
    // because layout and painting follow the resize later.
    QTRY_COMPARE_WITH_TIMEOUT(Painted[section].Size, QSize(300, 12), WaitLimit);
  }

  void controlsPaintedByTheirOwnCode() {
    // The control's own painter replaces the recording one, so Painted is not filled in this test.
    SetObjectPainter(&PaintScoreObject);
    // The second classid is in braces and lower case, and must still become a painted picture.
    QVERIFY(FBrowser->NavigateAndWait(Write(
        "painted.html",
        "<html><body><object classid=\"clsid:B06A28F8-9E9D-4C5D-9FB5-AB5C318B8127\""
        " width=\"320\" height=\"70\"><param name=\"ScoreMax\" value=\"100\">"
        "<param name=\"Score\" value=\"60\"><param name=\"PassingScore\" value=\"50\"></object>"
        "<object classid=\"clsid:{9235b314-9771-4e9a-9e7f-70e46b09cbe5}\" width=\"120\" "
        "height=\"12\">"
        "</object></body></html>")));
    const QList<TWebImage> images = FBrowser->Images();
    QCOMPARE(images.size(), 2);
    QVERIFY(images[0].Complete && images[1].Complete);
    // Pictures come out at each object's written size: 320 by 70 and 120 by 12.
    QCOMPARE(FBrowser
                 ->Evaluate("[document.images[0].naturalWidth, document.images[0].naturalHeight,"
                            " document.images[1].naturalWidth, document.images[1].naturalHeight]")
                 .toList(),
             (QVariantList{320, 70, 120, 12}));
  }

  void scorePageShowsItsBars() {
    SetObjectPainter(&PaintScoreObject);
    TExam schema;
    schema.SetTotalScore(10);
    schema.SetPassingScore(6);
    schema.SetShowScoreResult(true);
    schema.SetShowCategoriesResult(true);
    schema.Categories()->Add()->SetText("Rivers");
    schema.Categories()->Add()->SetText("Mountains");
    // Every category reports 3 of 4 correct, so each category has a result to draw.
    schema.OnCalculateCategoryResult = [](TExam*, const TCategory*, int& count, int& correct) {
      count = 4;
      correct = 3;
    };
    const std::string page = schema.RenderScore(Path("score-page.html").toStdString());
    QVERIFY(FBrowser->NavigateAndWait(QString::fromStdString(page)));
    int bars = 0;
    for (const TWebImage& image : FBrowser->Images()) {
      // Only control pictures are counted; their sources start with pxsobj:.
      if (!image.Source.startsWith("pxsobj:")) continue;
      QVERIFY2(image.Complete, qPrintable(image.Source));
      ++bars;
    }
    QCOMPARE(bars, 3);  // the score bar and one section bar per category
  }

  void scoreBarTakesTheControlsHeight_data() {
    QTest::addColumn<int>("points");
    // One row per font size, from 10 to 36 points, each named like 24 pt.
    for (int points : {10, 14, 24, 36}) QTest::addRow("%d pt", points) << points;
  }

  void scoreBarTakesTheControlsHeight() {
    QFETCH(int, points);
    // Paints with PaintControlPicture rather than the recording painter.
    SetObjectPainter(&PaintControlPicture);
    // Tall enough for the page at every size: no scroll bar comes and goes.
    FBrowser->resize(800, 900);
    TExam schema;
    schema.SetTotalScore(10);
    schema.SetPassingScore(6);
    schema.SetShowScoreResult(true);
    // The size goes in as text with its unit, such as 24pt.
    schema.SetFontSize(std::to_string(points) + "pt");
    const std::string page =
        schema.RenderScore(Path(QStringLiteral("score-%1pt.html").arg(points)).toStdString());
    QVERIFY(FBrowser->NavigateAndWait(QString::fromStdString(page)));

    // The height of "W" in the page's font at 96 dots per inch, and two rows of 18.
    QImage device(1, 1, QImage::Format_ARGB32);
    // 3780 dots per metre is about 96 per inch (3780 × 0.0254 ≈ 96.0), so font metrics are
    // measured at that resolution.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QFont font(QString::fromStdString(schema.FontName()));
    font.setPointSize(points);
    // The font's height at that size, plus 2 × 18, plus 15. For example, a 20-pixel font height
    // gives 71.
    const int own = QFontMetrics(font, &device).height() + 2 * 18 + 15;
    // The first image whose source starts with pxsobj:, which is the score bar.
    const QString bar = "Array.prototype.filter.call(document.images, function (i) {"
                        " return i.src.indexOf('pxsobj:') === 0; })[0]";
    // The picture's own height and its laid-out height must both equal the expected value, so the
    // bar is neither scaled nor squeezed. It is polled until the picture is complete.
    QTRY_COMPARE_WITH_TIMEOUT(
        FBrowser->Evaluate("(function (img) { return [img.complete, img.naturalHeight,"
                           " Math.round(img.getBoundingClientRect().height)]; })(" + bar + ")")
            .toList(),
        (QVariantList{true, own, own}), WaitLimit);
  }

  void controlPictureWithoutPainterIsBroken() {
    // With no painter set, the object still turns into an image, but that image is not complete.
    SetObjectPainter(nullptr);
    QVERIFY(FBrowser->NavigateAndWait(
        Write("nopainter.html",
              "<html><body><object classid=\"clsid:B06A28F8-9E9D-4C5D-9FB5-AB5C318B8127\""
              " width=\"200\" height=\"70\"></object></body></html>")));
    const QList<TWebImage> images = FBrowser->Images();
    QCOMPARE(images.size(), 1);
    QVERIFY(!images[0].Complete);
  }

  void webPageGetsNoLocalSchemes() {
    TExam schema;
    TBinaryData* item = schema.BinariesData()->Add();
    item->SetText("a.png");
    item->SetData(TExam::EncodeStream(Png(4).toStdString()));
    schema.SaveToFile(Path("web.sch").toStdString(), "");
    // The served page asks for a res: picture, an sch: picture and a control object.
    THttpServer server(("<html><body><img src=\"" + ResUrl("up.gif") + "\"><img src=\"sch://" +
                        Path("web.sch") +
                        "/a.png\"><object classid=\"clsid:B06A28F8-9E9D-4C5D-9FB5-AB5C318B8127\""
                        " width=\"200\" height=\"70\"></object></body></html>")
                           .toUtf8());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    // Counts every connection at all; the count is expected to stay 0.
    connect(&server, &QTcpServer::newConnection, this, [&connections] { ++connections; });
    // A web page is never even asked for: the browser shows our own pages only. Its
    // owner still hears of the navigation (to hand a link to the desktop, say).
    QSignalSpy asked(FBrowser.get(), &TWebBrowser::BeforeNavigate);
    // Three rounds. Each http navigation fails, and about:blank in between leaves the browser with
    // a loaded page again.
    for (int i = 0; i < 3; ++i) {
      QVERIFY(!FBrowser->NavigateAndWait(
          QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())));
      QVERIFY(FBrowser->NavigateAndWait("about:blank"));
    }
    // One BeforeNavigate per http attempt; the about:blank loads add none.
    QCOMPARE(asked.count(), 3);
    QCOMPARE(connections, 0);
    QVERIFY(FBrowser->Images().isEmpty());
    // Nothing reached the painter, as the web page was not loaded.
    QVERIFY(Painted.isEmpty());
  }

  // A page whose script loops (while loading or later) or allocates without end stops
  // answering: the wait for it ends well before its time bound, an empty page stands
  // in its place, the owner is told, and the next page loads and answers as usual.
  void pageThatStopsAnsweringIsReplaced_data() {
    // Each row is a script placed inside the page's body.
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("loop while loading") << QByteArray("while (true) {}");
    QTest::newRow("loop once loaded")
        << QByteArray("window.onload = function () { setTimeout(function () { while (true) {} }, 100); };");
    QTest::newRow("allocation without end")
        << QByteArray("var kept = []; while (true) kept.push(new Array(100000).fill(kept.length));");
  }

  void pageThatStopsAnsweringIsReplaced() {
    QFETCH(QByteArray, script);
    QSignalSpy stopped(FBrowser.get(), &TWebBrowser::PageStoppedAnswering);
    // Longer than the page is given to answer: a blocking call returns when the page
    // is ended, not when its own time runs out.
    FBrowser->SetTimeout(60000);
    const QString page = Write("stops.html", "<html><body><p>Question</p><script>" + script +
                                                 "</script></body></html>");
    FBrowser->Navigate(page);
    // Waits until this page has a renderer process, so that its PID can be checked once the page
    // is ended.
    QTRY_VERIFY_WITH_TIMEOUT(FBrowser->page()->renderProcessPid() > 0, WaitLimit);
    const qint64 pid = FBrowser->page()->renderProcessPid();
    // Loading or already loaded: the page's text is asked for, as the programs do.
    FBrowser->WaitForDocument();
    // Neither result is checked: the page may be ended during either call.
    FBrowser->BodyInnerText();
    // Up to 30 seconds, half of the 60-second timeout set above, so passing shows the page was
    // ended early.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 30000);
    // The signal carries the stopped page's URL, which maps back to the file written above.
    QCOMPARE(QUrl(stopped[0][0].toString()).toLocalFile(), page);
    // PageStopped stays true until the next navigation, and the blank page put in place counts as
    // loaded.
    QVERIFY(FBrowser->PageStopped());
    QVERIFY(FBrowser->WaitForDocument());
    QCOMPARE(FBrowser->LocationURL(), QStringLiteral("about:blank"));
    // The process that ran it is gone.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(pid), 0) != 0, WaitLimit);

    QVERIFY(FBrowser->NavigateAndWait(Write("after.html", "<html><body>Next question</body></html>")));
    // A successful navigation clears PageStopped.
    QVERIFY(!FBrowser->PageStopped());
    QCOMPARE(FBrowser->BodyInnerText(), QStringLiteral("Next question"));
    // The new page raises no further signal.
    QCOMPARE(stopped.size(), 1);
  }

  void lateAnswerAfterTimeoutIsHarmless() {
    QVERIFY(FBrowser->NavigateAndWait("about:blank"));
    // A 50 ms timeout against a 300 ms busy loop, so Evaluate gives up and sets ok to false.
    FBrowser->SetTimeout(50);
    bool ok = true;
    FBrowser->Evaluate("var t = Date.now(); while (Date.now() - t < 300) {} 1", &ok);
    QVERIFY(!ok);
    FBrowser.reset();  // the answer arrives, if at all, for a browser that is gone
    // A new browser must evaluate normally even if the old one's answer comes in late.
    TWebBrowser other;
    QVERIFY(other.NavigateAndWait("about:blank"));
    // 6 * 7 comes back as 42, with ok set to true.
    QCOMPARE(other.Evaluate("6 * 7", &ok).toInt(), 42);
    QVERIFY(ok);
  }
};

int main(int argc, char** argv) {
  // Set before QApplication exists, because the platform is chosen when it is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The web engine reads this variable when it starts.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The schemes must be known before the web engine starts.
  TWebBrowser::RegisterSchemes();
  // Qt WebEngine needs shared OpenGL contexts, and this attribute takes effect only when set
  // before the application object is made.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TWebBrowserTest test;
  // Runs every private slot of the fixture, passing on the command-line options Qt Test
  // understands.
  return QTest::qExec(&test, argc, argv);
}

#include "webbrowser_test.moc"
