// The score page's reports through the real window: every finished test recorded in
// the score history once, a history that cannot take it never keeping the score page
// from showing, "Score History" opening on the recorded attempts, and "Print Report"
// writing the score page, score bars included, to a PDF.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include "formhistory.h"
#include "formmain.h"
#include "historystore.h"
#include "pageprint.h"
#include "scorechart.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

const QString Candidate = QStringLiteral("Mira Kowal");

bool OpenSample(TFMain& window, TModalAnswerer& modal) {
  modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
  window.OpenSchema(SampleSchema());
  modal.Clear();
  return window.windowTitle() == QStringLiteral("Geography basics");
}

// The sample's quick check (the largest ocean, the capital of France, the colour of
// water), all right (score 100) or with the two choices wrong (score 50).
bool TakeQuickCheck(TFMain& window, bool right) {
  if (!StartTest(window, "Quick check")) return false;
  if (!Choose(window, {right ? 1 : 0}) || !Click(window, "btnNextItem")) return false;
  if (!Type(window, "Paris") || !Click(window, "btnNextItem")) return false;
  if (!Choose(window, {right ? 10 : 11})) return false;
  return Click(window, "btnEndTest") && WaitForPage(window);
}

QList<TAttempt> Recorded(const QString& path) {
  THistoryStore store(path);
  return store.Open(THistoryStore::TMode::ReadOnly) ? store.Attempts() : QList<TAttempt>();
}

void RemoveHistory(const QString& path) {
  QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

// Runs a poppler tool; its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return {};
  }
  return process.readAllStandardOutput();
}

// Pixels of the picture within a small distance of colour.
int CountColour(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) < 40 && std::abs(p.green() - colour.green()) < 40 &&
          std::abs(p.blue() - colour.blue()) < 40)
        ++count;
    }
  return count;
}

}  // namespace

class TReportTest : public QObject {
  Q_OBJECT

private slots:
  void init() { THistoryStore::SetBusyTimeout(5000); }

