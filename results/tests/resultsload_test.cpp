// A room of 200 seats, each with a score history and a connection of its own, records
// 20 attempts each at once. Halfway the server is stopped; the seats go on recording
// into their outboxes and fail to send, then the server comes back. Every attempt must
// arrive exactly once, and every outbox end empty.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "historystore.h"
#include "pgtest.h"
#include "resultspayload.h"
#include "resultssender.h"
#include "resultsstore.h"

using namespace rizuzu;
using namespace rizuzu::pgtest;

namespace {

// Runs 200 threads, each a seat with its own score history file and its own TResultsStore, and
// shares the room's state through TRoom's mutex, condition variable and atomic counters. At a
// barrier halfway the main thread stops the server and releases the seats. It waits until each
// seat has failed a send, then restarts the server and joins every thread. Administrator queries
// then check that 4000 attempts and 20000 questions arrived, each UUID once and each seat with
// exactly 20 rows.
constexpr int Seats = 200;
constexpr int AttemptsPerSeat = 20;
// The barrier comes before attempt index 10, so ten attempts per seat are recorded with the server
// up and ten while it is stopped or restarting.
constexpr int Half = AttemptsPerSeat / 2;
const QString Database = QStringLiteral("room");

// Shared by all seat threads and the main thread. AtHalf and SecondHalf are touched only under
// Lock, while the atomic counters are bumped without it.
struct TRoom {
  std::mutex Lock;
  std::condition_variable Changed;
  int AtHalf = 0;
  bool SecondHalf = false;
  // Counts seats, not sends: each seat adds one at its first failure, so the main thread knows
  // when all 200 have met the stopped server.
  std::atomic<int> SeatsThatFailed{0};
  std::atomic<int> Failures{0};
  // Counts seats whose outbox emptied before the drain deadline.
  std::atomic<int> Finished{0};
  std::atomic<int> Broken{0};  // a seat whose own history failed
};

void Seat(int number, const QString& folder, const TResultsServer& server, TRoom& room) {
  // Seeded with the seat number, so each seat's jitter differs from the others yet repeats from
  // run to run.
  std::mt19937 random(number);
  {
    // The inner block closes the history and the store before the thread ends.
    THistoryStore history(QStringLiteral("%1/seat%2.sqlite").arg(folder).arg(number));
    TResultsStore store(server);
    if (!history.Open()) {
      room.Broken += 1;
      return;
    }
    bool failedOnce = false;
    int delay = 20;
    // Returns whether the whole outbox went out. A failure sleeps inside, so callers just call
    // again.
    auto send = [&] {
      const TSendReport report = SendQueued(history, store);
      if (report.Error.isEmpty()) {
        delay = 20;
        return true;
      }
      room.Failures += 1;
      if (!failedOnce) {
        failedOnce = true;
        room.SeatsThatFailed += 1;
      }
      // The sender's back-off, with the jitter that keeps a room from knocking at once.
      std::this_thread::sleep_for(std::chrono::milliseconds(delay + random() % delay));
      // Doubles up to a cap of 400 ms: 20, 40, 80, 160, 320, 400. The sleep before it is drawn
      // from delay up to just under twice delay, for example 20 to 39 ms at first.
      delay = std::min(delay * 2, 400);
      return false;
    };
    for (int i = 0; i < AttemptsPerSeat; ++i) {
      if (i == Half) {
        std::unique_lock<std::mutex> lock(room.Lock);
        room.AtHalf += 1;
        room.Changed.notify_all();
        // The seat counts itself in, wakes the main thread, and waits until the server has been
        // stopped and SecondHalf set.
        room.Changed.wait(lock, [&room] { return room.SecondHalf; });
      }
      TAttempt a = Attempt(QStringLiteral("{room}"), 5, QStringLiteral("Seat %1").arg(number));
      a.Seat = QStringLiteral("pc%1").arg(number);
      if (!history.Record(a, AttemptPayload(a))) {
        room.Broken += 1;
        return;
      }
      // The result is not needed here: whatever stays queued goes out with later sends or in the
      // drain loop below.
      send();
    }
    // Drains for at most two minutes after the last attempt. A seat still holding queued attempts
    // after that is not counted as finished.
    QElapsedTimer deadline;
    deadline.start();
    while (history.CountQueued() > 0 && deadline.elapsed() < 120000) send();
    if (history.CountQueued() == 0) room.Finished += 1;
  }
}

// Runs the server control command named by RIZUZU_PG_CTL with stop or start, and waits up to two
// minutes for it to exit with code zero.
bool Control(const QString& command) {
  QProcess ctl;
  ctl.start(Env("RIZUZU_PG_CTL"), {command});
  return ctl.waitForFinished(120000) && ctl.exitCode() == 0;
}

}  // namespace

