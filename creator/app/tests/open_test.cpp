// Opening and saving a large schema: the window's event loop goes on meanwhile, a
// cancelled open changes nothing, and a save in the background writes the whole schema.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "testsupport.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// A bank big enough that reading it takes a noticeable moment (tens of megabytes).
QString BigBank() {
  static QString file;
  if (!file.isEmpty()) return file;
  TExam exam;
  exam.Reset();
  exam.SetTitle("Big bank");
  exam.SetTime(30);
  exam.Categories()->Add()->SetText("Only category");
  for (int q = 0; q < 30000; ++q) {
    TQuestion* question = exam.Questions()->Add();
    question->SetCategoryID(0);
    question->SetText({"Question " + std::to_string(q) + ": which statement is true?"});
    for (int a = 0; a < 4; ++a) {
      TAnswer* answer = exam.Answers()->Add();
      answer->SetQuestionID(question->ID());
      answer->SetText({"Answer " + std::to_string(a)});
      answer->SetCost(a == 0 ? 1 : 0);
    }
  }
  file = Save(exam, QStringLiteral("big.sch"));
  return file;
}

QString SmallSchema() {
  TExam exam;
  FillSample(exam);
  exam.SetTitle("Small");
  return Save(exam, QStringLiteral("small.sch"));
}

// Counts the ticks of a short timer while work runs, and the longest time between two.
struct TTicks {
  int Count = 0;
  qint64 LongestGapMs = 0;
  template <class F>
  void During(F&& work) {
    QTimer timer;
    QElapsedTimer since;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      LongestGapMs = std::max(LongestGapMs, since.restart());
      ++Count;
    });
    since.start();
    timer.start();
    work();
    LongestGapMs = std::max(LongestGapMs, since.elapsed());
  }
};

}  // namespace

class TOpenTest : public QObject {
  Q_OBJECT

private slots:
  void eventLoopRunsWhileALargeFileOpens() {
    auto window = NewWindow();
    const QString big = BigBank();
    TTicks ticks;
    ticks.During([&] { window->OpenFile(big); });
    QCOMPARE(window->Exam().Title(), std::string("Big bank"));
    QCOMPARE(window->Exam().Questions()->Count(), 30000);
    QCOMPARE(window->Exam().Answers()->Count(), 120000);
    QVERIFY(!window->Exam().Modified());
    QVERIFY2(ticks.Count > 0, "the timer never fired while the file was opened");
    qInfo("open: %d ticks, longest gap %lld ms", ticks.Count, ticks.LongestGapMs);

    // Saved in the background: the event loop runs, and the file holds everything.
    window->findChild<QLineEdit*>(QStringLiteral("ebTitle"))->setText(QStringLiteral("Big bank, saved"));
    const QString copy = RunFolder() + QStringLiteral("/big-copy.sch");
    TTicks saving;
    bool saved = false;
    saving.During([&] { saved = window->SaveTo(copy); });
    QVERIFY(saved);
    QVERIFY(!window->Exam().Modified());
    QVERIFY2(saving.Count > 0, "the timer never fired while the file was saved");
    qInfo("save: %d ticks, longest gap %lld ms", saving.Count, saving.LongestGapMs);
    TExam back;
    QVERIFY(back.LoadFromFile(QFile::encodeName(copy).toStdString(), "", false));
    QCOMPARE(back.Title(), std::string("Big bank, saved"));
    QCOMPARE(back.Answers()->Count(), 120000);
  }

  // Cancel pressed while the file is read: the schema that was open stays, with its
  // file, its unsaved change and no message.
  void cancelledOpenLeavesTheOpenSchema() {
    auto window = NewWindow();
    const QString small = SmallSchema();
    window->OpenFile(small);
    QCOMPARE(window->Exam().Title(), std::string("Small"));
    window->Exam().SetTitle("Small, changed");
    window->Exam().SetModified(true);
    const QString caption = window->windowTitle();
    bool pressed = false;
    QTimer::singleShot(0, window.get(), [&] {
      // Pressed before the dialog shows: it appears only for work that lasts.
      auto* progress = window->findChild<QProgressDialog*>(QStringLiteral("JobProgress"));
      auto* cancel = progress ? progress->findChild<QPushButton*>() : nullptr;
      if (!cancel) return;
      cancel->click();
      pressed = true;
    });
    window->OpenFile(BigBank());
    QVERIFY(pressed);
    QCOMPARE(window->Exam().Title(), std::string("Small, changed"));
    QCOMPARE(window->Exam().FileName(), QFile::encodeName(small).toStdString());
    QVERIFY(window->Exam().Modified());
    QCOMPARE(window->Exam().Questions()->Count(), 3);
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(!QApplication::activeModalWidget());
    // The window opens files as before.
    window->Exam().SetModified(false);
    window->OpenFile(BigBank());
    QCOMPARE(window->Exam().Title(), std::string("Big bank"));
  }
};

int main(int argc, char** argv) {
  TOpenTest tests;
  return RunTests(tests, argc, argv);
}

#include "open_test.moc"
