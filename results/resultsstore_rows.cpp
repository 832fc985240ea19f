// Recording, reading and deleting attempts on the results server.
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "resultsstore.h"

namespace rizuzu {

namespace {

// Seventeen columns in the order ReadAttempt reads them by index; the UUID is cast to text so that
// it reads as a plain string.
const char AttemptColumns[] =
    "SELECT id, attempt_uuid::text, schema_guid, schema_title, schema_version, test_title,"
    " test_kind, candidate, candidate_id, seat, started, ended, seconds_used, score,"
    " total_score, passing_score, passed FROM results.attempts";

TAttempt ReadAttempt(const QSqlQuery& q) {
  TAttempt a;
  a.ID = q.value(0).toLongLong();
  a.AttemptUuid = q.value(1).toString();
  a.SchemaGuid = q.value(2).toString();
  a.SchemaTitle = q.value(3).toString();
  a.SchemaVersion = q.value(4).toInt();
  a.TestTitle = q.value(5).toString();
  a.Kind = TestKindFromName(q.value(6).toString());
  a.Candidate = q.value(7).toString();
  a.CandidateID = q.value(8).toString();
  a.Seat = q.value(9).toString();
  // Timestamps are turned to UTC, matching the UTC times AttemptPayload sends.
  a.Started = q.value(10).toDateTime().toUTC();
  a.Ended = q.value(11).toDateTime().toUTC();
  a.SecondsUsed = q.value(12).toLongLong();
  a.Score = q.value(13).toInt();
  a.TotalScore = q.value(14).toInt();
  a.PassingScore = q.value(15).toInt();
  a.Passed = q.value(16).toBool();
  return a;
}

// at is the index of the first category column: 0 when the query selects only these, 1 when
// attempt_id comes first.
TAttemptCategory ReadCategory(const QSqlQuery& q, int at) {
  TAttemptCategory c;
  c.CategoryID = q.value(at).toInt();
  c.Name = q.value(at + 1).toString();
  c.Questions = q.value(at + 2).toInt();
  c.Correct = q.value(at + 3).toInt();
  c.Percent = q.value(at + 4).toInt();
  return c;
}

TAttemptQuestion ReadQuestion(const QSqlQuery& q, int at) {
  TAttemptQuestion r;
  r.QuestionID = q.value(at).toInt();
  r.DisplayID = q.value(at + 1).toString();
  r.CategoryID = q.value(at + 2).toInt();
  r.Grade = q.value(at + 3).toInt();
  r.MaxGrade = q.value(at + 4).toInt();
  r.Correct = q.value(at + 5).toBool();
  r.Response = q.value(at + 6).toString();
  // The eighth column is the answer IDs joined by blanks, or NULL when the tables have no
  // answer_ids column.
  r.AnswerIDs = AnswerIDsOf(q.value(at + 7));
  return r;
}

const char CategoryColumns[] = "category_id, name, questions, correct, percent";
// answer_ids last: tables of the first version have none, and read NULL in its place.
const char QuestionColumns[] =
    "question_id, display_id, category_id, grade, max_grade, correct, response";
// table prefixes the column inside the call: "d." gives array_to_string(d.answer_ids, ' '), so
// each question's IDs arrive as one blank-separated text.
QString AnswerIDsColumn(bool present, const QString& table = {}) {
  return present ? QStringLiteral("array_to_string(%1answer_ids, ' ')").arg(table)
                 : QStringLiteral("NULL");
}

}  // namespace

TResultsStore::TRecorded TResultsStore::Record(const QByteArray& payload) {
  // Connects on demand; a failed Open has already set Error.
  if (!FOpen && !Open()) return TRecorded::Failed;
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  // One statement, so one transaction on the server: all of the attempt or nothing.
  query.prepare(QStringLiteral("SELECT results.record_attempt(CAST(? AS jsonb))"));
  // The payload goes in as one bound text parameter and is cast to jsonb on the server, never
  // spliced into the statement.
  query.addBindValue(QString::fromUtf8(payload));
  if (!Exec(query) || !query.next()) {
    const QSqlError error = query.lastError();
    if (error.isValid()) Fail(error);
    // Data the server will never take (a data exception, a broken rule, the function's
    // own refusal) is this attempt's problem, not the connection's.
    const QString state = error.nativeErrorCode();
    // These SQLSTATE classes are data exceptions (22), integrity violations (23) and an error
    // raised by the function itself (P0001); only these count as the attempt's own fault, and the
    // connection is kept.
    if (error.type() == QSqlError::StatementError &&
        (state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23")) ||
         state == QLatin1String("P0001")))
      return TRecorded::Refused;
    // Whatever else broke, the next try starts on a fresh connection.
    Close();
    return TRecorded::Failed;
  }
  // The function's boolean result tells a new row (true) from an attempt the server already had.
  return query.value(0).toBool() ? TRecorded::New : TRecorded::AlreadyThere;
}

QList<TAttempt> TResultsStore::Attempts(const QString& schemaGuid, bool* ok) {
  QList<TAttempt> attempts;
  if (ok) *ok = false;
  if (!FOpen && !Open()) return attempts;
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  if (schemaGuid.isEmpty()) {
    // id DESC breaks ties between attempts with the same end time, so the order stays the same
    // between readings.
    query.prepare(QLatin1String(AttemptColumns) + QStringLiteral(" ORDER BY ended DESC, id DESC"));
  } else {
    query.prepare(QLatin1String(AttemptColumns) +
                  QStringLiteral(" WHERE schema_guid = ? ORDER BY ended DESC, id DESC"));
    query.addBindValue(schemaGuid);
  }
  if (!Exec(query)) return attempts;
  while (query.next()) attempts.append(ReadAttempt(query));
  if (ok) *ok = true;
  return attempts;
}

QList<TAttempt> TResultsStore::AttemptsWithDetails(const QString& schemaGuid, bool* ok) {
  if (ok) *ok = false;
  bool read = false;
  // Reuses Attempts for the list and its open connection, then fills each attempt from two more
  // queries over the same filter.
  QList<TAttempt> attempts = Attempts(schemaGuid, &read);
  if (!read) return {};
  // Tables of version 2 or later have answer_ids; a SchemaVersion of -1, when it cannot be read,
  // selects NULL instead.
  const bool ids = SchemaVersion() >= 2;
  QHash<qint64, qsizetype> index;
  // Maps each attempt's database ID to its place in the list, so that detail rows find their
  // attempt without a search.
  for (qsizetype i = 0; i < attempts.size(); ++i) index.insert(attempts[i].ID, i);
  const QString where = schemaGuid.isEmpty()
                            ? QString()
                            : QStringLiteral(" WHERE a.schema_guid = ?");
  for (int part = 0; part < 2; ++part) {
    QSqlQuery query(QSqlDatabase::database(FConnection, false));
    query.setForwardOnly(true);
    const QString table = part == 0 ? QStringLiteral("results.attempt_categories")
                                    : QStringLiteral("results.attempt_questions");
    const QString columns = QLatin1String(part == 0 ? CategoryColumns : QuestionColumns);
    // Each column gets the d. prefix, and for categories the trailing comma is chopped: SELECT
    // d.attempt_id, d.category_id, d.name, d.questions, d.correct, d.percent FROM
    // results.attempt_categories d JOIN results.attempts a ...
    QString sql = QStringLiteral("SELECT d.attempt_id, ");
    for (const QString& column : columns.split(QStringLiteral(", ")))
      sql += QStringLiteral("d.") + column + QStringLiteral(", ");
    if (part == 1)
      sql += AnswerIDsColumn(ids, QStringLiteral("d."));
    else
      sql.chop(2);
    // The join to attempts applies the same schema filter to the detail rows; ordering by position
    // appends each attempt's rows in their recorded order.
    sql += QStringLiteral(" FROM %1 d JOIN results.attempts a ON a.id = d.attempt_id").arg(table) +
           where + QStringLiteral(" ORDER BY d.attempt_id, d.position");
    query.prepare(sql);
    if (!schemaGuid.isEmpty()) query.addBindValue(schemaGuid);
    // Any failure discards what was read and returns an empty list, with ok still false.
    if (!Exec(query)) return {};
    while (query.next()) {
      // Attempts recorded since the first query have no row in the list; they wait
      // for the next reading.
      const auto at = index.constFind(query.value(0).toLongLong());
      if (at == index.constEnd()) continue;
      if (part == 0)
        attempts[*at].Categories.append(ReadCategory(query, 1));
      else
        attempts[*at].Questions.append(ReadQuestion(query, 1));
    }
  }
  if (ok) *ok = true;
  return attempts;
}

QList<TAttemptCategory> TResultsStore::Categories(qint64 attemptID, bool* ok) {
  QList<TAttemptCategory> categories;
  if (ok) *ok = false;
  if (!FOpen && !Open()) return categories;
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT %1 FROM results.attempt_categories WHERE attempt_id = ?"
                               " ORDER BY position").arg(QLatin1String(CategoryColumns)));
  query.addBindValue(attemptID);
  if (!Exec(query)) return categories;
  while (query.next()) categories.append(ReadCategory(query, 0));
  if (ok) *ok = true;
  return categories;
}

