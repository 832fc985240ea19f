// Help in the item editors, on the real dialogs: the "What's This?" text of every field
// that has a pop-up number, the title bar's help button on the editors that have one,
// and the keyboard every editor shares: Escape leaves without a change, wherever the
// focus is; Ctrl+A selects a whole text.

#include <functional>
#include <memory>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWhatsThis>

#include "editortesting.h"
#include "formaddadaptivetest.h"
#include "formaddanswer.h"
#include "formaddbindata.h"
#include "formaddcategory.h"
#include "formaddhelpitem.h"
#include "formaddquestion.h"
#include "formaddtest.h"
#include "formpassword.h"
#include "helpcontext.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

using TMake = std::function<std::unique_ptr<QDialog>(TExam&)>;

// Each editor on an existing item of the test schema.
TMake Editor(const QString& which) {
  // Builds the named editor on an existing item of the test schema; the lambda keeps its own copy
  // of which, so it can be called after the caller's string is gone.
  return [which](TExam& e) -> std::unique_ptr<QDialog> {
    const TEditorContext context{&e};
    if (which == QLatin1String("category"))
      return std::make_unique<TFAddCategory>(nullptr, context, e.Categories()->Items(0));
    if (which == QLatin1String("question"))
      return std::make_unique<TFAddQuestion>(nullptr, context, e.Questions()->Items(3), Qt::NoModifier);
    if (which == QLatin1String("answer"))
      return std::make_unique<TFAddAnswer>(nullptr, context, e.Answers()->Items(0));
    if (which == QLatin1String("simple test"))
      return std::make_unique<TFAddTest>(nullptr, context, e.SimpleTests()->Items(0));
    if (which == QLatin1String("adaptive test"))
      return std::make_unique<TFAddAdaptiveTest>(nullptr, context, e.AdaptiveTests()->Items(0));
    if (which == QLatin1String("help item"))
      return std::make_unique<TFAddHelpItem>(nullptr, context, e.HelpItems()->Items(0), Qt::NoModifier);
    if (which == QLatin1String("binary data"))
      return std::make_unique<TFAddBinData>(nullptr, context, e.BinariesData()->Items(0));
    // Any other name, such as "password", gives the password form, which takes nothing from the
    // exam.
    return std::make_unique<TFFormPassword>();
  };
}

// The text Qt shows for a "What's This?" request on widget: its own, or that of the
// nearest widget around it that has one.
QString WhatsThisOf(const QWidget* widget) {
  // Walks from the widget out through its parents and returns the first non-empty text, so a field
  // without its own text reports the text of the frame or dialog around it; an empty string comes
  // back when no widget up to the top has any.
  for (; widget; widget = widget->parentWidget())
    if (!widget->whatsThis().isEmpty()) return widget->whatsThis();
  return {};
}

QWidget* Named(QDialog* dialog, const QString& name) {
  // An empty name stands for the dialog itself, as in the "simple test dialog" row.
  return name.isEmpty() ? dialog : dialog->findChild<QWidget*>(name);
}

// The pop-up window Qt shows for a "What's This?" text, if any.
QWidget* WhatsThisPopup() {
  // Qt's pop-up has no public type, so it is found by its class name among the visible top-level
  // windows.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("QWhatsThat"))
      return w;
  return nullptr;
}

}  // namespace

class TEditorHelpTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  std::unique_ptr<TExam> FExam;

