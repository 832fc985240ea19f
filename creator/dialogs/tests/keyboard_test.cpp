// The shared keyboard behaviour on the authoring program's windows: Escape cancels a
// dialog and leaves the schema as it was, Ctrl+A selects a text field's whole text;
// on the main window Escape does nothing.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include "editors.h"
#include "editortesting.h"
#include "exam.h"
#include "formaddtemplate.h"
#include "formadvansed.h"
#include "formeulaedit.h"
#include "formmain.h"
#include "formtemplates.h"
#include "testsupport.h"

using namespace rizuzu;
using rizuzu::testing::RunWith;

namespace {

// Ctrl+A in the named text field of the modal dialog; the text it then has selected.
QString SelectAllIn(QWidget* dialog, const char* field) {
  QWidget* control = dialog->findChild<QWidget*>(QString::fromLatin1(field));
  if (!control) return QStringLiteral("(no %1)").arg(QLatin1String(field));
  // A field on a tab of its own is reached as the author reaches it: by its tab.
  if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("pcMain")))
    if (tabs->indexOf(control) >= 0) tabs->setCurrentWidget(control);
  control->setFocus();
  QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->selectedText();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
    return memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return QStringLiteral("(not a text field)");
}

}  // namespace

class TKeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TExam> FExam;
  TTemplates FTemplates;

private slots:
  void init() {
    FExam = rizuzu::testing::MakeExam("picture.jpg");
    FExam->SetEULA({"Licence", "text"});
    FExam->SetInteractiveItemCaption("Open the picture");
    FExam->SetModified(false);
    FTemplates.Clear();
    TTemplate* item = FTemplates.Add();
    item->SetShortCut(0x4031);
    item->SetText({"Template", "text"});
  }

  void escapeCancelsAndCtrlASelects_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");  // empty: no text field to try
    QTest::addColumn<QString>("selected");
    QTest::newRow("template editor") << "FAddTemplate" << "mText" << "Template\ntext";
    QTest::newRow("template manager") << "FTemplates" << "" << "";
    QTest::newRow("advanced options") << "FAdvansed" << "ebCaption" << "Open the picture";
    QTest::newRow("licence editor") << "FEula" << "mEula" << "Licence\ntext";
    QTest::newRow("question editor") << "FAddQuestion" << "mText" << "Capital of \nFrance?";
  }
  void escapeCancelsAndCtrlASelects() {
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, selected);
    const std::string before = rizuzu::testing::Snapshot(*FExam) + std::to_string(FTemplates.Count());
    QString seen;
    TModalAnswerer answerer;
    answerer.Expect(dialog, [dialog](QWidget* w) { return w->objectName() == dialog; },
                    [&seen, field](QWidget* w) {
                      if (!field.isEmpty()) seen = SelectAllIn(w, field.toLatin1().constData());
                      // A text field first: Escape is the window's, not the field's.
                      QWidget* focus = QApplication::focusWidget();
                      QTest::keyClick(focus ? focus : w, Qt::Key_Escape);
                    });
    bool confirmed = true;
    RunWith(answerer, [&] {
      if (dialog == QLatin1String("FAddTemplate"))
        confirmed = TFAddTemplate(nullptr, FTemplates, TTemplateType::ttQuestion, FTemplates.Items(0)).Execute();
      else if (dialog == QLatin1String("FTemplates"))
        confirmed = TFTemplates(nullptr, FTemplates).Execute();
      else if (dialog == QLatin1String("FAdvansed"))
        confirmed = TFAdvansed(nullptr, *FExam, {}).Execute();
      else if (dialog == QLatin1String("FEula"))
        confirmed = authoring::TFEula(nullptr, *FExam).Execute();
      else
        confirmed = EditQuestion(nullptr, {FExam.get()}, FExam->Questions()->Items(0)) != nullptr;
    });
    QVERIFY(!confirmed);
    QCOMPARE(seen, selected);
    QCOMPARE(rizuzu::testing::Snapshot(*FExam) + std::to_string(FTemplates.Count()), before);
  }

  // The main window has nothing to cancel: it stays, and so does what the author typed.
  void escapeOnTheMainWindow() {
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* title = window.findChild<QLineEdit*>(QStringLiteral("ebTitle"));
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("Geography"));
    QTest::keyClick(title, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QCOMPARE(title->text(), QStringLiteral("Geography"));
    QCOMPARE(SelectAllIn(&window, "mDescription"), QString());
    QCOMPARE(SelectAllIn(&window, "ebTitle"), QStringLiteral("Geography"));
    window.Exam().SetModified(false);
  }
};

int main(int argc, char** argv) {
  TKeyboardTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "keyboard_test.moc"
