// The results store on a real PostgreSQL server: the tables made once and again, what a
// seat and a teacher may do, an attempt's way in and out, retries that make no second
// row, a seat killed while its transaction is open on the server, a connection dropped
// in the middle of a transaction, and the server taken away while a sender waits.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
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

// Runs the results store against a real PostgreSQL server, in a database that the first slot
// creates and initializes twice. It uses four logins, made as members of the seat role, the
// teacher role or pg_monitor. The slots run in order on shared state: the static logins, the named
// administrator connections "look" and "lock" that see past the roles' rights, and the rows each
// slot leaves behind. Slots that need a blocked insert hold an exclusive table lock on "lock", and
// the seat process they start takes its login from SeatEnvironment.
const QString Database = QStringLiteral("classresults");

// Counts attempts through the administrator's "look" connection, past any role's rights. The
// condition is pasted in as SQL text, so callers quote their own values.
int Count(const QString& where) {
  return Scalar(AdminDb(QStringLiteral("look"), Database),
                QStringLiteral("SELECT count(*) FROM results.attempts WHERE ") + where)
      .toInt();
}

}  // namespace

class TResultsStoreTest : public QObject {
  Q_OBJECT
private slots:
  // QFAIL here stops every slot when no server was started.
  void initTestCase() {
    if (!HaveServer()) QFAIL("Run through scripts/with-postgres: no server was started.");
    QSqlDatabase admin = AdminDb(QStringLiteral("setup"), QStringLiteral("postgres"));
    QVERIFY2(admin.isOpen(), qPrintable(admin.lastError().text()));
    // CREATE DATABASE fails if the database already exists, so each run needs a fresh server.
    QVERIFY(Exec(admin, QStringLiteral("CREATE DATABASE ") + Database));
    TResultsStore store(Admin(Database));
    QVERIFY2(store.Initialize(), qPrintable(store.Error()));
    // Queried on the same store, whose connection is still open after Initialize.
    QCOMPARE(store.SchemaVersion(), TResultsStore::CurrentVersion);
    // Twice is harmless: nothing is made again, the version stays.
    QVERIFY2(store.Initialize(), qPrintable(store.Error()));
    // After two runs the version table holds exactly one row per step, so the second run applied
    // and marked nothing.
    QCOMPARE(Scalar(AdminDb(QStringLiteral("look"), Database),
                    QStringLiteral("SELECT count(*) FROM results.schema_version"))
                 .toInt(),
             TResultsStore::CurrentVersion);
    QSqlDatabase db = AdminDb(QStringLiteral("look"), Database);
    FSeat = MakeLogin(db, QStringLiteral("seat_one"), TResultsStore::SeatRole, Database);
    FTeacher = MakeLogin(db, QStringLiteral("teacher_one"), TResultsStore::TeacherRole, Database);
    // pg_monitor is a built-in role outside the store's two, so the stranger can log in but has
    // none of the store's rights.
    FStranger = MakeLogin(db, QStringLiteral("stranger"), "pg_monitor", Database);
    // A seat of its own for the process that is killed, so that its sessions are told
    // apart from every other seat's.
    FKilledSeat = MakeLogin(db, QStringLiteral("seat_killed"), TResultsStore::SeatRole, Database);
  }

  // A mark above CurrentVersion makes Initialize refuse. The mark is deleted afterwards so that
  // later slots' Initialize calls pass.
  void laterVersionIsRefused() {
    QSqlDatabase db = AdminDb(QStringLiteral("look"), Database);
    QVERIFY(Exec(db, QStringLiteral("INSERT INTO results.schema_version (version) VALUES (99)")));
    TResultsStore store(Admin(Database));
    QVERIFY(!store.Initialize());
    QVERIFY2(store.Error().contains(QStringLiteral("later version")), qPrintable(store.Error()));
    QVERIFY(Exec(db, QStringLiteral("DELETE FROM results.schema_version WHERE version = 99")));
  }

