// Opening the score history: the connection, its settings, failures as the user should
// hear of them, and moving a damaged file out of the way.
#include "historystore.h"

#include <sqlite3.h>

#include <atomic>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace rizuzu {

namespace {

std::atomic<int> BusyWait{5000};
// Far above what the longest history takes to read (10,000 attempts take well under a
// second), far below what a user would wait for.
std::atomic<int> QueryWait{10000};
std::atomic<int> ConnectionNumber{0};

// SQLite's primary result codes, as Qt SQL hands them on.
enum : int {
  SqlitePerm = 3,
  SqliteBusy = 5,
  SqliteLocked = 6,
  SqliteReadOnly = 8,
  SqliteInterrupt = 9,
  SqliteIOErr = 10,
  SqliteCorrupt = 11,
  SqliteFull = 13,
  SqliteCantOpen = 14,
  SqliteNotADB = 26,
};

// SQLite calls this every thousand steps of a statement; a non-zero answer stops the
// statement with SQLITE_INTERRUPT.
int PastDeadline(void* deadline) {
  return std::chrono::steady_clock::now() > *static_cast<std::chrono::steady_clock::time_point*>(deadline);
}

}  // namespace

bool THistoryStore::WatchStatementTime(QSqlDatabase& db, std::chrono::steady_clock::time_point* deadline) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
  sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
  if (!connection) return false;
  sqlite3_progress_handler(connection, 1000, PastDeadline, deadline);
  return true;
}

QString THistoryStore::DefaultPath() {
  // The programs of the suite keep their own names as application names; the history
  // belongs to the suite, so its folder is named as the settings are.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Provex Software/Rizuzu/history.sqlite");
}

int THistoryStore::BusyTimeout() { return BusyWait; }
void THistoryStore::SetBusyTimeout(int milliseconds) { BusyWait = milliseconds; }
int THistoryStore::QueryTimeout() { return QueryWait; }
void THistoryStore::SetQueryTimeout(int milliseconds) { QueryWait = milliseconds; }

void THistoryStore::Arm() {
  FDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(QueryTimeout());
}

void THistoryStore::Rollback() {
  Arm();
  QSqlQuery(QSqlDatabase::database(FConnection, false)).exec(QStringLiteral("ROLLBACK"));
}

THistoryStore::THistoryStore(const QString& path)
    : FPath(path),
      FConnection(QStringLiteral("rizuzu-history-%1").arg(++ConnectionNumber)) {}

THistoryStore::~THistoryStore() { Close(); }

void THistoryStore::ClearFailure() {
  FFailure = TFailure::None;
  FError.clear();
}

void THistoryStore::Fail(TFailure failure, const QString& text) {
  FFailure = failure;
  FError = text;
}

void THistoryStore::Fail(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & 0xff;
  const QString name = QDir::toNativeSeparators(FPath);
  switch (code) {
    case SqliteBusy:
    case SqliteLocked:
      Fail(TFailure::Busy, tr("%1 is kept locked by another program.").arg(name));
      return;
    case SqliteReadOnly:
    case SqlitePerm:
      Fail(TFailure::ReadOnly, tr("%1 may not be written.").arg(name));
      return;
    case SqliteCorrupt:
    case SqliteNotADB:
      Fail(TFailure::Damaged, tr("%1 is damaged.").arg(name));
      return;
    case SqliteFull:
      Fail(TFailure::Full, tr("The disk that holds %1 is full.").arg(name));
      return;
    case SqliteCantOpen:
      Fail(TFailure::Unavailable, tr("%1 cannot be opened.").arg(name));
      return;
    case SqliteInterrupt:
      Fail(TFailure::TimedOut, tr("%1 did not answer within %2 seconds.")
                                   .arg(name)
                                   .arg(QueryTimeout() / 1000.0));
      return;
    case SqliteIOErr:
    default:
      break;
  }
  const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  Fail(TFailure::Other, QStringLiteral("%1: %2").arg(name, detail));
}

bool THistoryStore::Exec(QSqlQuery& query) {
  Arm();
  if (query.exec()) return true;
  Fail(query.lastError());
  return false;
}

bool THistoryStore::Exec(const QString& statement) {
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  Arm();
  if (query.exec(statement)) return true;
  Fail(query.lastError());
  return false;
}

bool THistoryStore::Open(TMode mode) {
  Close();
  ClearFailure();
  FMovedAside.clear();
  FNoTables = false;
  FCarried = 0;
  FMode = mode;
  if (!Connect(mode)) return false;
  if (Prepare()) {
    FOpen = true;
    return true;
  }
  // Only a damaged file is replaced, and only by a program that writes.
  if (FFailure != TFailure::Damaged || mode != TMode::ReadWrite) {
    Disconnect();
    return false;
  }
  return Replace();
}

