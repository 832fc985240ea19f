// The tables on the results server, the function seats record through, the two roles
// and their rights. A step once released is never changed: a later version adds one.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "resultsstore.h"

namespace rizuzu {

namespace {

// Step n brings the tables of version n - 1 to version n; each statement runs alone.
const std::vector<std::vector<const char*>> Steps = {
    // 1: the first release.
    {
        "CREATE TABLE results.attempts ("
        " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
        " attempt_uuid uuid NOT NULL UNIQUE,"
        " schema_guid text NOT NULL CHECK (char_length(schema_guid) <= 100),"
        " schema_title text NOT NULL CHECK (char_length(schema_title) <= 10000),"
        " schema_version integer NOT NULL,"
        " test_title text NOT NULL CHECK (char_length(test_title) <= 10000),"
        " test_kind text NOT NULL CHECK (test_kind IN ('simple', 'adaptive', 'custom')),"
        " candidate text NOT NULL CHECK (char_length(candidate) <= 500),"
        " candidate_id text NOT NULL CHECK (char_length(candidate_id) <= 500),"
        " seat text NOT NULL CHECK (char_length(seat) <= 500),"
        " started timestamptz NOT NULL,"
        " ended timestamptz NOT NULL,"
        " seconds_used bigint NOT NULL,"
        " score integer NOT NULL,"
        " total_score integer NOT NULL,"
        " passing_score integer NOT NULL,"
        " passed boolean NOT NULL,"
        " received timestamptz NOT NULL DEFAULT now(),"
        " received_from text NOT NULL DEFAULT session_user)",
        "CREATE INDEX attempts_by_schema ON results.attempts (schema_guid, ended)",
        "CREATE TABLE results.attempt_categories ("
        " attempt_id bigint NOT NULL REFERENCES results.attempts (id) ON DELETE CASCADE,"
        " position integer NOT NULL,"
        " category_id integer NOT NULL,"
        " name text NOT NULL CHECK (char_length(name) <= 10000),"
        " questions integer NOT NULL,"
        " correct integer NOT NULL,"
        " percent integer NOT NULL,"
        " PRIMARY KEY (attempt_id, position))",
        "CREATE TABLE results.attempt_questions ("
        " attempt_id bigint NOT NULL REFERENCES results.attempts (id) ON DELETE CASCADE,"
        " position integer NOT NULL,"
        " question_id integer NOT NULL,"
        " display_id text NOT NULL CHECK (char_length(display_id) <= 1000),"
        " category_id integer NOT NULL,"
        " grade integer NOT NULL,"
        " max_grade integer NOT NULL,"
        " correct boolean NOT NULL,"
        " response text NOT NULL CHECK (char_length(response) <= 100000),"
        " PRIMARY KEY (attempt_id, position))",
        // Item analysis reads by question across attempts.
        "CREATE INDEX attempt_questions_by_question ON results.attempt_questions (question_id)",
        // The only way in for a seat. It runs with its owner's rights, on a fixed search
        // path so that a seat cannot slip its own objects in; an attempt already there
        // is left as it is, which makes every retry harmless.
        "CREATE FUNCTION results.record_attempt(a jsonb) RETURNS boolean"
        " LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $body$"
        " DECLARE new_id bigint;"
        " BEGIN"
        "  IF octet_length(a::text) > 16777216 THEN"
        "   RAISE EXCEPTION 'attempt too large';"
        "  END IF;"
        "  INSERT INTO results.attempts (attempt_uuid, schema_guid, schema_title, schema_version,"
        "   test_title, test_kind, candidate, candidate_id, seat, started, ended, seconds_used,"
        "   score, total_score, passing_score, passed)"
        "  VALUES ((a->>'uuid')::uuid, a->>'schema_guid', a->>'schema_title',"
        "   (a->>'schema_version')::integer, a->>'test_title', a->>'test_kind', a->>'candidate',"
        "   a->>'candidate_id', a->>'seat', (a->>'started')::timestamptz,"
        "   (a->>'ended')::timestamptz, (a->>'seconds_used')::bigint, (a->>'score')::integer,"
        "   (a->>'total_score')::integer, (a->>'passing_score')::integer,"
        "   (a->>'passed')::boolean)"
        "  ON CONFLICT (attempt_uuid) DO NOTHING"
        "  RETURNING id INTO new_id;"
        "  IF new_id IS NULL THEN"
        "   RETURN false;"
        "  END IF;"
        "  INSERT INTO results.attempt_categories (attempt_id, position, category_id, name,"
        "   questions, correct, percent)"
        "  SELECT new_id, c.position, c.category_id, c.name, c.questions, c.correct, c.percent"
        "  FROM jsonb_to_recordset(coalesce(a->'categories', '[]')) AS c(position integer,"
        "   category_id integer, name text, questions integer, correct integer, percent integer);"
        "  INSERT INTO results.attempt_questions (attempt_id, position, question_id, display_id,"
        "   category_id, grade, max_grade, correct, response)"
        "  SELECT new_id, q.position, q.question_id, q.display_id, q.category_id, q.grade,"
        "   q.max_grade, q.correct, q.response"
        "  FROM jsonb_to_recordset(coalesce(a->'questions', '[]')) AS q(position integer,"
        "   question_id integer, display_id text, category_id integer, grade integer,"
        "   max_grade integer, correct boolean, response text);"
        "  RETURN true;"
        " END $body$",
    },
    // 2: the IDs of the answers each candidate chose, which name an option however the
    // answers were shuffled. Rows of the first version have none (NULL); a seat of the
    // first version sends none, and the function takes its attempts as before.
    {
        "ALTER TABLE results.attempt_questions ADD COLUMN answer_ids integer[]"
        " CHECK (answer_ids IS NULL OR cardinality(answer_ids) <= 10000)",
        "CREATE OR REPLACE FUNCTION results.record_attempt(a jsonb) RETURNS boolean"
        " LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $body$"
        " DECLARE new_id bigint;"
        " BEGIN"
        "  IF octet_length(a::text) > 16777216 THEN"
        "   RAISE EXCEPTION 'attempt too large';"
        "  END IF;"
        "  INSERT INTO results.attempts (attempt_uuid, schema_guid, schema_title, schema_version,"
        "   test_title, test_kind, candidate, candidate_id, seat, started, ended, seconds_used,"
        "   score, total_score, passing_score, passed)"
        "  VALUES ((a->>'uuid')::uuid, a->>'schema_guid', a->>'schema_title',"
        "   (a->>'schema_version')::integer, a->>'test_title', a->>'test_kind', a->>'candidate',"
        "   a->>'candidate_id', a->>'seat', (a->>'started')::timestamptz,"
        "   (a->>'ended')::timestamptz, (a->>'seconds_used')::bigint, (a->>'score')::integer,"
        "   (a->>'total_score')::integer, (a->>'passing_score')::integer,"
        "   (a->>'passed')::boolean)"
        "  ON CONFLICT (attempt_uuid) DO NOTHING"
        "  RETURNING id INTO new_id;"
        "  IF new_id IS NULL THEN"
        "   RETURN false;"
        "  END IF;"
        "  INSERT INTO results.attempt_categories (attempt_id, position, category_id, name,"
        "   questions, correct, percent)"
        "  SELECT new_id, c.position, c.category_id, c.name, c.questions, c.correct, c.percent"
        "  FROM jsonb_to_recordset(coalesce(a->'categories', '[]')) AS c(position integer,"
        "   category_id integer, name text, questions integer, correct integer, percent integer);"
        "  INSERT INTO results.attempt_questions (attempt_id, position, question_id, display_id,"
        "   category_id, grade, max_grade, correct, response, answer_ids)"
        "  SELECT new_id, q.position, q.question_id, q.display_id, q.category_id, q.grade,"
        "   q.max_grade, q.correct, q.response, q.answer_ids"
        "  FROM jsonb_to_recordset(coalesce(a->'questions', '[]')) AS q(position integer,"
        "   question_id integer, display_id text, category_id integer, grade integer,"
        "   max_grade integer, correct boolean, response text, answer_ids integer[]);"
        "  RETURN true;"
        " END $body$",
    },
};

// Run after every step, and by every Initialize: rights made good again even where
// somebody changed them by hand.
const char* const Rights[] = {
    "REVOKE ALL ON SCHEMA results FROM PUBLIC",
    "GRANT USAGE ON SCHEMA results TO rizuzu_seat, rizuzu_teacher",
    "REVOKE ALL ON ALL TABLES IN SCHEMA results FROM PUBLIC, rizuzu_seat, rizuzu_teacher",
    "REVOKE ALL ON ALL SEQUENCES IN SCHEMA results FROM PUBLIC, rizuzu_seat, rizuzu_teacher",
    "REVOKE ALL ON ALL FUNCTIONS IN SCHEMA results FROM PUBLIC, rizuzu_seat, rizuzu_teacher",
    "GRANT EXECUTE ON FUNCTION results.record_attempt(jsonb) TO rizuzu_seat",
    "GRANT SELECT, DELETE ON results.attempts, results.attempt_categories,"
    " results.attempt_questions TO rizuzu_teacher",
    "GRANT SELECT ON results.schema_version TO rizuzu_teacher",
};

}  // namespace

// Keeps the results server's tables, its recording function and the rights of the seat and teacher
// roles at the program's version by replaying numbered lists of SQL statements. Initialize opens
// the connection if needed and runs Migrate inside one transaction, so any failing statement rolls
// back every change of that run. Migrate makes concurrent runs take turns, creates the schema and
// its version table, and asks SchemaVersion how far the database has come. It then creates the two
// roles when they are absent, runs and marks each missing step, and finally reapplies the Rights
// list. SchemaVersion answers -1 on a failed query, 0 when the version table is absent, and
// otherwise the highest step recorded.
int TResultsStore::SchemaVersion() {
  // Passing false returns the named connection without opening it, so the caller must already have
  // opened it. When called from Migrate, both queries run on that session and so inside
  // Initialize's transaction.
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  // Each query is read for one row only, so there is no need to scroll back.
  query.setForwardOnly(true);
  // to_regclass yields NULL for a missing table instead of raising an error, so a fresh database
  // answers false here rather than aborting the transaction.
  if (!query.exec(QStringLiteral("SELECT to_regclass('results.schema_version') IS NOT NULL")) ||
      !query.next()) {
    Fail(query.lastError());
    return -1;
  }
  // With no version table no step has run yet, and Migrate then starts from step 1.
  if (!query.value(0).toBool()) return 0;
  // coalesce turns an empty table into 0, and max takes the highest step however many rows there
  // are: rows 1 and 2 give 2.
  if (!query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM results.schema_version")) ||
      !query.next()) {
    Fail(query.lastError());
    return -1;
  }
  return query.value(0).toInt();
}

// Returns true only after the commit succeeds. A store that is not yet open is opened here, and if
// Open fails nothing has been begun.
bool TResultsStore::Initialize() {
  if (!FOpen && !Open()) return false;
  QSqlDatabase db = QSqlDatabase::database(FConnection, false);
  // Everything Migrate does, including its SET LOCAL and its transaction-scoped advisory lock,
  // lasts only as long as this transaction.
  if (!db.transaction()) {
    Fail(db.lastError());
    return false;
  }
  if (!Migrate()) {
    // Undoes every statement Migrate ran, including whole steps it already marked, so the tables
    // never sit between two versions.
    db.rollback();
    return false;
  }
  if (!db.commit()) {
    // The error is taken before the rollback, so it describes the commit's failure.
    Fail(db.lastError());
    // Leaves the connection outside any transaction after a failed commit.
    db.rollback();
    return false;
  }
  return true;
}

// Must run inside a transaction: SET LOCAL and pg_advisory_xact_lock both end with it, and each
// step's mark commits or rolls back together with that step's statements. Stops with false at the
// first statement that fails.
bool TResultsStore::Migrate() {
  // "Already exists, skipping" is what a second run is expected to hear.
  if (!Exec(QStringLiteral("SET LOCAL client_min_messages = warning"))) return false;
  // Two administrators running this at once take turns.
  if (!Exec(QStringLiteral("SELECT pg_advisory_xact_lock(72710024)"))) return false;
  // IF NOT EXISTS lets every later run pass these two statements untouched. From here on the
  // version table exists, so the marks below and the final grant on it always have a target.
  if (!Exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS results")) ||
      !Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS results.schema_version ("
                           " version integer NOT NULL,"
                           " applied timestamptz NOT NULL DEFAULT now())")))
    return false;
  // A negative answer means the version query itself failed.
  const int version = SchemaVersion();
  if (version < 0) return false;
  // A database already at a version this program does not know is left untouched. For example, a
  // recorded 99 with CurrentVersion 2 fails here, before any role or step, and the rollback keeps
  // its rows as they were.
  if (version > CurrentVersion) {
    Fail(tr("%1 holds results tables of a later version of the program (%2).")
             .arg(FServer.Display())
             .arg(version));
    return false;
  }
  // Roles belong to the whole server; another database may have made them already.
  for (const char* role : {SeatRole, TeacherRole}) {
    // PostgreSQL has no CREATE ROLE IF NOT EXISTS, so the role is looked up first. The name is
    // bound in the lookup but formatted into the CREATE, because a role name cannot be a bound
    // parameter.
    QSqlQuery exists(QSqlDatabase::database(FConnection, false));
    exists.prepare(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = ?"));
    exists.addBindValue(QLatin1String(role));
    if (!Exec(exists) || !exists.next()) return false;
    // Created without login: people reach these rights through login roles made members of them,
    // as MakeLogin does with IN ROLE.
    if (exists.value(0).toInt() == 0 &&
        !Exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(QLatin1String(role))))
      return false;
  }
  // Runs only the steps past the recorded version, in order. At version 1 with CurrentVersion 2
  // only Steps[1] runs, at 0 both run, and nothing runs when the database is already current.
  for (int step = version + 1; step <= CurrentVersion; ++step) {
    // Steps keeps step n at index n - 1, and each string is executed alone by its own Exec.
    for (const char* statement : Steps[step - 1])
      if (!Exec(QString::fromLatin1(statement))) return false;
    // One mark per step, written right after its statements, so a fresh database ends with as many
    // rows as CurrentVersion and a rerun adds none.
    QSqlQuery mark(QSqlDatabase::database(FConnection, false));
    mark.prepare(QStringLiteral("INSERT INTO results.schema_version (version) VALUES (?)"));
    mark.addBindValue(step);
    if (!Exec(mark)) return false;
  }
  // Runs on every Initialize, even when no step applied. First every right on the schema's tables,
  // sequences and functions is revoked from PUBLIC and both roles, then only the listed rights are
  // granted back, leaving the two roles with just those on these objects.
  for (const char* statement : Rights)
    if (!Exec(QString::fromLatin1(statement))) return false;
  return true;
}

}  // namespace rizuzu
