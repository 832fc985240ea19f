// The results server: recording one attempt of a 100-question test over loopback, as a
// seat does when the score page comes up (the document built, one call of the recording
// function, one transaction on the server).
//
// Baseline, measured in the same run with the repetitions interleaved: the same rows
// put in the same tables through libpq by the plainest fast route: one transaction,
// the attempt row with RETURNING, then one multi-row INSERT for the categories and one
// for the questions, every value a parameter. Min and median of the repetitions are
// printed. The first record in a fresh process (connecting included, what a seat pays
// for its first result) is measured apart, in fresh processes, min and median.
//
// Run beside a server of its own:
//   RIZUZU_PG_DURABLE=1 scripts/with-postgres build/bench/bench_results
// (RIZUZU_PG_DURABLE keeps the server's commits durable, as a real server's are.)
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QProcess>
#include <QUuid>

#include "pgtest.h"
#include "resultspayload.h"
#include "resultsstore.h"

using namespace rizuzu;

namespace {

constexpr int kQuestions = 100;
constexpr int kFreshRuns = 7;
const QString kDatabase = QStringLiteral("bench");

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

TAttempt NewAttempt() {
  TAttempt a = pgtest::Attempt(QStringLiteral("{BENCH-RESULTS}"), kQuestions);
  for (int c = 3; c <= 10; ++c) a.Categories.append({c, QStringLiteral("Category %1").arg(c), 10, 5, 50});
  return a;
}

TResultsServer& Seat() {
  static TResultsServer seat;
  return seat;
}

void Setup() {
  QSqlDatabase admin = pgtest::AdminDb("setup", "postgres");
  pgtest::Exec(admin, "CREATE DATABASE " + kDatabase);
  TResultsStore init(pgtest::Admin(kDatabase));
  if (!init.Initialize()) std::fprintf(stderr, "init: %s\n", qPrintable(init.Error()));
  Seat() = pgtest::MakeLogin(pgtest::AdminDb("look", kDatabase), "bench_seat",
                             TResultsStore::SeatRole, kDatabase);
}

void BM_RecordAttempt(benchmark::State& state) {
  TResultsStore store(Seat());
  if (!store.Open()) state.SkipWithError("cannot connect");
  for (auto _ : state) {
    const TAttempt a = NewAttempt();  // a new UUID each time: every record is a new row
    if (store.Record(AttemptPayload(a)) != TResultsStore::TRecorded::New)
      state.SkipWithError("not recorded");
  }
}

// The baseline, as the administrator (a seat may not insert into the tables).
void BM_RecordAttemptBaseline(benchmark::State& state) {
  const TResultsServer admin = pgtest::Admin(kDatabase);
  const QByteArray conninfo = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                                  .arg(admin.Host).arg(admin.Port).arg(kDatabase, admin.User)
                                  .toUtf8();
  PGconn* conn = PQconnectdb(conninfo.constData());
  if (PQstatus(conn) != CONNECTION_OK) state.SkipWithError("cannot connect");
  auto ok = [&state](PGresult* r) {
    const bool good = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!good) state.SkipWithError(PQresultErrorMessage(r));
    return good;
  };
  for (auto _ : state) {
    const TAttempt a = NewAttempt();
    const QByteArray head[] = {
        a.AttemptUuid.toUtf8(), a.SchemaGuid.toUtf8(), a.SchemaTitle.toUtf8(),
        QByteArray::number(a.SchemaVersion), a.TestTitle.toUtf8(), "simple",
        a.Candidate.toUtf8(), a.CandidateID.toUtf8(), a.Seat.toUtf8(),
        a.Started.toString(Qt::ISODateWithMs).toUtf8(), a.Ended.toString(Qt::ISODateWithMs).toUtf8(),
        QByteArray::number(a.SecondsUsed), QByteArray::number(a.Score),
        QByteArray::number(a.TotalScore), QByteArray::number(a.PassingScore),
        a.Passed ? "true" : "false"};
    const char* values[16];
    for (int i = 0; i < 16; ++i) values[i] = head[i].constData();
    PQclear(PQexec(conn, "BEGIN"));
    PGresult* r = PQexecParams(
        conn,
        "INSERT INTO results.attempts (attempt_uuid, schema_guid, schema_title, schema_version,"
        " test_title, test_kind, candidate, candidate_id, seat, started, ended, seconds_used,"
        " score, total_score, passing_score, passed) VALUES ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,"
        "$11,$12,$13,$14,$15,$16) RETURNING id",
        16, nullptr, values, nullptr, nullptr, 0);
    if (!ok(r)) break;
    const QByteArray id = PQgetvalue(r, 0, 0);
    PQclear(r);
    for (int part = 0; part < 2; ++part) {
      std::vector<QByteArray> params;
      QByteArray sql = part == 0 ? "INSERT INTO results.attempt_categories VALUES "
                                 : "INSERT INTO results.attempt_questions VALUES ";
      const int rows = part == 0 ? a.Categories.size() : a.Questions.size();
      const int columns = part == 0 ? 7 : 9;
      for (int i = 0; i < rows; ++i) {
        if (part == 0) {
          const TAttemptCategory& c = a.Categories[i];
          params.insert(params.end(), {id, QByteArray::number(i), QByteArray::number(c.CategoryID),
                                       c.Name.toUtf8(), QByteArray::number(c.Questions),
                                       QByteArray::number(c.Correct), QByteArray::number(c.Percent)});
        } else {
          const TAttemptQuestion& q = a.Questions[i];
          params.insert(params.end(),
                        {id, QByteArray::number(i), QByteArray::number(q.QuestionID),
                         q.DisplayID.toUtf8(), QByteArray::number(q.CategoryID),
                         QByteArray::number(q.Grade), QByteArray::number(q.MaxGrade),
                         q.Correct ? "true" : "false", q.Response.toUtf8()});
        }
        sql += i ? ",(" : "(";
        for (int c = 0; c < columns; ++c)
          sql += (c ? ",$" : "$") + QByteArray::number(i * columns + c + 1);
        sql += ")";
      }
      std::vector<const char*> pointers;
      for (const QByteArray& p : params) pointers.push_back(p.constData());
      r = PQexecParams(conn, sql.constData(), int(pointers.size()), nullptr, pointers.data(),
                       nullptr, nullptr, 0);
      const bool good = ok(r);
      PQclear(r);
      if (!good) break;
    }
    r = PQexec(conn, "COMMIT");
    ok(r);
    PQclear(r);
  }
  PQfinish(conn);
}

