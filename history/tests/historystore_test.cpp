// The score history on real SQLite files: what goes in comes out, newest first; the
// file's schema version; damaged files moved aside; a blocked folder, a lock held by
// another connection and a read-only connection reported, nothing half written; and two
// processes writing at once losing no row.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "historystore.h"

using namespace rizuzu;

namespace {

// Builds an attempt for one schema GUID that starts 600 seconds before it ends and passes when the
// score reaches the passing score of 50. Questions get IDs from 100 and display IDs from "1", all
// in category 7; even positions are wrong with grade 0 and response "[none]", odd ones correct
// with grade 1 and "ac". With the default of 3, question 101 is the only correct one.
TAttempt MakeRow(const QString& guid, int score, const QDateTime& ended, int questions = 3) {
  TAttempt a;
  a.SchemaGuid = guid;
  // Quotes, a semicolon and an SQL statement in the title; the round trip expects it back
  // unchanged.
  a.SchemaTitle = QStringLiteral("Schema's \"title\"; DROP TABLE attempts; --");
  a.TestTitle = QStringLiteral("Test %1").arg(score);
  a.Kind = TTestKind::Adaptive;
  a.Candidate = QStringLiteral("Zoë O'Neil");
  a.Started = ended.addSecs(-600);
  a.Ended = ended;
  a.SecondsUsed = 590;
  a.Score = score;
  a.TotalScore = 100;
  a.PassingScore = 50;
  a.Passed = score >= 50;
  // Categories keep their list order: the round trip finds Geography with percent 50 first and
  // Maths second.
  a.Categories = {{7, QStringLiteral("Geography"), 2, 1, 50}, {9, QStringLiteral("Maths"), 1, 1, 100}};
  for (int i = 0; i < questions; ++i)
    a.Questions.append({100 + i, QString::number(i + 1), 7, i % 2, 1, i % 2 == 1,
                        i % 2 ? QStringLiteral("ac") : QStringLiteral("[none]"), {}});
  return a;
}

// Counts a table's rows through a connection of its own, named after the table, and gives -1 when
// the file cannot be opened or the query fails. The handle lives in an inner block so it is gone
// before removeDatabase, which Qt warns about while a handle is still in use.
int RowCount(const QString& path, const QString& table) {
  const QString name = QStringLiteral("count-") + table;
  int count = -1;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery query(db);
      // The table name is joined into the SQL as it stands; callers pass only the store's fixed
      // table names.
      if (query.exec(QStringLiteral("SELECT count(*) FROM ") + table) && query.next())
        count = query.value(0).toInt();
    }
  }
  QSqlDatabase::removeDatabase(name);
  return count;
}

// Runs statements on the file through a connection of its own, as another program would.
bool Run(const QString& path, const QStringList& statements) {
  bool ok = true;
  {
    // The connection name is fixed, so one call has to finish before the next begins.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    db.setDatabaseName(path);
    ok = db.open();
    for (const QString& statement : statements) {
      QSqlQuery query(db);
      // After the first failure the remaining statements are not run and the result stays false; a
      // file that could not be opened runs none.
      if (ok && !query.exec(statement)) {
        qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        ok = false;
      }
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("raw"));
  return ok;
}

// The first value of a query's first row.
QVariant Value(const QString& path, const QString& statement) {
  // Gives an invalid QVariant when the file cannot be opened, the statement fails or it returns no
  // row; callers that turn it into an int then see 0.
  QVariant value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("value"));
    db.setDatabaseName(path);
    QSqlQuery query(db);
    if (db.open() && query.exec(statement) && query.next()) value = query.value(0);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("value"));
  return value;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // An empty array when the file cannot be read, so a comparison with real content fails.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class THistoryStoreTest : public QObject {
  Q_OBJECT