  void roundTripAndRetries() {
    const QString guid = QStringLiteral("{round-trip}");
    TAttempt a = Attempt(guid, 7);
    TResultsStore seat(FSeat);
    // New on first arrival; later calls match on the payload's UUID.
    QCOMPARE(seat.Record(AttemptPayload(a)), TResultsStore::TRecorded::New);
    // A retry, over the same or a new connection, keeps one row.
    QCOMPARE(seat.Record(AttemptPayload(a)), TResultsStore::TRecorded::AlreadyThere);
    // A fresh store opens a new connection, and record_attempt's ON CONFLICT still finds the
    // existing row.
    TResultsStore again(FSeat);
    QCOMPARE(again.Record(AttemptPayload(a)), TResultsStore::TRecorded::AlreadyThere);

    TResultsStore teacher(FTeacher);
    bool ok = false;
    // Read through the teacher login, which has SELECT on the three tables.
    const QList<TAttempt> rows = teacher.AttemptsWithDetails(guid, &ok);
    QVERIFY2(ok, qPrintable(teacher.Error()));
    QCOMPARE(rows.size(), 1);
    const TAttempt& r = rows[0];
    QCOMPARE(r.AttemptUuid, a.AttemptUuid);
    QCOMPARE(r.SchemaTitle, a.SchemaTitle);
    // Attempt always sets schema version 3.
    QCOMPARE(r.SchemaVersion, 3);
    QCOMPARE(r.Candidate, a.Candidate);
    QCOMPARE(r.CandidateID, a.CandidateID);
    QCOMPARE(r.Seat, a.Seat);
    QCOMPARE(r.Started, a.Started);
    QCOMPARE(r.Ended, a.Ended);
    QCOMPARE(r.Score, 60);
    QCOMPARE(r.Passed, true);
    QCOMPARE(r.Categories.size(), 2);
    // The non-ASCII name comes back unchanged.
    QCOMPARE(r.Categories[1].Name, QStringLiteral("Maths ✓"));
    QCOMPARE(r.Questions.size(), 7);
    // Attempt gives odd positions the response "ac" and even ones "[none]"; position 1 is odd.
    QCOMPARE(r.Questions[1].Response, QStringLiteral("ac"));
    // Position 2 is the first with i % 3 == 2, the rule Attempt uses for a correct answer.
    QCOMPARE(r.Questions[2].Correct, true);
    // The per-attempt readers return the same seven questions, and the same 50 percent for the
    // first category, as the detailed read.
    QCOMPARE(teacher.Questions(r.ID).size(), 7);
    QCOMPARE(teacher.Categories(r.ID)[0].Percent, 50);

    // A teacher deletes; the attempt's rows go with it.
    QVERIFY2(teacher.Delete({r.ID}), qPrintable(teacher.Error()));
    QCOMPARE(teacher.Attempts(guid).size(), 0);
    // The administrator's count shows the cascade: the question rows went with the attempt row,
    // although the teacher deleted only from attempts.
    QCOMPARE(Scalar(AdminDb(QStringLiteral("look"), Database),
                    QStringLiteral("SELECT count(*) FROM results.attempt_questions WHERE attempt_id = %1")
                        .arg(r.ID))
                 .toInt(),
             0);
  }

