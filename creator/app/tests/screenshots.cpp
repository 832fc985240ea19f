// pxcreator_screenshots FOLDER: opens the bundled sample in the main window and writes a
// picture of each tab and of each editor opened on a sample item to FOLDER, to be
// looked at after a change to the windows. Not a test: nothing is checked here.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "modalanswerer.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// Each picture is written to this folder. main sets it before the tests run, from the first
// argument or else the system temp folder.
QString Folder;

// The widget is grabbed as it is drawn and written as name.png in Folder. A failed write only
// warns, so the remaining pictures are still made.
void Save(QWidget* widget, const QString& name) {
  const QString path = Folder + "/" + name + ".png";
  if (!widget->grab().save(path)) qWarning("cannot write %s", qPrintable(path));
}

// Lets the dialog lay itself out and draw, then pictures it.
void Settle() {
  // Twenty waits of 20 ms each process pending events, about 400 ms in all, before the caller
  // grabs the picture.
  for (int i = 0; i < 20; ++i) QTest::qWait(20);
}

// This matcher finds a modal widget by its object name. The name is captured by value, so the
// lambda stays valid after the argument is gone.
TModalAnswerer::TMatch Named(const QString& name) {
  return [name](QWidget* w) { return w->objectName() == name; };
}

// The button is clicked only when it exists and is enabled and visible. Otherwise nothing is
// pressed, and no inner dialog opens from it.
void Press(QWidget* dialog, const char* name) {
  if (auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name)))
    if (button->isEnabled() && button->isVisible()) button->click();
}

class TShots : public QObject {
  Q_OBJECT
private slots:
  // The main window is given a fixed 800x560 size so that pictures taken at different times
  // compare. Each tab is then pictured with the sample open, as main-0, main-1 and so on.
  void shots() {
    TFMain window;
    window.resize(800, 560);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.OpenFile(QStringLiteral(PXCREATOR_SAMPLE_SCHEMA));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      Settle();
      Save(&window, QStringLiteral("main-%1").arg(i));
    }

    // Each entry describes one editor picture. It names the main tab, the list and row to make
    // current, the button that opens the editor, and the editor's object name. EditorTab is the
    // editor's own tab to show, and -1 leaves the editor as it opened.
    struct TEditor {
      int Tab;
      const char* List;
      int Row;
      const char* Button;
      const char* Dialog;
      // Pressed in the editor before its picture: opens a second dialog pictured too.
      const char* Inner;
      const char* InnerDialog;
      int EditorTab;
    };
    // Some rows open the same editor on a different row or tab: question row 1 is pictured once as
    // opened and once on its tab 3. The last row has no list, so its button adds an item rather
    // than editing a selected one.
    const TEditor editors[] = {
        {1, "lvCategories", 0, "btnEditCategory", "FAddCategory", nullptr, nullptr, -1},
        {2, "lvQuestions", 1, "btnEditQuestion", "FAddQuestion", nullptr, nullptr, -1},
        {2, "lvQuestions", 7, "btnEditQuestion", "FAddQuestion", "btnValue", "FHelpPointAnswer", -1},
        {2, "lvQuestions", 1, "btnEditQuestion", "FAddQuestion", nullptr, nullptr, 3},
        {3, "lvAnswers", 0, "btnEditAnswer", "FAddAnswer", nullptr, nullptr, -1},
        {4, "lvSimpleTests", 0, "btnEditSimpleTest", "FAddTest", "btnAdd", "FSelectQuestion", -1},
        {5, "lvAdaptiveTests", 0, "btnEditAdaptiveTest", "FAddAdaptiveTest", nullptr, nullptr, -1},
        {6, "lvHelpItems", 0, "btnEditHelpItem", "FAddHelpItem", nullptr, nullptr, -1},
        {6, "lvHelpItems", 0, "btnEditHelpItem", "FAddHelpItem", nullptr, nullptr, 2},
        {8, nullptr, 0, "btnAddBinData", "FAddBinData", nullptr, nullptr, -1},
    };
    // The running number keeps file names apart when a dialog repeats. For example, the first
    // three question rows give editor-1-FAddQuestion, editor-2-FAddQuestion and
    // editor-3-FAddQuestion.
    int n = 0;
    for (const TEditor& e : editors) {
      tabs->setCurrentIndex(e.Tab);
      if (e.List) {
        auto* list = window.findChild<QListView*>(QString::fromLatin1(e.List));
        list->setCurrentIndex(list->model()->index(e.Row, 0));
      }
      const QString name = QStringLiteral("editor-%1-%2").arg(n++).arg(QLatin1String(e.Dialog));
      TModalAnswerer answerer(30000);
      // The handler copies e and name, so it does not depend on the loop variable when the dialog
      // appears.
      answerer.Expect(e.Dialog, Named(QString::fromLatin1(e.Dialog)), [=](QWidget* d) {
        if (e.EditorTab >= 0)
          if (auto* t = d->findChild<QTabWidget*>(QStringLiteral("pcMain")))
            t->setCurrentIndex(e.EditorTab);
        Settle();
        // On editor tab 2, one more second of waiting (50 x 20 ms) passes before the picture.
        if (e.EditorTab == 2) for (int i = 0; i < 50; ++i) QTest::qWait(20);
        Save(d, name);
        // The inner button is pressed only after the editor has been pictured alone. The editor is
        // rejected last, so nothing typed or changed in it is kept.
        if (e.Inner) Press(d, e.Inner);
        static_cast<QDialog*>(d)->reject();
      });
      // The inner dialog is expected only when the row names one. Its picture takes the editor's
      // file name with the inner dialog's name added.
      if (e.Inner)
        answerer.Expect(e.InnerDialog, Named(QString::fromLatin1(e.InnerDialog)), [=](QWidget* d) {
          Settle();
          Save(d, name + "-" + QLatin1String(e.InnerDialog));
          static_cast<QDialog*>(d)->reject();
        });
      answerer.Start();
      Click(window, e.Button);
      // A dialog that never opened is only warned about, because nothing is checked here.
      QTRY_VERIFY_WITH_TIMEOUT(answerer.Done(), 30000);
      if (!answerer.Failed().isEmpty()) qWarning("%s did not open", qPrintable(answerer.Failed()));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  QDir().mkpath(Folder);
  TShots shots;
  // Only the program name is passed on, so QtTest does not read FOLDER as a test function or
  // option.
  char* args[] = {argv[0]};
  return RunTests(shots, 1, args);
}

#include "screenshots.moc"
