// A test taken through the real window and its pages: answers given in the page forms,
// marks and notes, the review list, End Test and its question, the score page, the
// review of the answers, immediate feedback, an adaptive walk, a custom test, the
// point-on-picture dialog, pictures of the schema and of an archive on a question page,
// and the bundled sample schema from start to score.

#include <zip.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "a11yaudit.h"
#include "formaddnotes.h"
#include "formeula.h"
#include "formgrade.h"
#include "forminteractive.h"
#include "formmain.h"
#include "formselectquestions.h"
#include "registry.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

// Holds the saved schema file and the answer IDs the flow tests choose, so each case picks answers
// by ID rather than by where they appear on the page.
struct TFlowSchema {
  QString File;
  int Q1Wrong = 0, Q1Right = 0;           // single choice, costs 0 1 0
  int Q2First = 0, Q2Second = 0;          // multi, costs 1 1 0, two to choose
  // Every answer ID of the two choice questions, in schema order; the named fields above are
  // picked from these by index.
  std::vector<int> Q1, Q2;
};

// Builds one schema with four questions in two categories and three tests over them, saves it and
// returns the file together with the answer IDs the cases need. It runs once per process from
// initTestCase, and every case opens the same file.
TFlowSchema MakeFlowSchema() {
  // The point-on-picture question's picture, a JPEG file beside the schema.
  const QString picture = RunFolder() + "/map.jpg";
  // The picture has to be on disk before the schema is saved, because q4's value names this file
  // path.
  QImage image(120, 100, QImage::Format_RGB32);
  image.fill(QColor(200, 220, 255));
  image.save(picture, "JPG");

  TSchema s;
  const int choices = s.AddCategory("Choices", 1);
  const int texts = s.AddCategory("Texts", 1);
  TQuestion* q1 = s.AddChoice(choices, TQuestionType::qtSingle, {0, 1, 0});
  // The extra 2 gives q2 the "two to choose" noted on its struct field.
  TQuestion* q2 = s.AddChoice(choices, TQuestionType::qtMulti, {1, 1, 0}, 2);
  TQuestion* q3 = s.AddQuestion(texts, TQuestionType::qtText, {{"Paris", 2}});
  TQuestion* q4 = s.AddQuestion(texts, TQuestionType::qtPointOnPicture,
                                {{"0.0:20.20", 1}, {"40.40:60.60", 1}}, 2);
  // q4's value is the absolute path of the JPEG, so the saved schema depends on the run folder's
  // picture staying in place.
  q4->SetValue(picture.toStdString());
  s.AddSimpleTest("All four", {q1, q2, q3, q4});
  s.AddSimpleTest("Choices", {q1, q2});
  // Right on q1 leads to q2 (a leaf), wrong to q3 (a leaf).
  s.AddAdaptiveTest("Walk", 10, {{q1, -1, true}, {q2, q1->ID(), true}, {q3, q1->ID(), false}});
  TFlowSchema f;
  f.Q1 = AnswerIDs(s.Exam(), *q1);
  f.Q2 = AnswerIDs(s.Exam(), *q2);
  // Q1's costs are 0 1 0, so its first answer is the wrong one and its second the right one. Q2's
  // first two answers are the two that cost 1.
  f.Q1Wrong = f.Q1[0];
  f.Q1Right = f.Q1[1];
  f.Q2First = f.Q2[0];
  f.Q2Second = f.Q2[1];
  // Saved last, after the three tests are added, so the file contains them.
  f.File = s.Save("flow.sch");
  return f;
}

// Opens a schema, accepting its licence when it is asked for.
bool Open(TFMain& window, TModalAnswerer& modal, const QString& file) {
  // The handler is queued before OpenSchema because the licence dialog is modal and opens inside
  // that call.
  modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
  window.OpenSchema(file);
  // Accepted before: the licence answer is left over.
  modal.Clear();
  // The title stays the program's name when opening fails and becomes the schema's title on
  // success, as the sample schema case shows with Geography basics.
  return window.windowTitle() != QStringLiteral("Provex Examiner");
}

QString ButtonText(TFMain& window, const char* name) {
  // The caption is compared in its Plain form, so "&Mark Item" in the string table is checked as
  // "Mark Item".
  return a11yaudit::Plain(window.findChild<QPushButton*>(name)->text());
}

// A double click on a row of the review list, as the candidate gives it.
void DoubleClickRow(TFMain& window, int row) {
  auto* list = window.findChild<QListWidget*>("lvQuestions");
  const QPoint at = list->visualItemRect(list->item(row)).center();
  // A single click comes first so the row is current when the double click arrives, as it is with
  // a real mouse.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

bool Visible(TFMain& window, const char* name) {
  // isVisible is true only when the widget and all its parents are shown, so a panel counts as
  // hidden as soon as its container is hidden.
  return window.findChild<QWidget*>(name)->isVisible();
}

}  // namespace

class TFlowTest : public QObject {
  Q_OBJECT

  TFlowSchema F;

private slots:
  // Every case below opens this file in its own fresh window and options, so no state carries over
  // between cases.
  void initTestCase() { F = MakeFlowSchema(); }