bool THistoryStore::Replace() {
  Disconnect();
  FOpen = false;
  if (!MoveAside()) return false;
  if (!Connect(TMode::ReadWrite) || !Prepare()) {
    Disconnect();
    return false;
  }
  FOpen = true;
  // A file damaged in one page still holds most of the history: it goes on in the new
  // file, while the old one stays aside as it was.
  FCarried = Salvage(FMovedAside);
  ClearFailure();
  return true;
}

void THistoryStore::Close() {
  FOpen = false;
  Disconnect();
}

bool THistoryStore::Connect(TMode mode) {
  const QFileInfo file(FPath);
  if (mode == TMode::ReadOnly) {
    if (!file.exists()) {
      Fail(TFailure::Unavailable,
           tr("%1 does not exist.").arg(QDir::toNativeSeparators(FPath)));
      return false;
    }
  } else if (!QDir().mkpath(file.absolutePath())) {
    Fail(TFailure::Unavailable, tr("The folder %1 cannot be made.")
                                    .arg(QDir::toNativeSeparators(file.absolutePath())));
    return false;
  }
  if (file.exists() && !file.isFile()) {
    Fail(TFailure::Unavailable,
         tr("%1 is not a file.").arg(QDir::toNativeSeparators(FPath)));
    return false;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
  db.setDatabaseName(FPath);
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeout());
  if (mode == TMode::ReadOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db.setConnectOptions(options);
  if (!db.open()) {
    Fail(db.lastError());
    if (FFailure == TFailure::Other) FFailure = TFailure::Unavailable;
    return false;
  }
  if (!WatchStatementTime(db, &FDeadline)) {
    Fail(TFailure::Unavailable, tr("%1 cannot be opened: no SQLite connection.")
                                    .arg(QDir::toNativeSeparators(FPath)));
    return false;
  }
  return true;
}

void THistoryStore::Disconnect() {
  if (!QSqlDatabase::contains(FConnection)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(FConnection);
}

bool THistoryStore::Prepare() {
  // A file that is no database shows it at the first statement, not at open.
  if (!Exec(QStringLiteral("PRAGMA foreign_keys = ON"))) return false;
  QSqlQuery probe(QSqlDatabase::database(FConnection, false));
  probe.setForwardOnly(true);
  Arm();
  if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next()) {
    Fail(probe.lastError());
    return false;
  }
  // An unfinished statement holds a read transaction, in which the journal mode
  // cannot change.
  probe.finish();
  // The version and the objects are read in one transaction: another examiner may be
  // making the tables of a new file at this moment.
  if (!Exec(QStringLiteral("BEGIN"))) return false;
  const int version = SchemaVersion();
  bool known = version >= 0;
  if (known && version > CurrentVersion) {
    Fail(TFailure::TooNew, tr("%1 was written by a later version of the program.")
                               .arg(QDir::toNativeSeparators(FPath)));
    known = false;
  }
  if (known) known = CheckObjects(version);
  Rollback();
  if (!known) return false;
  FVersion = version;
  if (FMode == TMode::ReadOnly) {
    // Nobody has recorded anything yet; a reader makes no tables.
    FNoTables = version == 0;
    return true;
  }
  // Readers never wait for a writer, and writers of several examiners take turns.
  QSqlQuery wal(QSqlDatabase::database(FConnection, false));
  Arm();
  if (!wal.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
    Fail(wal.lastError());
    return false;
  }
  wal.finish();
  // In WAL mode a commit that reached the log survives a crash of the program.
  if (!Exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) return false;
  if (!Migrate()) return false;
  FVersion = CurrentVersion;
  return true;
}

bool THistoryStore::MoveAside() {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString target = FPath + QStringLiteral(".damaged-") + stamp;
  for (int n = 2; QFile::exists(target); ++n)
    target = FPath + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  if (!QFile::rename(FPath, target)) {
    Fail(TFailure::Damaged, tr("%1 is damaged and cannot be moved aside.")
                                .arg(QDir::toNativeSeparators(FPath)));
    return false;
  }
  // The log and the shared memory index belong to the damaged file.
  for (const char* suffix : {"-wal", "-shm"}) {
    const QString part = FPath + QLatin1String(suffix);
    if (QFile::exists(part) && !QFile::rename(part, target + QLatin1String(suffix)))
      QFile::remove(part);
  }
  FMovedAside = target;
  ClearFailure();
  return true;
}

}  // namespace rizuzu
