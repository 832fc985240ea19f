// The Class Results window on the sample schema with thirty attempts taken through the
// examiner's own engine and recorded in a real score history: the attempts, the test's
// figures and the question table agree with the statistics of those attempts; a row
// opens its question; Delete takes attempts out of the database; the exports.
// With RIZUZU_SCREENSHOTS=FOLDER it also leaves a picture of each tab there.
#include <map>
#include <random>

#include <QAbstractAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

#include "a11yaudit.h"
#include "accessibility.h"
#include "attemptbuilder.h"
#include "exam.h"
#include "formclassresults.h"
#include "historystore.h"
#include "test.h"

using namespace rizuzu;

namespace {

// Thirty candidates of rising ability take the sample's first simple test; a seeded
// generator decides each choice, so the figures are the same every run. Returns how many
// chose each answer, by question ID and answer ID.
void RecordClass(TExam& exam, const QString& path, std::map<int, std::map<int, int>>& chosen) {
  THistoryStore store(path);
  QVERIFY(store.Open());
  std::mt19937 random(2026);
  TSimpleTest* simple = exam.SimpleTests()->Items(0);
  for (int c = 0; c < 30; ++c) {
    TTest test;
    test.SeedRandom(static_cast<std::uint32_t>(c));
    test.StartSimpleTest(exam, *simple);
    for (TTestQuestion* tq : *test.Questions()) {
      const TQuestion* q = tq->Question();
      // Shuffled, as a schema may ask: the history names the answers by their IDs.
      test.PrepareAnswerOrder(*tq, true);
      if (q->QuestionType() != TQuestionType::qtSingle && q->QuestionType() != TQuestionType::qtMulti)
        continue;
      THTTPFields form{{"id", std::to_string(q->ID())}};
      const auto& answers = exam.Answers()->OfQuestion(q->ID());
      const bool knows = std::uniform_int_distribution<int>(0, 29)(random) < c;
      for (const TAnswer* a : answers)
        if ((a->Cost() > 0) == knows) {
          form.push_back({"answer", std::to_string(a->ID())});
          ++chosen[q->ID()][a->ID()];
          if (q->QuestionType() == TQuestionType::qtSingle) break;
        }
      test.RecordFormAnswers(*tq, form);
    }
    TAttemptContext context;
    context.TestTitle = QString::fromStdString(simple->Text());
    context.Candidate = QStringLiteral("Candidate %1").arg(c + 1, 2, 10, QLatin1Char('0'));
    context.Ended = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addSecs(60 * c);
    context.Started = context.Ended.addSecs(-300);
    context.SecondsUsed = 290;
    TAttempt attempt = MakeAttempt(exam, test, context);
    QVERIFY(store.Record(attempt));
  }
}

void AnswerNextMessageBox(QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [button] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        box->button(button)->click();
        return;
      }
    AnswerNextMessageBox(button);
  });
}

void Shoot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("RIZUZU_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QTest::qWait(100);
  window->grab().save(folder + QLatin1Char('/') + name);
}

}  // namespace

