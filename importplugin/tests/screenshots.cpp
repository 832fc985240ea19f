// Pictures of the Import and Export Wizard on the sample: the action list, the text
// page, the merge page with its tree, the progress page and the finish page. Not a
// test: for looking at. Usage: impex_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

#include "formimportexport.h"
#include "testsupport.h"

using namespace rizuzu;

namespace {

// Pending events are processed first so that layout and repaints from the preceding clicks and
// text changes reach the widget before it is grabbed. The result of save is not checked.
void Shot(QWidget* w, const QString& folder, const QString& name) {
  QApplication::processEvents();
  w->grab().save(folder + "/" + name + ".png");
}

// The caption must match an entry of the action list exactly, as the wizard shows it, because the
// first match is taken.
void Choose(QWidget* wizard, const QString& caption) {
  auto* list = wizard->findChild<QListWidget*>(QStringLiteral("lvActions"));
  list->setCurrentItem(list->findItems(caption, Qt::MatchExactly).first());
}

}  // namespace

// Folder must be set before the runner calls the slot.
class TShots : public QObject {
  Q_OBJECT
public:
  QString Folder;
private slots:
  // Each of the two blocks builds its own wizard, which is destroyed at its closing brace, so the
  // second one starts again from the action list.
  void Pictures() {
    QDir().mkpath(Folder);
    TExam exam;
    QVERIFY(exam.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));
    {
      TFImportExport wizard(nullptr, exam, {});
      wizard.show();
      Choose(&wizard, QStringLiteral("Import from a text file"));
      Shot(&wizard, Folder, "wizard-0-choose-action");
      QTest::mouseClick(wizard.findChild<QPushButton*>("btnNext"), Qt::LeftButton);
      wizard.findChild<QLineEdit*>("feFileNameEdit")->setText(PXCREATOR_SAMPLE_SCHEMA);
      Shot(&wizard, Folder, "wizard-1-text-page");
      // Back returns to the action list so that a second action can be chosen.
      QTest::mouseClick(wizard.findChild<QPushButton*>("btnBack"), Qt::LeftButton);
      Choose(&wizard, QStringLiteral("Import from a test shema"));
      QTest::mouseClick(wizard.findChild<QPushButton*>("btnNext"), Qt::LeftButton);
      wizard.findChild<QLineEdit*>("feFileNameEdit")->setText(PXCREATOR_SAMPLE_SCHEMA);
      auto* tree = wizard.findChild<QTreeWidget*>("tvOptions");
      // The search is recursive so the Questions node is found at any depth. The click goes to the
      // centre of its row in the viewport.
      const QList<QTreeWidgetItem*> questions = tree->findItems("Questions", Qt::MatchExactly | Qt::MatchRecursive);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(questions.first()).center());
      Shot(&wizard, Folder, "wizard-1-merge-page-tree");
      // The progress page as a running job shows it.
      wizard.findChild<QStackedWidget*>("pnlPages")->setCurrentIndex(2);
      wizard.findChild<QStackedWidget*>("pnlPages")->raise();
      wizard.findChild<QLabel*>("lblStatus")->setText("Importing...");
      wizard.findChild<QProgressBar*>("pbProgress")->setValue(40);
      Shot(&wizard, Folder, "wizard-2-progress");
      wizard.findChild<QStackedWidget*>("pnlPages")->setCurrentIndex(1);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(questions.first()).center());
      // The plug-in page is raised above the stack before Next, after the stack is set back to
      // page 1 and the same row is clicked again.
      wizard.PluginPage()->raise();
      QTest::mouseClick(wizard.findChild<QPushButton*>("btnNext"), Qt::LeftButton);
      Shot(&wizard, Folder, "wizard-3-finish");
    }
    // The report of a text import that left blocks out, each named with its line.
    {
      const QString bank = Folder + "/faulty-bank.txt";
      QFile file(bank);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The bank mixes a block with no blank line before its answer, a numbered line with no text,
      // and an answer line naming two letters.
      file.write("1. Q\nA. x\n\n7.\n\nA. a\n\n2. R\n\nA. y\n\nAnswer: A, E\n");
      file.close();
      TFImportExport wizard(nullptr, exam, {});
      wizard.show();
      Choose(&wizard, QStringLiteral("Import from a text file"));
      QTest::mouseClick(wizard.findChild<QPushButton*>("btnNext"), Qt::LeftButton);
      wizard.findChild<QLineEdit*>("feFileNameEdit")->setText(bank);
      // A second Next on the text page starts the import, so the shot shows its report.
      QTest::mouseClick(wizard.findChild<QPushButton*>("btnNext"), Qt::LeftButton);
      Shot(&wizard, Folder, "wizard-3-text-import-report");
      QFile::remove(bank);
    }
  }
};

int main(int argc, char** argv) {
  TShots shots;
  // With no argument, the pictures go to "shots" under the working folder.
  shots.Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
  // Only the program name reaches the runner, so the folder argument is not read as a runner
  // option.
  char* args[] = {argv[0]};
  return creatortest::RunTests(shots, 1, args);
}

#include "screenshots.moc"