  // The IDs of the answers chosen travel with the attempt: two, a blank, none, and none
  // from a seat of the first version that does not send the key. Tables of the first
  // version are read without them and brought up keeping their rows.
  void answerIDsAndFirstVersionTables() {
    const QString guid = QStringLiteral("{answer-ids}");
    TAttempt a = Attempt(guid, 3);
    // One attempt covers three cases: two IDs, an empty list, and the absent value that Attempt
    // leaves.
    a.Questions[0].AnswerIDs = QList<int>{12, 5};
    a.Questions[1].AnswerIDs = QList<int>{};
    TAttempt old = Attempt(guid, 1);
    old.Questions[0].AnswerIDs = QList<int>{9};
    // The second attempt's payload loses its answer_ids key, which is what a seat of the first
    // version sends.
    QJsonObject document = QJsonDocument::fromJson(AttemptPayload(old)).object();
    QJsonArray questions = document.value(QLatin1String("questions")).toArray();
    QJsonObject first = questions[0].toObject();
    first.remove(QLatin1String("answer_ids"));
    questions[0] = first;
    document.insert(QLatin1String("questions"), questions);
    TResultsStore seat(FSeat);
    QCOMPARE(seat.Record(AttemptPayload(a)), TResultsStore::TRecorded::New);
    // Recorded as new, because step 2's function reads a missing key as NULL.
    QCOMPARE(seat.Record(QJsonDocument(document).toJson()), TResultsStore::TRecorded::New);

    TResultsStore teacher(FTeacher);
    QVERIFY(teacher.IsTeacher());
    // A seat login is not a teacher.
    QVERIFY(!TResultsStore(FSeat).IsTeacher());
    bool ok = false;
    QList<TAttempt> rows = teacher.AttemptsWithDetails(guid, &ok);
    QVERIFY2(ok, qPrintable(teacher.Error()));
    QCOMPARE(rows.size(), 2);
    // The row order is not relied on; each row is picked by its UUID.
    const TAttempt& r = rows[0].AttemptUuid == a.AttemptUuid ? rows[0] : rows[1];
    const TAttempt& o = rows[0].AttemptUuid == a.AttemptUuid ? rows[1] : rows[0];
    QCOMPARE(r.Questions[0].AnswerIDs, std::optional<QList<int>>(QList<int>{12, 5}));
    // An empty list stays distinct from an absent value and comes back as an empty array, not
    // NULL.
    QCOMPARE(r.Questions[1].AnswerIDs, std::optional<QList<int>>(QList<int>{}));
    QVERIFY(!r.Questions[2].AnswerIDs);
    // The payload without the key reads back with no value.
    QVERIFY(!o.Questions[0].AnswerIDs);
    QCOMPARE(teacher.Questions(r.ID)[0].AnswerIDs, r.Questions[0].AnswerIDs);

    // The tables as the first version made them, with these rows in them.
    QSqlDatabase db = AdminDb(QStringLiteral("look"), Database);
    // Dropping the column and the version-2 mark leaves the tables as step 1 made them, with these
    // rows still in them.
    QVERIFY(Exec(db, QStringLiteral("ALTER TABLE results.attempt_questions DROP COLUMN answer_ids")));
    QVERIFY(Exec(db, QStringLiteral("DELETE FROM results.schema_version WHERE version = 2")));
    TResultsStore reader(FTeacher);
    // The reader copes with a table that has no answer_ids column and gives no value for every
    // question.
    rows = reader.AttemptsWithDetails(guid, &ok);
    QVERIFY2(ok, qPrintable(reader.Error()));
    QCOMPARE(rows.size(), 2);
    QVERIFY(!rows[0].Questions[0].AnswerIDs);
    QCOMPARE(reader.Questions(r.ID, &ok).size(), 3);
    QVERIFY(ok);
    TResultsStore admin(Admin(Database));
    // Initialize sees version 1 and runs only step 2; the re-added column holds NULL for the old
    // rows.
    QVERIFY2(admin.Initialize(), qPrintable(admin.Error()));
    QCOMPARE(admin.SchemaVersion(), TResultsStore::CurrentVersion);
    QCOMPARE(TResultsStore(FTeacher).AttemptsWithDetails(guid).size(), 2);
    TAttempt later = Attempt(guid, 1);
    later.Questions[0].AnswerIDs = QList<int>{4};
    // The seat's older store still records after the function was replaced.
    QCOMPARE(seat.Record(AttemptPayload(later)), TResultsStore::TRecorded::New);
    TResultsStore after(FTeacher);
    // Removes both attempts by the IDs read before the downgrade, which the upgrade kept.
    QVERIFY(after.Delete({r.ID, o.ID}));
    rows = after.AttemptsWithDetails(guid, &ok);
    QCOMPARE(rows.size(), 1);
    // Only the attempt recorded after the upgrade remains, with its single ID.
    QCOMPARE(rows[0].Questions[0].AnswerIDs, std::optional<QList<int>>(QList<int>{4}));
    QVERIFY(after.Delete({rows[0].ID}));
  }

