// The preview on real pages: its caption, the question and grade pages, the
// point-on-picture button opening the interactive item window while the page stays,
// answer references rendered as letters before and after a trial, and the page files
// gone afterwards.

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "editortesting.h"
#include "forminteractive.h"
#include "formpreview.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

bool WaitLoaded(TWebBrowser* browser) {
  return QTest::qWaitFor([browser] { return !browser->Busy() && browser->DocumentLoaded(); }, 10000);
}

}  // namespace

class TPreviewTest : public QObject {
  Q_OBJECT
  QTemporaryDir FDir;

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    IsolateSettings(FDir.path());
  }

  void pages() {
    auto exam = MakeExam("");
    exam->SetTitle("Math");
    TQuestion* question = exam->Questions()->Items(1);
    QString questionFile, gradeFile;
    {
      TFPreview preview(nullptr, exam.get(), question);
      QCOMPARE(preview.windowTitle(), QStringLiteral("Preview [Math]"));
      auto* tabs = preview.findChild<QTabWidget*>(QStringLiteral("pcPreview"));
      QCOMPARE(tabs->tabText(0), QStringLiteral("Question"));
      QCOMPARE(tabs->tabText(1), QStringLiteral("Grade"));
      preview.show();
      QVERIFY(WaitLoaded(preview.QuestionBrowser()));
      QVERIFY(WaitLoaded(preview.GradeBrowser()));
      QVERIFY(preview.QuestionBrowser()->BodyInnerHTML().contains(QStringLiteral("Kings of France")));
      QVERIFY(preview.GradeBrowser()->BodyInnerText().contains(QStringLiteral("Look it up.")));
      questionFile = preview.QuestionFileName();
      gradeFile = preview.GradeFileName();
      QVERIFY(QFile::exists(questionFile) && QFile::exists(gradeFile));
      QVERIFY(questionFile != gradeFile);
    }
    QVERIFY(!QFile::exists(questionFile));
    QVERIFY(!QFile::exists(gradeFile));
  }

  // The page's picture button opens the interactive item window on the question; the
  // page is left as it was, and the schema's own tag handler still gives answer
  // letters afterwards.
  void interactiveItem() {
    auto exam = MakeExam("");
    TQuestion* question = exam->Questions()->Items(3);
    question->SetText({"Where is the tower? Not {ANSWER:ID=1}."});
    int asked = 0;
    exam->OnTag = [&asked](TExam*, const std::string& tag, std::string& value) {
      if (tag != "{ANSWER:ID=%d}") return;
      ++asked;
      // A fresh string rather than an assignment of a literal: GCC 12 sees a false overlap
      // in the latter when the standard library's checks are on.
      value = std::string(value == "1" ? "b" : "a");
    };
    TFPreview preview(nullptr, exam.get(), question);
    preview.show();
    TWebBrowser* page = preview.QuestionBrowser();
    QVERIFY(WaitLoaded(page));
    QVERIFY(page->BodyInnerHTML().contains(QStringLiteral("Not b.")));
    const QString location = page->LocationURL();

    TModalAnswerer answerer;
    TQuestion* shown = nullptr;
    answerer.Expect("interactive item", DialogNamed("FInteractive"), [&shown](QWidget* dialog) {
      auto* interactive = qobject_cast<TFInteractive*>(dialog);
      QVERIFY(interactive);
      shown = interactive->Question();
      QCOMPARE(interactive->Placed(), 0);
      Click(dialog, "btnOK");
    });
    answerer.Start();
    bool ok = false;
    page->Evaluate(QStringLiteral("document.forms.interactive.pointonpicture.click(); true"), &ok);
    QVERIFY(ok);
    QVERIFY(QTest::qWaitFor([&] { return answerer.Done() || !answerer.Failed().isEmpty(); }, 15000));
    QVERIFY2(answerer.Failed().isEmpty(), qPrintable(answerer.Failed()));
    QCOMPARE(shown, question);
    QVERIFY(page->WaitForDocument());
    QCOMPARE(page->LocationURL(), location);

    asked = 0;
    TFPreview again(nullptr, exam.get(), question);
    again.show();
    QVERIFY(WaitLoaded(again.QuestionBrowser()));
    QVERIFY(asked > 0);
    QVERIFY(again.QuestionBrowser()->BodyInnerHTML().contains(QStringLiteral("Not b.")));
  }
};

int main(int argc, char** argv) {
  PrepareApplication();
  QApplication app(argc, argv);
  TPreviewTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "preview_test.moc"
