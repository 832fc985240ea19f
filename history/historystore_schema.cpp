// The tables of the score history and the steps that bring a database of any earlier
// version up to the current one. A step once released is never changed: a later
// version adds a step.
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "historystore.h"

namespace rizuzu {

namespace {

// Step n brings a database of version n - 1 to version n.
const char* const Steps[] = {
    // 1: the first release.
    "CREATE TABLE attempts ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " schema_guid TEXT NOT NULL,"
    " schema_title TEXT NOT NULL,"
    " test_title TEXT NOT NULL,"
    " test_kind TEXT NOT NULL CHECK (test_kind IN ('simple', 'adaptive', 'custom')),"
    " candidate TEXT NOT NULL,"
    " started TEXT NOT NULL,"  // ISO 8601, UTC, milliseconds: sorts as text
    " ended TEXT NOT NULL,"
    " seconds_used INTEGER NOT NULL,"
    " score INTEGER NOT NULL,"
    " total_score INTEGER NOT NULL,"
    " passing_score INTEGER NOT NULL,"
    " passed INTEGER NOT NULL);"
    "CREATE INDEX attempts_by_schema ON attempts (schema_guid, ended);"
    "CREATE TABLE attempt_categories ("
    " attempt_id INTEGER NOT NULL REFERENCES attempts (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " category_id INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " questions INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " percent INTEGER NOT NULL,"
    " PRIMARY KEY (attempt_id, position)) WITHOUT ROWID;"
    "CREATE TABLE attempt_questions ("
    " attempt_id INTEGER NOT NULL REFERENCES attempts (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " question_id INTEGER NOT NULL,"
    " display_id TEXT NOT NULL,"
    " category_id INTEGER NOT NULL,"
    " grade INTEGER NOT NULL,"
    " max_grade INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " response TEXT NOT NULL,"
    " PRIMARY KEY (attempt_id, position)) WITHOUT ROWID;",
    // No index by question yet: every recorded test would spread a thousand inserts
    // over the whole index, and nothing reads by question so far. The step that brings
    // the first reader adds it.
    //
    // 2: who took the test where, the attempt's own UUID, and the outbox of results
    // waiting for the results server. The outbox keeps its own copy of what is sent, so
    // deleting an attempt from the history never takes back a result owed to the class.
    "ALTER TABLE attempts ADD COLUMN attempt_uuid TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE attempts ADD COLUMN schema_version INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE attempts ADD COLUMN candidate_id TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE attempts ADD COLUMN seat TEXT NOT NULL DEFAULT '';"
    "CREATE TABLE outbox ("
    " attempt_uuid TEXT PRIMARY KEY,"
    " queued TEXT NOT NULL,"
    " payload BLOB NOT NULL,"
    " tries INTEGER NOT NULL DEFAULT 0,"
    " last_error TEXT NOT NULL DEFAULT '');",
};
static_assert(std::size(Steps) == THistoryStore::CurrentVersion);

}  // namespace

int THistoryStore::SchemaVersion() {
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral(
          "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'")) ||
      !query.next()) {
    Fail(query.lastError());
    return -1;
  }
  if (query.value(0).toInt() == 0) return 0;
  query.finish();
  if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next()) {
    Fail(query.lastError());
    return -1;
  }
  const int version = query.value(0).toInt();
  query.finish();
  return version;
}

bool THistoryStore::Migrate() {
  // The write lock comes first, so that two examiners starting on a new file do not
  // both make the tables.
  if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  auto rollback = [this] { QSqlQuery(QSqlDatabase::database(FConnection, false)).exec("ROLLBACK"); };
  const int version = SchemaVersion();
  if (version < 0) {
    rollback();
    return false;
  }
  if (version > CurrentVersion) {
    rollback();
    Fail(TFailure::TooNew, QStringLiteral("%1 was written by a later version of the program.")
                               .arg(QDir::toNativeSeparators(FPath)));
    return false;
  }
  if (version == 0 &&
      !Exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"))) {
    rollback();
    return false;
  }
  for (int step = version + 1; step <= CurrentVersion; ++step) {
    const QStringList statements =
        QString::fromLatin1(Steps[step - 1]).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& statement : statements)
      if (!Exec(statement)) {
        rollback();
        return false;
      }
  }
  if (version != CurrentVersion) {
    QSqlQuery mark(QSqlDatabase::database(FConnection, false));
    mark.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    mark.addBindValue(CurrentVersion);
    if (!Exec(mark)) {
      rollback();
      return false;
    }
  }
  if (!Exec(QStringLiteral("COMMIT"))) {
    rollback();
    return false;
  }
  return true;
}

}  // namespace rizuzu
