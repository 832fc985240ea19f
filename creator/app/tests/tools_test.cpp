// The main window's way into find, the test analizer and the preview: each command
// opens its window on the open schema.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include "modalanswerer.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// This matcher compares object names. The name is converted once and kept in the lambda.
TModalAnswerer::TMatch Named(const char* name) {
  return [wanted = QString::fromLatin1(name)](QWidget* w) { return w->objectName() == wanted; };
}

// The answerer is started before the commands run, so it is watching when their dialogs appear.
// Failures are reported by their text before Done is checked.
void Run(TModalAnswerer& answerer, const std::function<void()>& open) {
  answerer.Start();
  open();
  QVERIFY2(answerer.Failed().isEmpty(), qPrintable(answerer.Failed()));
  QVERIFY(answerer.Done());
}

}  // namespace

class TToolsTest : public QObject {
  Q_OBJECT
private slots:
  void commands() {
    auto window = NewWindow();
    FillSample(window->Exam());
    // The sample is saved and then opened from that file, so the window holds it as an opened
    // schema.
    const QString file = Save(window->Exam(), QStringLiteral("tools.sch"));
    window->OpenFile(file);
    auto* find = window->findChild<QAction*>(QStringLiteral("Find1"));
    auto* analize = window->findChild<QAction*>(QStringLiteral("mnuAnalize"));
    QVERIFY(find->isEnabled());
    QVERIFY(analize->isEnabled());

    TModalAnswerer answerer;
    // Starting at -1 makes the final check fail if the find handler never ran.
    int rows = -1;
    answerer.Expect("find", Named("FFind"), [&rows](QWidget* dialog) {
      // The search text "a" occurs in the sample's texts, such as "Capital of France?", so the
      // result list should not be empty.
      dialog->findChild<QComboBox*>(QStringLiteral("cbFind"))->setEditText(QStringLiteral("a"));
      dialog->findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
      rows = dialog->findChild<QTreeWidget*>(QStringLiteral("lvResult"))->topLevelItemCount();
      static_cast<QDialog*>(dialog)->reject();
    });
    answerer.Expect("analizer", Named("FAnalize"), [](QWidget* dialog) {
      dialog->findChild<QPushButton*>(QStringLiteral("btnStart"))->click();
      // A failed QVERIFY here only leaves the lambda, but the failure is still recorded for the
      // test.
      QVERIFY(dialog->findChild<QPlainTextEdit*>(QStringLiteral("mLog"))
                  ->toPlainText()
                  .contains(QStringLiteral("Analize finished at ")));
      static_cast<QDialog*>(dialog)->reject();
    });
    Run(answerer, [&] {
      find->trigger();
      analize->trigger();
    });
    QVERIFY(rows > 0);

    // The empty prefix selects the first question row before Preview is pressed.
    QVERIFY(SelectRow(*window, "lvQuestions", QString()));
    TModalAnswerer preview;
    preview.Expect("preview", Named("FPreview"), [](QWidget* dialog) {
      QVERIFY(dialog->windowTitle().startsWith(QStringLiteral("Preview [")));
      static_cast<QDialog*>(dialog)->accept();
    });
    Run(preview, [&] { QVERIFY(Click(*window, "btnPreview")); });
  }
};

int main(int argc, char** argv) {
  TToolsTest tests;
  return RunTests(tests, argc, argv);
}

#include "tools_test.moc"
