// The "Score History" window on a real database: newest first, sorting by a column,
// the chart and the categories of the chosen attempt, Delete with its question, and the
// keyboard alone.

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "a11yaudit.h"
#include "attemptsmodel.h"
#include "formhistory.h"
#include "historystore.h"
#include "scorechart.h"

using namespace rizuzu;

namespace {

const QString Guid = QStringLiteral("{11111111-2222-3333-4444-555555555555}");

TAttempt Row(int score, int daysAgo, const QString& candidate, int categoryPercent) {
  TAttempt a;
  a.SchemaGuid = Guid;
  a.SchemaTitle = QStringLiteral("Geography");
  a.TestTitle = QStringLiteral("Quick check");
  a.Candidate = candidate;
  a.Ended = QDateTime::currentDateTime().addDays(-daysAgo);
  a.Started = a.Ended.addSecs(-300 - daysAgo);
  a.SecondsUsed = 300 + daysAgo;
  a.Score = score;
  a.TotalScore = 100;
  a.PassingScore = 70;
  a.Passed = score >= 70;
  a.Categories = {{0, QStringLiteral("Oceans"), 2, categoryPercent / 50, categoryPercent},
                  {1, QStringLiteral("Capitals"), 1, 1, 100}};
  return a;
}

// The texts of one column, top to bottom.
QStringList Column(TFHistory& window, int column) {
  QStringList texts;
  QAbstractItemModel* model = window.AttemptsView()->model();
  for (int row = 0; row < model->rowCount(); ++row)
    texts << model->index(row, column).data().toString();
  return texts;
}

// Answers the next message box with button, once it is up; notes its text.
void AnswerNextMessage(QMessageBox::StandardButton button, QString* text) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    *text = box->text();
    box->button(button)->click();
    timer->deleteLater();
  });
  timer->start();
}

}  // namespace

class THistoryWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  QString FPath;
  QList<qint64> FIDs;  // oldest first

