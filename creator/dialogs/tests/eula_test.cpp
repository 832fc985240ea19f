// The licence editor: the preview shows the text being edited without writing it to
// the schema, Cancel keeps the schema's licence, OK writes it, and the page file goes
// with the dialog.

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "editortesting.h"
#include "exam.h"
#include "formeulaedit.h"
#include "formmain.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using rizuzu::authoring::TFEula;
using rizuzu::testing::Control;
using rizuzu::testing::DialogNamed;
using rizuzu::testing::RunWith;

namespace {

// Fails the running test with the control's name as its message when the button is missing or
// disabled. QVERIFY2 returns only from this helper, so the caller goes on after a failed check.
void Press(QWidget* dialog, const char* name) {
  auto* button = Control<QAbstractButton>(dialog, name);
  QVERIFY2(button && button->isEnabled(), name);
  button->click();
}

// Shows the preview tab and returns the page's body text with its whitespace runs collapsed by
// simplified(). If the document never loads, the result is "(no page)", so a comparison fails with
// readable text instead of reading an empty page.
QString ShowPreview(TFEula& dialog) {
  Control<QTabWidget>(&dialog, "pcMain")->setCurrentIndex(TFEula::tsPreview);
  if (!dialog.Browser()->WaitForDocument()) return QStringLiteral("(no page)");
  return dialog.Browser()->BodyInnerText().simplified();
}

}  // namespace

class TEulaTest : public QObject {
  Q_OBJECT
private slots:
  void previewShowsEditsWithoutSaving() {
    TExam exam;
    exam.SetEULA({"You may use this test.", "Nothing else."});
    exam.SetModified(false);
    QString pageFile;
    {
      // The dialog lives in this inner block so that it is destroyed before the last check, which
      // expects its page file to be gone.
      TFEula dialog(nullptr, exam);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("License Agreement"));
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      // Read while the dialog exists; the name is kept for the checks after the dialog is
      // destroyed.
      pageFile = dialog.PageFileName();
      QVERIFY(pageFile.endsWith(QLatin1String(".html")));
      auto* memo = Control<QPlainTextEdit>(&dialog, "mEula");
      QCOMPARE(memo->toPlainText(), QStringLiteral("You may use this test.\nNothing else."));
      QVERIFY(ShowPreview(dialog).contains(QLatin1String("You may use this test.")));

      // Back to the text tab, so the next preview comes from a fresh tab switch after the edit.
      Control<QTabWidget>(&dialog, "pcMain")->setCurrentIndex(TFEula::tsText);
      memo->setPlainText(QStringLiteral("Edited <b>terms</b>"));
      // The markup is rendered rather than shown, so "Edited <b>terms</b>" reads as "Edited
      // terms".
      QCOMPARE(ShowPreview(dialog), QStringLiteral("Edited terms"));
      // The preview did not write to the schema: the lines and the modified flag are as they were
      // set.
      QCOMPARE(exam.EULA(), TStrings({"You may use this test.", "Nothing else."}));
      QVERIFY(!exam.Modified());

      // Shown again as a modal dialog, as the main window shows it.
      dialog.hide();
      // The answerer presses Cancel on the dialog named FEula once Execute shows it modally.
      TModalAnswerer answerer;
      answerer.Expect(QStringLiteral("cancel"), DialogNamed("FEula"), [](QWidget* w) { Press(w, "btnCancel"); });
      RunWith(answerer, [&] { QVERIFY(!dialog.Execute()); });
      QCOMPARE(exam.EULA(), TStrings({"You may use this test.", "Nothing else."}));
      QVERIFY(!exam.Modified());
      // While the dialog object still exists, its page file stays on disk, even after Cancel.
      QVERIFY(QFile::exists(pageFile));
    }
    // The dialog was destroyed at the end of the block above, and its page file went with it.
    QVERIFY(!QFile::exists(pageFile));
  }

  // From the main window: OK without a change leaves the schema unmodified, OK after one
  // writes the lines.
  void okWritesTheLicence() {
    TFMain window;
    window.Exam().SetEULA({"Old terms", ""});
    window.Exam().SetModified(false);
    auto* button = Control<QPushButton>(&window, "btnEULA");
    QVERIFY(button->isEnabled());
    TModalAnswerer untouched;
    untouched.Expect(QStringLiteral("untouched"), DialogNamed("FEula"), [](QWidget* w) { Press(w, "btnOK"); });
    RunWith(untouched, [&] { button->click(); });
    QCOMPARE(window.Exam().EULA(), TStrings({"Old terms", ""}));
    QVERIFY(!window.Exam().Modified());

    TModalAnswerer edited;
    edited.Expect(QStringLiteral("edited"), DialogNamed("FEula"), [](QWidget* w) {
      Control<QPlainTextEdit>(w, "mEula")->setPlainText(QStringLiteral("New terms\nSecond line"));
      Press(w, "btnOK");
    });
    RunWith(edited, [&] { button->click(); });
    QCOMPARE(window.Exam().EULA(), TStrings({"New terms", "Second line"}));
    QVERIFY(window.Exam().Modified());
    window.Exam().SetModified(false);
  }
};

int main(int argc, char** argv) {
  TEulaTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "eula_test.moc"