  void badAttemptsAreRefusedWhole() {
    TResultsStore seat(FSeat);
    TAttempt a = Attempt(QStringLiteral("{bad}"), 3);
    QJsonObject broken = QJsonDocument::fromJson(AttemptPayload(a)).object();
    // test_kind's CHECK accepts only simple, adaptive and custom, so the whole call fails.
    broken[QStringLiteral("test_kind")] = QStringLiteral("exotic");
    QCOMPARE(seat.Record(QJsonDocument(broken).toJson()), TResultsStore::TRecorded::Refused);
    QVERIFY(!seat.Error().isEmpty());
    QJsonObject longResponse = QJsonDocument::fromJson(AttemptPayload(a)).object();
    QJsonArray questions = longResponse[QStringLiteral("questions")].toArray();
    QJsonObject third = questions[2].toObject();
    // The payload is altered after AttemptPayload built it, so a response of 100001 characters
    // reaches the server and meets its 100000-character CHECK.
    third[QStringLiteral("response")] = QString(100001, QLatin1Char('x'));
    questions[2] = third;
    longResponse[QStringLiteral("questions")] = questions;
    QCOMPARE(seat.Record(QJsonDocument(longResponse).toJson()), TResultsStore::TRecorded::Refused);
    // Text that is not JSON fails the cast to jsonb and is refused as well.
    QCOMPARE(seat.Record("not json"), TResultsStore::TRecorded::Refused);
    // Nothing half-written: the attempt row went back with its questions.
    QCOMPARE(Count(QStringLiteral("schema_guid = '{bad}'")), 0);
    // And the seat carries on, on the same connection.
    QVERIFY(seat.IsOpen());
    // The failed calls left no transaction open on this connection, so the same attempt now
    // records as new.
    QCOMPARE(seat.Record(AttemptPayload(a)), TResultsStore::TRecorded::New);

    // A hostile schema's overlong texts are cut to what the server keeps, never a
    // reason to refuse the candidate's result.
    TAttempt b = Attempt(QStringLiteral("{long}"), 3);
    // Here AttemptPayload builds the text itself. The reads below expect each field cut to the
    // server's limit: 10000 for the title, 500 for the candidate, 100000 for a response and 10000
    // IDs.
    b.SchemaTitle = QString(50000, QLatin1Char('T'));
    b.Questions[2].Response = QString(200000, QLatin1Char('x'));
    b.Candidate = QString(1000, QLatin1Char('n'));
    b.Questions[1].AnswerIDs = QList<int>(20000, 7);
    QCOMPARE(seat.Record(AttemptPayload(b)), TResultsStore::TRecorded::New);
    TResultsStore teacher(FTeacher);
    const QList<TAttempt> rows = teacher.AttemptsWithDetails(QStringLiteral("{long}"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].SchemaTitle.size(), 10000);
    QCOMPARE(rows[0].Candidate.size(), 500);
    QCOMPARE(rows[0].Questions[2].Response.size(), 100000);
    QCOMPARE(rows[0].Questions[1].AnswerIDs.value_or(QList<int>()).size(), 10000);
  }