  void simpleTestAnsweredThroughThePages() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    // While a test runs, opening another schema and starting a custom test are switched off. The
    // start menu still lists the test, and the first simple test's entry, if it exists, is
    // disabled.
    QVERIFY(StartTest(window, "All four"));
    QCOMPARE(window.CurrentIndex(), 0);
    QVERIFY(!Action(window, "acPreviousItem")->isEnabled());
    QVERIFY(Action(window, "acNextItem")->isEnabled());
    QVERIFY(Action(window, "acReviewItems")->isEnabled());
    QVERIFY(!Action(window, "acFileOpenSchema")->isEnabled());
    QVERIFY(!Action(window, "acStartCustomTest")->isEnabled());
    QVERIFY(StartMenu(window).contains("All four"));
    QVERIFY(!Action(window, "mnuSimple0") || !Action(window, "mnuSimple0")->isEnabled());

    // The choice is made in the page's form; it reaches the test's answers when the page is left,
    // which is why the answer is checked only after Next.
    QVERIFY(Choose(window, {F.Q1Right}));
    QVERIFY(Click(window, "btnNextItem"));
    QCOMPARE(window.CurrentIndex(), 1);
    TTestQuestions& questions = *window.Test().Questions();
    QCOMPARE(questions[0]->Answers()->Count(), 1);
    QCOMPARE(questions[0]->Answers()->Items(0)->ID(), F.Q1Right);

    QVERIFY(Choose(window, {F.Q2First, F.Q2Second}));
    QVERIFY(Click(window, "btnNextItem"));
    // A typed text with quotes and markup comes back to the page unchanged.
    const QString typed = QStringLiteral("He said \"yes\" & <no> 100%");
    QVERIFY(Type(window, typed));
    // Going back and then forward reloads the text page, so the value read from its first form
    // field has to come from the stored answer.
    QVERIFY(Click(window, "btnPreviousItem"));
    QCOMPARE(window.CurrentIndex(), 1);
    QVERIFY(Click(window, "btnNextItem"));
    QVERIFY(WaitForPage(window));
    QCOMPARE(window.Browser()->ElementAttribute(0, 0, "value"), typed);
    QCOMPARE(QString::fromStdString(questions[2]->Answers()->Items(0)->Value()), typed);
    // The stored answer is replaced by lowercase "paris"; the score of 100 below shows the text
    // answer still counts in full.
    QVERIFY(Type(window, "paris"));
    QVERIFY(Click(window, "btnNextItem"));
    QCOMPARE(window.CurrentIndex(), 3);
    QVERIFY(!Action(window, "acNextItem")->isEnabled());  // the last question

    // The picture button opens the point-on-picture dialog; two clicks, OK.
    modal.Expect([](QWidget* w) {
      auto* dialog = qobject_cast<TFInteractive*>(w);
      QVERIFY(dialog);
      QTest::mouseClick(dialog->ImageControl(), Qt::LeftButton, {}, QPoint(5, 5));
      QTest::mouseClick(dialog->ImageControl(), Qt::LeftButton, {}, QPoint(45, 45));
      dialog->accept();
    });
    QVERIFY(PressPictureButton(window));
    // The points come into the answers after the dialog closes, so the count is polled for up to
    // ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(questions[3]->Answers()->Count(), 2, 10000);
    // Each point is stored as "x.y" in the picture's pixel coordinates, as the clicks at (5, 5)
    // and (45, 45) show.
    QCOMPARE(questions[3]->Answers()->Items(0)->Value(), std::string("5.5"));
    QCOMPARE(questions[3]->Answers()->Items(1)->Value(), std::string("45.45"));

