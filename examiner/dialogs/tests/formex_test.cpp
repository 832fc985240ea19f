// The dialog base's keyboard behaviour, and the two small dialogs without a page: the
// password prompt (on the base) and the notes.

#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "formaddnotes.h"
#include "formex.h"
#include "formpassword.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

// A control that takes every key it is given, as a browser or a hot-key field would.
class TKeyEater : public QLineEdit {
public:
  using QLineEdit::QLineEdit;
  // Counts the key presses that reached this control. The tests read it to tell whether the window
  // handled a key first.
  int Eaten = 0;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The modifier keys arrive on their own before the key they modify.
    const int key = event->key();
    if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt) ++Eaten;
    // Accepting stops the event from going on to the parent, so the dialog can only act on a key
    // it sees before this handler runs.
    event->accept();
  }
};

// Runs action once the dialog's modal loop is running, then returns what exec() said.
int ExecWith(QDialog& dialog, std::function<void()> action) {
  // A zero-delay timer fires only after exec() has started its event loop, so the action runs
  // inside the modal loop. Using the dialog as the context object drops the call if the dialog is
  // gone.
  QTimer::singleShot(0, &dialog, [&dialog, action] {
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    action();
    // Whatever the action did, the loop must end for the test to go on.
    if (dialog.isVisible()) dialog.done(-1);
  });
  // Gives Accepted or Rejected when the action ends the dialog, and -1 when the fallback above had
  // to close it.
  return dialog.exec();
}

QPushButton* Button(QWidget& parent, const char* name) {
  auto* button = parent.findChild<QPushButton*>(QString::fromLatin1(name));
  // A missing button aborts the whole run at once, instead of failing later on a null pointer.
  if (!button) qFatal("no button %s", name);
  return button;
}

}  // namespace

