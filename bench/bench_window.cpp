// The authoring program's main window on item banks of 1,000, 10,000 and 100,000
// single-choice questions (four answers each, 200 categories), under the offscreen
// platform. Each step is what an author does and is timed until the window has painted:
//
//   open       File > Open of the bank               baseline: the schema loaded alone
//                                                     (what `pxstool check` loads)
//   filter     the Questions tab filtered to a category
//   all        the filter back to "[ All questions ]"
//   tab        from the Questions tab to the Answers tab and back
//   scroll     the Questions list scrolled to its end
//   popup      the Answers tab's filter box opened (an entry per question)
//   add        a question added (the editor stands in, as in the window tests)
//   delete     that question deleted again (the answers' list is refilled)
//   save       File > Save As to a new file           baseline: the schema loaded alone
//
// Rounds alternate the window's open and save with their baselines in one process; min,
// median and max are printed. The first open in a fresh process is measured apart, in a
// new process per run, which also reports its peak resident memory against the file; a
// fresh process that only loads the schema gives the baseline's first run and memory.
//
//   bench_window [--rounds N] [SIZE...]     (sizes default to 1000 10000 100000)
//   bench_window --write SIZE FILE          writes the bank of SIZE questions to FILE
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "exam.h"
#include "formmain.h"
#include "testprocess.h"

using namespace rizuzu;
using Clock = std::chrono::steady_clock;

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir dir(QDir::tempPath() + "/bench-window-XXXXXX");
  return dir;
}

// Set when a step did not do what it should; the program then ends with status 1.
bool Failed = false;

void Fail(const std::string& what) {
  std::printf("%s\n", what.c_str());
  Failed = true;
}

double Ms(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Peak resident memory of this process in MB.
double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// Resident memory of this process now, in MB.
double RssNowMb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * sysconf(_SC_PAGESIZE) / 1048576.0 : 0;
}

QString Bank(int questions, QString path = {}) {
  if (path.isEmpty()) path = Folder().path() + QStringLiteral("/bank-%1.sch").arg(questions);
  if (QFile::exists(path)) return path;
  TExam e;
  e.Reset();
  e.SetTitle("Item bank");
  e.SetTime(90);
  for (int c = 0; c < 200; ++c) e.Categories()->Add()->SetText("Category " + std::to_string(c));
  for (int q = 0; q < questions; ++q) {
    TQuestion* question = e.Questions()->Add();
    question->SetCategoryID(q % 200);
    question->SetText({"Question " + std::to_string(q) + ": which statement is true?"});
    question->SetQuestionType(TQuestionType::qtSingle);
    question->SetDisplayID(std::to_string(q + 1));
    for (int a = 0; a < 4; ++a) {
      TAnswer* answer = e.Answers()->Add();
      answer->SetQuestionID(question->ID());
      answer->SetText({"Answer " + std::to_string(a) + " of question " + std::to_string(q)});
      answer->SetCost(a == 0 ? 1 : 0);
    }
  }
  e.SaveToFile(QFile::encodeName(path).toStdString(), "");
  return path;
}

// The window paints what changed before a step counts as done.
void Paint(TFMain& window) {
  QApplication::processEvents();
  if (QWidget* page = window.findChild<QTabWidget*>(QStringLiteral("pcMain"))->currentWidget())
    page->repaint();
}