  void everyFinishedTestIsRecordedOnce() {
    TOptions options;
    options.StudentName = Candidate;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    RemoveHistory(window.HistoryPath());
    QVERIFY(OpenSample(window, modal));
    QVERIFY(!Action(window, "acScoreHistory")->isEnabled());
    QVERIFY(!Action(window, "acPrintReport")->isEnabled());

    QVERIFY(TakeQuickCheck(window, true));
    QCOMPARE(window.Score(), 100);
    QVERIFY(Action(window, "acScoreHistory")->isEnabled());
    QVERIFY(Action(window, "acPrintReport")->isEnabled());
    // Showing the score again after the review records nothing more.
    QVERIFY(Click(window, "btnViewAnswers"));
    QVERIFY(Click(window, "btnMarkItem"));  // Scope Report
    QCOMPARE(Recorded(window.HistoryPath()).size(), 1);
    QVERIFY(Click(window, "btnCloseTest"));

    QVERIFY(TakeQuickCheck(window, false));
    QCOMPARE(window.Score(), 50);
    const QList<TAttempt> attempts = Recorded(window.HistoryPath());
    QCOMPARE(attempts.size(), 2);
    const TAttempt& last = attempts[0];  // newest first
    QCOMPARE(last.Score, 50);
    QVERIFY(!last.Passed);
    QCOMPARE(attempts[1].Score, 100);
    QVERIFY(attempts[1].Passed);
    QCOMPARE(last.Candidate, Candidate);
    QCOMPARE(last.SchemaTitle, QStringLiteral("Geography basics"));
    QCOMPARE(last.TestTitle, QStringLiteral("Quick check"));
    QCOMPARE(last.Kind, TTestKind::Simple);
    QCOMPARE(last.TotalScore, 100);
    QCOMPARE(last.PassingScore, 70);
    QVERIFY(last.Started <= last.Ended);

    THistoryStore store(window.HistoryPath());
    QVERIFY(store.Open(THistoryStore::TMode::ReadOnly));
    const QList<TAttemptCategory> categories = store.Categories(last.ID);
    QCOMPARE(categories.size(), 3);
    QCOMPARE(categories[0].Name, QStringLiteral("Continents and oceans"));
    QCOMPARE(categories[0].Percent, 0);
    QCOMPARE(categories[1].Percent, 100);
    const QList<TAttemptQuestion> questions = store.Questions(last.ID);
    QCOMPARE(questions.size(), 3);
    QCOMPARE(questions[0].Response, QStringLiteral("a"));  // the Atlantic, shown first
    QCOMPARE(questions[0].Grade, 0);
    QCOMPARE(questions[1].Response, QStringLiteral("Interactive"));
    QCOMPARE(questions[1].Grade, 2);
    QVERIFY(questions[1].Correct);
    store.Close();

    // The history window shows both attempts and their chart.
    bool seen = false;
    modal.Expect([&seen](QWidget* w) {
      auto* history = qobject_cast<TFHistory*>(w);
      seen = history && history->ShownIDs().size() == 2 && history->Chart()->PointCount() == 2 &&
             history->Chart()->PassingLevel() == 70 && history->CategoriesView()->rowCount() == 3;
      static_cast<QDialog*>(w)->reject();
    });
    QVERIFY(Trigger(window, "acScoreHistory"));
    QVERIFY(seen);
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void aHistoryThatCannotTakeTheResultCostsAMessageOnly_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("recorded");
    QTest::newRow("damaged file") << "damaged" << "has been moved aside" << 1;
    QTest::newRow("folder cannot be made") << "blocked" << "could not be saved" << 0;
  }
  void aHistoryThatCannotTakeTheResultCostsAMessageOnly() {
    QFETCH(QString, trouble);
    QFETCH(QString, message);
    QFETCH(int, recorded);
    TOptions options;
    options.StudentName = Candidate;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    const QString path = window.HistoryPath();
    const QString folder = QFileInfo(path).absolutePath();
    RemoveHistory(path);
    if (trouble == "damaged") {
      QDir().mkpath(folder);
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(10000, '#'));
    } else {
      QDir().mkpath(QFileInfo(folder).absolutePath());
      QFile file(folder);  // a file where the folder should be
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(OpenSample(window, modal));
    modal.ExpectMessage(QMessageBox::Ok);
    QVERIFY(TakeQuickCheck(window, true));
    QCOMPARE(modal.Messages().size(), 1);
    QVERIFY2(modal.Messages()[0].contains(message), qPrintable(modal.Messages()[0]));
    // The score page is there all the same.
    const QString page = PageText(window);
    QVERIFY(page.contains(Candidate));
    QVERIFY(page.contains("100"));
    QVERIFY(Action(window, "acViewAnswers")->isEnabled());
    QCOMPARE(Action(window, "acScoreHistory")->isEnabled(), recorded > 0);
    if (trouble == "blocked") {
      QVERIFY(modal.Messages()[0].contains(QDir::toNativeSeparators(folder)));
      QFile::remove(folder);
    } else {
      QCOMPARE(Recorded(path).size(), recorded);
      const QStringList aside = QDir(folder).entryList({"history.sqlite.damaged-*"});
      QCOMPARE(aside.size(), 1);
      QCOMPARE(QFileInfo(folder + "/" + aside[0]).size(), 10000);
    }
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void printReportToPdf() {
    TOptions options;
    options.StudentName = Candidate;
    TFMain window(options);
    window.resize(1000, 720);
    window.show();
    TModalAnswerer modal;
    QVERIFY(OpenSample(window, modal));
    QVERIFY(TakeQuickCheck(window, true));

    // The system print dialog, set to "Print to PDF" as the candidate would.
    const QString pdf = RunFolder() + "/report.pdf";
    QFile::remove(pdf);
    QString dialogTitle;
    modal.Expect([&](QWidget* w) {
      auto* dialog = qobject_cast<QPrintDialog*>(w);
      if (!dialog) return static_cast<QDialog*>(w)->reject();
      dialogTitle = dialog->windowTitle();
      auto* printers = dialog->findChild<QComboBox*>("printers");
      if (printers) {
        for (int i = 0; i < printers->count(); ++i)
          if (printers->itemText(i).contains("PDF")) printers->setCurrentIndex(i);
      }
      if (auto* file = dialog->findChild<QLineEdit*>("filename")) file->setText(pdf);
      dialog->accept();
    });
    QVERIFY(Trigger(window, "acPrintReport"));
    QCOMPARE(dialogTitle, QStringLiteral("Print Report"));
    QVERIFY(modal.Unexpected().isEmpty());
    QVERIFY(QFile::exists(pdf));

    const QString text = QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"}));
    QVERIFY2(text.contains(Candidate), qPrintable(text));
    QVERIFY(text.contains("Geography basics"));  // the schema's title, on paper only
    QVERIFY(!PageText(window).contains("Geography basics"));
    QVERIFY(text.contains("Pass"));
    QVERIFY(text.contains("100"));
    for (const char* category : {"Continents and oceans", "Countries and capitals", "Reading maps"})
      QVERIFY2(text.contains(category), category);
    // The paper of the locale the test runs in.
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {pdf}));
    QVERIFY2(info.contains("(A4)") || info.contains("(letter)"), qPrintable(info));