class TFormExTest : public QObject {
  Q_OBJECT
private slots:
  // The window sees Escape and Ctrl+A before the focused control does.
  void keysReachTheWindowBeforeItsControls() {
    TFormEx dialog;
    auto* eater = new TKeyEater(QStringLiteral("swallowed text"), &dialog);
    auto* memo = new QPlainTextEdit(QStringLiteral("line 1\nline 2"), &dialog);
    auto* box = new QCheckBox(QStringLiteral("box"), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(eater);
    layout->addWidget(memo);
    layout->addWidget(box);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    eater->setFocus();
    eater->deselect();
    QTest::keyClick(eater, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(eater->selectedText(), QStringLiteral("swallowed text"));
    // Ctrl+A selects the whole field while Eaten stays 0, so the dialog took the shortcut before
    // the field's keyPressEvent ran.
    QCOMPARE(eater->Eaten, 0);

    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // QTextCursor::selectedText() turns the line break into one paragraph-separator character. The
    // sizes still match only when both lines are selected.
    QCOMPARE(memo->textCursor().selectedText().size(), QStringLiteral("line 1\nline 2").size());

    // Not a text field: Ctrl+A is the control's own business.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(dialog.isVisible());

    // Plain "a" is typing, not a command.
    eater->setFocus();
    QTest::keyClick(eater, Qt::Key_A);
    // Eaten going from 0 to 1 shows that plain keys still reach the control.
    QCOMPARE(eater->Eaten, 1);

    // The dialog is hidden first so that exec() can show it again as a modal dialog.
    dialog.hide();
    eater->setFocus();
    QCOMPARE(ExecWith(dialog, [eater] { QTest::keyClick(eater, Qt::Key_Escape); }),
             int(QDialog::Rejected));
    // Escape rejected the dialog, and Eaten staying at 1 shows that the field never saw Escape.
    QCOMPARE(eater->Eaten, 1);
  }

  // On a window that is no dialog Escape has nothing to cancel and stays with the
  // control; Ctrl+A still selects.
  void mainWindowKeepsEscape() {
    QMainWindow window;
    // Created without a parent; setCentralWidget reparents it, and the window then deletes it.
    auto* eater = new TKeyEater(QStringLiteral("text"));
    window.setCentralWidget(eater);
    // Owned by the window through its parent. The test relies only on the preview being attached
    // to the window.
    new TKeyPreview(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    eater->setFocus();
    QTest::keyClick(eater, Qt::Key_Escape);
    QCOMPARE(eater->Eaten, 1);
    QVERIFY(window.isVisible());
    QTest::keyClick(eater, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(eater->selectedText(), QStringLiteral("text"));
  }

  // Keys of another window never act on this one.
  void otherWindowsAreLeftAlone() {
    TFormEx dialog;
    dialog.show();
    QLineEdit other(QStringLiteral("other"));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Escape sent to a separate top-level line edit must leave the dialog open.
    QTest::keyClick(&other, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
  }

  void passwordDialogControls() {
    TFFormPassword dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
    // An empty name matches any QLabel, so this only checks that at least one label exists.
    QVERIFY(dialog.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively));
    bool prompt = false;
    for (auto* label : dialog.findChildren<QLabel*>())
      prompt |= label->text() == QStringLiteral("Enter password to open file:");
    QVERIFY(prompt);
    // The "<b>" in the path would be swallowed as a tag by a rich-text label. The checks below
    // require the path to be shown exactly as given, in plain text.
    dialog.SetFileName(QStringLiteral("/home/ann/tests/<b>a.sch"));
    auto* lblFile = dialog.findChild<QLabel*>(QStringLiteral("lblFile"));
    QCOMPARE(lblFile->text(), QStringLiteral("/home/ann/tests/<b>a.sch"));
    QCOMPARE(lblFile->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.FileName(), QStringLiteral("/home/ann/tests/<b>a.sch"));

    auto* cbSave = dialog.findChild<QCheckBox*>(QStringLiteral("cbSavePassword"));
    QCOMPARE(cbSave->text(), QStringLiteral("Save password"));
    QVERIFY(!cbSave->isEnabled());
    dialog.SetSavePassword(true);
    // While saving is not permitted the box stays disabled, and SavePassword() stays false even
    // after SetSavePassword(true).
    QVERIFY(!dialog.SavePassword());
    QVERIFY(Button(dialog, "btnOK")->isDefault());

    auto* ebPass = dialog.findChild<QLineEdit*>(QStringLiteral("ebPass"));
    QCOMPARE(ebPass->echoMode(), QLineEdit::Password);
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        ebPass->setFocus();
                        QTest::keyClicks(ebPass, QStringLiteral("s3cr#t"));
                        // The field shows one mask character for each of the six characters typed.
                        QCOMPARE(ebPass->displayText(), QStringLiteral("******"));
                        QTest::mouseClick(Button(dialog, "btnOK"), Qt::LeftButton);
                      }),
             int(QDialog::Accepted));
    QCOMPARE(dialog.Password(), QStringLiteral("s3cr#t"));
    QVERIFY(!dialog.SavePassword());
  }

  void passwordDialogSavesWhenTheCallerAllows() {
    TFFormPassword dialog;
    dialog.SetSavePasswordEnabled(true);
    auto* cbSave = dialog.findChild<QCheckBox*>(QStringLiteral("cbSavePassword"));
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ebPass")),
                                         QStringLiteral("pw"));
                        cbSave->setFocus();
                        QTest::keyClick(cbSave, Qt::Key_Space);
                        // Space ticks the focused check box, and Return then triggers the default
                        // OK button.
                        QTest::keyClick(cbSave, Qt::Key_Return);
                      }),
             int(QDialog::Accepted));
    QCOMPARE(dialog.Password(), QStringLiteral("pw"));
    QVERIFY(dialog.SavePassword());
    // Taking the permission back clears the box.
    dialog.SetSavePasswordEnabled(false);
    QVERIFY(!dialog.SavePassword());
  }

  void escapeCancelsPasswordDialog() {
    TFFormPassword dialog;
    dialog.SetSavePasswordEnabled(true);
    auto* ebPass = dialog.findChild<QLineEdit*>(QStringLiteral("ebPass"));
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        QTest::keyClicks(ebPass, QStringLiteral("typed"));
                        // Escape rejects the dialog even after text has been typed.
                        QTest::keyClick(ebPass, Qt::Key_Escape);
                      }),
             int(QDialog::Rejected));
  }

  // Each row gives the starting lines, the text typed at the end of the memo, and the lines
  // Notes() must give back.
  void notesRoundTrip_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unchanged") << QStringList{"first", "", "\xc3\xa9t\xc3\xa9"} << QString()
                               << QStringList{"first", "", "\xc3\xa9t\xc3\xa9"};
    QTest::newRow("empty") << QStringList{} << QString() << QStringList{};
    QTest::newRow("typed into empty") << QStringList{} << QStringLiteral("a\nb")
                                      << QStringList{"a", "b"};
    // A final line break starts no line of its own.
    QTest::newRow("final break") << QStringList{"x"} << QStringLiteral("\n")
                                 << QStringList{"x"};
    // Two breaks followed by "y" leave one empty line between "x" and "y".
    QTest::newRow("blank lines kept") << QStringList{"x"} << QStringLiteral("\n\ny")
                                      << QStringList{"x", "", "y"};
  }

  void notesRoundTrip() {
    QFETCH(QStringList, given);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    TFAddNotes dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Notes"));
    TStrings lines;
    // TStrings holds std::string. toStdString() converts to UTF-8, so non-ASCII lines also go
    // through the dialog.
    for (const QString& line : given) lines.push_back(line.toStdString());
    dialog.SetNotes(lines);
    auto* mText = dialog.findChild<QPlainTextEdit*>(QStringLiteral("mText"));
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        // Moving to the end makes the typed text follow the given lines.
                        mText->moveCursor(QTextCursor::End);
                        for (QChar c : typed) {
                          // A line break is sent as a real Return key press, so the memo's own
                          // handling of Return is what gets tested.
                          if (c == QLatin1Char('\n'))
                            QTest::keyClick(mText, Qt::Key_Return);
                          else
                            QTest::keyClicks(mText, QString(c));
                        }
                        QTest::mouseClick(Button(dialog, "btnOK"), Qt::LeftButton);
                      }),
             int(QDialog::Accepted));
    TStrings want;
    for (const QString& line : expected) want.push_back(line.toStdString());
    QCOMPARE(dialog.Notes(), want);
  }

  void notesReturnKeyBreaksTheLine() {
    // In the memo Return is a line break, not the default button.
    TFAddNotes dialog;
    auto* mText = dialog.findChild<QPlainTextEdit*>(QStringLiteral("mText"));
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        QTest::keyClicks(mText, QStringLiteral("a"));
                        QTest::keyClick(mText, Qt::Key_Return);
                        // The dialog is still open after Return, so the memo used the key for a
                        // line break and OK was not triggered.
                        QVERIFY(dialog.isVisible());
                        QTest::mouseClick(Button(dialog, "btnCancel"), Qt::LeftButton);
                      }),
             int(QDialog::Rejected));
  }
};

int main(int argc, char** argv) {
  // Falls back to the offscreen platform unless the environment names one, so the tests run
  // without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt WebEngine reads this variable and then starts without its sandbox.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // Called before the QApplication object is constructed.
  TWebBrowser::RegisterSchemes();
  QApplication app(argc, argv);
  TFormExTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "formex_test.moc"