  void aRefusedResultDoesNotHoldUpTheOthers() {
    QTemporaryDir home;
    THistoryStore history(home.filePath(QStringLiteral("history.sqlite")));
    QVERIFY(history.Open());
    TAttempt bad = Attempt(QStringLiteral("{queue}"));
    QJsonObject broken = QJsonDocument::fromJson(AttemptPayload(bad)).object();
    // A started value that cannot be cast to timestamptz makes the server refuse this attempt.
    broken[QStringLiteral("started")] = QStringLiteral("not a time");
    QVERIFY(history.Record(bad, QJsonDocument(broken).toJson()));
    TAttempt good = Attempt(QStringLiteral("{queue}"));
    QVERIFY(history.Record(good, AttemptPayload(good)));
    TResultsStore seat(FSeat);
    const TSendReport report = SendQueued(history, seat);
    // A refusal is counted in the report, not treated as an error of the whole send.
    QVERIFY(report.Error.isEmpty());
    QCOMPARE(report.Sent, 1);
    QCOMPARE(report.Refused, 1);
    QCOMPARE(Count(QStringLiteral("schema_guid = '{queue}'")), 1);
    // The refused one stays on this computer, with its reason, for whoever looks.
    const QList<THistoryStore::TQueued> left = history.Queued();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].AttemptUuid, bad.AttemptUuid);
    // The refused attempt stays queued with one try recorded.
    QCOMPARE(left[0].Tries, 1);
  }

  void rightsOfTheRoles_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("allowed");
    // Twelve rows, three per table: the seat may neither read nor delete, and the stranger may not
    // read.
    for (const char* table : {"attempts", "attempt_categories", "attempt_questions", "schema_version"}) {
      const QString t = QStringLiteral("results.") + QLatin1String(table);
      QTest::addRow("seat select %s", table) << "seat" << "SELECT count(*) FROM " + t << false;
      QTest::addRow("seat delete %s", table) << "seat" << "DELETE FROM " + t << false;
      QTest::addRow("stranger select %s", table) << "stranger" << "SELECT count(*) FROM " + t << false;
    }
    QTest::newRow("seat update") << "seat" << "UPDATE results.attempts SET score = 100" << false;
    QTest::newRow("seat insert") << "seat"
                                 << "INSERT INTO results.attempt_categories VALUES (1, 9, 1, 'x', 1, 1, 100)"
                                 << false;
    QTest::newRow("seat makes a table") << "seat" << "CREATE TABLE results.mine (x int)" << false;
    // For '{}', the function fails because the uuid key is missing and attempt_uuid is NOT NULL.
    // The query therefore fails even though the seat may call the function; IS NULL changes
    // nothing.
    QTest::newRow("seat records") << "seat" << "SELECT results.record_attempt('{}'::jsonb) IS NULL"
                                  << false;  // allowed to call, but an empty attempt is refused
    QTest::newRow("stranger records")
        << "stranger" << "SELECT results.record_attempt('{}'::jsonb)" << false;
    QTest::newRow("teacher reads") << "teacher" << "SELECT count(*) FROM results.attempt_questions"
                                   << true;
    QTest::newRow("teacher reads version") << "teacher"
                                           << "SELECT max(version) FROM results.schema_version" << true;
    // The teacher's grants cover SELECT and DELETE only.
    QTest::newRow("teacher updates") << "teacher" << "UPDATE results.attempts SET score = 100"
                                     << false;
    QTest::newRow("teacher inserts")
        << "teacher" << "INSERT INTO results.attempt_categories VALUES (1, 9, 1, 'x', 1, 1, 100)"
        << false;
    // A delete that matches no row proves the right without removing any data.
    QTest::newRow("teacher deletes nothing") << "teacher"
                                             << "DELETE FROM results.attempts WHERE id = -1" << true;
  }

  void rightsOfTheRoles() {
    QFETCH(QString, who);
    QFETCH(QString, sql);
    QFETCH(bool, allowed);
    // Any value of who other than seat or teacher means the stranger.
    const TResultsServer& login = who == QLatin1String("seat")      ? FSeat
                                  : who == QLatin1String("teacher") ? FTeacher
                                                                    : FStranger;
    const QString name = QStringLiteral("rights-") + who;
    {
      // One named connection per login, reused by later rows for the same login.
      QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name)
                                                     : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
      db.setHostName(login.Host);
      db.setPort(login.Port);
      db.setDatabaseName(login.Database);
      db.setUserName(login.User);
      db.setPassword(login.Password);
      QVERIFY2(db.isOpen() || db.open(), qPrintable(db.lastError().text()));
      QSqlQuery q(db);
      const bool ran = q.exec(sql);
      QVERIFY2(ran == allowed, qPrintable(q.lastError().text()));
      // Denied statements must fail with permission denied. Statements calling record_attempt with
      // '{}' are left out of this check, since the seat's call fails on the empty attempt instead.
      if (!ran && !sql.contains(QLatin1String("'{}'")))
        QVERIFY2(q.lastError().databaseText().contains(QLatin1String("permission denied")),
                 qPrintable(q.lastError().databaseText()));
    }
  }

  // SchemaVersion gives -1 because the seat has no right on schema_version. The teacher's Record
  // gives Failed, not Refused, because the teacher lacks EXECUTE on record_attempt.
  void theStoreSaysSoToASeat() {
    // The reading API answers a seat with a failure, never with rows.
    TResultsStore seat(FSeat);
    bool ok = true;
    QVERIFY(seat.Attempts({}, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(!seat.Delete({1}));
    QCOMPARE(seat.SchemaVersion(), -1);
    TResultsStore teacher(FTeacher);
    QCOMPARE(teacher.Record(AttemptPayload(Attempt(QStringLiteral("{t}")))),
             TResultsStore::TRecorded::Failed);
  }

  // The error must carry the server's reason but never the password that was given.
  void wrongPasswordAndNoServer() {
    TResultsServer wrong = FSeat;
    wrong.Password = QStringLiteral("not-the-password");
    TResultsStore store(wrong);
    QVERIFY(!store.Open());
    QVERIFY2(store.Error().contains(QLatin1String("password authentication failed")),
             qPrintable(store.Error()));
    QVERIFY(!store.Error().contains(wrong.Password));
    TResultsServer nobody = FSeat;
    nobody.Port = 1;  // nothing listens there
    TResultsStore none(nobody);
    // With no server listening, Record gives Failed rather than Refused and sets Error.
    QCOMPARE(none.Record(AttemptPayload(Attempt(QStringLiteral("{x}")))),
             TResultsStore::TRecorded::Failed);
    QVERIFY(!none.Error().isEmpty());
  }

  // Runs the seat program three times on one history file. First it is killed while its insert
  // waits on a table lock, then restarted to send its queue, then restarted after one queued
  // attempt was already recorded directly.
  void seatKilledWhileItsTransactionIsOpen() {
    const QString guid = QStringLiteral("{killed}");
    QTemporaryDir home;
    const QString historyPath = home.filePath(QStringLiteral("history.sqlite"));
    // The server holds the seat's insert: its transaction is open when it is killed.
    QSqlDatabase lock = AdminDb(QStringLiteral("lock"), Database);
    QVERIFY(lock.transaction());
    // EXCLUSIVE mode still allows reads but blocks every INSERT, so the seat's record_attempt call
    // waits inside its transaction.
    QVERIFY(Exec(lock, QStringLiteral("LOCK TABLE results.attempts IN EXCLUSIVE MODE")));
    QProcess seat;
    seat.setProcessEnvironment(SeatEnvironment());
    // The arguments are the history path, the schema GUID and three attempts to record before
    // sending.
    seat.start(QStringLiteral(RESULTS_SEAT_PROGRAM), {historyPath, guid, QStringLiteral("3")});
    QVERIFY(seat.waitForStarted());
    // The seat's session shows up as waiting on a lock once its insert has reached the server.
    QTRY_VERIFY_WITH_TIMEOUT(WaitingOnLock(FKilledSeat.User), 20000);
    seat.kill();
    QVERIFY(seat.waitForFinished());
    // Releasing the lock lets the waiting insert run on a session whose client is already gone.
    QVERIFY(lock.commit());
    // The server learns of the dead client only when it answers: the waiting insert
    // may still go through, or be rolled back. Either way the seat did not hear of it.
    QTRY_VERIFY_WITH_TIMEOUT(!Connected(FKilledSeat.User), 20000);
    // The row may or may not have landed, but there is never more than one.
    QVERIFY(Count(QStringLiteral("schema_guid = '%1'").arg(guid)) <= 1);

    // Started again, it sends what it had queued: each attempt once.
    seat.start(QStringLiteral(RESULTS_SEAT_PROGRAM), {historyPath, guid, QStringLiteral("0")});
    QVERIFY(seat.waitForFinished(30000));
    QCOMPARE(seat.exitCode(), 0);
    // Three rows: an attempt committed after the kill was answered as already there, not added a
    // second time.
    QCOMPARE(Count(QStringLiteral("schema_guid = '%1'").arg(guid)), 3);

    // Killed after the server committed but before the outbox was emptied: the next
    // run learns that the server has it and makes no second row.
    THistoryStore history(historyPath);
    QVERIFY(history.Open());
    TAttempt a = Attempt(guid);
    // The attempt is queued locally and also recorded straight to the server. This is the state of
    // a seat that died after the server's commit but before the outbox was cleared.
    QVERIFY(history.Record(a, AttemptPayload(a)));
    TResultsStore direct(FKilledSeat);
    QCOMPARE(direct.Record(AttemptPayload(a)), TResultsStore::TRecorded::New);
    seat.start(QStringLiteral(RESULTS_SEAT_PROGRAM), {historyPath, guid, QStringLiteral("0")});
    QVERIFY(seat.waitForFinished(30000));
    QCOMPARE(seat.exitCode(), 0);
    // Four rows, not five: the run got AlreadyThere for the fourth and dropped it from the outbox.
    QCOMPARE(Count(QStringLiteral("schema_guid = '%1'").arg(guid)), 4);
    QCOMPARE(history.CountQueued(), 0);
    QCOMPARE(Scalar(AdminDb(QStringLiteral("look"), Database),
                    QStringLiteral("SELECT count(DISTINCT attempt_uuid) FROM results.attempts"
                                   " WHERE schema_guid = '%1'").arg(guid))
                 .toInt(),
             4);
  }

  // Holds the table lock so the sender's insert waits, then ends the seat's server sessions. It
  // expects the sender to report Waiting, retry, and send the attempt whole once the lock is gone.
  void connectionDroppedInTheMiddleOfATransaction() {
    const QString guid = QStringLiteral("{dropped}");
    QTemporaryDir home;
    const QString historyPath = home.filePath(QStringLiteral("history.sqlite"));
    // Twenty questions, so a partial write would show up in the question count below.
    TAttempt a = Attempt(guid, 20);
    {
      THistoryStore history(historyPath);
      QVERIFY(history.Open() && history.Record(a, AttemptPayload(a)));
    }
    QSqlDatabase lock = AdminDb(QStringLiteral("lock"), Database);
    QVERIFY(lock.transaction());
    QVERIFY(Exec(lock, QStringLiteral("LOCK TABLE results.attempts IN EXCLUSIVE MODE")));
    TResultsSender sender(historyPath, FSeat);
    // Short retry delays keep the waits in this slot short.
    sender.SetRetryDelays(200, 400);
    // QSignalSpy keeps each emission with its arguments; the first argument of both signals is
    // compared with the attempt UUID below.
    QSignalSpy sent(&sender, &TResultsSender::Sent);
    QSignalSpy waiting(&sender, &TResultsSender::Waiting);
    sender.SendNow();
    QTRY_VERIFY_WITH_TIMEOUT(WaitingOnLock(FSeat.User), 20000);
    // The seat's connection goes away while its insert waits inside the transaction.
    QVERIFY(Exec(lock, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                      " WHERE usename = '%1'").arg(FSeat.User)));
    // One Waiting signal: the dropped connection became a failed send to be tried again.
    QTRY_COMPARE_WITH_TIMEOUT(waiting.size(), 1, 20000);
    QCOMPARE(waiting[0][0].toString(), a.AttemptUuid);
    // Committing releases the lock, so the sender's next try gets through.
    QVERIFY(lock.commit());
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 20000);
    QCOMPARE(sent[0][0].toString(), a.AttemptUuid);
    // One attempt row and all 20 question rows: the terminated transaction left nothing behind.
    QCOMPARE(Count(QStringLiteral("schema_guid = '%1'").arg(guid)), 1);
    QCOMPARE(Scalar(AdminDb(QStringLiteral("look"), Database),
                    QStringLiteral("SELECT count(*) FROM results.attempt_questions q JOIN "
                                   "results.attempts a ON a.id = q.attempt_id WHERE a.schema_guid = '%1'")
                        .arg(guid))
                 .toInt(),
             20);
  }

  void serverAwayWhileTheSenderWaits() {
    const QString guid = QStringLiteral("{away}");
    QTemporaryDir home;
    const QString historyPath = home.filePath(QStringLiteral("history.sqlite"));
    // The administrator connections are closed before the server stops; "look" is opened again
    // after it starts.
    QSqlDatabase::database(QStringLiteral("look")).close();
    QSqlDatabase::database(QStringLiteral("lock")).close();
    // With the server stopped, every send fails and the sender keeps retrying.
    QVERIFY(Control(QStringLiteral("stop")));
    TResultsSender sender(historyPath, FSeat);
    sender.SetRetryDelays(100, 400);
    QSignalSpy sent(&sender, &TResultsSender::Sent);
    QSignalSpy waiting(&sender, &TResultsSender::Waiting);
    QList<QString> uuids;
    {
      THistoryStore history(historyPath);
      QVERIFY(history.Open());
      for (int i = 0; i < 3; ++i) {
        TAttempt a = Attempt(guid);
        uuids.append(a.AttemptUuid);
        QVERIFY(history.Record(a, AttemptPayload(a)));
        // Each record is followed at once by a request to send.
        sender.SendNow();
      }
    }
    // At least six Waiting signals, meaning sends were tried and then tried again while the server
    // was away.
    QTRY_VERIFY_WITH_TIMEOUT(waiting.size() >= 6, 30000);  // tried, and tried again later
    QCOMPARE(sent.size(), 0);
    QVERIFY(Control(QStringLiteral("start")));
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 3, 30000);
    // Oldest first: the first UUID recorded is the first one sent.
    QCOMPARE(sent[0][0].toString(), uuids[0]);  // oldest first
    QVERIFY(AdminDb(QStringLiteral("look"), Database).open());
    QCOMPARE(Count(QStringLiteral("schema_guid = '%1'").arg(guid)), 3);
  }