private slots:
  // Runs before each test: a new temporary folder replaces, and so removes, the previous one. The
  // file lies in a data subfolder that does not exist yet, so Open has to create it. Both timeouts
  // are static and some tests change them, so they are set back here.
  void init() {
    QVERIFY(FDir.emplace().isValid());
    FPath = FDir->path() + QStringLiteral("/data/history.sqlite");
    THistoryStore::SetBusyTimeout(5000);
    THistoryStore::SetQueryTimeout(10000);
  }

  void roundTrip() {
    THistoryStore store(FPath);
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    // The 250 milliseconds show below that stored times keep their milliseconds.
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0, 0, 250));
    TAttempt older = MakeRow(QStringLiteral("{A}"), 40, base);
    TAttempt newer = MakeRow(QStringLiteral("{A}"), 75, base.addDays(1));
    TAttempt other = MakeRow(QStringLiteral("{B}"), 90, base.addDays(2));
    QVERIFY(store.Record(older));
    QVERIFY(store.Record(newer));
    QVERIFY(store.Record(other));
    // Record writes the new row's ID back into the attempt, and IDs grow in the order of
    // recording.
    QVERIFY(older.ID > 0 && newer.ID > older.ID);

    bool ok = false;
    // Filtered by schema GUID; ok reports whether the read succeeded.
    const QList<TAttempt> rows = store.Attempts(QStringLiteral("{A}"), &ok);
    QVERIFY(ok);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].ID, newer.ID);  // newest first
    QCOMPARE(rows[1].ID, older.ID);
    const TAttempt& r = rows[1];
    QCOMPARE(r.SchemaTitle, older.SchemaTitle);
    QCOMPARE(r.Candidate, older.Candidate);
    QCOMPARE(r.Kind, TTestKind::Adaptive);
    QCOMPARE(r.Started, older.Started);
    QCOMPARE(r.Ended, older.Ended);  // milliseconds kept
    QCOMPARE(r.SecondsUsed, 590);
    QCOMPARE(r.Score, 40);
    QCOMPARE(r.Passed, false);
    QCOMPARE(r.TotalScore, 100);
    QCOMPARE(r.PassingScore, 50);
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 2);
    QCOMPARE(store.CountAttempts(QStringLiteral("{none}")), 0);
    // With no GUID, Attempts gives all three rows of both schemas.
    QCOMPARE(store.Attempts().size(), 3);

    const QList<TAttemptCategory> categories = store.Categories(older.ID);
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories[1].Name, QStringLiteral("Maths"));
    QCOMPARE(categories[0].Percent, 50);
    // Questions come back by position: the second, ID 101, is the correct one with response "ac".
    const QList<TAttemptQuestion> questions = store.Questions(older.ID);
    QCOMPARE(questions.size(), 3);
    QCOMPARE(questions[1].QuestionID, 101);
    QCOMPARE(questions[1].Response, QStringLiteral("ac"));
    QVERIFY(questions[1].Correct);

    // Deleting takes the categories and questions along.
    QVERIFY(store.Delete({older.ID, other.ID}));
    QCOMPARE(store.Attempts().size(), 1);
    store.Close();
    // Three attempts wrote nine question rows and six category rows; with two deleted, only the
    // remaining attempt's three and two are left. They are counted after Close, through a separate
    // connection.
    QCOMPARE(RowCount(FPath, QStringLiteral("attempt_questions")), 3);
    QCOMPARE(RowCount(FPath, QStringLiteral("attempt_categories")), 2);
  }

  void newFileHasVersionAndLog() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    // A new file starts at the current schema version.
    QCOMPARE(store.SchemaVersion(), THistoryStore::CurrentVersion);
    store.Close();
    // Opening again adds no second version row and keeps the rows.
    TAttempt a = MakeRow(QStringLiteral("{A}"), 10, QDateTime::currentDateTime());
    // The same store object opens again after Close.
    QVERIFY(store.Open() && store.Record(a));
    store.Close();
    QVERIFY(store.Open());
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 1);
    store.Close();
    // After three opens the version table still holds one row.
    QCOMPARE(RowCount(FPath, QStringLiteral("schema_version")), 1);
    // Bytes 18 and 19 of the header are 2 in a database in WAL mode.
    QCOMPARE(ReadAll(FPath).mid(18, 2), QByteArray("\2\2"));
  }

  void firstVersionIsBroughtUp() {
    // A file of the first release, with one attempt in it.
    {
      // The folder is made here because no store opens this file before the first-version tables
      // are written.
      QDir().mkpath(QFileInfo(FPath).absolutePath());
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
      db.setDatabaseName(FPath);
      QVERIFY(db.open());
      QSqlQuery q(db);
      for (const char* statement :
           {"CREATE TABLE schema_version (version INTEGER NOT NULL)",
            "INSERT INTO schema_version VALUES (1)",
            "CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT, schema_guid TEXT NOT NULL,"
            " schema_title TEXT NOT NULL, test_title TEXT NOT NULL, test_kind TEXT NOT NULL,"
            " candidate TEXT NOT NULL, started TEXT NOT NULL, ended TEXT NOT NULL,"
            " seconds_used INTEGER NOT NULL, score INTEGER NOT NULL, total_score INTEGER NOT NULL,"
            " passing_score INTEGER NOT NULL, passed INTEGER NOT NULL)",
            "INSERT INTO attempts VALUES (NULL, '{A}', 'S', 'T', 'simple', 'Old', "
            "'2025-01-01T10:00:00.000Z', '2025-01-01T10:10:00.000Z', 600, 5, 10, 5, 1)",
            "CREATE TABLE attempt_questions (attempt_id INTEGER NOT NULL REFERENCES attempts (id)"
            " ON DELETE CASCADE, position INTEGER NOT NULL, question_id INTEGER NOT NULL,"
            " display_id TEXT NOT NULL, category_id INTEGER NOT NULL, grade INTEGER NOT NULL,"
            " max_grade INTEGER NOT NULL, correct INTEGER NOT NULL, response TEXT NOT NULL,"
            " PRIMARY KEY (attempt_id, position)) WITHOUT ROWID",
            "INSERT INTO attempt_questions VALUES (1, 0, 5, '1', 0, 1, 1, 1, 'b')"})
        QVERIFY2(q.exec(QString::fromLatin1(statement)), qPrintable(q.lastError().text()));
    }
    // The v1 handle is out of scope here, so the connection can be removed before the store opens
    // the file.
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    {
      // A reader takes the file as it is, with the columns the first version had.
      THistoryStore reader(FPath);
      // ReadOnly mode reads the old columns and does not bring the file up.
      QVERIFY2(reader.Open(THistoryStore::TMode::ReadOnly), qPrintable(reader.Error()));
      bool ok = false;
      const QList<TAttempt> rows = reader.Attempts(QStringLiteral("{A}"), &ok);
      QVERIFY2(ok, qPrintable(reader.Error()));
      QCOMPARE(rows.size(), 1);
      // QuestionsOfSchema maps attempt IDs to their questions; value() of a missing ID gives an
      // empty list, so size 1 shows the row was found.
      QCOMPARE(reader.QuestionsOfSchema(QStringLiteral("{A}"), &ok).value(rows[0].ID).size(), 1);
      QVERIFY(ok);
    }
    THistoryStore store(FPath);
    // A writer brings the file up to the current version on Open, keeping the old attempt and its
    // question.
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    QCOMPARE(store.SchemaVersion(), THistoryStore::CurrentVersion);
    const QList<TAttempt> rows = store.Attempts();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Candidate, QStringLiteral("Old"));
    // Columns the first version lacked come back empty or unset for old rows: no attempt UUID, no
    // answer IDs and nothing queued.
    QVERIFY(rows[0].AttemptUuid.isEmpty());
    const QList<TAttemptQuestion> questions = store.Questions(rows[0].ID);
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].Response, QStringLiteral("b"));
    QVERIFY(!questions[0].AnswerIDs);
    QCOMPARE(store.CountQueued(), 0);
  }

  // The IDs of the answers chosen: none, a blank and two go in and come out as they
  // were; a file of the second version is read as it is, and brought up keeps its rows
  // without IDs.
  void answerIDsAndFilesWithoutThem() {
    TAttempt a = MakeRow(QStringLiteral("{A}"), 10, QDateTime::currentDateTimeUtc(), 3);
    // Answer IDs are stored as space-separated text, "7 3" for this list, as the direct read below
    // shows.
    a.Questions[0].AnswerIDs = QList<int>{7, 3};
    // An empty list is kept apart from no list at all: the first comes back empty, while the third
    // question's unset value comes back unset.
    a.Questions[1].AnswerIDs = QList<int>{};
    {
      THistoryStore store(FPath);
      QVERIFY(store.Open());
      QVERIFY2(store.Record(a), qPrintable(store.Error()));
      const QList<TAttemptQuestion> back = store.Questions(a.ID);
      QCOMPARE(back[0].AnswerIDs, std::optional<QList<int>>(QList<int>{7, 3}));
      QCOMPARE(back[1].AnswerIDs, std::optional<QList<int>>(QList<int>{}));
      QVERIFY(!back[2].AnswerIDs);
      // QuestionsOfSchema reads the same IDs as Questions.
      QCOMPARE(store.QuestionsOfSchema(QStringLiteral("{A}")).value(a.ID)[0].AnswerIDs,
               back[0].AnswerIDs);
    }
    QCOMPARE(Value(FPath, QStringLiteral("SELECT answer_ids FROM attempt_questions WHERE position = 0")),
             QVariant(QStringLiteral("7 3")));
    // The same file as the second version left it.
    QVERIFY(Run(FPath, {QStringLiteral("ALTER TABLE attempt_questions DROP COLUMN answer_ids"),
                        QStringLiteral("UPDATE schema_version SET version = 2")}));
    {
      THistoryStore reader(FPath);
      QVERIFY2(reader.Open(THistoryStore::TMode::ReadOnly), qPrintable(reader.Error()));
      // A reader reports the version it found and leaves the file at 2.
      QCOMPARE(reader.SchemaVersion(), 2);
      bool ok = false;
      const QList<TAttemptQuestion> old = reader.QuestionsOfSchema(QStringLiteral("{A}"), &ok).value(a.ID);
      QVERIFY2(ok, qPrintable(reader.Error()));
      QCOMPARE(old.size(), 3);
      // Without the column, even the rows written with IDs come back unset.
      QVERIFY(!old[0].AnswerIDs && !old[1].AnswerIDs);
      QCOMPARE(reader.Questions(a.ID, &ok).size(), 3);
      QVERIFY(ok);
    }
    THistoryStore store(FPath);
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    // Bringing the file up again adds the column but does not restore the dropped IDs.
    QCOMPARE(store.SchemaVersion(), THistoryStore::CurrentVersion);
    QVERIFY(!store.Questions(a.ID)[0].AnswerIDs);
    TAttempt next = MakeRow(QStringLiteral("{A}"), 20, QDateTime::currentDateTimeUtc(), 1);
    next.Questions[0].AnswerIDs = QList<int>{12};
    QVERIFY(store.Record(next));
    // After the upgrade, new rows store and return their answer IDs.
    QCOMPARE(store.Questions(next.ID)[0].AnswerIDs, std::optional<QList<int>>(QList<int>{12}));
  }

  void outboxTravelsWithTheAttempt() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    // The UUID keys the outbox entry; CandidateID, Seat and SchemaVersion are checked after the
    // read.
    a.AttemptUuid = QStringLiteral("9b2f0c4e-0000-4000-8000-000000000001");
    a.CandidateID = QStringLiteral("C-17");
    a.Seat = QStringLiteral("room12-pc3");
    a.SchemaVersion = 4;
    // Recording with a payload queues it for the results server along with the attempt.
    QVERIFY(store.Record(a, "payload one"));
    TAttempt local = MakeRow(QStringLiteral("{A}"), 70, QDateTime::currentDateTime());
    QVERIFY(store.Record(local));  // no server: nothing queued
    TAttempt noUuid = MakeRow(QStringLiteral("{A}"), 80, QDateTime::currentDateTime());
    // A payload without an attempt UUID is refused and the attempt is not written either: the
    // count stays 2, not 3.
    QVERIFY(!store.Record(noUuid, "payload"));
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 2);

    const QList<THistoryStore::TQueued> queued = store.Queued();
    QCOMPARE(queued.size(), 1);
    QCOMPARE(queued[0].AttemptUuid, a.AttemptUuid);
    QCOMPARE(queued[0].Payload, QByteArray("payload one"));
    // A failed send keeps the entry queued and raises its try count from 0 to 1.
    QVERIFY(store.NoteFailedTry(a.AttemptUuid, QStringLiteral("server down")));
    QCOMPARE(store.Queued()[0].Tries, 1);
    // Newest first puts the later local attempt at index 0, so index 1 is the one with the UUID.
    const TAttempt back = store.Attempts()[1];
    QCOMPARE(back.AttemptUuid, a.AttemptUuid);
    QCOMPARE(back.CandidateID, QStringLiteral("C-17"));
    QCOMPARE(back.Seat, QStringLiteral("room12-pc3"));
    QCOMPARE(back.SchemaVersion, 4);

    // Deleting the attempt from the history does not take it off the queue.
    QVERIFY(store.Delete({a.ID}));
    QCOMPARE(store.CountQueued(), 1);
    // Only MarkSent takes the entry off the queue.
    QVERIFY(store.MarkSent(a.AttemptUuid));
    QCOMPARE(store.CountQueued(), 0);
  }

  void laterVersionIsLeftAlone() {
    {
      THistoryStore store(FPath);
      // The store makes a current file and closes at the end of the block.
      QVERIFY(store.Open());
    }
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bump"));
      db.setDatabaseName(FPath);
      QVERIFY(db.open());
      // A second version row with 99 is added beside the current one; the store is expected to go
      // by it and refuse the file as too new.
      QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO schema_version VALUES (99)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bump"));
    THistoryStore store(FPath);
    QVERIFY(!store.Open());
    QCOMPARE(store.Failure(), THistoryStore::TFailure::TooNew);
    QVERIFY(store.Error().contains(QStringLiteral("later version")));
    // A file that is too new is neither moved aside nor changed.
    QVERIFY(store.MovedAside().isEmpty());
    QVERIFY(QFile::exists(FPath));
  }

  void damagedFileIsMovedAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not a database") << QByteArray("These are not the pages you are looking for.\n").repeated(100);
    // A real database header followed by pages of noise.
    QByteArray header("SQLite format 3\0", 16);
    header += QByteArray::fromHex("1000010100402020000000010000000400000000000000000000000100000004");
    // Padded with one repeated byte to four 4096-byte pages, 16384 bytes in all.
    QTest::newRow("damaged pages") << header + QByteArray(4096 * 4 - header.size(), '\x5a');
  }
  void damagedFileIsMovedAside() {
    // Each data row's content is written to the path before any store opens it.
    QFETCH(QByteArray, content);
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    {
      QFile file(FPath);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    // A reader reports it and leaves it where it is.
    {
      THistoryStore reader(FPath);
      QVERIFY(!reader.Open(THistoryStore::TMode::ReadOnly));
      QCOMPARE(reader.Failure(), THistoryStore::TFailure::Damaged);
      // The reader leaves the file byte for byte as it was.
      QCOMPARE(ReadAll(FPath), content);
    }
    THistoryStore store(FPath);
    // A writer moves the damaged file aside and opens a new, empty history in its place.
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    const QString aside = store.MovedAside();
    // The aside name is the path followed by .damaged- and today's date as yyyyMMdd; anything
    // after the date is not checked.
    QVERIFY(aside.startsWith(FPath + QStringLiteral(".damaged-") + QDate::currentDate().toString("yyyyMMdd")));
    QCOMPARE(ReadAll(aside), content);  // nothing of the old file is lost
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    QVERIFY(store.Record(a));
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 1);
  }

  void fileDamagedWhileOpenTakesTheAttemptToANewOne() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    // The store is closed before the file is overwritten with 8192 bytes of x, and the -wal and
    // -shm files are removed so that only the damaged main file remains.
    store.Close();
    {
      QFile file(FPath);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(QByteArray(8192, 'x'));
    }
    QFile::remove(FPath + QStringLiteral("-wal"));
    QFile::remove(FPath + QStringLiteral("-shm"));
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    // Record on the closed store opens the file again, finds it damaged, moves it aside and writes
    // the attempt to a new file.
    QVERIFY2(store.Record(a), qPrintable(store.Error()));
    QVERIFY(!store.MovedAside().isEmpty());
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 1);
  }

  // Objects the store did not make are never run: a view in place of a table that
  // recurses without end, or a trigger on one of its tables. A reader refuses the file
  // at once; a writer moves it aside and keeps the attempts its real tables hold.
  void foreignObjectsAreNotRun_data() {
    // The columns are the statements run on the file, the object the reader must name in its
    // error, how many attempts the writer carries, and how many questions the first carried one
    // keeps.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("carried");
    QTest::addColumn<int>("questions");  // of the first attempt carried
    const QString endless = QStringLiteral(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT x");
    // With nothing carried, no store makes the file first; the statements build a first-version
    // file whose attempts table is this view.
    QTest::newRow("attempts is a recursive view")
        << QStringList{QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
                       QStringLiteral("INSERT INTO schema_version VALUES (1)"),
                       QStringLiteral("CREATE VIEW attempts AS ") + endless +
                           QStringLiteral(" AS id, '{A}' AS schema_guid, 'x' AS schema_title, 'x' AS "
                                          "test_title, 'simple' AS test_kind, 'x' AS candidate, "
                                          "'' AS started, '' AS ended, 0 AS seconds_used, 0 AS score,"
                                          " 0 AS total_score, 0 AS passing_score, 0 AS passed FROM n")}
        << "view \"attempts\"" << 0 << 0;
    // The trigger would fire only on an insert into attempts in this file; the two attempts are
    // carried to a new file with their three questions each.
    QTest::newRow("a trigger on a real table")
        << QStringList{QStringLiteral("CREATE TRIGGER endless AFTER INSERT ON attempts BEGIN "
                                      "SELECT count(*) FROM (") + endless + QStringLiteral(" FROM n); END")}
        << "trigger \"endless\"" << 2 << 3;
    // A table the store does not know is enough for the file to be refused and moved aside.
    QTest::newRow("an unknown table")
        << QStringList{QStringLiteral("CREATE TABLE extra (x)")} << "table \"extra\"" << 2 << 3;
    // The attempts are carried, their questions are not read from the view.
    QTest::newRow("the questions are a recursive view")
        << QStringList{QStringLiteral("DROP TABLE attempt_questions"),
                       QStringLiteral("CREATE VIEW attempt_questions AS ") + endless +
                           QStringLiteral(" AS attempt_id, x AS position, 0 AS question_id, '' AS "
                                          "display_id, 0 AS category_id, 0 AS grade, 0 AS max_grade,"
                                          " 0 AS correct, '' AS response FROM n")}
        << "view \"attempt_questions\"" << 2 << 0;
  }
  void foreignObjectsAreNotRun() {
    QFETCH(QStringList, statements);
    QFETCH(QString, object);
    QFETCH(int, carried);
    QFETCH(int, questions);
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    // With attempts to carry, the store makes the file and records them before the foreign objects
    // are added; otherwise Run creates the file in the folder made above.
    if (carried) {
      THistoryStore maker(FPath);
      QVERIFY(maker.Open());
      for (int i = 0; i < carried; ++i) {
        TAttempt a = MakeRow(QStringLiteral("{A}"), 10 + i, QDateTime::currentDateTime());
        QVERIFY(maker.Record(a));
      }
    }
    QVERIFY(Run(FPath, statements));
    const QByteArray before = ReadAll(FPath);
    {
      THistoryStore reader(FPath);
      QVERIFY(!reader.Open(THistoryStore::TMode::ReadOnly));
      QCOMPARE(reader.Failure(), THistoryStore::TFailure::Damaged);
      QVERIFY2(reader.Error().contains(object), qPrintable(reader.Error()));
    }
    // Refusing the file writes nothing to it.
    QCOMPARE(ReadAll(FPath), before);
    THistoryStore store(FPath);
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    QVERIFY(!store.MovedAside().isEmpty());
    QCOMPARE(ReadAll(store.MovedAside()), before);
    // Carried counts the attempts taken over into the new file.
    QCOMPARE(store.Carried(), carried);
    QCOMPARE(store.Attempts().size(), carried);
    // The first carried attempt keeps ID 1 in the new file.
    if (carried) QCOMPARE(store.Questions(1).size(), questions);
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    // The new file accepts writes.
    QVERIFY(store.Record(a));
  }

  // A statement that runs longer than allowed is stopped and reported; the store stays
  // usable.
  void statementsHaveATimeLimit() {
    {
      THistoryStore maker(FPath);
      QVERIFY(maker.Open());
    }
    // Fills attempts with 100000 rows through another connection, with ended set to x zero-padded
    // to eight digits, such as 00000042 for 42.
    QVERIFY(Run(FPath, {QStringLiteral(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 100000) "
        "INSERT INTO attempts (schema_guid, schema_title, test_title, test_kind, candidate, "
        "started, ended, seconds_used, score, total_score, passing_score, passed) "
        "SELECT '{A}', 'schema ' || x, 'test', 'simple', 'someone', '', printf('%08d', x), 1, 1, "
        "1, 1, 1 FROM n")}));
    THistoryStore store(FPath);
    QVERIFY(store.Open(THistoryStore::TMode::ReadOnly));
    // Set after Open and still in force for the next statement, so the limit is read when a
    // statement runs.
    THistoryStore::SetQueryTimeout(1);
    bool ok = true;
    // On timeout the read gives an empty list, clears ok and records TimedOut.
    QVERIFY(store.Attempts({}, &ok).isEmpty());
    QVERIFY(!ok);
    QCOMPARE(store.Failure(), THistoryStore::TFailure::TimedOut);
    QVERIFY2(store.Error().contains(QStringLiteral("did not answer")), qPrintable(store.Error()));
    THistoryStore::SetQueryTimeout(10000);
    // With the limit back, the same open store reads all the rows.
    QCOMPARE(store.Attempts({}, &ok).size(), 100000);
    QVERIFY(ok);
  }

  // A file damaged in one page: the attempts still readable go on in the new history,
  // those whose questions stood on the damaged page without them; the damaged file
  // stays aside as it was.
  void readableAttemptsAreCarried() {
    {
      THistoryStore maker(FPath);
      QVERIFY(maker.Open());
      // Sixty attempts of 20 questions each, 1200 question rows, fill several leaf pages of the
      // question table.
      for (int i = 0; i < 60; ++i) {
        TAttempt a = MakeRow(QStringLiteral("{A}"), i, QDateTime::currentDateTime(), 20);
        a.AttemptUuid = QStringLiteral("uuid-%1").arg(i);
        a.CandidateID = QStringLiteral("C-%1").arg(i);
        // The first three are still owed to the results server.
        QVERIFY(maker.Record(a, i < 3 ? QByteArray("payload ") + QByteArray::number(i) : QByteArray()));
      }
    }
    // The last leaf of the questions, where the next attempt's questions go.
    const int page = Value(FPath, QStringLiteral(
        "SELECT pageno FROM dbstat WHERE name = 'attempt_questions' AND pagetype = 'leaf' "
        "ORDER BY path DESC LIMIT 1")).toInt();
    // The page size gives the byte offset of that page in the file.
    const int pageSize = Value(FPath, QStringLiteral("PRAGMA page_size")).toInt();
    // Page 1 holds the file header; 0 would mean the query found nothing.
    QVERIFY(page > 1 && pageSize > 0);
    // With no WAL file every page is in the main file, so the overwrite below hits the only copy.
    QVERIFY(!QFile::exists(FPath + QStringLiteral("-wal")));
    {
      QFile file(FPath);
      QVERIFY(file.open(QIODevice::ReadWrite));
      // Pages count from 1: page n starts at (n - 1) × page size, e.g. byte 16384 for page 5 of
      // 4096-byte pages.
      QVERIFY(file.seek(qint64(page - 1) * pageSize));
      file.write(QByteArray(pageSize, '\x5a'));
    }
    const QByteArray damaged = ReadAll(FPath);

    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TAttempt next = MakeRow(QStringLiteral("{A}"), 99, QDateTime::currentDateTime());
    // Open succeeds here; once Record returns, the file is aside, the readable rows are carried
    // and the new attempt is written.
    QVERIFY2(store.Record(next), qPrintable(store.Error()));
    QVERIFY(!store.MovedAside().isEmpty());
    QCOMPARE(ReadAll(store.MovedAside()), damaged);
    QCOMPARE(store.Carried(), 60);
    const QList<TAttempt> rows = store.Attempts(QStringLiteral("{A}"));
    QCOMPARE(rows.size(), 61);
    QCOMPARE(next.ID, 61);  // after the attempts carried, which keep their numbers
    // Oldest last: the first attempt kept ID 1.
    QCOMPARE(store.Attempts().last().ID, 1);
    // Attempt 1's 20 questions stood on intact pages; its last, at position 19, is odd and so
    // answered "ac".
    QCOMPARE(store.Questions(1).size(), 20);
    QCOMPARE(store.Questions(1)[19].Response, QStringLiteral("ac"));
    QCOMPARE(store.Categories(1).size(), 2);
    QCOMPARE(store.Questions(60).size(), 0);  // its questions stood on the damaged page
    // The new attempt has MakeRow's default three questions.
    QCOMPARE(store.Questions(61).size(), 3);
    // Who took each test, and what the server is still owed, come along.
    QCOMPARE(rows.last().AttemptUuid, QStringLiteral("uuid-0"));
    QCOMPARE(rows.last().CandidateID, QStringLiteral("C-0"));
    const QList<THistoryStore::TQueued> owed = store.Queued();
    QCOMPARE(owed.size(), 3);
    // The queue keeps its order: the first entry owed is attempt 0's payload.
    QCOMPARE(owed[0].Payload, QByteArray("payload 0"));
  }

  void failuresAreReportedAndWriteNothing() {
    // The folder cannot be made: a file stands where it should be.
    QFile blocker(FDir->path() + QStringLiteral("/data"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    THistoryStore blocked(FPath);
    QVERIFY(!blocked.Open());
    QCOMPARE(blocked.Failure(), THistoryStore::TFailure::Unavailable);
    // The error names the folder, written with the platform's separators.
    QVERIFY(blocked.Error().contains(QDir::toNativeSeparators(FDir->path() + "/data")));
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    // Record on a store whose Open failed also fails and sets an error.
    QVERIFY(!blocked.Record(a));
    QVERIFY(!blocked.Error().isEmpty());
    // Removing the file lets the rest of the test make the folder.
    QFile::remove(blocker.fileName());

    // A reader that was asked to write.
    {
      THistoryStore writer(FPath);
      // A writer makes the file, so the reader below has one to open.
      QVERIFY(writer.Open());
    }
    THistoryStore reader(FPath);
    QVERIFY(reader.Open(THistoryStore::TMode::ReadOnly));
    QVERIFY(!reader.Record(a));
    QCOMPARE(reader.Failure(), THistoryStore::TFailure::ReadOnly);
    reader.Close();

    // Another program holds the write lock longer than the store waits.
    THistoryStore::SetBusyTimeout(200);
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(FPath);
    QVERIFY(other.open());
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the rollback.
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
    THistoryStore locked(FPath);
    // Open may already need to write to the file, so the lock may stop either step; both report
    // Busy.
    QVERIFY(!locked.Open() || !locked.Record(a));
    QCOMPARE(locked.Failure(), THistoryStore::TFailure::Busy);
    QVERIFY(locked.Error().contains(QStringLiteral("locked")));
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
    // Once free, the same attempt goes in once.
    QVERIFY(locked.Record(a));
    other.close();
    // The handle is dropped before removeDatabase, so the connection is no longer in use.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    locked.Close();
    QCOMPARE(RowCount(FPath, QStringLiteral("attempts")), 1);
    QCOMPARE(RowCount(FPath, QStringLiteral("attempt_questions")), 3);
  }

  void twoProcessesLoseNoRow() {
    constexpr int each = 150;
    QList<QProcess*> writers;
    for (int w = 0; w < 2; ++w) {
      // Runs this same test binary in writer mode; main recognises the arguments.
      auto* p = new QProcess(this);
      // Forwarded channels show the children's warnings in the test log.
      p->setProcessChannelMode(QProcess::ForwardedChannels);
      p->start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--writer"), FPath, QString::number(each), QString::number(w)});
      writers.append(p);
    }
    for (QProcess* p : writers) {
      QVERIFY(p->waitForFinished(90000));
      QCOMPARE(p->exitCode(), 0);
    }
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    QCOMPARE(store.CountAttempts(QStringLiteral("{W0}")), each);
    QCOMPARE(store.CountAttempts(QStringLiteral("{W1}")), each);
    store.Close();
    // Each of the 300 attempts has 20 questions: 2 × 150 × 20 = 6000 rows.
    QCOMPARE(RowCount(FPath, QStringLiteral("attempt_questions")), 2 * each * 20);
  }

private:
  // Optional, so that init can replace the folder for every test.
  std::optional<QTemporaryDir> FDir;
  QString FPath;
};

// Child mode of twoProcessesLoseNoRow: one examiner after another finished test, each
// opening the history anew as the examiner does.
static int RunWriter(const QString& path, int count, const QString& which) {
  for (int i = 0; i < count; ++i) {
    THistoryStore store(path);
    // i % 101 keeps the score within 0 to 100, the total score.
    TAttempt a = MakeRow(QStringLiteral("{W%1}").arg(which), i % 101, QDateTime::currentDateTime(), 20);
    // Each finished test opens a new store, which closes when it is destroyed at the end of the
    // iteration.
    if (!store.Open() || !store.Record(a)) {
      qWarning("writer %s: %s", qPrintable(which), qPrintable(store.Error()));
      // Any failure ends the writer with exit code 1, which the parent's exit-code check catches.
      return 1;
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Five arguments (program, --writer, path, count and writer number) select the writer child;
  // anything else runs the tests.
  if (argc == 5 && QByteArray(argv[1]) == "--writer")
    return RunWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                     QString::fromLatin1(argv[4]));
  THistoryStoreTest test;
  // A main written out here, unlike QTEST_GUILESS_MAIN, lets the same binary also serve as the
  // writer.
  return QTest::qExec(&test, argc, argv);
}

#include "historystore_test.moc"
