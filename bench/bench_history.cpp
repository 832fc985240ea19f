// The score history: recording the attempt of a 1,000-question test (what the examiner
// does when the score page comes up) and opening the "Score History" window on 10,000
// recorded attempts.
//
// Baselines, measured the same way beside each figure: for recording, the same rows
// written in one transaction through SQLite's C library with prepared statements (the
// cheapest way to get them onto the disk); for the window, reading the 10,000 rows
// through the store and doing nothing with them. Each benchmark repeats, and min and
// median of the repetitions are printed. The first run in a process (what a candidate
// meets, with a cold driver and cold caches) is measured apart: fresh processes, each
// timing one run, min and median of them printed first (with a plain window painted
// beforehand, as the examiner's own is when "Score History" is pressed).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "attemptbuilder.h"
#include "exam.h"
#include "formhistory.h"
#include "historystore.h"
#include "test.h"

using namespace rizuzu;

namespace {

constexpr int kQuestions = 1000;
constexpr int kCategories = 20;
constexpr int kAttempts = 10000;
constexpr int kFreshRuns = 7;

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

// A schema of 1,000 single-choice questions in 20 categories, and a test over all of
// them with every other question answered right.
struct TGradedTest {
  TExam Exam;
  TTest Test;
  TGradedTest() {
    Exam.Reset();
    Exam.SetGuid(TExam::NewGuid());
    Exam.SetTitle("Benchmark schema");
    Exam.SetTotalScore(1000);
    Exam.SetPassingScore(700);
    for (int c = 0; c < kCategories; ++c)
      Exam.Categories()->Add()->SetText("Category " + std::to_string(c));
    std::vector<TQuestion*> questions;
    std::vector<int> right;
    for (int q = 0; q < kQuestions; ++q) {
      TQuestion* question = Exam.Questions()->Add();
      question->SetCategoryID(q % kCategories);
      question->SetDisplayID(std::to_string(q + 1));
      for (int a = 0; a < 4; ++a) {
        TAnswer* answer = Exam.Answers()->Add();
        answer->SetQuestionID(question->ID());
        answer->SetText({"Answer " + std::to_string(a)});
        answer->SetCost(a == 0 ? 1 : 0);
        if (a == 0) right.push_back(answer->ID());
      }
      questions.push_back(question);
    }
    Test.StartCustomTest(questions, 60);
    for (int q = 0; q < kQuestions; ++q) {
      TTestQuestion& tq = *Test.Questions()->Items(q);
      Test.PrepareAnswerOrder(tq, false);
      const int chosen = q % 2 == 0 ? right[q] : right[q] + 1;
      Test.RecordFormAnswers(tq, {{"id", std::to_string(tq.Question()->ID())},
                                  {"answer", std::to_string(chosen)}});
    }
  }
  TAttempt Attempt() const {
    TAttemptContext context;
    context.TestTitle = QStringLiteral("Everything");
    context.Kind = TTestKind::Custom;
    context.Candidate = QStringLiteral("Benchmark candidate");
    context.Ended = QDateTime::currentDateTime();
    context.Started = context.Ended.addSecs(-3600);
    context.SecondsUsed = 3600;
    return MakeAttempt(Exam, Test, context);
  }
};

TGradedTest& Graded() {
  static TGradedTest graded;
  return graded;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// What the examiner does on the score page of its first test: build the record, open
// the history, write it in one transaction. (The examiner keeps the history open; the
// log is folded into the file when the program ends, not here.)
bool RecordOnce(THistoryStore& store) {
  TAttempt attempt = Graded().Attempt();
  return (store.IsOpen() || store.Open()) && store.Record(attempt);
}

// Every later test: the history is open already.
void BM_RecordAttempt(benchmark::State& state) {
  THistoryStore store(Folder().path() + "/record.sqlite");
  for (auto _ : state)
    if (!RecordOnce(store)) state.SkipWithError("could not record");
}

// Opened and closed around each record, closing folding the log into the file: what a
// program that did not keep the history open would pay.
void BM_RecordAttemptOpenClose(benchmark::State& state) {
  const QString path = Folder().path() + "/openclose.sqlite";
  for (auto _ : state) {
    THistoryStore store(path);
    if (!RecordOnce(store)) state.SkipWithError("could not record");
  }
}

// The baseline: the same rows through the C library, one transaction, statements
// prepared once per run as the store does.
void BM_RecordAttemptBaseline(benchmark::State& state) {
  const QString path = Folder().path() + "/baseline.sqlite";
  { THistoryStore make(path); make.Open(); }  // the same tables, WAL mode
  const TAttempt attempt = Graded().Attempt();
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO attempts (schema_guid, schema_title, test_title, test_kind,"
                       " candidate, started, ended, seconds_used, score, total_score,"
                       " passing_score, passed) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &row, nullptr);
    const QByteArray texts[] = {attempt.SchemaGuid.toUtf8(), attempt.SchemaTitle.toUtf8(),
                                attempt.TestTitle.toUtf8(), QByteArray("custom"),
                                attempt.Candidate.toUtf8(),
                                attempt.Started.toString(Qt::ISODateWithMs).toUtf8(),
                                attempt.Ended.toString(Qt::ISODateWithMs).toUtf8()};
    for (int i = 0; i < 7; ++i) sqlite3_bind_text(row, i + 1, texts[i].constData(), -1, SQLITE_TRANSIENT);
    for (int i = 8; i <= 12; ++i) sqlite3_bind_int(row, i, attempt.Score);
    sqlite3_step(row);
    sqlite3_finalize(row);
    const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
    sqlite3_stmt* category = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO attempt_categories VALUES (?,?,?,?,?,?,?)", -1, &category, nullptr);
    for (int i = 0; i < attempt.Categories.size(); ++i) {
      const TAttemptCategory& c = attempt.Categories[i];
      const QByteArray name = c.Name.toUtf8();
      sqlite3_bind_int64(category, 1, id);
      sqlite3_bind_int(category, 2, i);
      sqlite3_bind_int(category, 3, c.CategoryID);
      sqlite3_bind_text(category, 4, name.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(category, 5, c.Questions);
      sqlite3_bind_int(category, 6, c.Correct);
      sqlite3_bind_int(category, 7, c.Percent);
      sqlite3_step(category);
      sqlite3_reset(category);
    }
    sqlite3_finalize(category);
    sqlite3_stmt* question = nullptr;
    // By column names: a statement that no longer fits the table would do nothing, fast.
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO attempt_questions (attempt_id, position, question_id,"
                           " display_id, category_id, grade, max_grade, correct, response,"
                           " answer_ids) VALUES (?,?,?,?,?,?,?,?,?,?)",
                           -1, &question, nullptr) != SQLITE_OK)
      state.SkipWithError("baseline statement does not fit the table");
    for (int i = 0; i < attempt.Questions.size(); ++i) {
      const TAttemptQuestion& q = attempt.Questions[i];
      const QByteArray display = q.DisplayID.toUtf8(), response = q.Response.toUtf8();
      const QByteArray ids = AnswerIDsText(q.AnswerIDs).toUtf8();
      sqlite3_bind_int64(question, 1, id);
      sqlite3_bind_int(question, 2, i);
      sqlite3_bind_int(question, 3, q.QuestionID);
      sqlite3_bind_text(question, 4, display.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(question, 5, q.CategoryID);
      sqlite3_bind_int(question, 6, q.Grade);
      sqlite3_bind_int(question, 7, q.MaxGrade);
      sqlite3_bind_int(question, 8, q.Correct);
      sqlite3_bind_text(question, 9, response.constData(), -1, SQLITE_TRANSIENT);
      if (q.AnswerIDs)
        sqlite3_bind_text(question, 10, ids.constData(), -1, SQLITE_TRANSIENT);
      else
        sqlite3_bind_null(question, 10);
      sqlite3_step(question);
      sqlite3_reset(question);
    }
    sqlite3_finalize(question);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
      state.SkipWithError("baseline commit failed");
  }
  sqlite3_close(db);
}

const QString kGuid = QStringLiteral("{BENCH-HISTORY}");

// 10,000 attempts of one schema over three years, each with its 20 categories.
QString TenThousandAttempts() {
  static QString path;
  if (!path.isEmpty()) return path;
  path = Folder().path() + "/window.sqlite";
  THistoryStore store(path);
  store.Open();
  const QDateTime start(QDate(2023, 1, 1), QTime(8, 0));
  for (int i = 0; i < kAttempts; ++i) {
    TAttempt a;
    a.SchemaGuid = kGuid;
    a.SchemaTitle = QStringLiteral("Benchmark schema");
    a.TestTitle = QStringLiteral("Test %1").arg(i % 7);
    a.Candidate = QStringLiteral("Candidate %1").arg(i % 300);
    a.Ended = start.addSecs(qint64(i) * 9000);
    a.Started = a.Ended.addSecs(-1800);
    a.SecondsUsed = 1700 + i % 100;
    a.Score = (i * 37) % 101;
    a.TotalScore = 100;
    a.PassingScore = 70;
    a.Passed = a.Score >= 70;
    for (int c = 0; c < kCategories; ++c)
      a.Categories.append({c, QStringLiteral("Category %1").arg(c), 5, (i + c) % 6, (i + c) % 6 * 20});
    store.Record(a);
  }
  return path;
}

// The window from nothing to painted on screen.
bool OpenWindow(const QString& path) {
  THistoryStore store(path);
  if (!store.Open()) return false;
  TFHistory window(store, kGuid, QStringLiteral("Benchmark schema"));
  window.show();
  QApplication::processEvents();
  window.repaint();
  const bool ok = window.ShownIDs().size() == kAttempts;
  window.hide();
  return ok;
}

void BM_HistoryWindowOpen(benchmark::State& state) {
  const QString path = TenThousandAttempts();
  for (auto _ : state)
    if (!OpenWindow(path)) state.SkipWithError("window did not open");
}

void BM_HistoryWindowBaseline(benchmark::State& state) {
  const QString path = TenThousandAttempts();
  for (auto _ : state) {
    THistoryStore store(path);
    store.Open();
    benchmark::DoNotOptimize(store.Attempts(kGuid));
  }
}

#define REPEATED(name) \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true) \
      ->ComputeStatistics("min", Min)

REPEATED(BM_RecordAttempt);
REPEATED(BM_RecordAttemptBaseline);
REPEATED(BM_RecordAttemptOpenClose);
REPEATED(BM_HistoryWindowOpen);
REPEATED(BM_HistoryWindowBaseline);

// One run in this process, as a fresh program meets it: milliseconds on stdout.
int FreshRun(const QString& what, const QString& path) {
  const auto start = std::chrono::steady_clock::now();
  THistoryStore store(path);
  const bool ok = what == "record" ? RecordOnce(store) : OpenWindow(path);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.2f\n", ms);
  return ok ? 0 : 1;
}

void ReportFreshRuns(const QString& what, const QString& path) {
  std::vector<double> times;
  for (int i = 0; i < kFreshRuns; ++i) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--fresh", what, path});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
      std::printf("fresh %s: child failed\n", qPrintable(what));
      return;
    }
    times.push_back(child.readAllStandardOutput().trimmed().toDouble());
  }
  std::sort(times.begin(), times.end());
  std::printf("first run in a fresh process, %-30s min %8.2f ms  median %8.2f ms  (%d processes)\n",
              qPrintable(what == "record" ? "record a 1,000-question attempt" : "open window, 10,000 attempts"),
              times.front(), times[times.size() / 2], kFreshRuns);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 4 && QByteArray(argv[1]) == "--fresh") {
    // The fresh process builds its own test; only the run itself is timed.
    if (QByteArray(argv[2]) == "record") Graded();
    // "Score History" is pressed in an examiner whose window is up: the style and the
    // fonts are loaded. The chart library, the SQLite driver and the first read are not.
    QLabel painted(QStringLiteral("The examiner's window"));
    painted.show();
    QApplication::processEvents();
    painted.repaint();
    return FreshRun(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  // BENCH_NO_FRESH=1 leaves the fresh processes out (for profiling one benchmark).
  if (qEnvironmentVariableIsEmpty("BENCH_NO_FRESH")) {
    ReportFreshRuns("record", Folder().path() + "/fresh.sqlite");
    ReportFreshRuns("window", TenThousandAttempts());
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