    // All answered: End Test goes straight to the score page.
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(modal.Unexpected().isEmpty());
    // 100 needs every question fully right: q1's right answer, both costly q2 answers, the Paris
    // text and both points.
    QCOMPARE(window.Score(), 100);
    QVERIFY(window.Passed());
    // On the score page the question buttons are hidden and the line panel is shown.
    QVERIFY(!Visible(window, "pnlButtons"));
    QVERIFY(Visible(window, "pnlLine"));
    QVERIFY(Action(window, "acViewAnswers")->isEnabled());
    // The finished test is in the score history now, and the page can be printed.
    QVERIFY(Action(window, "acPrintReport")->isEnabled());
    QVERIFY(Action(window, "acScoreHistory")->isEnabled());
    const QString page = PageText(window);
    QVERIFY2(page.contains("Student") && page.contains("100") && page.contains("Pass"),
             qPrintable(page));
  }

  void marksNotesAndTheReviewList() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    QVERIFY(StartTest(window, "All four"));
    // The mark button's caption follows the current question: Mark Item when it is unmarked,
    // Unmark Item when it is marked.
    QCOMPARE(ButtonText(window, "btnMarkItem"), QStringLiteral("Mark Item"));
    QVERIFY(Click(window, "btnMarkItem"));
    QCOMPARE(ButtonText(window, "btnMarkItem"), QStringLiteral("Unmark Item"));
    modal.Expect([](QWidget* w) {
      auto* dialog = qobject_cast<TFAddNotes*>(w);
      QVERIFY(dialog);
      dialog->findChild<QPlainTextEdit*>()->setPlainText("first line\nsecond");
      dialog->accept();
    });
    QVERIFY(Click(window, "btnNotes"));
    // Two lines typed in the dialog come back as two note strings.
    QCOMPARE(window.Test().Questions()->Items(0)->Notes(), TStrings({"first line", "second"}));
    QVERIFY(Click(window, "btnNextItem"));
    // The second question is not marked, so the caption goes back to Mark Item.
    QCOMPARE(ButtonText(window, "btnMarkItem"), QStringLiteral("Mark Item"));
    QVERIFY(Choose(window, {F.Q2First, F.Q2Second}));

    QVERIFY(Click(window, "btnReviewItems"));
    QCOMPARE(ButtonText(window, "btnReviewItems"), QStringLiteral("Return"));
    QVERIFY(Visible(window, "lvQuestions"));
    QVERIFY(!Visible(window, "wbQuestion"));
    // Rows read "number [display ID]. state". Only Q2 is complete; Q1 was marked but never
    // answered.
    QCOMPARE(ReviewRows(window), QStringList({"1 [Q1]. Incomplete", "2 [Q2]. Complete",
                                              "3 [Q3]. Incomplete", "4 [Q4]. Incomplete"}));
    // The icon numbers follow TStateIcon: 4 is a marked unanswered item, 1 an answered one and 0
    // an unanswered one.
    QCOMPARE(ReviewIcons(window), std::vector<int>({4, 1, 0, 0}));
    auto* list = window.findChild<QListWidget*>("lvQuestions");
    // The list opens on the row of the question that was current, here the second.
    QCOMPARE(list->currentRow(), 1);
    // While the list is shown, moving between questions and the per-item actions are switched off.
    for (const char* name : {"acPreviousItem", "acNextItem", "acGradeItem", "acNotes", "acMarkItem"})
      QVERIFY2(!Action(window, name)->isEnabled(), name);

    // A double click goes to that question.
    DoubleClickRow(window, 2);
    QCOMPARE(window.CurrentIndex(), 2);
    QVERIFY(!Visible(window, "lvQuestions"));
    // Back on a question page, the button offers the list again.
    QCOMPARE(ButtonText(window, "btnReviewItems"), QStringLiteral("Items Review"));
    QVERIFY(Action(window, "acPreviousItem")->isEnabled());
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void endTestWithAnUnansweredItem() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    QVERIFY(StartTest(window, "Choices"));
    QVERIFY(Choose(window, {F.Q1Right}));

    // Cancel on the question leaves the candidate on the current question, with the list closed.
    modal.ExpectMessage(QMessageBox::Cancel);
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Visible(window, "pnlButtons") && Visible(window, "wbQuestion"));
    QCOMPARE(window.CurrentIndex(), 0);

    // No on the question opens the review list so the missing items can be seen.
    modal.ExpectMessage(QMessageBox::No);
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Visible(window, "lvQuestions"));
    QCOMPARE(ReviewRows(window), QStringList({"1 [Q1]. Complete", "2 [Q2]. Incomplete"}));
    // Q1 is answered and Q2 is not, so the icons are answered (1) and unanswered (0).
    QCOMPARE(ReviewIcons(window), std::vector<int>({1, 0}));

    // With the list open, No leaves it open and the test running.
    modal.ExpectMessage(QMessageBox::No);
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Visible(window, "lvQuestions") && Visible(window, "pnlButtons"));

    modal.ExpectMessage(QMessageBox::Yes);
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Visible(window, "pnlLine"));
    QCOMPARE(window.Score(), 33);  // 1 of 3 points of 100
    QVERIFY(!window.Passed());
    const QString score = PageText(window);
    QVERIFY2(score.contains("Fail") && score.contains("33") && score.contains("(1/2) 50%"),
             qPrintable(score));
    // One message for each of the four End Test presses, each the same question about incomplete
    // items.
    QCOMPARE(modal.Messages().size(), 4);
    QVERIFY(modal.Messages()[0].startsWith(
        "Window test|Your responce to some items is incomplite. Incomplite items will be marked "
        "as incorrect.\nAre you sure you wish to end this test?"));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void reviewShowsGradesColoursAndFeedback() {
    TOptions options;
    // ShowGradeItem shows the grade button during the test; review mode hides it again.
    options.ShowGradeItem = true;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    QVERIFY(StartTest(window, "Choices"));
    QVERIFY(Visible(window, "btnGradeItem"));
    QVERIFY(Choose(window, {F.Q1Wrong}));
    QVERIFY(Click(window, "btnNextItem"));
    QVERIFY(Choose(window, {F.Q2First, F.Q2Second}));
    QVERIFY(Click(window, "btnEndTest"));
    QCOMPARE(window.Score(), 66);  // 2 of 3 points, truncated

    QVERIFY(Click(window, "btnViewAnswers"));
    QVERIFY(window.ReviewMode());
    QVERIFY(Visible(window, "lvQuestions"));
    QVERIFY(!Visible(window, "btnGradeItem"));
    // In review the mark button becomes Scope Report, which returns to the score page.
    QCOMPARE(ButtonText(window, "btnMarkItem"), QStringLiteral("Scope Report"));
    // Review rows show the chosen answers' letters instead of a state: a for the first choice, ab
    // for the first two.
    QCOMPARE(ReviewRows(window), QStringList({"1 [Q1]. a", "2 [Q2]. ab"}));
    // 2 is the red cross for a wrong item and 3 the green check for a right one.
    QCOMPARE(ReviewIcons(window), std::vector<int>({2, 3}));

    DoubleClickRow(window, 0);
    auto* comment = window.findChild<QLabel*>("lblComment");
    QCOMPARE(comment->text(), QStringLiteral("You response: a  Incorrect"));
    // The feedback label uses pure red for Incorrect and dark green (0, 128, 0) for Correct, the
    // same colours the page HTML uses.
    QCOMPARE(comment->palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
    const QString html = PageHtml(window);
    QVERIFY(html.contains("color=\"#FF0000\"") && html.contains("color=\"#008000\""));
    QVERIFY(html.contains("Grade text of Q1 Window test schema"));
    // The page's form is disabled in review, so the answers cannot be changed.
    QCOMPARE(window.Browser()->Evaluate("document.forms[0].elements[0].disabled").toBool(), true);
    QVERIFY(Click(window, "btnNextItem"));
    QCOMPARE(comment->text(), QStringLiteral("You response: ab  Correct"));
    QCOMPARE(comment->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));

    // Scope Report shows the score again; End Test reads the schema again.
    QVERIFY(Click(window, "btnMarkItem"));
    QVERIFY(Visible(window, "pnlLine"));
    QVERIFY(PageText(window).contains("66"));
    // Close Test leaves both review and the test; a CurrentIndex of -1 means no question is shown.
    QVERIFY(Click(window, "btnCloseTest"));
    QVERIFY(!window.ReviewMode());
    QCOMPARE(window.CurrentIndex(), -1);
    QVERIFY(Action(window, "acStartCustomTest")->isEnabled());
    QVERIFY(StartTest(window, "Choices"));
    // A new test restores the captions and buttons that review had changed.
    QCOMPARE(ButtonText(window, "btnMarkItem"), QStringLiteral("Mark Item"));
    QVERIFY(Visible(window, "btnGradeItem"));
    QCOMPARE(ButtonText(window, "btnEndTest"), QStringLiteral("End Test"));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void gradeItemGivesImmediateFeedback() {
    TOptions options;
    options.ShowGradeItem = true;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    QVERIFY(StartTest(window, "Choices"));
    QVERIFY(Choose(window, {F.Q1Right}));
    QString category, response, page;
    bool nextEnabled = false;
    // The handler copies the dialog's texts before closing it, because the dialog is gone once the
    // click returns.
    modal.Expect([&](QWidget* w) {
      auto* dialog = qobject_cast<TFGrade*>(w);
      QVERIFY(dialog);
      category = dialog->CategoryText();
      response = dialog->ResponseText();
      nextEnabled = dialog->NextItemEnabled();
      // The grade page loads in the background, so the handler waits for it before reading its
      // text.
      QVERIFY(dialog->Browser()->WaitForDocument());
      page = dialog->Browser()->BodyInnerText();
      dialog->accept();
    });
    QVERIFY(Click(window, "btnGradeItem"));
    QCOMPARE(category, QStringLiteral("Category: Choices"));
    QCOMPARE(response, QStringLiteral("You response: b  Correct"));
    QVERIFY(nextEnabled);
    QVERIFY(page.contains("Grade text of Q1"));
    QCOMPARE(window.CurrentIndex(), 1);  // Next Item moved on

    modal.Expect([&](QWidget* w) {
      auto* dialog = qobject_cast<TFGrade*>(w);
      nextEnabled = dialog->NextItemEnabled();
      response = dialog->ResponseText();
      // Rejecting closes the dialog without moving. On the last question Next Item is offered but
      // disabled, as the check below shows.
      dialog->reject();
    });
    QVERIFY(Click(window, "btnGradeItem"));
    QVERIFY(!nextEnabled);
    // With nothing chosen, the response reads [none] and counts as incorrect.
    QCOMPARE(response, QStringLiteral("You response: [none]  Incorrect"));
    QCOMPARE(window.CurrentIndex(), 1);
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void adaptiveWalkGoesOnlyForward() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    QVERIFY(StartTest(window, "Walk"));
    // An adaptive walk offers no going back and no review list.
    QVERIFY(!Action(window, "acPreviousItem")->isEnabled());
    QVERIFY(!Action(window, "acReviewItems")->isEnabled());
    QVERIFY(Action(window, "acNextItem")->isEnabled());

    // Not at a leaf yet: End Test asks; No keeps the candidate on the question.
    modal.ExpectMessage(QMessageBox::No);
    // Before a leaf is reached, End Test asks; No leaves the test running without opening the
    // list.
    QVERIFY(Click(window, "btnEndTest"));
    QCOMPARE(modal.Messages().size(), 1);
    QVERIFY(!Visible(window, "lvQuestions"));

    QVERIFY(Choose(window, {F.Q1Right}));
    QVERIFY(Click(window, "btnNextItem"));
    QCOMPARE(window.CurrentIndex(), 1);
    QCOMPARE(window.Test().Questions()->Items(1)->Question()->DisplayID(), std::string("Q2"));
    QVERIFY(!Action(window, "acPreviousItem")->isEnabled());
    QVERIFY(!Action(window, "acReviewItems")->isEnabled());
    QVERIFY(!Action(window, "acNextItem")->isEnabled());  // a leaf

    // The walk is complete at a leaf, answered or not.
    QVERIFY(Click(window, "btnEndTest"));
    // The count stays at one, so End Test at a leaf ends the walk without asking.
    QCOMPARE(modal.Messages().size(), 1);
    QVERIFY(Visible(window, "pnlLine"));
    // Only the walked questions count: Q1's one point out of the three points of Q1 and Q2 gives
    // 33.
    QCOMPARE(window.Score(), 33);

    // A wrong answer takes the other branch.
    QVERIFY(Click(window, "btnCloseTest"));
    QVERIFY(StartTest(window, "Walk"));
    QVERIFY(Choose(window, {F.Q1Wrong}));
    QVERIFY(Click(window, "btnNextItem"));
    QCOMPARE(window.Test().Questions()->Items(1)->Question()->DisplayID(), std::string("Q3"));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void failedMoveLeavesTheCandidateInPlace_data() {
    // Each row gives the test, how many Next presses come before the move, the direction, and the
    // display ID the move should reach once it works.
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("target");
    QTest::newRow("next") << "All four" << 0 << true << "Q2";
    QTest::newRow("previous") << "All four" << 2 << false << "Q2";
    QTest::newRow("adaptive next") << "Walk" << 0 << true << "Q2";
  }

  void failedMoveLeavesTheCandidateInPlace() {
    QFETCH(QString, test);
    QFETCH(int, from);
    QFETCH(bool, next);
    QFETCH(QString, target);
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    QVERIFY(StartTest(window, test));
    for (int i = 0; i < from; ++i) QVERIFY(Click(window, "btnNextItem"));
    // The walk needs an answer before Next because the branch depends on it; Q1 right leads to Q2.
    if (test == "Walk") QVERIFY(Choose(window, {F.Q1Right}));
    // Kept so the failed move can be shown not to have added a question to the walk.
    const int count = window.Test().Questions()->Count();

    // The page file cannot be written while a directory stands in its place.
    const QString page = window.PageFileName();
    QVERIFY(QFile::remove(page));
    // A directory at the page file's path makes writing the page fail, so the move throws.
    QVERIFY(QDir().mkdir(page));
    bool failed = false;
    try {
      // Triggered directly rather than through Click, so the exception reaches the catch here.
      Action(window, next ? "acNextItem" : "acPreviousItem")->trigger();
    } catch (const std::exception&) {
      failed = true;
    }
    QVERIFY(failed);
    // After the failure the position and the question count are both unchanged.
    QCOMPARE(window.CurrentIndex(), from);
    QCOMPARE(window.Test().Questions()->Count(), count);

    // Once the page can be written the same move goes exactly one step.
    QVERIFY(QDir().rmdir(page));
    QVERIFY(Click(window, next ? "btnNextItem" : "btnPreviousItem"));
    // Moving forward from 0 gives 1, which is Q2 in both tests; moving back from 2 gives 1, which
    // is Q2 in All four.
    const int expected = next ? from + 1 : from - 1;
    QCOMPARE(window.CurrentIndex(), expected);
    QCOMPARE(QString::fromStdString(
                 window.Test().Questions()->Items(expected)->Question()->DisplayID()),
             target);
    QVERIFY(PageText(window).contains("Question " + target));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void customTestWithChosenCounts() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, F.File));
    modal.Expect([](QWidget* w) {
      auto* dialog = qobject_cast<TFCustomTest*>(w);
      QVERIFY(dialog);
      // A fixed seed makes the random choice of questions the same on every run.
      dialog->SeedRandom(7);
      // The categories page is a web page filled in in the background, so its fields exist only
      // after this wait.
      QVERIFY(dialog->WaitForCategories());
      QCOMPARE(dialog->Total(), 2);  // the categories' default counts
      auto* page = dialog->findChild<TWebBrowser*>("wbCategories");
      // The first two count fields of the form are set to 2 and 0. The check below shows that the
      // Choices category provides both questions.
      QVERIFY(page->SetElementAttribute(0, 0, "value", "2"));
      QVERIFY(page->SetElementAttribute(0, 1, "value", "0"));
      // Recount reads the fields again; the total stays 2 because one count rose by as much as the
      // other fell.
      dialog->Recount();
      QCOMPARE(dialog->Total(), 2);
      // The clock choice is set on both wizard pages, each time before Next is pressed.
      dialog->findChild<QRadioButton*>("rdTimerOff")->setChecked(true);
      auto* next = dialog->findChild<QPushButton*>("btnNext");
      next->click();  // to the second page
      dialog->findChild<QRadioButton*>("rdTimerOff")->setChecked(true);
      next->click();  // Finish
    });
    QVERIFY(Trigger(window, "acStartCustomTest"));
    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(window.CurrentIndex(), 0);
    const TTestQuestions& questions = *window.Test().Questions();
    QCOMPARE(questions.Count(), 2);
    // Every chosen question belongs to Choices, the category given the count of 2.
    for (const TTestQuestion* q : questions)
      QCOMPARE(window.Exam().Categories()->FindByID(q->Question()->CategoryID())->Text(),
               std::string("Choices"));
    // The two questions are different ones, so no question was drawn twice.
    QVERIFY(questions[0]->Question() != questions[1]->Question());
    // The clock stays off as chosen.
    QVERIFY(!window.Options().TimerOn);
    QVERIFY(!window.findChild<QLabel*>("lblTime")->isEnabled());
  }

  // Help > Open Sample Schema finds the sample beside the program (here: at the top of
  // the build tree) and opens it as the open dialog would.
  void sampleFromTheHelpMenu() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    // Accepts the sample's licence, which the open action asks for.
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    QVERIFY(Trigger(window, "acOpenSample"));
    modal.Clear();
    QCOMPARE(window.windowTitle(), QStringLiteral("Geography basics"));
    // The action sits in the Help menu, where a candidate looks for it.
    QVERIFY(window.menuBar()->findChild<QMenu*>("mnuHelp")->actions().contains(
        Action(window, "acOpenSample")));
  }

  // A question whose page loops in its script: within seconds the candidate is told,
  // the page is closed, and Next, End Test and the score page work with every answer
  // given before.
  // A question shows a picture of its own schema, one of an archive its link names and
  // a background from the schema; its script cannot read their pixels.
  void questionPageShowsPicturesItCannotRead() {
    // Makes a single-colour PNG, 30 pixels high, in memory. The widths 5, 7 and 40 let the page
    // tell the pictures apart by naturalWidth.
    const auto png = [](int width, QColor colour) {
      QImage image(width, 30, QImage::Format_RGB32);
      image.fill(colour);
      QByteArray bytes;
      QBuffer out(&bytes);
      out.open(QIODevice::WriteOnly);
      image.save(&out, "PNG");
      return bytes;
    };
    const QString archivePath = RunFolder() + "/album.zip";
    int error = 0;
    // ZIP_TRUNCATE empties any archive left over from an earlier run.
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    const QByteArray zipped = png(7, Qt::blue);
    // zip_source_buffer with 0 as its last argument does not take ownership, so zipped has to live
    // until zip_close writes the data.
    QVERIFY(zip_file_add(archive, "photos/one.png",
                         zip_source_buffer(archive, zipped.constData(),
                                           static_cast<zip_uint64_t>(zipped.size()), 0),
                         0) >= 0);
    QCOMPARE(zip_close(archive), 0);

    TSchema s;
    const int category = s.AddCategory("Pictures", 1);
    TQuestion* q = s.AddChoice(category, TQuestionType::qtSingle, {0, 1});
    // Both pictures are stored in the schema as named binary items, where the own.png and back.png
    // links look for them.
    for (const auto& [name, bytes] : {std::pair{"own.png", png(5, QColor(200, 10, 10))},
                                      std::pair{"back.png", png(40, QColor(0, 160, 0))}}) {
      TBinaryData* item = s.Exam().BinariesData()->Add();
      item->SetText(name);
      item->SetData(TExam::EncodeStream(bytes.toStdString()));
    }
    const std::string own = "sch://{TEST_PATH}{TEST_FILE_NAME}/";
    // The script draws the own picture onto a canvas and tries to read one pixel. A readable
    // picture writes "red" and a number into data-read, a cross-origin one throws and writes
    // "refused".
    q->SetText({"<p>Pictures</p><img id=\"own\" src=\"" + own + "own.png\">"
                "<img id=\"zipped\" src=\"zip://" + archivePath.toStdString() + "/photos/one.png\">"
                "<div id=\"back\" style=\"width: 40px; height: 30px; background-image: url('" +
                own + "back.png')\"></div>"
                "<script>function readBack(text) { document.body.setAttribute('data-read', text); }"
                " var own = document.getElementById('own');"
                " function readPixels() { var c = document.createElement('canvas');"
                " c.width = 5; c.height = 1; var g = c.getContext('2d'); g.drawImage(own, 0, 0);"
                " try { readBack('red ' + g.getImageData(0, 0, 1, 1).data[0]); }"
                " catch (e) { readBack('refused'); } }"
                " if (own.complete) readPixels(); else own.onload = readPixels;</script>"});
    s.AddSimpleTest("Pictures", {q});
    const QString file = s.Save("pictures.sch");

    TOptions options;
    TFMain window(options);
    window.resize(800, 600);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, file));
    QVERIFY(StartTest(window, "Pictures"));
    QVERIFY(WaitForPage(window));
    TWebBrowser* browser = window.Browser();
    // naturalWidth 5 and 7 show that both the schema's picture and the archive's picture loaded.
    QTRY_COMPARE_WITH_TIMEOUT(
        browser->Evaluate("['own', 'zipped'].map(function (id) {"
                          " return document.getElementById(id).naturalWidth; }).join()")
            .toString(),
        QStringLiteral("5,7"), 10000);
    // "refused" means the canvas was tainted: the script could draw the picture but could not read
    // its pixels.
    QTRY_COMPARE_WITH_TIMEOUT(browser->Evaluate("document.body.getAttribute('data-read')").toString(), QStringLiteral("refused"),
                              10000);
    // The background shows as its colour in the middle of its box.
    const auto backColour = [browser] {
      // Takes the first element with id back whose box has a width, so only a laid-out element is
      // measured.
      const QVariantList box =
          browser->Evaluate("var r = Array.prototype.map.call(document.querySelectorAll('[id=back]'),"
                            " function (e) { return e.getBoundingClientRect(); })"
                            ".filter(function (r) { return r.width > 0; })[0];"
                            " [r.left + r.width / 2, r.top + r.height / 2]")
              .toList();
      // An invalid colour makes the polled compare fail and retry while the layout is not ready
      // yet.
      if (box.size() != 2) return QColor();
      const QImage shot = browser->grab().toImage();
      // The box is in CSS pixels; multiplying by the grab's device pixel ratio finds the same
      // point in the image on high-density screens.
      const qreal scale = shot.devicePixelRatio();
      return shot.pixelColor(QPoint(qRound(box[0].toDouble() * scale), qRound(box[1].toDouble() * scale)));
    };
    // The green shows that the schema's picture also loads as a CSS background url().
    QTRY_COMPARE_WITH_TIMEOUT(backColour(), QColor(0, 160, 0), 10000);
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void questionPageThatStopsAnswering() {
    TSchema s;
    const int category = s.AddCategory("Choices", 1);
    TQuestion* q1 = s.AddChoice(category, TQuestionType::qtSingle, {0, 1});
    TQuestion* q2 = s.AddChoice(category, TQuestionType::qtSingle, {0, 1});
    // The endless loop blocks the page's script, which the window has to detect and close.
    q2->SetText({"<p>Stuck</p><script>while (true) {}</script>"});
    TQuestion* q3 = s.AddChoice(category, TQuestionType::qtSingle, {0, 1});
    s.AddSimpleTest("Stuck", {q1, q2, q3});
    const std::vector<int> a1 = AnswerIDs(s.Exam(), *q1), a3 = AnswerIDs(s.Exam(), *q3);
    const QString file = s.Save("stuck.sch");

    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, file));
    QVERIFY(StartTest(window, "Stuck"));
    QVERIFY(Choose(window, {a1[1]}));
    // The notice about the stopped page is answered with OK; it comes after the move, within the
    // 30 second poll.
    modal.ExpectMessage(QMessageBox::Ok);
    QVERIFY(Click(window, "btnNextItem"));
    QCOMPARE(window.CurrentIndex(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(modal.Messages().size(), 1, 30000);
    QVERIFY2(modal.Messages()[0].contains("This page stopped responding"),
             qPrintable(modal.Messages()[0]));
    QVERIFY(window.Browser()->PageStopped());
    // Q1's answer was taken before the stuck page loaded.
    QCOMPARE(window.Test().Questions()->Items(0)->Answers()->Count(), 1);

    // On to the next question and back: the stuck one is closed each time it is shown.
    QVERIFY(Click(window, "btnNextItem"));
    QCOMPARE(window.CurrentIndex(), 2);
    const QString next = PageText(window);
    QVERIFY2(next.contains("Question"), qPrintable(next + " | " + window.Browser()->LocationURL() +
                                                  (window.Browser()->PageStopped() ? " stopped" : "")));
    QVERIFY(Choose(window, {a3[1]}));
    modal.ExpectMessage(QMessageBox::Ok);
    // Going back loads the stuck page again, so the notice comes a second time.
    QVERIFY(Click(window, "btnPreviousItem"));
    QTRY_COMPARE_WITH_TIMEOUT(modal.Messages().size(), 2, 30000);
    // Q3's answer was stored when its page was left.
    QCOMPARE(window.Test().Questions()->Items(2)->Answers()->Count(), 1);

    // End Test from the closed page: the question about the unanswered item, then the
    // score with both answers counted.
    modal.ExpectMessage(QMessageBox::Yes);
    QVERIFY(Click(window, "btnEndTest"));
    // Three messages: the two notices and the question about incomplete items, since Q2 never got
    // an answer.
    QCOMPARE(modal.Messages().size(), 3);
    // The stuck page may still be on its way out on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(Visible(window, "pnlLine"), 30000);
    // Q1 and Q3 right and Q2 unanswered gives 2 of 3 points, 66 after truncation.
    QCOMPARE(window.Score(), 66);
    const QString score = PageText(window);
    QVERIFY2(score.contains("66"), qPrintable(score + " | " + window.Browser()->LocationURL() +
                                              (window.Browser()->PageStopped() ? " stopped" : "")));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void sampleSchemaFromStartToScore() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QVERIFY(Open(window, modal, SampleSchema()));
    QCOMPARE(window.windowTitle(), QStringLiteral("Geography basics"));
    // "-" in the list is the separator before the custom test entry.
    QCOMPARE(StartMenu(window), QStringList({"Geography basics: full test", "Quick check",
                                             "Adaptive check", "-", "Custom test..."}));
    // Quick check: the largest ocean, the capital of France, the colour of water.
    QVERIFY(StartTest(window, "Quick check"));
    // The numbers are answer IDs in the sample schema, not positions on the page.
    QVERIFY(Choose(window, {1}));
    QVERIFY(Click(window, "btnNextItem"));
    QVERIFY(Type(window, "Paris"));
    QVERIFY(Click(window, "btnNextItem"));
    QVERIFY(Choose(window, {10}));
    QVERIFY(Click(window, "btnEndTest"));
    QCOMPARE(window.Score(), 100);
    QVERIFY(PageText(window).contains("Pass"));
    // The test is closed first because a new test can only be started from the start state.
    QVERIFY(Click(window, "btnCloseTest"));

    // The adaptive check: right on the oceans, then the two southern continents.
    QVERIFY(StartTest(window, "Adaptive check"));
    QVERIFY(Choose(window, {1}));
    QVERIFY(Click(window, "btnNextItem"));
    QVERIFY(Choose(window, {4, 6}));
    QVERIFY(Click(window, "btnEndTest"));
    QCOMPARE(window.Score(), 100);
    QVERIFY(modal.Unexpected().isEmpty());
  }
};

