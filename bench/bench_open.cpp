// Opening and saving a large bank in the authoring program's window, on the offscreen
// platform, against `pxstool check` of the same file (a load and every check, in a
// process of its own: the fastest plain way to have the whole schema read).
//
// Banks of single-choice questions with four answers each (10,000 and 100,000). Each
// round alternates the window's File > Open with the check, and the window's Save
// with its open; a timer of 10 ms runs throughout and the longest time between two of
// its ticks is the longest the window stood still. Printed per measure: min, median
// and max over the rounds; the first open in this fresh process is the first round.
//
//   bench_open [ROUNDS] [QUESTIONS...]   (default: 5 rounds; 10000 100000)
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "exam.h"
#include "formmain.h"
#include "testprocess.h"

using namespace rizuzu;
using Clock = std::chrono::steady_clock;

namespace {

std::string Bank(const QString& dir, int questions) {
  const std::string path = QFile::encodeName(dir + QStringLiteral("/bank%1.sch").arg(questions)).toStdString();
  TExam e;
  e.Reset();
  e.SetTitle("Item bank");
  e.SetTime(60);
  for (int c = 0; c < 200; ++c) e.Categories()->Add()->SetText("Category " + std::to_string(c));
  for (int q = 0; q < questions; ++q) {
    TQuestion* question = e.Questions()->Add();
    question->SetCategoryID(q % 200);
    question->SetText({"Question " + std::to_string(q) + ": which statement is true?"});
    question->SetGrade({"See chapter " + std::to_string(q % 40) + "."});
    question->SetDisplayID(std::to_string(q + 1));
    for (int a = 0; a < 4; ++a) {
      TAnswer* answer = e.Answers()->Add();
      answer->SetQuestionID(question->ID());
      answer->SetText({"Answer " + std::to_string(a)});
      answer->SetCost(a == 0 ? 1 : 0);
    }
  }
  e.SaveToFile(path, "");
  return path;
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// pxstool check of the file, as a user runs it; its seconds.
double Check(const std::string& file) {
  const auto start = Clock::now();
  std::fflush(stdout);  // the child must not write this process's buffered lines again
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Its report goes nowhere; without /dev/null it would only mix into ours.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    ::execl(PXSTOOL, "pxstool", "check", file.c_str(), nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
  return Since(start);
}

// Seconds of work and the longest gap between the ticks of a 10 ms timer meanwhile;
// apart, the time from the last tick to the end: the part of the work that the window
// does itself once the background work has ended (the lists filled after an open).
struct TTimed {
  double Seconds = 0, LongestGap = 0, Tail = 0;
};

template <class F>
TTimed Timed(F&& work) {
  QTimer timer;
  QElapsedTimer since;
  qint64 longest = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] { longest = std::max(longest, since.restart()); });
  timer.start(10);
  since.start();
  const auto start = Clock::now();
  work();
  TTimed t;
  t.Seconds = Since(start);
  t.LongestGap = longest / 1000.0;
  t.Tail = since.elapsed() / 1000.0;
  return t;
}

void Print(const char* what, std::vector<double> v, const char* goal) {
  if (v.empty()) return;
  const double first = v.front();
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  std::printf("  %-44s first %8.3f  min %8.3f  median %8.3f  max %8.3f  (%s)\n", what, first,
              v.front(), median, v.back(), goal);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  IsolateTestProcess(dir.path());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 5;
  std::vector<int> sizes;
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {10000, 100000};
  TFMain window;
  window.show();
  QApplication::processEvents();
  for (int questions : sizes) {
    const std::string file = Bank(dir.path(), questions);
    const QString name = QFile::decodeName(QByteArray::fromStdString(file));
    const QString copy = name + QStringLiteral(".saved.sch");
    std::printf("\n%d questions: %.1f MB, %d rounds\n", questions,
                QFile(name).size() / 1e6, rounds);
    std::vector<double> open, check, ratio, reading, openGap, openTail, save, saveRatio, saveGap, saveTail;
    for (int round = 0; round < rounds; ++round) {
      // Alternating which goes first, so that neither always meets the warmer machine.
      double c = round % 2 ? Check(file) : -1;
      window.Exam().SetModified(false);
      const TTimed o = Timed([&] { window.OpenFile(name); });
      if (window.Exam().Questions()->Count() != questions) {
        std::printf("  the window did not open the bank\n");
        return 1;
      }
      if (c < 0) c = Check(file);
      open.push_back(o.Seconds);
      check.push_back(c);
      ratio.push_back(o.Seconds / c);
      reading.push_back((o.Seconds - o.Tail) / c);
      openGap.push_back(o.LongestGap);
      openTail.push_back(o.Tail);
      // Save, then the open it is measured against (again, straight after).
      window.Exam().SetModified(true);
      const TTimed s = Timed([&] { window.SaveTo(copy); });
      const TTimed o2 = Timed([&] { window.OpenFile(name); });
      save.push_back(s.Seconds);
      saveRatio.push_back(s.Seconds / o2.Seconds);
      saveGap.push_back(s.LongestGap);
      saveTail.push_back(s.Tail);
    }
    Print("File > Open, s", open, "");
    Print("pxstool check, s", check, "");
    Print("Open / check", ratio, "goal <= 2");
    Print("  its reading (up to the lists) / check", reading, "the file's part");
    Print("longest stand-still while reading, s", openGap, "goal <= 1");
    Print("window's own part after reading, s", openTail, "lists filled; goal <= 1");
    Print("Save, s", save, "");
    Print("Save / Open", saveRatio, "for comparison");
    Print("longest stand-still while writing, s", saveGap, "goal <= 1");
    Print("window's own part after writing, s", saveTail, "goal <= 1");
  }
  return 0;
}