private:
  // The seat program reads its login and database from these variables. Host and port come from
  // the inherited RIZUZU_PG variables through Admin.
  static QProcessEnvironment SeatEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RESULTS_SEAT_USER"), FKilledSeat.User);
    env.insert(QStringLiteral("RESULTS_SEAT_PASSWORD"), FKilledSeat.Password);
    env.insert(QStringLiteral("RESULTS_SEAT_DATABASE"), Database);
    return env;
  }

  // Looks for lock waits among a login's sessions in pg_stat_activity, through the administrator's
  // connection.
  static bool WaitingOnLock(const QString& user) {
    return Scalar(AdminDb(QStringLiteral("look"), Database),
                  QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1'"
                                 " AND wait_event_type = 'Lock'").arg(user))
               .toInt() > 0;
  }

  // True while any session of that login is still on the server.
  static bool Connected(const QString& user) {
    return Scalar(AdminDb(QStringLiteral("look"), Database),
                  QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1'")
                      .arg(user))
               .toInt() > 0;
  }

  static bool Control(const QString& command) {
    QProcess ctl;
    ctl.start(Env("RIZUZU_PG_CTL"), {command});
    return ctl.waitForFinished(120000) && ctl.exitCode() == 0;
  }

  // Static inline, so every slot sees the logins made in initTestCase; their passwords are random
  // for each run.
  static inline TResultsServer FSeat, FKilledSeat, FTeacher, FStranger;
};

QTEST_GUILESS_MAIN(TResultsStoreTest)
#include "resultsstore_test.moc"
