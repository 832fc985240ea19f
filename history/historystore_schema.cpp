// The tables of the score history and the steps that bring a database of any earlier
// version up to the current one. A step once released is never changed: a later
// version adds a step.
#include <algorithm>
#include <iterator>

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
    // 3: the IDs of the answers each candidate chose, which name an option however the
    // answers were shuffled (the response letters follow the candidate's order). Rows
    // of earlier versions have none (NULL).
    "ALTER TABLE attempt_questions ADD COLUMN answer_ids TEXT;",
};
static_assert(std::size(Steps) == THistoryStore::CurrentVersion);

// The objects a database of each version holds: what the steps up to it made, and
// SQLite's own table of AUTOINCREMENT counters. A step that makes an object adds it here
// with its version.
struct TObject {
  const char* Type;
  const char* Name;
  int Since;
};
const TObject Objects[] = {
    {"table", "schema_version", 1},
    {"table", "attempts", 1},
    {"table", "sqlite_sequence", 1},
    {"index", "attempts_by_schema", 1},
    {"table", "attempt_categories", 1},
    {"table", "attempt_questions", 1},
    {"table", "outbox", 2},
    {"index", "sqlite_autoindex_outbox_1", 2},
};

// A name from the file, fit for one line of a message.
QString Shown(QString name) {
  for (QChar& c : name)
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  return name.size() > 64 ? name.left(64) + QStringLiteral("...") : name;
}

}  // namespace

int THistoryStore::SchemaVersion() {
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  Arm();
  if (!query.exec(QStringLiteral(
          "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'")) ||
      !query.next()) {
    Fail(query.lastError());
    return -1;
  }
  if (query.value(0).toInt() == 0) return 0;
  query.finish();
  Arm();
  if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next()) {
    Fail(query.lastError());
    return -1;
  }
  const int version = query.value(0).toInt();
  query.finish();
  return version;
}

// Views and triggers run code of the file's maker whenever a table is read or written
// (a view named like a table may recurse without end): a file that holds any object the
// store did not make is not read.
bool THistoryStore::CheckObjects(int version) {
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  Arm();
  if (!query.exec(QStringLiteral("SELECT type, name FROM sqlite_master"))) {
    Fail(query.lastError());
    return false;
  }
  while (query.next()) {
    const QString type = query.value(0).toString();
    const QString name = query.value(1).toString();
    const bool ours = std::any_of(std::begin(Objects), std::end(Objects), [&](const TObject& o) {
      return o.Since <= version && type == QLatin1String(o.Type) && name == QLatin1String(o.Name);
    });
    if (!ours) {
      Fail(TFailure::Damaged,
           tr("%1 is damaged or no score history: it holds the %2 \"%3\", which the "
                          "program does not make.")
               .arg(QDir::toNativeSeparators(FPath), Shown(type), Shown(name)));
      return false;
    }
  }
  if (query.lastError().isValid()) {
    Fail(query.lastError());
    return false;
  }
  return true;
}

bool THistoryStore::Migrate() {
  // The write lock comes first, so that two examiners starting on a new file do not
  // both make the tables.
  if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  auto rollback = [this] { Rollback(); };
  const int version = SchemaVersion();
  if (version < 0) {
    rollback();
    return false;
  }
  if (version > CurrentVersion) {
    rollback();
    Fail(TFailure::TooNew, tr("%1 was written by a later version of the program.")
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