private slots:
  void init() {
    FPath = FDir.path() + QStringLiteral("/history-%1.sqlite").arg(QTest::currentTestFunction());
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    FIDs.clear();
    const std::tuple<int, int, const char*, int> rows[] = {
        {40, 30, "Kim", 0}, {85, 20, "alex", 100}, {70, 10, "Bea", 50}};
    for (auto [score, days, name, percent] : rows) {
      TAttempt a = Row(score, days, QString::fromLatin1(name), percent);
      QVERIFY(store.Record(a));
      FIDs << a.ID;
    }
    TAttempt other = Row(99, 1, QStringLiteral("Other schema"), 100);
    other.SchemaGuid = QStringLiteral("{other}");
    QVERIFY(store.Record(other));
  }

  void showsTheSchemasAttemptsNewestFirst() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TFHistory window(store, Guid, QStringLiteral("Geography"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Score History - Geography"));
    QCOMPARE(window.ShownIDs(), QList<qint64>({FIDs[2], FIDs[1], FIDs[0]}));
    QCOMPARE(Column(window, TAttemptsModel::colScore), QStringList({"70", "85", "40"}));
    QCOMPARE(Column(window, TAttemptsModel::colPassed), QStringList({"Yes", "Yes", "No"}));
    QCOMPARE(Column(window, TAttemptsModel::colTimeUsed), QStringList({"5:10", "5:20", "5:30"}));
    QCOMPARE(Column(window, TAttemptsModel::colCandidate), QStringList({"Bea", "alex", "Kim"}));
    QCOMPARE(window.Chart()->PointCount(), 3);
    QCOMPARE(window.Chart()->PassingLevel(), 70);
    // The newest attempt is chosen, with its categories.
    QTableWidget* categories = window.CategoriesView();
    QCOMPARE(categories->rowCount(), 2);
    QCOMPARE(categories->item(0, 0)->text(), QStringLiteral("Oceans"));
    QCOMPARE(categories->item(0, 3)->text(), QStringLiteral("50%"));

    // Any column sorts, by its value rather than its text; a second click turns it.
    QHeaderView* header = window.AttemptsView()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(TAttemptsModel::colScore) + 5, 5));
    const QStringList first = Column(window, TAttemptsModel::colScore);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(TAttemptsModel::colScore) + 5, 5));
    const QStringList second = Column(window, TAttemptsModel::colScore);
    QVERIFY(first == QStringList({"40", "70", "85"}) || first == QStringList({"85", "70", "40"}));
    QCOMPARE(second, QStringList({first[2], first[1], first[0]}));
    window.AttemptsView()->sortByColumn(TAttemptsModel::colCandidate, Qt::AscendingOrder);
    QCOMPARE(Column(window, TAttemptsModel::colCandidate), QStringList({"alex", "Bea", "Kim"}));
    window.AttemptsView()->sortByColumn(TAttemptsModel::colTimeUsed, Qt::DescendingOrder);
    QCOMPARE(Column(window, TAttemptsModel::colTimeUsed), QStringList({"5:30", "5:20", "5:10"}));
  }

  // "Attempts, newest first": the date column's arrow points down, the way the dates
  // fall down the list, and turns with the order. Read from the painted header.
  void namesItsControlsAndKeepsAltLettersApart() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TFHistory window(store, Guid, QStringLiteral("Geography"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList problems = a11yaudit::AuditWindow(&window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }

  void sortArrowAgreesWithNewestFirst() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TFHistory window(store, Guid, QStringLiteral("Geography"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHeaderView* header = window.AttemptsView()->horizontalHeader();
    QCOMPARE(header->sortIndicatorSection(), int(TAttemptsModel::colDate));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Rows of dark pixels at the right end of the section: a triangle pointing down is
    // widest at its top.
    auto pointsDown = [header]() -> int {
      const QImage image = header->grab().toImage();
      const int right = header->sectionViewportPosition(TAttemptsModel::colDate) +
                        header->sectionSize(TAttemptsModel::colDate) - 2;
      QList<int> widths;
      for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = right - 24; x < right; ++x) dark += QColor(image.pixel(x, y)).lightness() < 110;
        if (dark > 0) widths.append(dark);
      }
      if (widths.size() < 2 || widths.first() == widths.last()) return -1;
      return widths.first() > widths.last() ? 1 : 0;
    };
    QCOMPARE(pointsDown(), 1);
    window.AttemptsView()->sortByColumn(TAttemptsModel::colDate, Qt::AscendingOrder);
    QCOMPARE(pointsDown(), 0);
  }

  void keyboardChoosesAndDeletes() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TFHistory window(store, Guid, QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView* view = window.AttemptsView();
    QTRY_VERIFY(view->hasFocus());
    // Down moves to the older attempt and shows its categories.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(window.CategoriesView()->item(0, 3)->text(), QStringLiteral("100%"));
    // Shift+Down takes the oldest along; Delete asks first, and No keeps both.
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QString question;
    AnswerNextMessage(QMessageBox::No, &question);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(question, QStringLiteral("Delete the 2 selected attempts from the score history?"));
    QCOMPARE(store.CountAttempts(Guid), 3);
    // Yes deletes exactly those, in the database too; other schemas keep theirs.
    AnswerNextMessage(QMessageBox::Yes, &question);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(window.ShownIDs(), QList<qint64>({FIDs[2]}));
    QCOMPARE(store.CountAttempts(Guid), 1);
    QCOMPARE(store.Attempts().size(), 2);
    QCOMPARE(window.Chart()->PointCount(), 1);
    // Tab reaches the categories, the Delete button and Close; Escape closes.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), window.CategoriesView());
    QTest::keyClick(window.CategoriesView(), Qt::Key_Tab);
    QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("btnDelete"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("btnClose"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  void emptyHistory() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TFHistory window(store, QStringLiteral("{no attempts}"), QString());
    window.show();
    QCOMPARE(window.ShownIDs().size(), 0);
    QCOMPARE(window.CategoriesView()->rowCount(), 0);
    QCOMPARE(window.Chart()->PassingLevel(), -1);
    QVERIFY(!window.findChild<QPushButton*>("btnDelete")->isEnabled());
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  THistoryWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "history_test.moc"
