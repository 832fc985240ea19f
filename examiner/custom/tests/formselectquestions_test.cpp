// The custom test dialog on its real categories page: counts typed into the page and
// read back, the bulk buttons, the minutes proposal, the draw on Finish and Cancel.

#include <algorithm>
#include <memory>
#include <set>

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "exam.h"
#include "formselectquestions.h"
#include "test.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

// How long, in milliseconds, a test waits for a recount or a page load before that step fails.
constexpr int WaitLimit = 15000;

// A schema whose categories hold the given numbers of questions, each with a default
// count; questions of a category are consecutive in the collection.
struct TSchema {
  // Categories are added in order, so category c is row c of the page and index c in CategoriesOf.
  TExam Exam;
  std::vector<TCategory*> Categories;

  // Each pair is a size and a default count. Questions are numbered across the whole collection.
  // For example, {{5, 2}, {3, 0}} gives Questions 1–5 in Category 1 (default 2) and Questions 6–8
  // in Category 2 (default 0). time is the exam's time, which the minutes proposal scales.
  TSchema(const std::vector<std::pair<int, int>>& sizesAndDefaults, int time = 60) {
    Exam.SetTime(time);
    for (const auto& [size, defaults] : sizesAndDefaults) {
      TCategory* category = Exam.Categories()->Add();
      category->SetText("Category " + std::to_string(Categories.size() + 1));
      category->SetQuestions(defaults);
      Categories.push_back(category);
      for (int i = 0; i < size; ++i) {
        TQuestion* question = Exam.Questions()->Add();
        question->SetCategoryID(category->ID());
        question->SetText({"Question " + std::to_string(Exam.Questions()->Count())});
      }
    }
  }
};

// Finds a child widget by object name and type. The helpers below use the result without a null
// check, so every name must match a control of that type.
template <class T>
T* Control(const TFCustomTest& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

QPushButton* Button(const TFCustomTest& dialog, const char* name) {
  return Control<QPushButton>(dialog, name);
}

TWebBrowser* Browser(const TFCustomTest& dialog) {
  return Control<TWebBrowser>(dialog, "wbCategories");
}

// The total is read as the line edit's text, so the tests compare strings such as "7".
QString Total(const TFCustomTest& dialog) {
  return Control<QLineEdit>(dialog, "mTotal")->text();
}

// Runs a script of the test in the page. The engine now and then leaves a script's
// answer out; these scripts may run twice, so a missing answer is asked for again.
QVariant Run(TWebBrowser& browser, const QString& script) {
  // Each evaluation is bounded by the browser's timeout. The loop stops at the first attempt that
  // reports it ran, or after 10 attempts, and returns the last attempt's answer.
  browser.SetTimeout(1000);
  bool ran = false;
  QVariant answer;
  for (int attempt = 0; attempt < 10 && !ran; ++attempt) answer = browser.Evaluate(script, &ran);
  return answer;
}

// Sets a row's value past the page's own key handler.
bool SetValue(TFCustomTest& dialog, int row, const QString& text) {
  // No keyup is sent, so the page neither checks nor changes the value. The tests using it call
  // Recount or press Next themselves. The function returns true, so toBool() is true only when the
  // script answered. text goes inside single quotes, so it must hold none.
  return Run(*Browser(dialog), QStringLiteral("(function (e) { e.value = '%1'; return true; })"
                                              "(document.forms[0].elements[%2])")
                                   .arg(text)
                                   .arg(row))
      .toBool();
}

// Runs action and waits for the recount it causes.
template <class F>
bool Recounted(TFCustomTest& dialog, F action) {
  // The spy exists before action runs, so a recount emitted during action is already counted and
  // no wait is needed. Otherwise it waits for the next one. False means none came within
  // WaitLimit.
  QSignalSpy spy(&dialog, &TFCustomTest::Recounted);
  action();
  return spy.count() > 0 || spy.wait(WaitLimit);
}

// Puts text into a row's input as a candidate would type it and lets the page's own
// key handler check it and report it through the status text.
bool Type(TFCustomTest& dialog, int row, const QString& text) {
  // The result is the recount wait, not the script's answer. Running this script twice only sets
  // the same value and sends keyup again.
  return Recounted(dialog, [&] {
    Run(*Browser(dialog),
        QStringLiteral("(function (e) { e.value = '%1';"
                       " e.dispatchEvent(new KeyboardEvent('keyup', {bubbles: true})); })"
                       "(document.forms[0].elements[%2])")
            .arg(text)
            .arg(row));
  });
}

// Reads what the input now holds, which may differ from what was typed once the page has checked
// it.
QString PageValue(TFCustomTest& dialog, int row) {
  return Run(*Browser(dialog), QStringLiteral("document.forms[0].elements[%1].value").arg(row))
      .toString();
}

// The category index of each question of the test, in test order.
std::vector<int> CategoriesOf(const TSchema& schema, const TTest& test) {
  // A question whose category ID matches no schema category adds nothing. The result can then be
  // shorter than the test, so the size checks also catch that case. Example: two questions from
  // Category 1 and one from Category 2 give {0, 0, 1}.
  std::vector<int> indexes;
  for (int i = 0; i < test.Questions()->Count(); ++i) {
    const int id = test.Questions()->Items(i)->Question()->CategoryID();
    for (std::size_t c = 0; c < schema.Categories.size(); ++c)
      if (schema.Categories[c]->ID() == id) indexes.push_back(static_cast<int>(c));
  }
  return indexes;
}

// The set holds one entry per question, so its size equals the test's count only when no question
// was drawn twice.
std::set<const TQuestion*> Distinct(const TTest& test) {
  std::set<const TQuestion*> questions;
  for (int i = 0; i < test.Questions()->Count(); ++i)
    questions.insert(test.Questions()->Items(i)->Question());
  return questions;
}

}  // namespace