template <class T>
T* Child(TFMain& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

TItemEditors AddingEditors() {
  TItemEditors editors;
  editors.Question = [](QWidget*, const TEditorContext& c, TQuestion* item) {
    if (!item) {
      item = c.Exam->Questions()->Add();
      item->SetText({"Added by the benchmark"});
      item->SetQuestionType(TQuestionType::qtSingle);
      if (c.FilterCategoryID >= 0) item->SetCategoryID(c.FilterCategoryID);
    }
    return item;
  };
  return editors;
}

using TTimes = std::map<std::string, double>;

double Step(TFMain& window, const std::function<void()>& step) {
  const auto start = Clock::now();
  step();
  Paint(window);
  return Ms(start);
}

// Every step once on a shown window; the schema is left as it was opened (the added
// question deleted again).
TTimes Steps(TFMain& window, const QString& bank, const QString& saved, int questions) {
  TTimes t;
  auto* tabs = Child<QTabWidget>(window, "pcMain");
  auto* list = Child<QAbstractItemView>(window, "lvQuestions");
  auto* filter = Child<QComboBox>(window, "cbCategories");
  t["open"] = Step(window, [&] { window.OpenFile(bank); });
  t["rss_open"] = PeakRssMb();
  t["rss_now"] = RssNowMb();
  if (list->model()->rowCount() != questions) Fail("the list shows " + std::to_string(list->model()->rowCount()) + " rows");
  tabs->setCurrentIndex(2);
  Paint(window);
  t["filter"] = Step(window, [&] { filter->setCurrentIndex(2); });
  t["all"] = Step(window, [&] { filter->setCurrentIndex(0); });
  t["tab"] = Step(window, [&] {
    tabs->setCurrentIndex(3);
    Paint(window);
    tabs->setCurrentIndex(2);
  });
  t["scroll"] = Step(window, [&] { list->scrollToBottom(); });
  // The answers' filter box lists every question.
  auto* answersFilter = Child<QComboBox>(window, "cbQuestions");
  tabs->setCurrentIndex(3);
  Paint(window);
  t["popup"] = Step(window, [&] {
    answersFilter->showPopup();
    QApplication::processEvents();
    answersFilter->view()->viewport()->repaint();
  });
  answersFilter->hidePopup();
  tabs->setCurrentIndex(2);
  Paint(window);
  t["add"] = Step(window, [&] { window.AddItem(tagQuestions); });
  if (list->model()->rowCount() != questions + 1) Fail("the added question has no row");
  // The added question is selected: deleting it refills the answers' list.
  t["delete"] = Step(window, [&] { window.DeleteItem(tagQuestions); });
  if (list->model()->rowCount() != questions) Fail("the deleted question keeps its row");
  list->scrollToTop();
  t["save"] = Step(window, [&] {
    if (!window.SaveTo(saved)) Fail("the save failed");
  });
  return t;
}

double LoadAlone(const QString& bank) {
  const auto start = Clock::now();
  TExam exam;
  if (!exam.LoadFromFile(QFile::encodeName(bank).toStdString(), "", false)) Fail("load failed");
  return Ms(start);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Print(const std::string& what, std::vector<double> v, const char* unit) {
  std::sort(v.begin(), v.end());
  std::printf("  %-44s min %9.1f  median %9.1f  max %9.1f %s\n", what.c_str(), v.front(), Median(v),
              v.back(), unit);
}

const char* const StepNames[] = {"open", "filter", "all", "tab", "scroll", "popup", "add", "delete", "save"};

// A fresh process: the window shown, then each step once; prints "name ms" lines and
// the peak memory.
int FreshRun(const QString& bank, int questions) {
  TFMain window;
  window.SetEditors(AddingEditors());
  window.show();
  Paint(window);
  const TTimes t = Steps(window, bank, Folder().path() + "/fresh-saved.sch", questions);
  for (const auto& [name, ms] : t) std::printf("%s %.3f\n", name.c_str(), ms);
  std::printf("rss %.1f\n", PeakRssMb());
  window.Exam().SetModified(false);
  return Failed ? 1 : 0;
}

// The bank is written by a child: a process keeps its peak memory across exec, so the
// fresh processes, forked from this one, must not start from a copy holding a large
// schema.
QString WrittenBank(int questions) {
  const QString path = Folder().path() + QStringLiteral("/bank-%1.sch").arg(questions);
  if (!QFile::exists(path))
    QProcess::execute(QCoreApplication::applicationFilePath(), {"--write", QString::number(questions), path});
  return path;
}

void Measure(int questions, int rounds) {
  const QString bank = WrittenBank(questions);
  const double fileMb = QFileInfo(bank).size() / 1048576.0;
  std::printf("\n%d questions, %d answers, file %.1f MB, %d rounds:\n", questions, questions * 4, fileMb,
              rounds);
  std::fflush(stdout);

  // Fresh processes first: the first open of each and its peak memory.
  // The baseline's fresh processes alternate with the window's.
  std::map<std::string, std::vector<double>> fresh;
  auto child = [&](const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) Fail("a fresh process failed");
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> words = line.split(' ');
      if (words.size() == 2) fresh[words[0].toStdString()].push_back(words[1].toDouble());
    }
  };
  for (int i = 0; i < std::max(1, rounds / 2); ++i) {
    child({"--load", bank});
    child({"--fresh", bank, QString::number(questions)});
  }

  std::map<std::string, std::vector<double>> in;
  std::vector<double> baseline, openRatio, saveRatio;
  {
    TFMain window;
    window.SetEditors(AddingEditors());
    window.show();
    Paint(window);
    for (int r = 0; r < rounds; ++r) {
      const double alone = LoadAlone(bank);
      const TTimes t = Steps(window, bank, Folder().path() + "/saved.sch", questions);
      for (const auto& [name, ms] : t) in[name].push_back(ms);
      baseline.push_back(alone);
      openRatio.push_back(t.at("open") / alone);
      saveRatio.push_back(t.at("save") / alone);
    }
    window.Exam().SetModified(false);
  }
  for (const char* name : StepNames) Print(name, in[name], "ms");
  Print("baseline: the schema loaded alone", baseline, "ms");
  Print("open / baseline", openRatio, "x");
  Print("save / baseline", saveRatio, "x");
  for (const char* name : StepNames)
    if (!fresh[name].empty()) Print(std::string("fresh process: ") + name, fresh[name], "ms");
  if (!fresh["load"].empty()) Print("fresh process: baseline load", fresh["load"], "ms");
  if (!fresh["rss_now"].empty()) Print("fresh process: resident memory once opened", fresh["rss_now"], "MB");
  for (const char* key : {"rss_load", "rss_open", "rss"}) {
    if (fresh[key].empty()) continue;
    const std::string when = key == std::string("rss")        ? "after every step"
                             : key == std::string("rss_open") ? "after opening"
                                                               : "of the baseline load";
    Print("fresh process: peak memory " + when, fresh[key], "MB");
    std::vector<double> ratio;
    for (double mb : fresh[key]) ratio.push_back(mb / fileMb);
    Print("fresh process: peak memory / file " + when, ratio, "x");
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  IsolateTestProcess(Folder().path());
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() == 3 && args[0] == "--fresh") return FreshRun(args[1], args[2].toInt());
  if (args.size() == 3 && args[0] == "--write") return Bank(args[1].toInt(), args[2]).isEmpty();
  if (args.size() == 2 && args[0] == "--load") {
    const double ms = LoadAlone(args[1]);
    std::printf("load %.3f\nrss_load %.1f\n", ms, PeakRssMb());
    return 0;
  }
  int rounds = 5;
  std::vector<int> sizes;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--rounds" && i + 1 < args.size())
      rounds = std::max(1, args[++i].toInt());
    else if (args[i].toInt() > 0)
      sizes.push_back(args[i].toInt());
  }
  if (sizes.empty()) sizes = {1000, 10000, 100000};
  std::printf("The authoring program's window, offscreen; times until painted.\n");
  for (int size : sizes) Measure(size, rounds);
  return Failed ? 1 : 0;
}