QList<TAttemptQuestion> TResultsStore::Questions(qint64 attemptID, bool* ok) {
  QList<TAttemptQuestion> questions;
  if (ok) *ok = false;
  if (!FOpen && !Open()) return questions;
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  const bool ids = SchemaVersion() >= 2;
  query.prepare(QStringLiteral("SELECT %1, %2 FROM results.attempt_questions WHERE attempt_id = ?"
                               " ORDER BY position")
                    .arg(QLatin1String(QuestionColumns), AnswerIDsColumn(ids)));
  query.addBindValue(attemptID);
  if (!Exec(query)) return questions;
  while (query.next()) questions.append(ReadQuestion(query, 0));
  if (ok) *ok = true;
  return questions;
}

bool TResultsStore::Delete(const QList<qint64>& attemptIDs) {
  if (!FOpen && !Open()) return false;
  QSqlDatabase db = QSqlDatabase::database(FConnection, false);
  // All deletions share one transaction: a failing ID rolls back those deleted before it.
  if (!db.transaction()) {
    Fail(db.lastError());
    return false;
  }
  QSqlQuery query(db);
  query.prepare(QStringLiteral("DELETE FROM results.attempts WHERE id = ?"));
  for (qint64 id : attemptIDs) {
    // The prepared statement is reused with a new bound ID for each attempt; an empty list commits
    // an empty transaction and returns true.
    query.bindValue(0, id);
    if (!Exec(query)) {
      db.rollback();
      return false;
    }
  }
  // On a failed commit, the rollback ends any transaction still open on the connection.
  if (!db.commit()) {
    Fail(db.lastError());
    db.rollback();
    return false;
  }
  return true;
}

bool TResultsStore::IsTeacher() {
  if (!FOpen && !Open()) return false;
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  // MEMBER also counts membership through other roles.
  query.prepare(QStringLiteral("SELECT pg_has_role(current_user, ?, 'MEMBER')"));
  query.addBindValue(QLatin1String(TeacherRole));
  // A failed query or an empty result reads as not a teacher, with Error set when the query
  // failed.
  if (!Exec(query) || !query.next()) return false;
  return query.value(0).toBool();
}

}  // namespace rizuzu