    // The score bars are pictures: their colours must be on the page. The pass colour
    // fills the score bar and the category bars; the passing score's mark is blue.
    const QString png = RunFolder() + "/report";
    RunTool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, png});
    const QImage page(png + ".png");
    QVERIFY(!page.isNull());
    QVERIFY2(CountColour(page, QColor(0, 128, 0)) > 200, "no pass colour on the page");
    QVERIFY2(CountColour(page, QColor(0, 0, 255)) > 5, "no passing score mark on the page");
  }

  // The score page's date and the Score History's dates follow the desktop's format,
  // under a locale other than the one the C library knows too.
  void scoreDateFollowsTheDesktopLocale() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TOptions options;
    options.StudentName = Candidate;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    RemoveHistory(window.HistoryPath());
    QVERIFY(OpenSample(window, modal));
    QVERIFY(TakeQuickCheck(window, true));
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QVERIFY2(today.contains(QLatin1Char('.')), qPrintable(today));
    const QString page = PageText(window);
    QLocale::setDefault(before);
    QVERIFY2(page.contains(today), qPrintable(page));
  }

  void printedPaperFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("no territory") << "C" << int(QPageSize::A4);
  }
  void printedPaperFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(int, paper);
    const QPageLayout layout = LocalePageLayout(QLocale(locale));
    QCOMPARE(int(layout.pageSize().id()), paper);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
  }
};

// Pictures for a person to look at, written only when PROVEX_SCREENSHOTS names a folder
// (run under Xvfb with QT_QPA_PLATFORM=xcb to see the real platform's look): the sample
// finished twice, the history window on both attempts, and the printed report.
class TReportShots : public QObject {
  Q_OBJECT

  QString FFolder = qEnvironmentVariable("PROVEX_SCREENSHOTS");

  void Shot(QWidget* window, const QString& name) {
    // The engine paints a page a little after it has loaded.
    QTest::qWait(500);
    window->grab().save(FFolder + "/" + name + ".png");
  }

private slots:
  void sampleTwiceThenHistoryAndReport() {
    if (FFolder.isEmpty()) QSKIP("PROVEX_SCREENSHOTS is not set");
    TOptions options;
    options.StudentName = Candidate;
    TFMain window(options);
    window.resize(1000, 720);
    window.show();
    TModalAnswerer modal;
    RemoveHistory(window.HistoryPath());
    QVERIFY(OpenSample(window, modal));
    QVERIFY(TakeQuickCheck(window, true));
    Shot(&window, "01-score-page-pass");
    QVERIFY(Click(window, "btnCloseTest"));
    QVERIFY(TakeQuickCheck(window, false));
    Shot(&window, "02-score-page-fail");
    modal.Expect([this](QWidget* w) {
      auto* history = qobject_cast<TFHistory*>(w);
      QTest::qWait(300);
      Shot(w, "03-score-history");
      // The older attempt chosen: its categories show.
      history->AttemptsView()->selectRow(1);
      Shot(w, "04-score-history-older-attempt");
      history->reject();
    });
    QVERIFY(Trigger(window, "acScoreHistory"));
    const QString pdf = FFolder + "/05-report.pdf";
    QFile::remove(pdf);
    modal.Expect([&](QWidget* w) {
      auto* dialog = qobject_cast<QPrintDialog*>(w);
      if (auto* printers = dialog->findChild<QComboBox*>("printers"))
        for (int i = 0; i < printers->count(); ++i)
          if (printers->itemText(i).contains("PDF")) printers->setCurrentIndex(i);
      if (auto* file = dialog->findChild<QLineEdit*>("filename")) file->setText(pdf);
      Shot(w, "05-print-dialog");
      dialog->accept();
    });
    QVERIFY(Trigger(window, "acPrintReport"));
    RunTool("pdftoppm", {"-png", "-r", "80", "-singlefile", pdf, FFolder + "/06-report-pdf-page1"});
    QVERIFY(modal.Unexpected().isEmpty());
  }
};

int main(int argc, char** argv) {
  PrepareProcess("report");
  if (!qEnvironmentVariableIsEmpty("PROVEX_SCREENSHOTS")) {
    TReportShots shots;
    return RunTests(shots, argc, argv, "report");
  }
  TReportTest test;
  return RunTests(test, argc, argv, "report");
}

#include "report_test.moc"
