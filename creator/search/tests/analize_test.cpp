// The test analizer on real pages: the whole log of a schema whose picture is missing
// (twice on one question page, once on its grade page, and under two spellings on
// another), a schema without questions, and Stop.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "editortesting.h"
#include "formanalize.h"
#include "generatedschema.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

const char* const Missing = "file:///nonexistent/rizuzu/missing.png";

// The log with the times of day taken out.
QString Stamped(const QString& log) {
  QString out = log;
  static const QRegularExpression times(QStringLiteral("^(Analize (started|finished) at ).+$"),
                                        QRegularExpression::MultilineOption);
  out.replace(times, QStringLiteral("\\1<now>"));
  return out;
}

QString Analize(TExam& exam) {
  TFAnalize analize(nullptr, &exam);
  analize.findChild<QPushButton*>(QStringLiteral("btnStart"))->click();
  return analize.Log();
}

}  // namespace

class TAnalizeTest : public QObject {
  Q_OBJECT
  QTemporaryDir FDir;

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    IsolateSettings(FDir.path());
  }

  void goldenLog() {
    const QString good = FDir.filePath(QStringLiteral("good.png"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(good));
    const std::string goodUrl = QUrl::fromLocalFile(good).toString().toStdString();

    TExam exam;
    exam.SetTitle("Maps");
    TCategory* category = exam.Categories()->Add();
    category->SetText("Maps");
    category->SetQuestions(3);
    auto add = [&](const std::string& text, const std::string& grade) {
      TQuestion* question = exam.Questions()->Add();
      question->SetCategoryID(category->ID());
      question->SetText({text});
      if (!grade.empty()) question->SetGrade({grade});
      for (int cost : {1, 0}) {
        TAnswer* answer = exam.Answers()->Add();
        answer->SetQuestionID(question->ID());
        answer->SetCost(cost);
        answer->SetText({cost ? "Yes" : "No"});
      }
      return question;
    };
    add("<p>Lakes <img src=\"" + std::string(Missing) + "\"> and <img src=\"" + Missing + "\"></p>",
        "<p>See <img src=\"" + std::string(Missing) + "\"></p>");
    add("<p>A picture that loads: <img src=\"" + goodUrl + "\"></p>", "");
    add("<p><img src=\"file:///nonexistent/rizuzu/Gone.png\"><img src=\"file:///nonexistent/rizuzu/GONE.png\"></p>",
        "<p>Fine.</p>");
    exam.SimpleTests()->Add()->SetText("All");
    for (TQuestion* question : *exam.Questions())
      exam.SimpleTests()->Items(0)->Questions()->Add()->SetQuestionID(question->ID());

    TFAnalize analize(nullptr, &exam);
    auto* start = analize.findChild<QPushButton*>(QStringLiteral("btnStart"));
    start->click();
    QCOMPARE(Stamped(analize.Log()), QString::fromUtf8(
        "Analize started at <now>\n"
        "Warning: Question 1 don't have a grade\n"
        "Warning: Question 0 don't have a Display ID\n"
        "Warning: Question 1 don't have a Display ID\n"
        "Warning: Question 2 don't have a Display ID\n"
        "Warning: Question 0: image sourse file:///nonexistent/rizuzu/missing.png is not valid\n"
        "Warning: Grage of question 0: image sourse file:///nonexistent/rizuzu/missing.png is not valid\n"
        "Warning: Question 2: image sourse file:///nonexistent/rizuzu/Gone.png is not valid\n"
        "Warning: Question 0: picture file:///nonexistent/rizuzu/missing.png is not stored in the schema\n"
        "Warning: Grade of question 0: picture file:///nonexistent/rizuzu/missing.png is not stored in the schema\n"
        "Warning: Question 1: picture <good> is not stored in the schema\n"
        "Warning: Question 2: picture file:///nonexistent/rizuzu/Gone.png is not stored in the schema\n"
        "Warning: Question 2: picture file:///nonexistent/rizuzu/GONE.png is not stored in the schema\n"
        "Total: Errors 0; Warnings 12.\n"
        "Analize finished at <now>").replace(QStringLiteral("<good>"), QString::fromStdString(goodUrl)));
    // Local files only: every page was read without the browser.
    QCOMPARE(analize.PagesLoaded(), 0);
    QVERIFY(start->isEnabled());
    QVERIFY(analize.findChild<QLabel*>(QStringLiteral("lblInfo"))->text().isEmpty());
    QCOMPARE(analize.findChild<QProgressBar*>(QStringLiteral("pbProgress"))->value(), 3);
    // A second run gives the same log, not one added to the first.
    start->click();
    QCOMPARE(analize.Log().count(QStringLiteral("Analize started at")), 1);
  }

  // A picture the examiner on another computer would not find: warned about, and
  // "Store pictures" puts it into the schema and links it in the form that travels.
  void outsidePicturesAreStored() {
    const QString file = FDir.filePath(QStringLiteral("shapes.jpg"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(file, "JPG"));
    TExam exam;
    TCategory* category = exam.Categories()->Add();
    category->SetText("Shapes");
    TQuestion* question = exam.Questions()->Add();
    question->SetCategoryID(category->ID());
    question->SetQuestionType(TQuestionType::qtPointOnPicture);
    question->SetText({"<p>Click the square <img src=\"" + file.toStdString() + "\"></p>"});
    question->SetValue(file.toStdString());
    question->SetCountCurrentAnswers(1);
    TAnswer* answer = exam.Answers()->Add();
    answer->SetQuestionID(question->ID());
    answer->SetCost(1);
    answer->SetText({"1.1:5.5"});

    TFAnalize analize(nullptr, &exam);
    auto* store = analize.findChild<QPushButton*>(QStringLiteral("btnStore"));
    QVERIFY(!store->isEnabled());
    analize.findChild<QPushButton*>(QStringLiteral("btnStart"))->click();
    const QString log = analize.Log();
    QVERIFY2(log.contains(QStringLiteral("Warning: Question %1: picture %2 is not stored in the schema")
                              .arg(question->ID()).arg(file)),
             qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("is not stored in the schema")), 2);
    QVERIFY(store->isEnabled());
    store->click();
    QVERIFY(!store->isEnabled());
    QVERIFY2(analize.Log().endsWith(QStringLiteral("2 links now point into the schema.")), qPrintable(analize.Log()));
    QCOMPARE(exam.BinariesData()->Count(), 1);
    QCOMPARE(exam.BinariesData()->Items(0)->Text(), std::string("shapes.jpg"));
    const std::string link = "sch://{TEST_PATH}{TEST_FILE_NAME}/shapes.jpg";
    QCOMPARE(question->Value(), link);
    QCOMPARE(question->Text()[0], "<p>Click the square <img src=\"" + link + "\"></p>");
    // Analysed again: nothing is outside any more.
    analize.findChild<QPushButton*>(QStringLiteral("btnStart"))->click();
    QVERIFY2(!analize.Log().contains(QStringLiteral("not stored")), qPrintable(analize.Log()));
  }

  // Start does not move or widen the window, whatever the status line says, and long
  // lines of the log wrap instead of hiding to the right.
  void windowKeepsItsPlaceAndWrapsTheLog() {
    TExam exam;
    FillGeneratedExam(exam, 3);
    TFAnalize analize(nullptr, &exam);
    analize.resize(analize.minimumSizeHint());
    analize.show();
    QVERIFY(QTest::qWaitForWindowExposed(&analize));
    const QRect before = analize.geometry();
    analize.findChild<QLabel*>(QStringLiteral("lblInfo"))->setText(QString(400, QLatin1Char('x')));
    analize.Start();
    QCoreApplication::processEvents();
    QCOMPARE(analize.geometry(), before);
    QCOMPARE(analize.findChild<QPlainTextEdit*>(QStringLiteral("mLog"))->lineWrapMode(),
             QPlainTextEdit::WidgetWidth);
  }

  // Pages read without the browser give the log the browser gives, picture by picture:
  // files missing, loading, broken, folders, relative and absolute paths, escapes, and
  // what only the browser can judge (links into the schema, scripts, handlers, odd
  // addresses). The common pages need no browser at all.
  void readingAgreesWithBrowser() {
    QTemporaryDir files;
    QVERIFY(files.isValid());
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString png = files.filePath(QStringLiteral("fine.png")), jpeg = files.filePath(QStringLiteral("fine.jpg"));
    QVERIFY(picture.save(png) && picture.save(jpeg));
    const QString broken = files.filePath(QStringLiteral("broken.png"));
    QFile brokenFile(broken);
    QVERIFY(brokenFile.open(QIODevice::WriteOnly) && brokenFile.write("not a picture at all") > 0);
    brokenFile.close();
    const std::string url = QUrl::fromLocalFile(files.path()).toString().toStdString();
    const std::string texts[] = {
        "No picture, <table><tr><td>a table</td></tr></table>",
        "<img src=\"" + std::string(Missing) + "\">",
        "<img src=\"" + url + "/fine.png\"> <img src=\"" + url + "/fine.jpg\" width=\"5\">",
        "<img src=\"" + url + "/broken.png\">",
        "<img src=\"" + url + "\">",
        "<img src=\"relative-missing.png\"><img src=\"/nonexistent/rizuzu/absolute.png\">",
        "<img src=\"file:///nonexistent/rizuzu/with%20space.png\">",
        "<img src=\"file:///nonexistent/rizuzu/a%2\">",
        "<img src=\"" + url + "/fine%2Epng\"><img src=\"" + url + "/%66ine.png\"><img src=\"" + url + "/x%2Ffine.png\">",
        "<img src=\"FILE:///nonexistent/rizuzu/upper.png\"><img src=\"file:///nonexistent/rizuzu/a/../b.png\">",
        "<img src=\"" + std::string(Missing) + "\" onerror=\"this.src='" + url + "/fine.png'\">",
        "<img src=\"res:LOGO.GIF\"><img src=\"res:NOTHERE.GIF\">",
        "<img>x",
        "<script>document.write('<img src=\"file:///nonexistent/rizuzu/written.png\">');</script>",
        "<p style=\"background:url(file:///nonexistent/rizuzu/bg.png)\">styled</p><img src=\"./dot.png\">",
        "<IMAGE src=\"file:///nonexistent/rizuzu/image-tag.png\">"};
    TExam exam;
    TCategory* category = exam.Categories()->Add();
    category->SetText("All");
    for (const std::string& text : texts) {
      TQuestion* question = exam.Questions()->Add();
      question->SetCategoryID(category->ID());
      question->SetText({text});
      question->SetGrade({"<p>Grade <img src=\"" + url + "/fine.png\"> " + text + "</p>"});
      TAnswer* answer = exam.Answers()->Add();
      answer->SetQuestionID(question->ID());
      answer->SetCost(1);
      answer->SetText({"Yes"});
    }
    TFAnalize read(nullptr, &exam), loaded(nullptr, &exam);
    loaded.SetPagesOnly(true);
    read.Start();
    loaded.Start();
    QCOMPARE(Stamped(read.Log()).split(QLatin1Char('\n')), Stamped(loaded.Log()).split(QLatin1Char('\n')));
    QVERIFY2(read.Log().contains(QStringLiteral("image sourse file:///nonexistent/rizuzu/with%20space.png")),
             qPrintable(read.Log()));
    QCOMPARE(loaded.PagesRead(), 0);
    // The picture-free, missing, loading, relative and absolute ones and the escaped
    // blank, each with its grade page, need no browser.
    QCOMPARE(read.PagesRead(), 10);
    QVERIFY(read.PagesLoaded() > 0);
  }

  // Without questions only the schema check speaks.
  void noQuestions() {
    TExam empty;
    const QString log = Stamped(Analize(empty));
    QVERIFY2(log.startsWith(QStringLiteral("Analize started at <now>\n")), qPrintable(log));
    QVERIFY2(log.endsWith(QStringLiteral("\nAnalize finished at <now>")), qPrintable(log));
    QVERIFY2(log.contains(QRegularExpression(QStringLiteral("\nError: .+\n"))), qPrintable(log));
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("\nTotal: Errors [1-9][0-9]*; Warnings [0-9]+\\.\n"))));
    QVERIFY(!log.contains(QStringLiteral("image")));
  }

  // A page that does not load within the bound is reported and left; the next page
  // and the end of the log still come.
  void timeBound() {
    TExam exam;
    FillGeneratedExam(exam, 2);
    TFAnalize analize(nullptr, &exam);
    // The bound is the browser's: pages read without it take no time to wait for.
    analize.SetPagesOnly(true);
    analize.SetPageTimeout(1);
    analize.Start();
    const QString log = Stamped(analize.Log());
    for (const char* line : {"Warning: Question 0: page is not loaded in 1 seconds",
                             "Warning: Grage of question 1: page is not loaded in 1 seconds"})
      QVERIFY2(log.contains(QLatin1String(line)), qPrintable(log));
    QVERIFY(log.endsWith(QStringLiteral("\nAnalize finished at <now>")));
    // With time enough the same browser loads pages again.
    analize.SetPageTimeout(10000);
    analize.Start();
    QVERIFY2(!analize.Log().contains(QStringLiteral("not loaded")), qPrintable(analize.Log()));
  }

  // Stop ends the analysis after the page under way; what was found is reported.
  void stop() {
    TExam exam;
    FillGeneratedExam(exam, 300, 1, Missing);
    TFAnalize analize(nullptr, &exam);
    analize.show();
    auto* bar = analize.findChild<QProgressBar*>(QStringLiteral("pbProgress"));
    auto* stop = analize.findChild<QPushButton*>(QStringLiteral("btnStop"));
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &analize, [&] {
      if (bar->value() >= 2 && stop->isEnabled()) QTest::mouseClick(stop, Qt::LeftButton);
    });
    poll.start();
    analize.Start();
    poll.stop();
    const QString log = analize.Log();
    const QRegularExpressionMatch stopped =
        QRegularExpression(QStringLiteral("\nAnalize stopped after (\\d+) of 300 questions\n")).match(log);
    QVERIFY2(stopped.hasMatch(), qPrintable(log.left(400)));
    const int checked = stopped.captured(1).toInt();
    QVERIFY(checked >= 2 && checked < 300);
    // Every question checked has its page warning and its grade warning; the links
    // outside the schema are looked for in all of them, which costs no page.
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("\nWarning: Question \\d+: image sourse "))), checked);
    QCOMPARE(log.count(QStringLiteral("is not stored in the schema")), 600);
    QCOMPARE(log.count(QStringLiteral("\nWarning: Grage of question ")), checked);
    QVERIFY(log.contains(QStringLiteral("\nAnalize finished at ")));
    QVERIFY(analize.findChild<QPushButton*>(QStringLiteral("btnStart"))->isEnabled());
    QVERIFY(!stop->isEnabled());
  }
};

int main(int argc, char** argv) {
  PrepareApplication();
  QApplication app(argc, argv);
  TAnalizeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "analize_test.moc"