#define REPEATED(name)                                                                        \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true) \
      ->ComputeStatistics("min", Min)

REPEATED(BM_RecordAttempt);
REPEATED(BM_RecordAttemptBaseline);

int FreshRun() {
  const auto start = std::chrono::steady_clock::now();
  TResultsStore store(Seat());
  const bool ok = store.Record(AttemptPayload(NewAttempt())) == TResultsStore::TRecorded::New;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.2f\n", ms);
  if (!ok) std::fprintf(stderr, "%s\n", qPrintable(store.Error()));
  return ok ? 0 : 1;
}

void ReportFreshRuns() {
  std::vector<double> times;
  for (int i = 0; i < kFreshRuns; ++i) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BENCH_SEAT_USER", Seat().User);
    env.insert("BENCH_SEAT_PASSWORD", Seat().Password);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--fresh"});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
      std::printf("fresh record: child failed: %s\n", child.readAllStandardError().constData());
      return;
    }
    times.push_back(child.readAllStandardOutput().trimmed().toDouble());
  }
  std::sort(times.begin(), times.end());
  std::printf("first record in a fresh process (connecting included), 100 questions:"
              " min %.2f ms  median %.2f ms  (%d processes)\n",
              times.front(), times[times.size() / 2], kFreshRuns);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (!pgtest::HaveServer()) {
    std::fprintf(stderr, "run through scripts/with-postgres\n");
    return 2;
  }
  if (argc == 2 && QByteArray(argv[1]) == "--fresh") {
    Seat() = pgtest::Admin(kDatabase);
    Seat().User = qEnvironmentVariable("BENCH_SEAT_USER");
    Seat().Password = qEnvironmentVariable("BENCH_SEAT_PASSWORD");
    return FreshRun();
  }
  Setup();
  if (qEnvironmentVariableIsEmpty("BENCH_NO_FRESH")) ReportFreshRuns();
  // The repetitions of the store and of the baseline take turns.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.push_back(interleave);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