private slots:
  // Settings are isolated before any editor is built, and the one exam made here serves every row
  // of every test; it stays usable only because each test leaves it unchanged, which
  // escapeLeavesWithoutChanges checks.
  void initTestCase() {
    IsolateSettings(FDir.path());
    FExam = MakeExam((FDir.path() + "/none.jpg").toStdString());
  }

  void fieldsShowTheirPopups_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("context");
    QTest::newRow("category caption") << "category" << "ebText" << 1000;
    QTest::newRow("category questions") << "category" << "udQuestions" << 1001;
    QTest::newRow("question ID") << "question" << "ebID" << 1002;
    QTest::newRow("question category") << "question" << "cbCategories" << 1003;
    QTest::newRow("question type") << "question" << "cbType" << 1004;
    QTest::newRow("question value") << "question" << "ceValue" << 1005;
    QTest::newRow("question answers") << "question" << "udAnswers" << 1006;
    QTest::newRow("all answers correct") << "question" << "cbAllAnswersMustBeCorrect" << 1007;
    // Several fields of the two test editors, and the simple test's dialog as a whole, expect the
    // same context number as the question's value field.
    QTest::newRow("simple test dialog") << "simple test" << "" << 1005;
    QTest::newRow("simple test caption") << "simple test" << "ebText" << 1005;
    QTest::newRow("simple test questions") << "simple test" << "lvQuestions" << 1008;
    QTest::newRow("adaptive test caption") << "adaptive test" << "ebText" << 1005;
  }
  void fieldsShowTheirPopups() {
    QFETCH(QString, editor);
    QFETCH(QString, control);
    QFETCH(int, context);
    std::unique_ptr<QDialog> dialog = Editor(editor)(*FExam);
    QWidget* widget = Named(dialog.get(), control);
    QVERIFY2(widget, qPrintable(control));
    // Checking for a non-empty text first keeps the comparison below from passing on two empty
    // strings.
    QVERIFY(!HelpPopupText(context).isEmpty());
    // The field must carry the HTML form of the text, either its own or inherited from a widget
    // around it.
    QCOMPARE(WhatsThisOf(widget), HelpPopupHtml(context));

    // Asked as the title bar's button or Shift+F1 ask, the text shows.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Editors that have a pcMain tab widget are put on their first page before the request is
    // sent.
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("pcMain")))
      tabs->setCurrentIndex(0);
    const QPoint at = widget->rect().center();
    QHelpEvent ask(QEvent::WhatsThis, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &ask);
    // The pop-up shows only after events are processed, so the check is retried until it appears
    // or the wait times out.
    QTRY_VERIFY(WhatsThisPopup() != nullptr);
    QWhatsThis::hideText();
    // Waiting until the pop-up is gone keeps it from being found by the next row.
    QTRY_VERIFY(WhatsThisPopup() == nullptr);
  }

  void helpButtonOnTheEditorsThatHaveIt_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("button");
    QTest::newRow("category") << "category" << true;
    QTest::newRow("question") << "question" << true;
    QTest::newRow("simple test") << "simple test" << true;
    QTest::newRow("adaptive test") << "adaptive test" << true;
    QTest::newRow("binary data") << "binary data" << true;
    QTest::newRow("answer") << "answer" << false;
    QTest::newRow("help item") << "help item" << false;
  }
  void helpButtonOnTheEditorsThatHaveIt() {
    QFETCH(QString, editor);
    QFETCH(bool, button);
    std::unique_ptr<QDialog> dialog = Editor(editor)(*FExam);
    QCOMPARE(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint), button);
  }

  // Escape closes every form without a change, whatever control has the focus and
  // after a field was changed.
  void escapeLeavesWithoutChanges_data() {
    // A tab of -1 leaves the editor on the page it opens with.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("category, caption field") << "category" << -1 << "ebText";
    QTest::newRow("category, counter") << "category" << -1 << "udQuestions";
    QTest::newRow("question, text memo") << "question" << 1 << "mText";
    QTest::newRow("question, type box") << "question" << 0 << "cbType";
    QTest::newRow("answer, text memo") << "answer" << -1 << "mText";
    QTest::newRow("simple test, question list") << "simple test" << -1 << "lvQuestions";
    QTest::newRow("adaptive test, tree") << "adaptive test" << -1 << "tvQuestions";
    QTest::newRow("help item, preview page") << "help item" << 2 << "wbPreview";
    QTest::newRow("binary data, caption") << "binary data" << -1 << "ebText";
    QTest::newRow("password, password field") << "password" << -1 << "ebPass";
  }
  void escapeLeavesWithoutChanges() {
    QFETCH(QString, editor);
    QFETCH(int, tab);
    QFETCH(QString, focus);
    // The picture is taken before the editor exists, so anything the editor changes while it is
    // built, used or destroyed shows in the final comparison.
    const std::string before = Snapshot(*FExam);
    std::unique_ptr<QDialog> dialog = Editor(editor)(*FExam);
    // exec() blocks, so the keyboard steps are queued to run inside its event loop.
    QTimer::singleShot(0, dialog.get(), [&] {
      // A dialog Escape did not close (or a step that failed) is closed here so that the
      // test goes on.
      QTimer::singleShot(5000, dialog.get(), [&] {
        if (dialog->isVisible()) dialog->done(42);
      });
      // A failed QVERIFY here returns only from this lambda; the five-second timer then closes the
      // dialog.
      QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
      // Every row that names a tab is for an editor with a pcMain tab widget, so no null check is
      // made.
      if (tab >= 0) dialog->findChild<QTabWidget*>(QStringLiteral("pcMain"))->setCurrentIndex(tab);
      // A changed field, which Escape must not bring into the schema.
      if (auto* caption = dialog->findChild<QLineEdit*>(QStringLiteral("ebText")))
        caption->setText(QStringLiteral("changed"));
      if (auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("mText")))
        memo->setPlainText(QStringLiteral("changed"));
      QWidget* target = dialog->findChild<QWidget*>(focus);
      QVERIFY2(target, qPrintable(focus));
      // The browser takes keys in an inner widget of its own.
      if (auto* browser = qobject_cast<TWebBrowser*>(target)) {
        // The browser's focus proxy can appear after the page starts loading, hence the retry.
        QTRY_VERIFY(browser->focusProxy() != nullptr);
        target = browser->focusProxy();
      }
      target->setFocus();
      QTRY_VERIFY(target->hasFocus());
      QTest::keyClick(target, Qt::Key_Escape);
    });
    // Rejected is the result only when Escape, not the five-second timer, closed the dialog.
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    // The editor is destroyed before the second picture, so anything it would write on destruction
    // is caught too.
    dialog.reset();
    QCOMPARE(Snapshot(*FExam), before);
  }

  void ctrlASelectsTheWholeText_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    QTest::newRow("question text") << 1 << "mText";
    QTest::newRow("grade text") << 2 << "mGrade";
    QTest::newRow("ID field") << 0 << "ebID";
  }
  void ctrlASelectsTheWholeText() {
    QFETCH(int, tab);
    QFETCH(QString, control);
    // Question 1 is the one with a grade, so all three fields in the rows have content to work
    // with.
    TFAddQuestion dialog(nullptr, {FExam.get()}, FExam->Questions()->Items(1), Qt::NoModifier);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.findChild<QTabWidget*>(QStringLiteral("pcMain"))->setCurrentIndex(tab);
    QWidget* field = dialog.findChild<QWidget*>(control);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    const QString whole = QStringLiteral("first line\nsecond line");
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
      memo->setPlainText(whole);
      // With the cursor at the end and nothing selected, only a real select-all gives the
      // selection checked below.
      memo->moveCursor(QTextCursor::End);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      // QTextCursor reports line breaks in a selection as paragraph separators, so "first
      // line\nsecond line" is compared with its newline replaced.
      QCOMPARE(memo->textCursor().selectedText(), memo->toPlainText().replace('\n', QChar::ParagraphSeparator));
      // The text is unchanged, so the key press did not also type an "a".
      QCOMPARE(memo->toPlainText(), whole);
    } else {
      auto* edit = qobject_cast<QLineEdit*>(field);
      edit->setText(QStringLiteral("12b"));
      // The cursor is put inside the text, after "1", so selecting from there to the end would
      // give only "2b", not the whole "12b".
      edit->setCursorPosition(1);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QCOMPARE(edit->selectedText(), QStringLiteral("12b"));
    }
    // Rejecting closes the editor without writing anything into the shared exam.
    dialog.reject();
  }
};

RIZUZU_EDITOR_TEST_MAIN(TEditorHelpTest)

#include "help_test.moc"
