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
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "historystore.h"

using namespace rizuzu;

namespace {

TAttempt MakeRow(const QString& guid, int score, const QDateTime& ended, int questions = 3) {
  TAttempt a;
  a.SchemaGuid = guid;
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
  a.Categories = {{7, QStringLiteral("Geography"), 2, 1, 50}, {9, QStringLiteral("Maths"), 1, 1, 100}};
  for (int i = 0; i < questions; ++i)
    a.Questions.append({100 + i, QString::number(i + 1), 7, i % 2, 1, i % 2 == 1,
                        i % 2 ? QStringLiteral("ac") : QStringLiteral("[none]")});
  return a;
}

int RowCount(const QString& path, const QString& table) {
  const QString name = QStringLiteral("count-") + table;
  int count = -1;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery query(db);
      if (query.exec(QStringLiteral("SELECT count(*) FROM ") + table) && query.next())
        count = query.value(0).toInt();
    }
  }
  QSqlDatabase::removeDatabase(name);
  return count;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class THistoryStoreTest : public QObject {
  Q_OBJECT
private slots:
  void init() {
    QVERIFY(FDir.emplace().isValid());
    FPath = FDir->path() + QStringLiteral("/data/history.sqlite");
    THistoryStore::SetBusyTimeout(5000);
  }

  void roundTrip() {
    THistoryStore store(FPath);
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    const QDateTime base(QDate(2026, 3, 1), QTime(9, 0, 0, 250));
    TAttempt older = MakeRow(QStringLiteral("{A}"), 40, base);
    TAttempt newer = MakeRow(QStringLiteral("{A}"), 75, base.addDays(1));
    TAttempt other = MakeRow(QStringLiteral("{B}"), 90, base.addDays(2));
    QVERIFY(store.Record(older));
    QVERIFY(store.Record(newer));
    QVERIFY(store.Record(other));
    QVERIFY(older.ID > 0 && newer.ID > older.ID);

    bool ok = false;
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
    QCOMPARE(store.Attempts().size(), 3);

    const QList<TAttemptCategory> categories = store.Categories(older.ID);
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories[1].Name, QStringLiteral("Maths"));
    QCOMPARE(categories[0].Percent, 50);
    const QList<TAttemptQuestion> questions = store.Questions(older.ID);
    QCOMPARE(questions.size(), 3);
    QCOMPARE(questions[1].QuestionID, 101);
    QCOMPARE(questions[1].Response, QStringLiteral("ac"));
    QVERIFY(questions[1].Correct);

    // Deleting takes the categories and questions along.
    QVERIFY(store.Delete({older.ID, other.ID}));
    QCOMPARE(store.Attempts().size(), 1);
    store.Close();
    QCOMPARE(RowCount(FPath, QStringLiteral("attempt_questions")), 3);
    QCOMPARE(RowCount(FPath, QStringLiteral("attempt_categories")), 2);
  }

  void newFileHasVersionAndLog() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    QCOMPARE(store.SchemaVersion(), THistoryStore::CurrentVersion);
    store.Close();
    // Opening again adds no second version row and keeps the rows.
    TAttempt a = MakeRow(QStringLiteral("{A}"), 10, QDateTime::currentDateTime());
    QVERIFY(store.Open() && store.Record(a));
    store.Close();
    QVERIFY(store.Open());
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 1);
    store.Close();
    QCOMPARE(RowCount(FPath, QStringLiteral("schema_version")), 1);
    // Bytes 18 and 19 of the header are 2 in a database in WAL mode.
    QCOMPARE(ReadAll(FPath).mid(18, 2), QByteArray("\2\2"));
  }

  void firstVersionIsBroughtUp() {
    // A file of the first release, with one attempt in it.
    {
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
            "'2025-01-01T10:00:00.000Z', '2025-01-01T10:10:00.000Z', 600, 5, 10, 5, 1)"})
        QVERIFY2(q.exec(QString::fromLatin1(statement)), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    THistoryStore store(FPath);
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    QCOMPARE(store.SchemaVersion(), THistoryStore::CurrentVersion);
    const QList<TAttempt> rows = store.Attempts();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Candidate, QStringLiteral("Old"));
    QVERIFY(rows[0].AttemptUuid.isEmpty());
    QCOMPARE(store.CountQueued(), 0);
  }

  void outboxTravelsWithTheAttempt() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    a.AttemptUuid = QStringLiteral("9b2f0c4e-0000-4000-8000-000000000001");
    a.CandidateID = QStringLiteral("C-17");
    a.Seat = QStringLiteral("room12-pc3");
    a.SchemaVersion = 4;
    QVERIFY(store.Record(a, "payload one"));
    TAttempt local = MakeRow(QStringLiteral("{A}"), 70, QDateTime::currentDateTime());
    QVERIFY(store.Record(local));  // no server: nothing queued
    TAttempt noUuid = MakeRow(QStringLiteral("{A}"), 80, QDateTime::currentDateTime());
    QVERIFY(!store.Record(noUuid, "payload"));
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 2);

    const QList<THistoryStore::TQueued> queued = store.Queued();
    QCOMPARE(queued.size(), 1);
    QCOMPARE(queued[0].AttemptUuid, a.AttemptUuid);
    QCOMPARE(queued[0].Payload, QByteArray("payload one"));
    QVERIFY(store.NoteFailedTry(a.AttemptUuid, QStringLiteral("server down")));
    QCOMPARE(store.Queued()[0].Tries, 1);
    const TAttempt back = store.Attempts()[1];
    QCOMPARE(back.AttemptUuid, a.AttemptUuid);
    QCOMPARE(back.CandidateID, QStringLiteral("C-17"));
    QCOMPARE(back.Seat, QStringLiteral("room12-pc3"));
    QCOMPARE(back.SchemaVersion, 4);

    // Deleting the attempt from the history does not take it off the queue.
    QVERIFY(store.Delete({a.ID}));
    QCOMPARE(store.CountQueued(), 1);
    QVERIFY(store.MarkSent(a.AttemptUuid));
    QCOMPARE(store.CountQueued(), 0);
  }

  void laterVersionIsLeftAlone() {
    {
      THistoryStore store(FPath);
      QVERIFY(store.Open());
    }
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bump"));
      db.setDatabaseName(FPath);
      QVERIFY(db.open());
      QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO schema_version VALUES (99)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bump"));
    THistoryStore store(FPath);
    QVERIFY(!store.Open());
    QCOMPARE(store.Failure(), THistoryStore::TFailure::TooNew);
    QVERIFY(store.Error().contains(QStringLiteral("later version")));
    QVERIFY(store.MovedAside().isEmpty());
    QVERIFY(QFile::exists(FPath));
  }

  void damagedFileIsMovedAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not a database") << QByteArray("These are not the pages you are looking for.\n").repeated(100);
    // A real database header followed by pages of noise.
    QByteArray header("SQLite format 3\0", 16);
    header += QByteArray::fromHex("1000010100402020000000010000000400000000000000000000000100000004");
    QTest::newRow("damaged pages") << header + QByteArray(4096 * 4 - header.size(), '\x5a');
  }
  void damagedFileIsMovedAside() {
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
      QCOMPARE(ReadAll(FPath), content);
    }
    THistoryStore store(FPath);
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    const QString aside = store.MovedAside();
    QVERIFY(aside.startsWith(FPath + QStringLiteral(".damaged-") + QDate::currentDate().toString("yyyyMMdd")));
    QCOMPARE(ReadAll(aside), content);  // nothing of the old file is lost
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    QVERIFY(store.Record(a));
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 1);
  }

  void fileDamagedWhileOpenTakesTheAttemptToANewOne() {
    THistoryStore store(FPath);
    QVERIFY(store.Open());
    store.Close();
    {
      QFile file(FPath);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(QByteArray(8192, 'x'));
    }
    QFile::remove(FPath + QStringLiteral("-wal"));
    QFile::remove(FPath + QStringLiteral("-shm"));
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    QVERIFY2(store.Record(a), qPrintable(store.Error()));
    QVERIFY(!store.MovedAside().isEmpty());
    QCOMPARE(store.CountAttempts(QStringLiteral("{A}")), 1);
  }

  void failuresAreReportedAndWriteNothing() {
    // The folder cannot be made: a file stands where it should be.
    QFile blocker(FDir->path() + QStringLiteral("/data"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    THistoryStore blocked(FPath);
    QVERIFY(!blocked.Open());
    QCOMPARE(blocked.Failure(), THistoryStore::TFailure::Unavailable);
    QVERIFY(blocked.Error().contains(QDir::toNativeSeparators(FDir->path() + "/data")));
    TAttempt a = MakeRow(QStringLiteral("{A}"), 60, QDateTime::currentDateTime());
    QVERIFY(!blocked.Record(a));
    QVERIFY(!blocked.Error().isEmpty());
    QFile::remove(blocker.fileName());

    // A reader that was asked to write.
    {
      THistoryStore writer(FPath);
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
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
    THistoryStore locked(FPath);
    QVERIFY(!locked.Open() || !locked.Record(a));
    QCOMPARE(locked.Failure(), THistoryStore::TFailure::Busy);
    QVERIFY(locked.Error().contains(QStringLiteral("locked")));
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
    // Once free, the same attempt goes in once.
    QVERIFY(locked.Record(a));
    other.close();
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
      auto* p = new QProcess(this);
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
    QCOMPARE(RowCount(FPath, QStringLiteral("attempt_questions")), 2 * each * 20);
  }

private:
  std::optional<QTemporaryDir> FDir;
  QString FPath;
};

// Child mode of twoProcessesLoseNoRow: one examiner after another finished test, each
// opening the history anew as the examiner does.
static int RunWriter(const QString& path, int count, const QString& which) {
  for (int i = 0; i < count; ++i) {
    THistoryStore store(path);
    TAttempt a = MakeRow(QStringLiteral("{W%1}").arg(which), i % 101, QDateTime::currentDateTime(), 20);
    if (!store.Open() || !store.Record(a)) {
      qWarning("writer %s: %s", qPrintable(which), qPrintable(store.Error()));
      return 1;
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 5 && QByteArray(argv[1]) == "--writer")
    return RunWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                     QString::fromLatin1(argv[4]));
  THistoryStoreTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "historystore_test.moc"