// Pictures of the window in its main states for a person to look at, written only when
// PROVEX_SCREENSHOTS names a folder (run under Xvfb with QT_QPA_PLATFORM=xcb to see the
// real platform's look).
class TScreenshots : public QObject {
  Q_OBJECT

  QString FFolder = qEnvironmentVariable("PROVEX_SCREENSHOTS");

  void Shot(QWidget* window, const QString& name) {
    // The engine paints a page a little after it has loaded.
    QTest::qWait(400);
    // Each file is named after its step, so the pictures sort in the order they were taken.
    window->grab().save(FFolder + "/" + name + ".png");
  }

private slots:
  void sampleSchemaStates() {
    // Without the folder there is nowhere to write, so the case is skipped rather than failed.
    if (FFolder.isEmpty()) QSKIP("PROVEX_SCREENSHOTS is not set");
    TOptions options;
    options.ShowGradeItem = true;
    TFMain window(options);
    window.resize(1000, 720);
    window.show();
    TModalAnswerer modal;
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    window.OpenSchema(SampleSchema());
    modal.Clear();
    WaitForPage(window);
    Shot(&window, "01-start-page");
    QVERIFY(StartTest(window, "Geography basics: full test"));
    WaitForPage(window);
    Shot(&window, "02-question");
    QVERIFY(Choose(window, {1}));
    modal.Expect([this](QWidget* w) {
      Shot(w, "03-grade-item");
      static_cast<QDialog*>(w)->reject();
    });
    QVERIFY(Click(window, "btnGradeItem"));
    // Seven moves take the full test from its first question to the eighth, index 7: the
    // point-on-picture question whose answers are checked below.
    for (int i = 0; i < 7; ++i) {
      QVERIFY(Click(window, "btnNextItem"));
      if (i == 5) {  // the question that shows the schema's picture through sch:
        WaitForPage(window);
        Shot(&window, "02b-question-with-picture");
      }
    }
    modal.Expect([this](QWidget* w) {
      auto* dialog = qobject_cast<TFInteractive*>(w);
      QTest::mouseClick(dialog->ImageControl(), Qt::LeftButton, {}, QPoint(60, 60));
      QTest::mouseClick(dialog->ImageControl(), Qt::LeftButton, {}, QPoint(240, 70));
      Shot(w, "04-point-on-picture");
      dialog->accept();
    });
    QVERIFY(PressPictureButton(window));
    // The two points arrive after the dialog closes, so the count is polled.
    QTRY_VERIFY(window.Test().Questions()->Items(7)->Answers()->Count() == 2);
    QVERIFY(Click(window, "btnMarkItem"));
    QVERIFY(Click(window, "btnReviewItems"));
    Shot(&window, "05-review-list");
    // Yes ends the test even though some items are still incomplete.
    modal.ExpectMessage(QMessageBox::Yes);
    QVERIFY(Click(window, "btnEndTest"));
    WaitForPage(window);
    Shot(&window, "06-score");
    QVERIFY(Click(window, "btnViewAnswers"));
    Shot(&window, "07-graded-list");
    DoubleClickRow(window, 0);
    WaitForPage(window);
    Shot(&window, "08-review-question");
  }
};

int main(int argc, char** argv) {
  PrepareProcess("flow");
  // Only one class runs per process: with the variable set, the screenshots take the place of the
  // flow tests, so a screenshot run checks nothing else.
  if (!qEnvironmentVariableIsEmpty("PROVEX_SCREENSHOTS")) {
    TScreenshots shots;
    return RunTests(shots, argc, argv, "flow");
  }
  TFlowTest tests;
  return RunTests(tests, argc, argv, "flow");
}

#include "flow_test.moc"
