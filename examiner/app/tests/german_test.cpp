// The examiner in German, as a German desktop gets it: the German translation compiled
// from its source, the default locale German. The window, the score page and the Score
// History must speak German and show German dates and numbers, and nothing a candidate
// reads there may still be the English text the translation replaces.

#include <QAbstractButton>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "formhistory.h"
#include "formmain.h"
#include "historystore.h"
#include "pagewords.h"
#include "scorechart.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

// The English texts the translation gives another text for, with and without their
// "&" mnemonics.
QSet<QString> ReplacedTexts(const QString& tsFile) {
  QSet<QString> texts;
  QFile file(tsFile);
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!translation.isEmpty() && translation != source) {
        texts.insert(source);
        texts.insert(QString(source).remove(QLatin1Char('&')));
      }
    }
  }
  return texts;
}

// Every text a user reads in the window and its visible children: title, labels,
// buttons, group boxes, tabs, headings, menus and their items, accessible names.
QStringList VisibleTexts(QWidget* window) {
  QStringList texts{window->windowTitle()};
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(window) && w != window) continue;
    texts << w->accessibleName() << w->accessibleDescription();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
    if (auto* header = qobject_cast<QHeaderView*>(w))
      for (int i = 0; header->model() && i < header->count(); ++i)
        texts << header->model()->headerData(i, header->orientation()).toString();
  }
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    QList<QAction*> actions = main->menuBar()->actions();
    while (!actions.isEmpty()) {
      QAction* action = actions.takeFirst();
      texts << action->text();
      if (action->menu()) actions << action->menu()->actions();
    }
  }
  texts.removeAll(QString());
  return texts;
}

// The page as the examiner wrote it, before the engine's scripts changed its markup.
QString WrittenPage(TFMain& window) {
  QFile file(window.PageFileName());
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool OpenSample(TFMain& window, TModalAnswerer& modal) {
  modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
  window.OpenSchema(SampleSchema());
  modal.Clear();
  return window.windowTitle() == QStringLiteral("Geography basics");
}

}  // namespace

class GermanTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    const QString qm = RunFolder() + QStringLiteral("/examiner_de.qm");
    QProcess lrelease;
    lrelease.start(QStringLiteral(PROVEX_LRELEASE),
                   {QStringLiteral(PROVEX_TS_DE), QStringLiteral("-qm"), qm});
    QVERIFY(lrelease.waitForFinished(60000));
    QVERIFY2(lrelease.exitCode() == 0, lrelease.readAllStandardError().constData());
    QVERIFY(FTranslator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&FTranslator));
    FBefore = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FEnglish = ReplacedTexts(QStringLiteral(PROVEX_TS_DE));
    QVERIFY(FEnglish.size() > 100);
  }

  void cleanupTestCase() {
    QCoreApplication::removeTranslator(&FTranslator);
    QLocale::setDefault(FBefore);
  }

  // A whole test in German: menus and buttons, the question page's tab, the review
  // list, the score page's words and its date, then the Score History with its
  // headings, German date and percentages.
  void aTestTakenInGerman() {
    TOptions options;
    // A name is shown as typed, never read as markup of the score page.
    const QString name = QStringLiteral("Mira <i>Kowal</i> & Co");
    options.StudentName = name;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QDir(QFileInfo(window.HistoryPath()).absolutePath()).removeRecursively();
    QVERIFY(OpenSample(window, modal));
    QCOMPARE(window.menuBar()->actions().constFirst()->text(), QStringLiteral("&Datei"));
    QCOMPARE(Action(window, "acEndTest")->text(), QStringLiteral("Test be&enden"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblRmng"))->text(),
             QStringLiteral("Verbleibende Zeit"));

    QVERIFY(StartTest(window, QStringLiteral("Quick check")));
    QVERIFY(WrittenPage(window).contains(QStringLiteral("class=\"tabheader\">Frage</a>")));
    QVERIFY(Choose(window, {1}) && Click(window, "btnNextItem"));
    QCOMPARE(Action(window, "acMarkItem")->text(), QStringLiteral("Frage &markieren"));
    QVERIFY(Click(window, "btnReviewItems"));
    const QStringList rows = ReviewRows(window);
    QVERIFY2(rows.size() == 3 && rows[0].endsWith(QStringLiteral("Vollständig")) &&
                 rows[1].endsWith(QStringLiteral("Unvollständig")),
             qPrintable(rows.join(QLatin1Char('|'))));
    ExpectGerman(&window);
    if (QTest::currentTestFailed()) return;
    QVERIFY(Click(window, "btnReviewItems"));
    QVERIFY(Type(window, QStringLiteral("Paris")) && Click(window, "btnNextItem"));
    QVERIFY(Choose(window, {10}) && Click(window, "btnEndTest") && WaitForPage(window));
    QCOMPARE(window.Score(), 100);

    const QString page = PageText(window);
    for (const char* german : {"Schüler:", "Datum:", "Bestehensgrenze:", "Ihre Punktzahl:",
                               "Bewertung:", "Bestanden", "Kategorie", "Punkte"})
      QVERIFY2(page.contains(QString::fromUtf8(german)), german);
    for (const char* english : {"Student:", "Date:", "Passing Scope:", "Your Scope:", "Grade:",
                                "Category"})
      QVERIFY2(!page.contains(QLatin1String(english)), english);
    QVERIFY2(page.contains(name), qPrintable(page));
    // The score bars take their words from the page's parameters.
    const QString written = WrittenPage(window);
    QVERIFY(written.contains(QStringLiteral("name=\"ScoreStr\" value=\"Ihre Punktzahl:\"")));
    QVERIFY(written.contains(QStringLiteral("name=\"PassingScoreStr\" value=\"Bestehensgrenze:\"")));
    // 18.12.26 14:05:09, whatever the C library's locale.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QVERIFY2(QRegularExpression(QRegularExpression::escape(today) +
                                QStringLiteral(" \\d\\d:\\d\\d:\\d\\d"))
                 .match(page)
                 .hasMatch(),
             qPrintable(page));
    ExpectGerman(&window);
    if (QTest::currentTestFailed()) return;

    QStringList headings, left;
    QString title, date, score, percent, series;
    modal.Expect([&](QWidget* w) {
      auto* history = qobject_cast<TFHistory*>(w);
      if (!history) return;
      title = history->windowTitle();
      QAbstractItemModel* model = history->AttemptsView()->model();
      for (int c = 0; c < model->columnCount(); ++c)
        headings << model->headerData(c, Qt::Horizontal).toString();
      date = model->index(0, 0).data().toString();
      score = model->index(0, 3).data(Qt::ToolTipRole).toString();
      QTableWidget* categories = history->CategoriesView();
      if (categories->rowCount() > 0) percent = categories->item(0, 3)->text();
      series = history->Chart()->chart()->series().constFirst()->name();
      left = Unreplaced(history);
      history->reject();
    });
    QVERIFY(Trigger(window, "acScoreHistory"));
    QCOMPARE(title, QStringLiteral("Ergebnisverlauf – Geography basics"));
    QCOMPARE(headings, (QStringList{"Datum", "Test", "Prüfling", "Punkte", "Bestanden",
                                    "Benötigte Zeit"}));
    QVERIFY2(date.startsWith(today), qPrintable(date));
    QCOMPARE(score, QStringLiteral("100 von 100, bestanden ab 70"));
    QVERIFY2(percent.endsWith(QStringLiteral(" %")), qPrintable(percent));
    QCOMPARE(series, QStringLiteral("Punkte"));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('|'))));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  // A template's word is replaced in its own markup only: the same word in a schema's
  // text or a candidate's name stays as written.
  void pageWordsOnlyInTheirMarkup() {
    const QByteArray page =
        "<tr><td width=\"20%\">Student:</td><td>Student: Score</td></tr>\n"
        "<param name=\"ScoreStr\" value=\"Your Score:\">\n"
        "<td width=\"30%\"><b>Category</b></td><td><b>Category</b></td>\n"
        "<a class=\"tabheader\">Question</a><p>Question</p>";
    QCOMPARE(QString::fromUtf8(TranslatePageWords(page)),
             QStringLiteral("<tr><td width=\"20%\">Schüler:</td><td>Student: Score</td></tr>\n"
                            "<param name=\"ScoreStr\" value=\"Ihre Punktzahl:\">\n"
                            "<td width=\"30%\"><b>Kategorie</b></td><td><b>Category</b></td>\n"
                            "<a class=\"tabheader\">Frage</a><p>Question</p>"));
  }

private:
  QStringList Unreplaced(QWidget* window) const {
    QStringList left;
    for (const QString& text : VisibleTexts(window))
      if (FEnglish.contains(text)) left << text;
    return left;
  }

  void ExpectGerman(QWidget* window) {
    const QStringList left = Unreplaced(window);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('|'))));
  }

  QTranslator FTranslator;
  QLocale FBefore;
  QSet<QString> FEnglish;
};

int main(int argc, char** argv) {
  PrepareProcess("provex_german_tests");
  GermanTest tests;
  return RunTests(tests, argc, argv, "provex_german_tests");
}

#include "german_test.moc"
