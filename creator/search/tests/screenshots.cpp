// search_screenshots FOLDER: pictures of the find window (before and after a search on
// the sample), the test analizer after a run, and both tabs of the preview, to be
// looked at after a change to these windows. Not a test: nothing is checked here.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "editortesting.h"
#include "formanalize.h"
#include "formfind.h"
#include "formpreview.h"
#include "generatedschema.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

void Shoot(QWidget* widget, const QString& folder, const char* name) {
  for (int i = 0; i < 20; ++i) QTest::qWait(25);
  const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
  if (!widget->grab().save(path)) qWarning("cannot write %s", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  rizuzu::testing::PrepareApplication();
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QTemporaryDir settings;
  rizuzu::testing::IsolateSettings(settings.path());
  TExam exam;
  if (!exam.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false)) return 1;

  {
    TFFind find(nullptr, &exam);
    find.show();
    Shoot(&find, folder, "find-start");
    find.findChild<QComboBox*>(QStringLiteral("cbFind"))->setEditText(QStringLiteral("ocean"));
    find.Search();
    Shoot(&find, folder, "find-results");
    find.SortResults();
    Shoot(&find, folder, "find-sorted");
    find.findChild<QTabWidget*>(QStringLiteral("pcFind"))->setCurrentIndex(1);
    Shoot(&find, folder, "find-options");
  }
  {
    // Under way: the Stop button and the animation, pictured from inside the search.
    TExam large;
    rizuzu::testing::FillGeneratedExam(large, 3000);
    TFFind find(nullptr, &large);
    find.show();
    find.findChild<QComboBox*>(QStringLiteral("cbFind"))->setEditText(QStringLiteral("option"));
    QTimer::singleShot(300, &find, [&find, &folder] {
      Shoot(&find, folder, "find-searching");
      find.StopSearch();
    });
    find.Search();
  }
  {
    TFAnalize analize(nullptr, &exam);
    analize.show();
    analize.Start();
    Shoot(&analize, folder, "analize");
  }
  {
    TFPreview preview(nullptr, &exam, exam.Questions()->Items(exam.Questions()->Count() - 1));
    preview.show();
    (void)QTest::qWaitFor([&] { return !preview.QuestionBrowser()->Busy(); }, 10000);
    Shoot(&preview, folder, "preview-question");
    preview.findChild<QTabWidget*>(QStringLiteral("pcPreview"))->setCurrentIndex(1);
    Shoot(&preview, folder, "preview-grade");
  }
  return 0;
}
