// The wizard on the real test plug-in folder: discovery, going back and forth, a run
// with every notification, and an action that ends without a report.
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "exam.h"
#include "formimportexport.h"

using namespace rizuzu;

class TWizardTest : public QObject {
  Q_OBJECT
private slots:
  void ListsOnlyNamedActionsOfRealPluginsSorted();
  void BackDestroysThePageAndUnloads();
  void RunReportsProgressChangesAndFinishes();
  void ActionWithoutReportEndsSafely();

private:
  // One wizard on a fresh exam per test. Exam is declared before Wizard, so the wizard is
  // destroyed first, while the exam it was given still exists. Changes counts calls of the change
  // callback.
  struct TRun {
    TExam Exam;
    int Changes = 0;
    std::unique_ptr<TFImportExport> Wizard;
    TRun() {
      Wizard = std::make_unique<TFImportExport>(nullptr, Exam, [this] { ++Changes; },
                                                QStringLiteral(WIZARD_TEST_PLUGINS));
      // Shown so that the visibility and focus checks on its children can hold.
      Wizard->show();
    }
    template <class T>
    T* Find(const char* name) {
      return Wizard->findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    void Click(const char* name) {
      QPushButton* button = Button(name);
      // A missing or disabled button fails the test here instead of clicking nothing.
      QVERIFY(button && button->isEnabled());
      QTest::mouseClick(button, Qt::LeftButton);
    }
    void Choose(const QString& caption) {
      QListWidget* list = Find<QListWidget>("lvActions");
      const QList<QListWidgetItem*> rows = list->findItems(caption, Qt::MatchExactly);
      // An exact match that must be unique: a duplicated caption fails here.
      QCOMPARE(rows.size(), 1);
      list->setCurrentItem(rows.first());
    }
  };
};

void TWizardTest::ListsOnlyNamedActionsOfRealPluginsSorted() {
  TRun run;
  QListWidget* list = run.Find<QListWidget>("lvActions");
  // The test plug-in offers three actions, but the one without a name is left out, and a library
  // that is no plug-in adds no row.
  QCOMPARE(list->count(), 2);
  // Sorted by caption: Alpha comes first although the plug-in offers Zebra as action 0.
  QCOMPARE(list->item(0)->text(), QStringLiteral("Alpha export"));
  QCOMPARE(list->item(1)->text(), QStringLiteral("Zebra import"));
  // Each row has its own icon from the plug-in's resources.
  const QImage alpha = list->item(0)->icon().pixmap(16, 16).toImage();
  const QImage zebra = list->item(1)->icon().pixmap(16, 16).toImage();
  // Distinct centre colours show that each row took its own icon.
  QCOMPARE(QColor(alpha.pixel(8, 8)), QColor(30, 30, 200));
  QCOMPARE(QColor(zebra.pixel(8, 8)), QColor(200, 30, 30));
  // Nothing is chosen yet, so neither button can move.
  QVERIFY(!run.Button("btnNext")->isEnabled());
  QVERIFY(!run.Button("btnBack")->isEnabled());
  run.Choose(QStringLiteral("Zebra import"));
  QCOMPARE(run.Find<QLabel>("lblDescription")->text(), QStringLiteral("Imports stripes."));
  QVERIFY(run.Button("btnNext")->isEnabled());
  // Discovery unloads every library again, and choosing a row loads nothing until Next.
  QVERIFY(run.Wizard->LoadedLibrary().isEmpty());
}

void TWizardTest::BackDestroysThePageAndUnloads() {
  TRun run;
  run.Choose(QStringLiteral("Zebra import"));
  run.Click("btnNext");
  QCOMPARE(run.Wizard->Page(), int(TFImportExport::pgPluginPage));
  QVERIFY(run.Wizard->LoadedLibrary().endsWith(QStringLiteral("wizardtestplugin.so")));
  QPointer<QWidget> page = run.Wizard->PluginPage();
  QVERIFY(page && page->isVisible());
  // The page lies over the page area.
  const QWidget* area = run.Find<QWidget>("pnlPages");
  // The page's rectangle is pnlPages mapped into the wizard's coordinates.
  QCOMPARE(page->geometry(), QRect(area->mapTo(run.Wizard.get(), QPoint()), area->size()));
  // Next waits for the page: the report sent while it was made went nowhere.
  QVERIFY(!run.Button("btnNext")->isEnabled());
  QVERIFY(run.Button("btnBack")->isEnabled());
  auto* ready = page->findChild<QAbstractButton*>(QStringLiteral("cbReady"));
  // The box sends ready when ticked and not ready when unticked, so Next follows it both ways.
  ready->click();
  QVERIFY(run.Button("btnNext")->isEnabled());
  ready->click();
  QVERIFY(!run.Button("btnNext")->isEnabled());

  run.Click("btnBack");
  // Back destroys the page through the plug-in and unloads the library; the row stays chosen, so
  // Next is on again.
  QCOMPARE(run.Wizard->Page(), int(TFImportExport::pgChooseAction));
  QVERIFY(page.isNull());
  QVERIFY(run.Wizard->LoadedLibrary().isEmpty());
  QVERIFY(run.Button("btnNext")->isEnabled());

  run.Choose(QStringLiteral("Alpha export"));
  run.Click("btnNext");
  QVERIFY(run.Wizard->PluginPage());
  QCOMPARE(run.Wizard->PluginPage()->objectName(), QStringLiteral("TestPage1"));
  QVERIFY(run.Button("btnNext")->isEnabled());  // this page is ready at once
  // Showing a page alone changes nothing in the exam.
  QCOMPARE(run.Changes, 0);
  QCOMPARE(run.Exam.Categories()->Count(), 0);

  // Closing with a page shown frees it through the plug-in.
  page = run.Wizard->PluginPage();
  run.Click("btnCancel");
  QVERIFY(page.isNull());
  QCOMPARE(run.Wizard->result(), int(QDialog::Rejected));
}

void TWizardTest::RunReportsProgressChangesAndFinishes() {
  TRun run;
  run.Choose(QStringLiteral("Zebra import"));
  run.Click("btnNext");
  run.Wizard->PluginPage()->findChild<QAbstractButton*>(QStringLiteral("cbReady"))->click();
  // The job runs within this click: when it returns, the finish page is already up.
  run.Click("btnNext");

  QCOMPARE(run.Wizard->Page(), int(TFImportExport::pgFinish));
  // The later status without text leaves Working in place.
  QCOMPARE(run.Find<QLabel>("lblStatus")->text(), QStringLiteral("Working"));
  QCOMPARE(run.Find<QProgressBar>("pbProgress")->maximum(), 4);
  // Code 2 set the maximum to 4 and four steps brought the value there.
  QCOMPARE(run.Find<QProgressBar>("pbProgress")->value(), 4);
  // The early report and the second report are both dropped; only the first one after the job
  // shows.
  QCOMPARE(run.Find<QLabel>("lblReport")->text(), QStringLiteral("Test action done."));
  // One category was added, and the readiness sent during the job did not bring Next back.
  QCOMPARE(run.Changes, 1);
  QCOMPARE(run.Exam.Categories()->Count(), 1);
  QVERIFY(!run.Button("btnNext")->isEnabled());
  QVERIFY(!run.Button("btnBack")->isEnabled());
  QPushButton* finish = run.Button("btnCancel");
  QCOMPARE(finish->text(), QStringLiteral("Finish"));
  QVERIFY(finish->isEnabled());
  QVERIFY(finish->hasFocus());
  run.Click("btnCancel");
  QCOMPARE(run.Wizard->result(), int(QDialog::Accepted));
  QVERIFY(run.Wizard->LoadedLibrary().isEmpty());
}

void TWizardTest::ActionWithoutReportEndsSafely() {
  TRun run;
  run.Choose(QStringLiteral("Alpha export"));
  run.Click("btnNext");
  // Action 1 is ready at once, so a second Next runs its job, which ends after the progress
  // without a report.
  run.Click("btnNext");
  QCOMPARE(run.Wizard->Page(), int(TFImportExport::pgFinish));
  QCOMPARE(run.Find<QLabel>("lblReport")->text(),
           QStringLiteral("The action ended without a report."));
  QCOMPARE(run.Button("btnCancel")->text(), QStringLiteral("Finish"));
  // No change was reported, so the callback never ran.
  QCOMPARE(run.Changes, 0);
}

// Builds the application the widgets need and runs each private slot as one test.
QTEST_MAIN(TWizardTest)
#include "wizard_test.moc"