class TClassResultsTest : public QObject {
  Q_OBJECT
  QTemporaryDir FDir;
  TExam FExam;
  QString FHistory;
  std::map<int, std::map<int, int>> FChosen;

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    QVERIFY(FExam.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));
    FHistory = FDir.filePath(QStringLiteral("history.sqlite"));
    RecordClass(FExam, FHistory, FChosen);
  }

  void showsTheClass() {
    int opened = -1;
    TFClassResults window(nullptr, FExam, FHistory, [&opened](int id) { opened = id; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Class Results [")));
    QCOMPARE(window.tvAttempts->model()->rowCount(), 30);
    QCOMPARE(window.lbStatus->text(), QStringLiteral("30 attempts in the score history on this computer."));
    QCOMPARE(window.focusWidget(), window.tvAttempts);

    // The figures shown are those of the attempts read back, with the schema's titles.
    const TClassResults& results = window.Results();
    const itemstats::TReport expected = AnalyseAttempts(FExam, results.Attempts);
    QCOMPARE(results.Report.Test.Attempts, 30);
    QCOMPARE(results.Report.Test.Mean, expected.Test.Mean);
    QVERIFY(results.Report.Test.StdDev > 0);  // abilities differ, so do scores
    QVERIFY(window.lbFigures->text().contains(QStringLiteral("Reliability (alpha)")));
    QAbstractItemModel* questions = window.tvQuestions->model();
    QCOMPARE(questions->rowCount(), static_cast<int>(expected.Questions.size()));
    for (int row = 0; row < questions->rowCount(); ++row) {
      const auto& q = expected.Questions[static_cast<std::size_t>(row)];
      QCOMPARE(questions->index(row, 1).data().toInt(), q.Attempts);
      QCOMPARE(questions->index(row, 6).data().toString(),
               QString::fromStdString(itemstats::FlagText(q.Flags)));
    }
    // Sorting by score puts the best attempt on top.
    window.tvAttempts->sortByColumn(3, Qt::DescendingOrder);
    int best = 0;
    for (const TAttempt& a : results.Attempts) best = std::max(best, a.Score);
    QCOMPARE(window.tvAttempts->model()->index(0, 3).data(Qt::UserRole).toInt(), best);
    Shoot(&window, QStringLiteral("class-results-attempts.png"));
    window.tcPages->setCurrentIndex(1);
    Shoot(&window, QStringLiteral("class-results-test.png"));

    // Every control named for a screen reader, every Alt letter once.
    const QStringList problems = a11yaudit::AuditWindow(&window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The option tables count the answers chosen, named by the schema's letters.
    int tables = 0;
    for (const auto& q : results.Report.Questions) {
      const auto chosen = FChosen.find(std::stoi(q.Key));
      if (chosen == FChosen.end()) continue;
      const auto& answers = FExam.Answers()->OfQuestion(chosen->first);
      QCOMPARE(q.Options.size(), answers.size());
      for (std::size_t o = 0; o < answers.size(); ++o) {
        QCOMPARE(q.Options[o].Option, AnswerLetterAt(o));
        QCOMPARE(q.Options[o].Count, chosen->second[answers[o]->ID()]);
      }
      ++tables;
    }
    QVERIFY(tables > 0);

    // Return on a question's row opens that question's editor.
    window.tcPages->setCurrentIndex(2);
    window.tvQuestions->setFocus();
    window.tvQuestions->selectRow(0);
    QTest::keyClick(window.tvQuestions, Qt::Key_Return);
    QCOMPARE(opened, std::stoi(expected.Questions[0].Key));
    Shoot(&window, QStringLiteral("class-results-questions.png"));
  }

  // The flags column's own red stays readable, in the style's palette and when a
  // high-contrast desktop makes the list black.
  void flagsReadableInEveryPalette() {
    const QPalette before = QApplication::palette();
    auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    for (bool highContrast : {false, true}) {
      if (highContrast) QApplication::setPalette(a11yaudit::HighContrastPalette());
      TFClassResults window(nullptr, FExam, FHistory, [](int) {});
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QAbstractItemModel* questions = window.tvQuestions->model();
      const QColor base = window.tvQuestions->palette().color(QPalette::Base);
      int flagged = 0;
      for (int row = 0; row < questions->rowCount(); ++row) {
        const QModelIndex cell = questions->index(row, 6);
        if (cell.data().toString().isEmpty()) continue;
        ++flagged;
        const QColor ink = cell.data(Qt::ForegroundRole).value<QBrush>().color();
        QVERIFY2(a11yaudit::ContrastRatio(ink, base) >= 4.5, qPrintable(ink.name() + "/" + base.name()));
      }
      QVERIFY(flagged > 0);
    }
  }

  void chartReadableUnderHighContrast() {
    const QPalette before = QApplication::palette();
    auto restore = qScopeGuard([&] {
      QApplication::setPalette(before);
      SetHighContrast(false);
    });
    for (bool dark : {true, false}) {
      SetHighContrast(true, dark);
      QApplication::setPalette(HighContrastPalette(dark));
      TFClassResults window(nullptr, FExam, FHistory, [](int) {});
      QChartView* view = window.findChild<QChartView*>();
      QVERIFY(view && view->chart());
      QChart* chart = view->chart();
      const QColor ground = chart->backgroundBrush().color();
      QVERIFY2(ContrastRatio(chart->titleBrush().color(), ground) >= 4.5, qPrintable(ground.name()));
      for (QAbstractAxis* axis : chart->axes())
        QVERIFY2(ContrastRatio(axis->labelsColor(), ground) >= 4.5, qPrintable(axis->labelsColor().name()));
      auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
      QVERIFY(bars && !bars->barSets().isEmpty());
      // Graphics other than text need 3:1.
      QVERIFY(ContrastRatio(bars->barSets().first()->color(), ground) >= 3.0);
    }
  }

  void deletesAndExports() {
    TFClassResults window(nullptr, FExam, FHistory, {});
    const QByteArray csv = AttemptsCsv(window.Results().Attempts);
    QCOMPARE(csv.count("\r\n"), 31);  // the header and thirty rows
    QVERIFY(QuestionsCsv(window.Results().Report).startsWith("question,title,attempts,"));

    window.tvAttempts->selectRow(0);
    window.tvAttempts->selectionModel()->select(window.tvAttempts->model()->index(1, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    AnswerNextMessageBox(QMessageBox::Yes);
    window.btnDelete->click();
    QCOMPARE(window.tvAttempts->model()->rowCount(), 28);
    THistoryStore store(FHistory);
    QVERIFY(store.Open(THistoryStore::TMode::ReadOnly));
    QCOMPARE(store.CountAttempts(QString::fromStdString(FExam.Guid())), 28);
  }

  void emptyOrDamagedHistory() {
    TFClassResults none(nullptr, FExam, FDir.filePath(QStringLiteral("missing.sqlite")), {});
    QCOMPARE(none.tvAttempts->model()->rowCount(), 0);
    QVERIFY(!none.btnDelete->isEnabled());
    const QString damaged = FDir.filePath(QStringLiteral("damaged.sqlite"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    TFClassResults window(nullptr, FExam, damaged, {});
    QVERIFY(window.lbStatus->text().startsWith(QStringLiteral("The score history cannot be read:")));
    QCOMPARE(window.tvAttempts->model()->rowCount(), 0);
  }
};

QTEST_MAIN(TClassResultsTest)
#include "classresults_test.moc"
