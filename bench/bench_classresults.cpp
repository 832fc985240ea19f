// The Class Results window opening on 10,000 recorded attempts of a 50-question test
// (half a million question rows), from nothing to painted with every figure computed,
// against reading the same rows from the score history alone, which the window must do
// first. Rounds alternate the two in one process; min, median and max of each and of
// their ratio are printed. The first opening in a fresh process (a painted window
// already up, as the authoring program's is) is measured apart, a new process each time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTableView>

#include "exam.h"
#include "formclassresults.h"
#include "historystore.h"

using namespace rizuzu;

namespace {

constexpr int kAttempts = 10000;
constexpr int kQuestions = 50;
constexpr int kRounds = 7;

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

TExam& Schema() {
  static TExam exam;
  if (exam.Questions()->Count() == 0) {
    exam.SetGuid("{BENCH-CLASS-RESULTS}");
    exam.SetTitle("Benchmark class");
    for (int q = 0; q < kQuestions; ++q) exam.Questions()->Add()->SetDisplayID(std::to_string(q + 1));
  }
  return exam;
}

QString History() {
  const QString path = Folder().path() + "/class.sqlite";
  if (QFile::exists(path)) return path;
  THistoryStore store(path);
  store.Open();
  const QDateTime start(QDate(2026, 1, 5), QTime(8, 0));
  for (int i = 0; i < kAttempts; ++i) {
    TAttempt a;
    a.SchemaGuid = QString::fromStdString(Schema().Guid());
    a.SchemaTitle = QStringLiteral("Benchmark class");
    a.TestTitle = QStringLiteral("Final");
    a.Candidate = QStringLiteral("Candidate %1").arg(i);
    a.Ended = start.addSecs(qint64(i) * 600);
    a.Started = a.Ended.addSecs(-1800);
    a.SecondsUsed = 1700 + i % 100;
    a.TotalScore = 100;
    a.PassingScore = 60;
    int sum = 0;
    for (int q = 0; q < kQuestions; ++q) {
      const int grade = (i * 7 + q * 13) % 10 < (i % 10) ? 1 : 0;
      sum += grade;
      a.Questions.append({Schema().Questions()->Items(q)->ID(), QString::number(q + 1), -1, grade,
                          1, grade == 1, grade ? QStringLiteral("a") : QStringLiteral("b"), {}});
      // The answer chosen, so that every question gets its option table too.
      a.Questions.last().AnswerIDs = QList<int>{q * 4 + (grade ? 0 : 1 + i % 3)};
    }
    a.Score = sum * 100 / kQuestions;
    a.Passed = a.Score >= 60;
    store.Record(a);
  }
  return path;
}

double Ms(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double OpenWindow(const QString& path) {
  const auto start = std::chrono::steady_clock::now();
  TFClassResults window(nullptr, Schema(), path, {});
  window.show();
  QApplication::processEvents();
  window.repaint();
  const double ms = Ms(start);
  if (window.tvAttempts->model()->rowCount() != kAttempts) std::printf("window shows too few rows\n");
  return ms;
}

double ReadRows(const QString& path) {
  const auto start = std::chrono::steady_clock::now();
  THistoryStore store(path);
  store.Open(THistoryStore::TMode::ReadOnly);
  const QString guid = QString::fromStdString(Schema().Guid());
  const auto attempts = store.Attempts(guid);
  const auto questions = store.QuestionsOfSchema(guid);
  const double ms = Ms(start);
  if (attempts.size() != kAttempts || questions.size() != kAttempts) std::printf("short read\n");
  return ms;
}

void Print(const char* what, std::vector<double> v, const char* unit) {
  std::sort(v.begin(), v.end());
  const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  std::printf("  %-50s min %9.2f  median %9.2f  max %9.2f %s\n", what, v.front(), median, v.back(), unit);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--fresh") {
    QLabel painted(QStringLiteral("The authoring program's window"));
    painted.show();
    QApplication::processEvents();
    painted.repaint();
    std::printf("%.2f\n", OpenWindow(QString::fromLocal8Bit(argv[2])));
    return 0;
  }
  std::printf("Recording %d attempts of %d questions...\n", kAttempts, kQuestions);
  const QString path = History();

  std::vector<double> fresh;
  for (int i = 0; i < kRounds; ++i) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--fresh", path});
    child.waitForFinished(300000);
    fresh.push_back(child.readAllStandardOutput().trimmed().toDouble());
  }
  std::vector<double> window, rows, ratio;
  for (int i = 0; i < kRounds; ++i) {
    const double w = OpenWindow(path), r = ReadRows(path);
    window.push_back(w);
    rows.push_back(r);
    ratio.push_back(w / r);
  }
  std::printf("\nClass Results on %d attempts x %d questions, %d rounds:\n", kAttempts, kQuestions, kRounds);
  Print("window opened, figures computed, painted", window, "ms");
  Print("baseline: the same rows read alone", rows, "ms");
  Print("window / baseline", ratio, "x");
  Print("first opening in a fresh process", fresh, "ms");
  return 0;
}
