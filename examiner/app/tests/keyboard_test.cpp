// The examiner by keyboard alone, with real key events: Return and Enter press the
// focused button in the window and in every dialog, Tab goes through the buttons in
// the order they are read on screen, Ctrl+A selects the text of a page's field, Alt
// letters and Ctrl+O reach the commands; and every window names its controls for a
// screen reader.

#include <algorithm>
#include <functional>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "a11yaudit.h"
#include "formaddnotes.h"
#include "formeula.h"
#include "formgrade.h"
#include "forminteractive.h"
#include "formmain.h"
#include "formoptions.h"
#include "formpassword.h"
#include "formselectquestions.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

// The buttons a candidate can reach, in reading order: by rows from the top, each row
// from the left.
QList<QPushButton*> ButtonsOnScreen(QWidget* window) {
  // Only visible, enabled push buttons are kept, since Tab and keys cannot reach hidden or
  // disabled ones; the counts that later tests loop over therefore match what a candidate can
  // press.
  QList<QPushButton*> buttons;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isVisible() && button->isEnabled()) buttons << button;
  // Each top-left corner is mapped into the window's coordinates, so buttons inside nested panels
  // compare on one scale. A smaller y comes first, and a tie goes to the smaller x. For example,
  // buttons at (90,300), (10,300) and (5,340) sort as (10,300), (90,300), (5,340). Tops that
  // differ by a single pixel count as different rows.
  std::sort(buttons.begin(), buttons.end(), [window](QPushButton* a, QPushButton* b) {
    const QPoint pa = a->mapTo(window, QPoint()), pb = b->mapTo(window, QPoint());
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  return buttons;
}

// One caption per button in the same order, so two lists compare position by position; each passes
// through a11yaudit::Plain first.
QStringList Captions(const QList<QPushButton*>& buttons) {
  QStringList captions;
  for (QPushButton* button : buttons) captions << a11yaudit::Plain(button->text());
  return captions;
}

// Shows the window, raises it and waits for it to become the active window, so that key clicks
// sent afterwards land in it; returns false if activation does not happen within the wait, and
// callers wrap the call in QVERIFY.
bool Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// The buttons in the order Tab reaches them from the first one; other controls on the
// way are passed over.
QStringList TabbedButtons(QWidget* window, int count) {
  QList<QPushButton*> reached;
  // value(0) yields nullptr on an empty list, so a window with no reachable button gives an empty
  // caption list instead of dereferencing null.
  QPushButton* first = ButtonsOnScreen(window).value(0);
  if (!first) return {};
  // The first button is focused as a Tab press would focus it, and it counts as reached without a
  // key press.
  first->setFocus(Qt::TabFocusReason);
  reached << first;
  // Stops once count buttons are recorded or after 30 presses, whichever comes first, so a focus
  // chain that never reaches every button still ends. Stops on other widgets add nothing. If focus
  // wraps back to the first button early, that caption is recorded twice and the comparison with
  // the on-screen order fails.
  for (int presses = 0; reached.size() < count && presses < 30; ++presses) {
    // The Tab goes to whichever widget holds focus now, because focus moves with every press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) reached << button;
  }
  return Captions(reached);
}

// A dialog as the windows open it, ready for keys.
using TDialogFactory = std::function<QDialog*(QWidget* parent)>;

// Owns the data the dialog factories need. Its constructor builds a schema with a one-question
// simple test and a point-on-picture question, and writes a small HTML page into the run folder.
// Several factories capture this, so the TDialogs object must outlive every dialog made from
// All().
struct TDialogs {
  TSchema Schema;
  TTest Test;
  bool TimerOn = true;
  // Stays null until the constructor sets it; only the Interactive Item factory reads it.
  TQuestion* Picture = nullptr;
  QString Page;

  TDialogs() {
    const int c = Schema.AddCategory("General", 1);
    Schema.AddSimpleTest("One", {Schema.AddChoice(c, TQuestionType::qtSingle, {1, 0})});
    Picture = Schema.AddQuestion(c, TQuestionType::qtPointOnPicture, {{"0.0:20.20", 1}}, 1);
    // Written to disk so the Immediate Feedback and License Agreement dialogs have a document to
    // load in their browsers.
    Page = RunFolder() + "/keys-page.html";
    QFile file(Page);
    file.open(QIODevice::WriteOnly);
    file.write("<html><body><p>A page</p></body></html>");
  }

  // QMap iterates in key order, so every loop over this map visits the dialogs alphabetically by
  // title: Custom test, Immediate Feedback, Interactive Item, License Agreement, Notes, Options,
  // Password. The titles serve only in failure messages and shot names.
  QMap<QString, TDialogFactory> All() {
    return {
        {"Options",
         [](QWidget* p) {
           // The student name is set so the Options dialog's name field is not empty when it is
           // shown.
           auto* d = new TFrmOptions(p);
           TOptionsValues values;
           values.StudentName = QStringLiteral("Ann");
           d->SetValues(values);
           return d;
         }},
        {"Notes", [](QWidget* p) { return new TFAddNotes(p); }},
        {"Password", [](QWidget* p) { return new TFFormPassword(p); }},
        {"Immediate Feedback",
         [this](QWidget* p) {
           auto* d = new TFGrade(p);
           // The next-item button is enabled, which puts it among the buttons ButtonsOnScreen
           // counts and the key tests press.
           d->SetNextItemEnabled(true);
           d->SetPage(Page);
           return d;
         }},
        {"License Agreement",
         [this](QWidget* p) {
           auto* d = new TFEula(p);
           d->SetPage(Page);
           return d;
         }},
        {"Interactive Item",
         [this](QWidget* p) {
           auto* d = new TFInteractive(p);
           d->SetQuestion(Picture);
           return d;
         }},
        {"Custom test",
         [this](QWidget* p) { return new TFCustomTest(Schema.Exam(), Test, TimerOn, p); }},
    };
  }
};

// Where the page's text field is focused, with this text in it.
bool FocusPageField(TWebBrowser* browser, const QString& id) {
  // The page must have finished loading before script can reach its field; a document that never
  // loads gives false.
  if (!browser->WaitForDocument()) return false;
  browser->setFocus();
  // Fills the field with the 22-character text "Typed by the candidate", focuses it and puts the
  // caret at offset 3 with nothing selected, so a later selection of 0-22 can only come from
  // Ctrl+A. Returns true only when the field has actually become the document's active element.
  return browser
      ->Evaluate(QStringLiteral("(function () { var e = document.getElementById('%1');"
                                " e.value = 'Typed by the candidate'; e.focus();"
                                " e.setSelectionRange(3, 3); return document.activeElement === e; })()")
                     .arg(id))
      .toBool();
}

// Returns the selection as "start-end", for example "3-3" right after FocusPageField and "0-22"
// once the whole text is selected.
QString Selection(TWebBrowser* browser, const QString& id) {
  return browser
      ->Evaluate(QStringLiteral("(function () { var e = document.getElementById('%1');"
                                " return e.selectionStart + '-' + e.selectionEnd; })()")
                     .arg(id))
      .toString();
}

}  // namespace