class TFCustomTestTest : public QObject {
  Q_OBJECT

private:
  // A dialog shown on a schema, its page loaded and counted.
  std::unique_ptr<TFCustomTest> Open(TSchema& schema, TTest& test, bool& timerOn) {
    // A page that does not load makes this return null, which each test's QVERIFY(dialog) turns
    // into a failure instead of a hang.
    auto dialog = std::make_unique<TFCustomTest>(schema.Exam, test, timerOn);
    dialog->show();
    if (!dialog->WaitForCategories()) return nullptr;
    return dialog;
  }

private slots:
  void LoadShowsDefaultCounts() {
    // Sizes 5, 3, 2 with defaults 2, 0, 0: the total starts at 2 and the maxima are 5, 3 and 2.
    TSchema schema({{5, 2}, {3, 0}, {2, 0}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Custom Test"));
    QCOMPARE(Total(*dialog), QStringLiteral("2"));
    QCOMPARE(dialog->Values().size(), 3u);
    QCOMPARE(dialog->Values()[0].Max, 5);
    QCOMPARE(dialog->Values()[2].Max, 2);
    QVERIFY(Button(*dialog, "btnSelectAll")->isEnabled());
    QVERIFY(Button(*dialog, "btnClearAll")->isEnabled());
    QVERIFY(Button(*dialog, "btnNext")->isEnabled());
    QVERIFY(!Button(*dialog, "btnPrevious")->isEnabled());
    QCOMPARE(Button(*dialog, "btnNext")->text(), QStringLiteral("&Next"));
    // Only the first page shows at the start; the order and timer group belongs to the second.
    QVERIFY(!Control<QGroupBox>(*dialog, "gbItem")->isVisible());
  }

  void TypedCountsAreRecounted() {
    TSchema schema({{5, 2}, {3, 0}, {2, 0}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    QVERIFY(Type(*dialog, 1, QStringLiteral("3")));
    // Row 1 set to 3: 2 + 3 + 0 = 5.
    QCOMPARE(Total(*dialog), QStringLiteral("5"));
    // The page holds a count to its category's size and makes a non-number 0.
    QVERIFY(Type(*dialog, 2, QStringLiteral("9")));
    // Typing 9 into the two-question category leaves 2, so the total is 2 + 3 + 2 = 7.
    QCOMPARE(PageValue(*dialog, 2), QStringLiteral("2"));
    QCOMPARE(Total(*dialog), QStringLiteral("7"));
    QVERIFY(Type(*dialog, 0, QStringLiteral("x")));
    // "x" in row 0 becomes 0: 0 + 3 + 2 = 5.
    QCOMPARE(Total(*dialog), QStringLiteral("5"));
    // Every count at its maximum but the first.
    QVERIFY(Type(*dialog, 0, QStringLiteral("5")));
    // 5 + 3 + 2 = 10 puts every row at its maximum, leaving Select all nothing to add.
    QCOMPARE(Total(*dialog), QStringLiteral("10"));
    QVERIFY(!Button(*dialog, "btnSelectAll")->isEnabled());
  }

  void ArrowsOfThePageChangeCounts() {
    TSchema schema({{5, 2}, {3, 0}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    // The arrow images are named by category ID, not by row, so the ID comes from the schema.
    const int second = schema.Categories[1]->ID();
    QVERIFY(Recounted(*dialog, [&] {
      // Sent once: a second click would count twice.
      Browser(*dialog)->Evaluate(QStringLiteral("document.images['inc%1'].click()").arg(second));
    }));
    // inc adds one to the second category: 2 + 1 = 3; dec below brings it back to 2.
    QCOMPARE(Total(*dialog), QStringLiteral("3"));
    QVERIFY(Recounted(*dialog, [&] {
      // Sent once: a second click would count twice.
      Browser(*dialog)->Evaluate(QStringLiteral("document.images['dec%1'].click()").arg(second));
    }));
    QCOMPARE(Total(*dialog), QStringLiteral("2"));
  }

  void SubmittedFormKeepsTheCounts() {
    TSchema schema({{5, 2}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    QVERIFY(Type(*dialog, 0, QStringLiteral("4")));
    // What Enter in the only field does.
    // A cancelled navigation still ends with a (failed) load; a taken one with a new page.
    QSignalSpy ended(Browser(*dialog)->page(), &QWebEnginePage::loadFinished);
    Browser(*dialog)->Evaluate(QStringLiteral("document.forms[0].submit()"));
    QVERIFY(ended.count() > 0 || ended.wait(WaitLimit));
    QCOMPARE(PageValue(*dialog, 0), QStringLiteral("4"));
    // The location has no query string, so the form's values did not end up in the address.
    QVERIFY(!Browser(*dialog)->LocationURL().contains(QLatin1Char('?')));
  }

  void SelectAllAndClearAll() {
    TSchema schema({{5, 2}, {3, 0}, {2, 0}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    QTest::mouseClick(Button(*dialog, "btnSelectAll"), Qt::LeftButton);
    // Select all puts each row at its size: 5 + 3 + 2 = 10.
    QCOMPARE(Total(*dialog), QStringLiteral("10"));
    QCOMPARE(PageValue(*dialog, 1), QStringLiteral("3"));
    QVERIFY(!Button(*dialog, "btnSelectAll")->isEnabled());
    QVERIFY(Button(*dialog, "btnClearAll")->isEnabled());
    QVERIFY(Button(*dialog, "btnNext")->isEnabled());

    QTest::mouseClick(Button(*dialog, "btnClearAll"), Qt::LeftButton);
    QCOMPARE(Total(*dialog), QStringLiteral("0"));
    QCOMPARE(PageValue(*dialog, 0), QStringLiteral("0"));
    QVERIFY(Button(*dialog, "btnSelectAll")->isEnabled());
    QVERIFY(!Button(*dialog, "btnClearAll")->isEnabled());
    // With every count 0 there is nothing to draw, so Next is off along with Clear all.
    QVERIFY(!Button(*dialog, "btnNext")->isEnabled());
  }

  void UnreadableValueEndsTheReading() {
    // Defaults 2, 1, 1. Row 1 is made unreadable, so reading stops there: Values holds only row 0
    // and the total is 2, not 2 + 1.
    TSchema schema({{5, 2}, {3, 1}, {2, 1}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    // Written past the page's own checks: the rows before it still count.
    QVERIFY(SetValue(*dialog, 1, QStringLiteral("two")));
    dialog->Recount();
    QCOMPARE(dialog->Values().size(), 1u);
    QCOMPARE(Total(*dialog), QStringLiteral("2"));
  }

  void EmptySchemaOffersNothing() {
    TSchema schema({});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    // With no categories the total is 0 and none of the three buttons can act.
    QCOMPARE(Total(*dialog), QStringLiteral("0"));
    QVERIFY(!Button(*dialog, "btnSelectAll")->isEnabled());
    QVERIFY(!Button(*dialog, "btnClearAll")->isEnabled());
    QVERIFY(!Button(*dialog, "btnNext")->isEnabled());
  }

  void MinutesProposal_data() {
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minutes");
    // The second category gives 40 questions in all, and each expected value equals time × count /
    // 40, truncated, within the spin box's 1 to 32767. 60 × 10 / 40 = 15; 60 × 1 / 40 = 1.5 gives
    // 1; time 0 gives 1; 2000000 gives 32767.
    QTest::newRow("quarter") << 60 << 10 << 15;
    QTest::newRow("truncated") << 60 << 1 << 1;
    QTest::newRow("all") << 60 << 40 << 60;
    QTest::newRow("no time") << 0 << 5 << 1;
    QTest::newRow("beyond the field") << 2000000 << 40 << 32767;
  }

  void MinutesProposal() {
    QFETCH(int, time);
    QFETCH(int, count);
    QFETCH(int, minutes);
    TSchema schema({{30, count}, {10, 0}}, time);
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    // Next moves to the second page, where the proposal appears in the minutes box.
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    QCOMPARE(Control<QSpinBox>(*dialog, "ebTScp")->value(), minutes);
  }

  void PagesAndTimerControls() {
    TSchema schema({{5, 2}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    auto* gbItem = Control<QGroupBox>(*dialog, "gbItem");
    auto* minutes = Control<QSpinBox>(*dialog, "ebTScp");
    const int wide = dialog->width();
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    QVERIFY(gbItem->isVisible());
    QVERIFY(!Browser(*dialog)->isVisible());
    // Hiding the page on the second step makes the dialog narrower than on the first.
    QVERIFY(dialog->width() < wide);
    QVERIFY(Button(*dialog, "btnPrevious")->isEnabled());
    QCOMPARE(Button(*dialog, "btnNext")->text(), QStringLiteral("&Finish"));
    // Grouped order and the timer on are the second page's starting choices.
    QVERIFY(Control<QRadioButton>(*dialog, "rbGrouped")->isChecked());
    QVERIFY(Control<QRadioButton>(*dialog, "rbTimerOn")->isChecked());
    QVERIFY(minutes->isEnabled());
    QCOMPARE(minutes->minimum(), 1);
    QCOMPARE(minutes->maximum(), 32767);
    // Timer off disables the minutes; turning it on enables them again.
    Control<QRadioButton>(*dialog, "rdTimerOff")->click();
    QVERIFY(!minutes->isEnabled());
    Control<QRadioButton>(*dialog, "rbTimerOn")->click();
    QVERIFY(minutes->isEnabled());

    QTest::mouseClick(Button(*dialog, "btnPrevious"), Qt::LeftButton);
    QVERIFY(Browser(*dialog)->isVisible());
    QVERIFY(!gbItem->isVisible());
    QVERIFY(!Button(*dialog, "btnPrevious")->isEnabled());
    QCOMPARE(Button(*dialog, "btnNext")->text(), QStringLiteral("&Next"));
  }

  void FinishGroupedBySection() {
    // Defaults 2, 1, 0. Grouped keeps sections in category order, so the draw is {0, 0, 1}. Seed 7
    // fixes which questions are taken.
    TSchema schema({{5, 2}, {3, 1}, {2, 0}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    dialog->SeedRandom(7);
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    // A typed value replaces the proposal and becomes TestTime.
    Control<QSpinBox>(*dialog, "ebTScp")->setValue(25);
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(CategoriesOf(schema, test), (std::vector<int>{0, 0, 1}));
    QCOMPARE(Distinct(test).size(), 3u);
    QCOMPARE(test.TestTime(), 25);
    QVERIFY(timerOn);
  }

  void FinishRandomMixesDistinctQuestions() {
    TSchema schema({{5, 3}, {3, 2}, {2, 0}});
    std::set<std::vector<int>> orders;
    std::set<std::set<const TQuestion*>> picks;
    // The same test is filled six times. Its count stays 5, so each Finish replaces the earlier
    // draw instead of adding to it.
    TTest test;
    bool timerOn = false;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      auto dialog = Open(schema, test, timerOn);
      QVERIFY(dialog);
      dialog->SeedRandom(seed);
      QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
      Control<QRadioButton>(*dialog, "rbRandom")->click();
      QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
      std::vector<int> order = CategoriesOf(schema, test);
      QCOMPARE(order.size(), 5u);
      // Defaults 3 and 2 give three questions from category 0 and two from category 1, whatever
      // the seed.
      QCOMPARE(std::count(order.begin(), order.end(), 0), 3);
      QCOMPARE(std::count(order.begin(), order.end(), 1), 2);
      QCOMPARE(Distinct(test).size(), 5u);
      orders.insert(order);
      picks.insert(Distinct(test));
    }
    // Another draw gives other questions in another order.
    QVERIFY(orders.size() > 1);
    QVERIFY(picks.size() > 1);
    // Random mixes the categories instead of keeping them in sections.
    QVERIFY(std::any_of(orders.begin(), orders.end(), [](const std::vector<int>& order) {
      return !std::is_sorted(order.begin(), order.end());
    }));
  }

  void CountBeyondTheCategoryStopsAtItsSize() {
    // Category 0 has 3 questions, so a count of 7 draws all 3, plus the single default from
    // category 1: {0, 0, 0, 1}.
    TSchema schema({{3, 1}, {2, 1}});
    TTest test;
    bool timerOn = false;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    dialog->SeedRandom(3);
    // Past the page's own checks, which would hold it to 3.
    QVERIFY(SetValue(*dialog, 0, QStringLiteral("7")));
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    QCOMPARE(CategoriesOf(schema, test), (std::vector<int>{0, 0, 0, 1}));
    QCOMPARE(Distinct(test).size(), 4u);
  }

  void TimerOffStillTakesTheMinutes() {
    TSchema schema({{40, 10}}, 60);
    TTest test;
    // timerOn starts true so that Timer off can be seen clearing it.
    bool timerOn = true;
    auto dialog = Open(schema, test, timerOn);
    QVERIFY(dialog);
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    Control<QRadioButton>(*dialog, "rdTimerOff")->click();
    QTest::mouseClick(Button(*dialog, "btnNext"), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!timerOn);
    // The proposal 60 × 10 / 40 = 15 is stored even with the timer off.
    QCOMPARE(test.TestTime(), 15);
    QCOMPARE(test.Questions()->Count(), 10);
  }

  void ModalFinishAndCancel() {
    TSchema schema({{5, 2}, {3, 0}});
    TTest test;
    // The test starts with the last question of the first category and 5 minutes, so Cancel can be
    // seen leaving both.
    test.StartCustomTest({schema.Exam.Questions()->Items(4)}, 5);
    bool timerOn = false;
    QString pageFile;
    {
      // The dialog lives in this scope so its destructor has run before the page file is checked.
      TFCustomTest dialog(schema.Exam, test, timerOn);
      pageFile = dialog.PageFileName();
      QVERIFY(QFileInfo::exists(pageFile));
      // The candidate changes everything, then cancels.
      QTimer::singleShot(0, &dialog, [&dialog] {
        if (!dialog.WaitForCategories()) return dialog.done(-1);
        QTest::mouseClick(Button(dialog, "btnSelectAll"), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, "btnNext"), Qt::LeftButton);
        Control<QRadioButton>(dialog, "rdTimerOff")->click();
        QTest::mouseClick(Button(dialog, "btnCancel"), Qt::LeftButton);
      });
      QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
    // Destroying the dialog removed its page file.
    QVERIFY(!QFileInfo::exists(pageFile));
    QCOMPARE(test.Questions()->Count(), 1);
    QCOMPARE(test.Questions()->Items(0)->Question(), schema.Exam.Questions()->Items(4));
    QCOMPARE(test.TestTime(), 5);
    QVERIFY(!timerOn);

    TFCustomTest dialog(schema.Exam, test, timerOn);
    QTimer::singleShot(0, &dialog, [&dialog] {
      if (!dialog.WaitForCategories()) return dialog.done(-1);
      QTest::mouseClick(Button(dialog, "btnNext"), Qt::LeftButton);
      QTest::mouseClick(Button(dialog, "btnNext"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Defaults 2 and 0 with grouped order give {0, 0}; the timer on by default sets timerOn.
    QCOMPARE(CategoriesOf(schema, test), (std::vector<int>{0, 0}));
    QVERIFY(timerOn);
  }
};

int main(int argc, char** argv) {
  // A caller's platform choice is kept; without one the tests run offscreen. The web engine's
  // sandbox is turned off for this process.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The schemes must be known before the web engine starts.
  TWebBrowser::RegisterSchemes();
  // Qt WebEngine needs shared OpenGL contexts set before the application object exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TFCustomTestTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "formselectquestions_test.moc"