class TResultsLoadTest : public QObject {
  Q_OBJECT
private slots:
  void roomOf200SeatsWithTheServerAwayHalfway() {
    if (!HaveServer()) QFAIL("Run through scripts/with-postgres: no server was started.");
    {
      QSqlDatabase admin = AdminDb(QStringLiteral("setup"), QStringLiteral("postgres"));
      QVERIFY(Exec(admin, QStringLiteral("CREATE DATABASE ") + Database));
      admin.close();
    }
    TResultsStore init(Admin(Database));
    QVERIFY2(init.Initialize(), qPrintable(init.Error()));
    init.Close();
    // One seat login serves all 200 threads, each on its own connection.
    TResultsServer seat =
        MakeLogin(AdminDb(QStringLiteral("look"), Database), QStringLiteral("room_seat"),
                  TResultsStore::SeatRole, Database);
    AdminDb(QStringLiteral("look"), Database).close();

    QTemporaryDir folder;
    TRoom room;
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> threads;
    // std::cref and std::ref pass references to the thread. Without them std::thread would copy
    // the server, and it could not take TRoom at all, since TRoom holds a mutex.
    for (int i = 0; i < Seats; ++i)
      threads.emplace_back(Seat, i, folder.path(), std::cref(seat), std::ref(room));
    {
      std::unique_lock<std::mutex> lock(room.Lock);
      // Broken seats never reach the barrier, so they count toward the release as well.
      room.Changed.wait(lock, [&room] { return room.AtHalf + room.Broken == Seats; });
    }
    const qint64 firstHalf = clock.elapsed();
    QCOMPARE(room.Broken.load(), 0);

    // The server goes away, and the seats carry on.
    QVERIFY(Control(QStringLiteral("stop")));
    {
      std::lock_guard<std::mutex> lock(room.Lock);
      room.SecondHalf = true;
    }
    room.Changed.notify_all();
    // Waits until every seat has failed at least once, which shows the server was really away for
    // each of them. It stops early if any seat's history broke.
    QTRY_VERIFY_WITH_TIMEOUT(room.SeatsThatFailed.load() == Seats || room.Broken.load() > 0,
                             120000);
    const qint64 away = clock.elapsed();
    QVERIFY(Control(QStringLiteral("start")));
    for (std::thread& t : threads) t.join();
    const qint64 all = clock.elapsed();
    QCOMPARE(room.Broken.load(), 0);
    QCOMPARE(room.Finished.load(), Seats);

    QSqlDatabase look = AdminDb(QStringLiteral("look"), Database);
    QVERIFY(look.isOpen() || look.open());
    // 200 seats times 20 attempts makes 4000 rows. The next query shows 4000 distinct UUIDs, so no
    // retry made a second row.
    QCOMPARE(Scalar(look, QStringLiteral("SELECT count(*) FROM results.attempts")).toInt(),
             Seats * AttemptsPerSeat);
    QCOMPARE(Scalar(look, QStringLiteral("SELECT count(DISTINCT attempt_uuid) FROM results.attempts"))
                 .toInt(),
             Seats * AttemptsPerSeat);
    // Each seat stored "pcN" as its seat, so exactly 200 groups of 20 rows mean no seat lost or
    // doubled an attempt.
    QCOMPARE(Scalar(look, QStringLiteral("SELECT count(*) FROM (SELECT seat FROM results.attempts"
                                         " GROUP BY seat HAVING count(*) = %1) s")
                              .arg(AttemptsPerSeat))
                 .toInt(),
             Seats);
    // Each attempt carries five questions, so 20000 rows are expected.
    QCOMPARE(Scalar(look, QStringLiteral("SELECT count(*) FROM results.attempt_questions")).toInt(),
             Seats * AttemptsPerSeat * 5);
    qInfo("%d seats x %d attempts: first half %lld ms, server away until %lld ms, all in at "
          "%lld ms; %d failed sends while away",
          Seats, AttemptsPerSeat, firstHalf, away, all, room.Failures.load());
  }
};

QTEST_GUILESS_MAIN(TResultsLoadTest)
#include "resultsload_test.moc"