class TKeyboardTest : public QObject {
  Q_OBJECT

  QString FFile;

  // The window on the second of three questions, the last a typed answer.
  bool OpenOnSecondQuestion(TFMain& window, TModalAnswerer& modal) {
    // The licence dialog is accepted by the answerer. Clear afterwards drops that record, so later
    // checks of Seen and Unexpected cover only what the test itself triggers.
    window.show();
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });  // licence
    window.OpenSchema(FFile);
    modal.Clear();
    // Next is pressed once after the start, so the window sits at index 1 of 0 to 2, where both
    // Previous and Next change the item. The page has to load and the window has to be active
    // before key events are sent.
    if (!StartTest(window, "Three") || !Click(window, "btnNextItem")) return false;
    return WaitForPage(window) && Activate(&window);
  }

private slots:
  void initTestCase() {
    // Builds the three-question schema once and saves it to FFile, which every test opens through
    // OpenOnSecondQuestion.
    TSchema s;
    const int c = s.AddCategory("General");
    TQuestion* q1 = s.AddChoice(c, TQuestionType::qtSingle, {1, 0});
    TQuestion* q2 = s.AddChoice(c, TQuestionType::qtSingle, {1, 0});
    TQuestion* q3 = s.AddQuestion(c, TQuestionType::qtText, {{"Paris", 1}});
    s.AddSimpleTest("Three", {q1, q2, q3});
    FFile = s.Save("keys.sch");
  }

  // Return is tried on Next and Mark, and keypad Enter on Previous and Notes, so each key is
  // proven on two different buttons.
  void returnAndEnterPressTheWindowsButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("Return on Next") << "btnNextItem" << int(Qt::Key_Return);
    QTest::newRow("Enter on Previous") << "btnPreviousItem" << int(Qt::Key_Enter);
    QTest::newRow("Return on Mark") << "btnMarkItem" << int(Qt::Key_Return);
    QTest::newRow("Enter on Notes") << "btnNotes" << int(Qt::Key_Enter);
  }

  void returnAndEnterPressTheWindowsButtons() {
    QFETCH(QString, button);
    QFETCH(int, key);
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(OpenOnSecondQuestion(window, modal));
    // Only the Notes row actually opens this dialog, which is rejected. In the other rows the
    // expectation stays unused, and only unexpected modals fail the test.
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });  // Notes
    auto* target = window.findChild<QPushButton*>(button);
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    target->setFocus(Qt::TabFocusReason);
    // Key_Enter is the keypad key, so it is sent with KeypadModifier; Return is sent plain.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(clicked.size(), 1);
    // From index 1: Next goes to 2, Previous to 0, Mark marks item 1 (the second question), and
    // Notes opens the dialog titled Notes.
    if (button == "btnNextItem") QCOMPARE(window.CurrentIndex(), 2);
    if (button == "btnPreviousItem") QCOMPARE(window.CurrentIndex(), 0);
    if (button == "btnMarkItem") QVERIFY(window.Test().Questions()->Items(1)->Marked());
    if (button == "btnNotes") QCOMPARE(modal.Seen(), QStringList({"Notes"}));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void tabFollowsTheWindowsButtonsOnScreen() {
    TOptions options;
    // ShowGradeItem adds the Grade Item button, so seven buttons are expected on the question
    // page.
    options.ShowGradeItem = true;
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(OpenOnSecondQuestion(window, modal));
    QList<QPushButton*> buttons = ButtonsOnScreen(&window);
    QCOMPARE(Captions(buttons), QStringList({"Previous Item", "Next Item", "Mark Item", "End Test",
                                             "Items Review", "Grade Item", "Notes..."}));
    QCOMPARE(TabbedButtons(&window, buttons.size()), Captions(buttons));

    // The score page's panel.
    modal.ExpectMessage(QMessageBox::Yes);  // end with unanswered items
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Activate(&window));
    // After the end, the score page panel replaces the question buttons with four of its own, and
    // the same order check runs on them.
    buttons = ButtonsOnScreen(&window);
    QCOMPARE(Captions(buttons),
             QStringList({"View Answers", "Print Report", "Score History", "End Test"}));
    QCOMPARE(TabbedButtons(&window, buttons.size()), Captions(buttons));
    QVERIFY(modal.Unexpected().isEmpty());
  }

  void returnAndEnterPressEveryDialogsButtons() {
    TDialogs dialogs;
    QWidget parent;
    for (const auto& [title, make] : dialogs.All().asKeyValueRange()) {
      // The probe only counts the reachable buttons. It is destroyed before the presses start, so
      // only one dialog of a kind exists at a time.
      std::unique_ptr<QDialog> probe(make(&parent));
      QVERIFY2(Activate(probe.get()), qPrintable(title));
      const int count = static_cast<int>(ButtonsOnScreen(probe.get()).size());
      // On failure the message lists the captions that were found, which is empty when the count
      // is 0.
      QVERIFY2(count >= 1, qPrintable(title + ": " + Captions(ButtonsOnScreen(probe.get())).join(", ")));
      probe.reset();
      // Each button index is tried with both keys, so a dialog with three buttons is built six
      // times.
      for (int i = 0; i < count; ++i)
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
          // A fresh dialog each time: a press may change what the dialog shows.
          std::unique_ptr<QDialog> dialog(make(&parent));
          QVERIFY(Activate(dialog.get()));
          // value(i) is null if a fresh dialog shows fewer buttons than the probe did, and the
          // QVERIFY2 below catches that.
          QPushButton* button = ButtonsOnScreen(dialog.get()).value(i);
          QVERIFY2(button, qPrintable(title));
          QSignalSpy clicked(button, &QAbstractButton::clicked);
          button->setFocus(Qt::TabFocusReason);
          QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
          // The failure message names the dialog, the key and the button's text, so one failing
          // combination is identifiable among all the others.
          QVERIFY2(clicked.size() == 1,
                   qPrintable(QStringLiteral("%1: %2 on %3").arg(title, QKeySequence(key).toString(),
                                                                 button->text())));
        }
    }
  }

  void tabFollowsEveryDialogsButtonsOnScreen() {
    TDialogs dialogs;
    QWidget parent;
    for (const auto& [title, make] : dialogs.All().asKeyValueRange()) {
      std::unique_ptr<QDialog> dialog(make(&parent));
      QVERIFY2(Activate(dialog.get()), qPrintable(title));
      const QList<QPushButton*> buttons = ButtonsOnScreen(dialog.get());
      // The same reading-order check as in the main window, applied to each dialog in title order.
      QCOMPARE(TabbedButtons(dialog.get(), buttons.size()), Captions(buttons));
    }
  }

  void everyWindowNamesItsControlsAndKeepsAltLettersApart() {
    QStringList problems;
    TOptions options;
    options.ShowGradeItem = true;
    TFMain window(options);
    TModalAnswerer modal;
    window.show();
    QVERIFY(Activate(&window));
    // The window is audited with no schema open, and then each top-level menu of the menu bar is
    // audited.
    problems << a11yaudit::AuditWindow(&window);
    for (QAction* menu : window.menuBar()->actions())
      if (menu->menu()) problems << a11yaudit::AuditMenu(menu->menu());

    // On a question, then on the score page.
    QVERIFY(OpenOnSecondQuestion(window, modal));
    problems << a11yaudit::AuditWindow(&window);
    modal.ExpectMessage(QMessageBox::Yes);
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Activate(&window));
    problems << a11yaudit::AuditWindow(&window);
    QVERIFY(modal.Unexpected().isEmpty());

    TDialogs dialogs;
    QWidget parent;
    for (const auto& [title, make] : dialogs.All().asKeyValueRange()) {
      std::unique_ptr<QDialog> dialog(make(&parent));
      QVERIFY2(Activate(dialog.get()), qPrintable(title));
      problems << a11yaudit::AuditWindow(dialog.get());
    }
    // Every problem is gathered first and printed as a warning, so one run reports the faults of
    // all windows instead of stopping at the first one.
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "see the warnings above");
  }

  // A desktop set to text half again as large (and to high contrast, as a low-vision
  // candidate's often is): every window takes that font and no caption of it is cut off.
  void everyWindowGrowsWithALargerFont() {
    // The scope guard restores the font and palette on any exit, including a failed QVERIFY
    // returning early, so later tests never run with the large font or the high-contrast colours.
    const QFont before = QApplication::font();
    const QPalette colours = QApplication::palette();
    auto restore = qScopeGuard([&] {
      QApplication::setFont(before);
      QApplication::setPalette(colours);
    });
    QFont large = before;
    // Half again as large: for example, 10pt becomes 15pt.
    large.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(large);
    QApplication::setPalette(a11yaudit::HighContrastPalette());
    QStringList problems;
    TOptions options;
    options.ShowGradeItem = true;
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(Activate(&window));
    // The window's font has to equal the enlarged application font, which shows the window does
    // not pin its own size.
    QCOMPARE(window.font().pointSizeF(), large.pointSizeF());
    problems << a11yaudit::CutOffCaptions(&window);
    QVERIFY(OpenOnSecondQuestion(window, modal));
    problems << a11yaudit::CutOffCaptions(&window);
    // A shot is taken of the main window and then of each dialog, with the dialog's title appended
    // to the name.
    a11yaudit::Shot(&window, QStringLiteral("examiner-large"));
    TDialogs dialogs;
    QWidget parent;
    for (const auto& [title, make] : dialogs.All().asKeyValueRange()) {
      std::unique_ptr<QDialog> dialog(make(&parent));
      QVERIFY2(Activate(dialog.get()), qPrintable(title));
      problems << a11yaudit::CutOffCaptions(dialog.get());
      a11yaudit::Shot(dialog.get(), QStringLiteral("examiner-large-") + title);
    }
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "see the warnings above");
  }

  void altLettersAndCtrlOReachTheCommands() {
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(OpenOnSecondQuestion(window, modal));
    // QTRY_COMPARE polls because a shortcut's effect may arrive only after events are processed.
    // From index 1, Alt+N goes to 2 and Alt+P back to 1.
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(window.CurrentIndex(), 2);
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(window.CurrentIndex(), 1);
    modal.ExpectMessage(QMessageBox::Yes);  // end with unanswered items
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    // A visible pnlLine is taken as the sign that the score page is showing after Alt+E.
    QTRY_VERIFY(window.findChild<QWidget*>("pnlLine")->isVisible());
    QVERIFY(modal.Unexpected().isEmpty());

    // Ctrl+O asks for a schema, in a window with none open.
    TFMain fresh(options);
    QVERIFY(Activate(&fresh));
    // Clear drops the records left over from the first window, so Seen lists only the dialog that
    // Ctrl+O brings up.
    modal.Clear();
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    QTest::keyClick(&fresh, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(modal.Seen(), QStringList({"Open test schema..."}));
  }

  void ctrlPlusMinusAndZeroZoomThePageAndAreRemembered() {
    TOptions options;
    TFMain window(options);
    QVERIFY(Activate(&window));
    // Two Ctrl+Plus presses from 100% reach 125%; values are rounded to whole percent to avoid
    // floating-point noise.
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(qRound(window.Browser()->zoomFactor() * 100), 125);
    {
      // A window built afterwards starts at 125%, so the zoom outlives the window that set it. The
      // inner scope destroys that window before more keys are sent.
      TFMain next(options);
      QCOMPARE(qRound(next.Browser()->zoomFactor() * 100), 125);
    }
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(qRound(window.Browser()->zoomFactor() * 100), 100);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(qRound(window.Browser()->zoomFactor() * 100), 90);
    // Resets the zoom to 100%, since the remembered value would otherwise carry over to windows
    // made later.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
  }

  void ctrlASelectsTheTextOfAPageField() {
    // In the window, on a question answered by typing.
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(OpenOnSecondQuestion(window, modal));
    // Next from the second question reaches the third one, which is answered by typing.
    QVERIFY(Click(window, "btnNextItem"));
    QVERIFY(WaitForPage(window));
    // The answer field is given an id, because FocusPageField and Selection look the field up by
    // id.
    QVERIFY(window.Browser()->Evaluate("document.forms[0].elements['answer'].id = 'answer'; true")
                .toBool());
    QVERIFY(FocusPageField(window.Browser(), "answer"));
    // The key goes to the browser's focus proxy, the widget that receives key events for the page.
    QTest::keyClick(window.Browser()->focusProxy(), Qt::Key_A, Qt::ControlModifier);
    // 0-22 means all 22 characters are selected. The check polls for up to five seconds because
    // the selection is read back through script.
    QTRY_COMPARE_WITH_TIMEOUT(Selection(window.Browser(), "answer"), QStringLiteral("0-22"), 5000);

    // In a dialog of the shared base, which has a Ctrl+A of its own for its fields.
    TExam schema;
    // The licence holds a text input with the id "name", which is rendered to a page for the
    // dialog.
    schema.SetEULA({"<p>Sign here: <input id=\"name\" type=\"text\"></p>"});
    const QString page = RunFolder() + "/keys-eula.html";
    schema.RenderEULA(page.toStdString());
    TFEula dialog;
    dialog.SetPage(page);
    QVERIFY(Activate(&dialog));
    QVERIFY(FocusPageField(dialog.Browser(), "name"));
    QTest::keyClick(dialog.Browser()->focusProxy(), Qt::Key_A, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(Selection(dialog.Browser(), "name"), QStringLiteral("0-22"), 5000);
    // The dialog must still be shown, so Ctrl+A did not accept or close it.
    QVERIFY(dialog.isVisible());
  }
};

int main(int argc, char** argv) {
  PrepareProcess("keyboard");
  TKeyboardTest tests;
  return RunTests(tests, argc, argv, "keyboard");
}

#include "keyboard_test.moc"
