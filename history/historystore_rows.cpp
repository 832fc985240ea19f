// Writing, reading and deleting attempts. Every value goes in as a bound parameter.
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "historystore.h"

namespace rizuzu {

namespace {

// Converts to UTC before formatting, so every stored time has the same fixed-width form with a
// trailing Z, whatever the machine's zone; that fixed form is what ReadTime's fast path checks for
// and what lets the ended column sort as text.
QString StoredTime(const QDateTime& time) {
  return time.toUTC().toString(Qt::ISODateWithMs);
}

// The stored form is always "yyyy-MM-ddTHH:mm:ss.zzzZ"; it is read by hand because the
// general ISO reader, called twice for each of ten thousand rows, is what a window on a
// long history would wait for. Anything else goes to the general reader.
QDateTime ReadTime(const QVariant& value) {
  const QString text = value.toString();
  // Parses length digits starting at from; any non-digit makes it return -1, which turns the QDate
  // or QTime below invalid, so a malformed field falls through to the general reader instead of
  // being misread.
  auto number = [&text](int from, int length) {
    int n = 0;
    for (int i = from; i < from + length; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') return -1;
      n = n * 10 + (c - u'0');
    }
    return n;
  };
  // The separators sit at fixed indexes 4, 7, 10, 13, 16 and 19, with the Z at 23; the digit runs
  // between them are read by number, e.g. the month from index 5 for two characters and the
  // milliseconds from index 20 for three.
  if (text.size() == 24 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' &&
      text[13] == u':' && text[16] == u':' && text[19] == u'.' && text[23] == u'Z') {
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    // Only a valid date and time take the fast path; an out-of-range field such as month 13 or
    // hour 25 falls through to the general reader.
    if (date.isValid() && time.isValid()) return QDateTime(date, time, Qt::UTC);
  }
  // Any other text, including an empty one from a NULL or missing column, goes to Qt's ISO reader,
  // which gives an invalid QDateTime when it cannot parse it.
  return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// NULL for none, the stored text otherwise (a null QString would go in as NULL too, so
// the empty text of a blank is made a real one).
QVariant AnswerIDsValue(const std::optional<QList<int>>& ids) {
  // An absent list binds a typed null QVariant, which the driver writes as SQL NULL, the same
  // value rows of earlier versions hold in that column.
  if (!ids) return QVariant(QMetaType::fromType<QString>());
  const QString text = AnswerIDsText(ids);
  return text.isNull() ? QString(QLatin1String("")) : text;
}

// The order of these columns fixes the indexes AttemptOf reads: 0 to 12 are shared with the first
// version, and 13 to 16 are the columns version 2 added.
const QString AttemptColumns = QStringLiteral(
    "SELECT id, schema_guid, schema_title, test_title, test_kind, candidate, started, ended,"
    " seconds_used, score, total_score, passing_score, passed, attempt_uuid, schema_version,"
    " candidate_id, seat FROM attempts");
// The columns of a first-version file, which a damaged older history may still be.
const QString FirstAttemptColumns = QStringLiteral(
    "SELECT id, schema_guid, schema_title, test_title, test_kind, candidate, started, ended,"
    " seconds_used, score, total_score, passing_score, passed FROM attempts");

// Reads by position and tells the two column lists apart by the record's width: with only the 13
// first-version columns, the UUID, schema version, candidate ID and seat stay as a
// default-constructed TAttempt has them.
TAttempt AttemptOf(const QSqlQuery& query) {
  TAttempt a;
  a.ID = query.value(0).toLongLong();
  a.SchemaGuid = query.value(1).toString();
  a.SchemaTitle = query.value(2).toString();
  a.TestTitle = query.value(3).toString();
  a.Kind = TestKindFromName(query.value(4).toString());
  a.Candidate = query.value(5).toString();
  a.Started = ReadTime(query.value(6));
  a.Ended = ReadTime(query.value(7));
  a.SecondsUsed = query.value(8).toLongLong();
  a.Score = query.value(9).toInt();
  a.TotalScore = query.value(10).toInt();
  a.PassingScore = query.value(11).toInt();
  a.Passed = query.value(12).toInt() != 0;
  if (query.record().count() > 13) {
    a.AttemptUuid = query.value(13).toString();
    a.SchemaVersion = query.value(14).toInt();
    a.CandidateID = query.value(15).toString();
    a.Seat = query.value(16).toString();
  }
  return a;
}

// Appends to categories rather than replacing them, so on a failure the rows read so far stay in
// the list and the caller must discard it. The final lastError check catches a scan stopped midway
// by damage or the deadline, where next() simply returns false.
bool ReadCategories(QSqlQuery& query, qint64 attemptID, QList<TAttemptCategory>& categories) {
  query.setForwardOnly(true);
  query.prepare(QStringLiteral(
      "SELECT category_id, name, questions, correct, percent FROM attempt_categories"
      " WHERE attempt_id = ? ORDER BY position"));
  query.addBindValue(attemptID);
  if (!query.exec()) return false;
  while (query.next()) {
    TAttemptCategory c;
    c.CategoryID = query.value(0).toInt();
    c.Name = query.value(1).toString();
    c.Questions = query.value(2).toInt();
    c.Correct = query.value(3).toInt();
    c.Percent = query.value(4).toInt();
    categories.append(std::move(c));
  }
  return !query.lastError().isValid();
}

// withIDs: the file has the answer_ids column (a damaged older file may not).
bool ReadQuestions(QSqlQuery& query, qint64 attemptID, QList<TAttemptQuestion>& questions,
                   bool withIDs = true) {
  // Forward-only, so rows are not cached for scrolling back; each one is read once.
  query.setForwardOnly(true);
  // Without the answer_ids column a literal NULL takes its place, so column 7 is read the same way
  // for every file version.
  query.prepare(QStringLiteral(
      "SELECT question_id, display_id, category_id, grade, max_grade, correct, response, %1"
      " FROM attempt_questions WHERE attempt_id = ? ORDER BY position")
                    .arg(withIDs ? QStringLiteral("answer_ids") : QStringLiteral("NULL")));
  query.addBindValue(attemptID);
  if (!query.exec()) return false;
  while (query.next()) {
    TAttemptQuestion q;
    q.QuestionID = query.value(0).toInt();
    q.DisplayID = query.value(1).toString();
    q.CategoryID = query.value(2).toInt();
    q.Grade = query.value(3).toInt();
    q.MaxGrade = query.value(4).toInt();
    q.Correct = query.value(5).toInt() != 0;
    q.Response = query.value(6).toString();
    q.AnswerIDs = AnswerIDsOf(query.value(7));
    questions.append(std::move(q));
  }
  return !query.lastError().isValid();
}

}  // namespace

// The UUID check comes before Open, so a call that cannot succeed touches no file; a failed Open
// returns with the failure Open recorded.
bool THistoryStore::Record(TAttempt& attempt, const QByteArray& outgoing) {
  if (!outgoing.isEmpty() && attempt.AttemptUuid.isEmpty()) {
    Fail(TFailure::Other, tr("A result to be sent needs its attempt's UUID."));
    return false;
  }
  if (!FOpen && !Open(TMode::ReadWrite)) return false;
  ClearFailure();
  if (WriteAttempt(attempt, outgoing)) return true;
  // Only damage in a writable store is answered by replacing the file; a busy, full or timed-out
  // write goes back to the caller with the failure it left.
  if (FFailure != TFailure::Damaged || FMode != TMode::ReadWrite) return false;
  // The file went bad under us: the attempt goes into a new history.
  return Replace() && WriteAttempt(attempt, outgoing);
}

bool THistoryStore::WriteAttempt(TAttempt& attempt, const QByteArray& outgoing, bool keepID) {
  QSqlDatabase db = QSqlDatabase::database(FConnection, false);
  // BEGIN IMMEDIATE takes the write lock at the start, so any wait for another examiner happens
  // here under the busy timeout rather than between the inserts.
  if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  auto rollback = [this] { Rollback(); };

  // Values are bound by position with addBindValue, so their order must follow the column list of
  // the INSERT exactly; a new column needs its bind in the same place.
  QSqlQuery row(db);
  row.prepare(QStringLiteral(
      "INSERT INTO attempts (id, schema_guid, schema_title, test_title, test_kind, candidate,"
      " started, ended, seconds_used, score, total_score, passing_score, passed,"
      " attempt_uuid, schema_version, candidate_id, seat)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // A null id gets the next number.
  row.addBindValue(keepID ? QVariant(attempt.ID) : QVariant(QMetaType::fromType<qint64>()));
  row.addBindValue(attempt.SchemaGuid);
  row.addBindValue(attempt.SchemaTitle);
  row.addBindValue(attempt.TestTitle);
  row.addBindValue(TestKindName(attempt.Kind));
  row.addBindValue(attempt.Candidate);
  row.addBindValue(StoredTime(attempt.Started));
  row.addBindValue(StoredTime(attempt.Ended));
  row.addBindValue(attempt.SecondsUsed);
  row.addBindValue(attempt.Score);
  row.addBindValue(attempt.TotalScore);
  row.addBindValue(attempt.PassingScore);
  row.addBindValue(attempt.Passed ? 1 : 0);
  // A null text would go in as NULL; these columns hold the empty text instead.
  auto text = [](const QString& value) { return value.isNull() ? QString(QLatin1String("")) : value; };
  row.addBindValue(text(attempt.AttemptUuid));
  row.addBindValue(attempt.SchemaVersion);
  row.addBindValue(text(attempt.CandidateID));
  row.addBindValue(text(attempt.Seat));
  if (!Exec(row)) {
    rollback();
    return false;
  }
  // The id SQLite chose, or the kept one, is what the detail rows point to; it reaches attempt.ID
  // only after COMMIT, so a failed write leaves the caller's attempt unchanged and a retry in
  // Record starts from the same state.
  const qint64 id = row.lastInsertId().toLongLong();

  QSqlQuery category(db);
  category.prepare(QStringLiteral(
      "INSERT INTO attempt_categories (attempt_id, position, category_id, name, questions,"
      " correct, percent) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  // Position is the list index, which the readers ORDER BY, so categories come back in the order
  // written; the one prepared statement is reused, each bindValue overwriting the previous row's
  // value.
  for (qsizetype i = 0; i < attempt.Categories.size(); ++i) {
    const TAttemptCategory& c = attempt.Categories[i];
    category.bindValue(0, id);
    category.bindValue(1, qint64(i));
    category.bindValue(2, c.CategoryID);
    category.bindValue(3, c.Name);
    category.bindValue(4, c.Questions);
    category.bindValue(5, c.Correct);
    category.bindValue(6, c.Percent);
    if (!Exec(category)) {
      rollback();
      return false;
    }
  }

  QSqlQuery question(db);
  question.prepare(QStringLiteral(
      "INSERT INTO attempt_questions (attempt_id, position, question_id, display_id,"
      " category_id, grade, max_grade, correct, response, answer_ids)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // Questions are written the same way: position i gives the order back, and every field is bound
  // again for each row.
  for (qsizetype i = 0; i < attempt.Questions.size(); ++i) {
    const TAttemptQuestion& q = attempt.Questions[i];
    question.bindValue(0, id);
    question.bindValue(1, qint64(i));
    question.bindValue(2, q.QuestionID);
    question.bindValue(3, q.DisplayID);
    question.bindValue(4, q.CategoryID);
    question.bindValue(5, q.Grade);
    question.bindValue(6, q.MaxGrade);
    question.bindValue(7, q.Correct ? 1 : 0);
    question.bindValue(8, q.Response);
    question.bindValue(9, AnswerIDsValue(q.AnswerIDs));
    if (!Exec(question)) {
      rollback();
      return false;
    }
  }
  if (!outgoing.isEmpty()) {
    // A retry of the same attempt keeps the first copy: it is the one already queued.
    QSqlQuery queue(db);
    queue.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO outbox (attempt_uuid, queued, payload) VALUES (?, ?, ?)"));
    queue.addBindValue(attempt.AttemptUuid);
    queue.addBindValue(StoredTime(QDateTime::currentDateTimeUtc()));
    queue.addBindValue(outgoing);
    if (!Exec(queue)) {
      rollback();
      return false;
    }
  }
  // A failed COMMIT is still rolled back, so the connection is not left inside an open transaction
  // for the next write.
  if (!Exec(QStringLiteral("COMMIT"))) {
    rollback();
    return false;
  }
  attempt.ID = id;
  return true;
}

// *ok starts false and turns true only at the end, so every early return reports no answer; a
// read-only store on a file without tables answers an empty list as a real answer.
QList<TAttempt> THistoryStore::Attempts(const QString& schemaGuid, bool* ok) {
  QList<TAttempt> attempts;
  if (ok) *ok = false;
  if (!FOpen) return attempts;
  if (FNoTables) {
    if (ok) *ok = true;
    return attempts;
  }
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  // A reader does not upgrade an older file, so a version-1 file is read with the columns it has.
  const QString& columns = FVersion >= 2 ? AttemptColumns : FirstAttemptColumns;
  if (schemaGuid.isEmpty()) {
    // Newest first by the ended text, which sorts like the time because every row holds the same
    // UTC form; id breaks ties between attempts ending in the same millisecond.
    query.prepare(columns + QStringLiteral(" ORDER BY ended DESC, id DESC"));
  } else {
    query.prepare(columns + QStringLiteral(" WHERE schema_guid = ? ORDER BY ended DESC, id DESC"));
    query.addBindValue(schemaGuid);
  }
  if (!Exec(query)) return attempts;
  while (query.next()) attempts.append(AttemptOf(query));
  // A statement stopped half way (damage, time) ends the rows early: that is no answer.
  if (query.lastError().isValid()) {
    Fail(query.lastError());
    return {};
  }
  if (ok) *ok = true;
  return attempts;
}

// An empty schemaGuid is bound like any other value here, so it does not mean every schema as it
// does in Attempts.
int THistoryStore::CountAttempts(const QString& schemaGuid, bool* ok) {
  if (ok) *ok = false;
  if (!FOpen) return 0;
  if (FNoTables) {
    if (ok) *ok = true;
    return 0;
  }
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT count(*) FROM attempts WHERE schema_guid = ?"));
  query.addBindValue(schemaGuid);
  // A failed count returns 0 with ok false; callers must check ok to tell it from an empty
  // history.
  if (!Exec(query) || !query.next()) return 0;
  if (ok) *ok = true;
  return query.value(0).toInt();
}

QList<TAttemptCategory> THistoryStore::Categories(qint64 attemptID, bool* ok) {
  QList<TAttemptCategory> categories;
  if (ok) *ok = false;
  if (!FOpen) return categories;
  if (FNoTables) {
    if (ok) *ok = true;
    return categories;
  }
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  // ReadCategories runs query.exec itself, so the clock is started here, before it.
  Arm();
  if (!ReadCategories(query, attemptID, categories)) {
    Fail(query.lastError());
    return {};
  }
  if (ok) *ok = true;
  return categories;
}

QList<TAttemptQuestion> THistoryStore::Questions(qint64 attemptID, bool* ok) {
  QList<TAttemptQuestion> questions;
  if (ok) *ok = false;
  if (!FOpen) return questions;
  if (FNoTables) {
    if (ok) *ok = true;
    return questions;
  }
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  Arm();
  if (!ReadQuestions(query, attemptID, questions, FVersion >= 3)) {
    Fail(query.lastError());
    return {};
  }
  if (ok) *ok = true;
  return questions;
}

// One joined query replaces a Questions call per attempt: rows are grouped by attempt_id, and the
// ORDER BY keeps each list in question order. For rows of attempts 4, 4 and 7, the hash gets two
// keys, 4 with two questions and 7 with one.
QHash<qint64, QList<TAttemptQuestion>> THistoryStore::QuestionsOfSchema(const QString& schemaGuid,
                                                                       bool* ok) {
  QHash<qint64, QList<TAttemptQuestion>> result;
  if (ok) *ok = false;
  if (!FOpen) return result;
  if (FNoTables) {
    if (ok) *ok = true;
    return result;
  }
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  query.prepare(QStringLiteral(
      "SELECT q.attempt_id, q.question_id, q.display_id, q.category_id, q.grade, q.max_grade,"
      " q.correct, q.response, %1 FROM attempt_questions q"
      " JOIN attempts a ON a.id = q.attempt_id"
      " WHERE a.schema_guid = ? ORDER BY q.attempt_id, q.position")
                    .arg(FVersion >= 3 ? QStringLiteral("q.answer_ids") : QStringLiteral("NULL")));
  query.addBindValue(schemaGuid);
  if (!Exec(query)) return result;
  while (query.next()) {
    TAttemptQuestion q;
    q.QuestionID = query.value(1).toInt();
    q.DisplayID = query.value(2).toString();
    q.CategoryID = query.value(3).toInt();
    q.Grade = query.value(4).toInt();
    q.MaxGrade = query.value(5).toInt();
    q.Correct = query.value(6).toInt() != 0;
    q.Response = query.value(7).toString();
    q.AnswerIDs = AnswerIDsOf(query.value(8));
    // operator[] makes the empty list on an attempt's first row.
    result[query.value(0).toLongLong()].append(std::move(q));
  }
  if (ok) *ok = true;
  return result;
}

// Reads the damaged file through a second, read-only connection under its own name, gathers what
// it can into memory, closes that connection, then writes through the store's own connection.
// Returns the number of attempts that went in.
int THistoryStore::Salvage(const QString& damaged) {
  QList<TAttempt> found;
  QList<QVariantList> owed;
  const QString name = FConnection + QStringLiteral("-salvage");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(damaged);
    // Read only: the file aside stays as it was found.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The deadline is hooked into this connection too, so each Arm below bounds a read of the
    // damaged file; if either step fails, nothing is read and found stays empty.
    if (db.open() && WatchStatementTime(db, &FDeadline)) {
      QSqlQuery query(db);
      query.setForwardOnly(true);
      // Only tables are read: a view of one of their names may be no table of ours, and
      // recurse without end.
      Arm();
      QStringList tables;
      if (query.exec(QStringLiteral(
              "SELECT name FROM sqlite_master WHERE type = 'table' AND name IN"
              " ('attempts', 'attempt_categories', 'attempt_questions', 'outbox')")))
        while (query.next()) tables << query.value(0).toString();
      query.finish();
      // A plain scan in storage order gives every row up to a damaged page; sorting
      // would first have to read them all.
      Arm();
      if (tables.contains(QStringLiteral("attempts"))) {
        // A version-1 file lacks the version-2 columns, so the full list fails and the
        // first-version list is tried; AttemptOf then sees 13 columns.
        if (!query.exec(AttemptColumns)) {
          Arm();
          query.exec(FirstAttemptColumns);
        }
        while (query.isActive() && query.next()) found.append(AttemptOf(query));
      }
      query.finish();
      // Results still owed to the results server go on waiting in the new file.
      if (tables.contains(QStringLiteral("outbox"))) {
        Arm();
        if (query.exec(QStringLiteral("SELECT attempt_uuid, queued, payload, tries, last_error FROM outbox")))
          while (query.next())
            owed.append({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4)});
        query.finish();
      }
      const bool categories = tables.contains(QStringLiteral("attempt_categories"));
      const bool questions = tables.contains(QStringLiteral("attempt_questions"));
      // A file of an earlier version has questions without answer IDs.
      Arm();
      // LIMIT 0 reads no rows: the statement succeeds only if the column exists.
      const bool withIDs =
          questions && query.exec(QStringLiteral("SELECT answer_ids FROM attempt_questions LIMIT 0"));
      query.finish();
      for (TAttempt& a : found) {
        // The details of an attempt come whole or not at all.
        QSqlQuery details(db);
        Arm();
        // A failed read clears the list, dropping the rows it appended before stopping.
        if (!categories || !ReadCategories(details, a.ID, a.Categories)) a.Categories.clear();
        Arm();
        if (!questions || !ReadQuestions(details, a.ID, a.Questions, withIDs)) a.Questions.clear();
      }
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  int carried = 0;
  // One attempt that does not go in (a number read twice from a damaged page) keeps
  // none of the others out.
  for (TAttempt& a : found) carried += WriteAttempt(a, {}, true);
  // The owed results go in after the attempts, one statement each; OR IGNORE skips a UUID already
  // queued, and a row that fails is not counted or reported in the result.
  QSqlQuery queue(QSqlDatabase::database(FConnection, false));
  queue.prepare(QStringLiteral("INSERT OR IGNORE INTO outbox (attempt_uuid, queued, payload, tries,"
                               " last_error) VALUES (?, ?, ?, ?, ?)"));
  for (const QVariantList& row : owed) {
    // Indexes 0 to 4 match the five columns selected from the old outbox.
    for (int c = 0; c < row.size(); ++c) queue.bindValue(c, row[c]);
    Exec(queue);
  }
  return carried;
}

// Only rows of attempts are deleted here; their categories and questions go by the schema's ON
// DELETE CASCADE, which SQLite applies only while foreign key enforcement is on for the
// connection. An unknown id deletes nothing and is no error.
bool THistoryStore::Delete(const QList<qint64>& attemptIDs) {
  if (!FOpen) return false;
  ClearFailure();
  QSqlDatabase db = QSqlDatabase::database(FConnection, false);
  // All the deletes share one write transaction, so a failure part way keeps every attempt in the
  // list.
  if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  QSqlQuery query(db);
  query.prepare(QStringLiteral("DELETE FROM attempts WHERE id = ?"));
  for (qint64 id : attemptIDs) {
    query.bindValue(0, id);
    if (!Exec(query)) {
      Rollback();
      return false;
    }
  }
  if (!Exec(QStringLiteral("COMMIT"))) {
    Rollback();
    return false;
  }
  return true;
}

// There is no check of FNoTables here: on a file without tables the outbox query fails, and the
// failure is reported with ok false.
QList<THistoryStore::TQueued> THistoryStore::Queued(bool* ok) {
  QList<TQueued> queued;
  if (ok) *ok = false;
  if (!FOpen) return queued;
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  // In the order they were queued (several may share a millisecond).
  if (!query.exec(QStringLiteral(
          "SELECT attempt_uuid, payload, tries FROM outbox ORDER BY rowid"))) {
    Fail(query.lastError());
    return queued;
  }
  while (query.next())
    queued.append({query.value(0).toString(), query.value(1).toByteArray(), query.value(2).toInt()});
  if (ok) *ok = true;
  return queued;
}

// A failed count reports its error and returns 0 with ok false, as in Queued.
int THistoryStore::CountQueued(bool* ok) {
  if (ok) *ok = false;
  if (!FOpen) return 0;
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT count(*) FROM outbox")) || !query.next()) {
    Fail(query.lastError());
    return 0;
  }
  if (ok) *ok = true;
  return query.value(0).toInt();
}

bool THistoryStore::MarkSent(const QString& attemptUuid) {
  if (!FOpen) return false;
  ClearFailure();
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  // An unknown UUID matches no row, which is still a statement that succeeded.
  query.prepare(QStringLiteral("DELETE FROM outbox WHERE attempt_uuid = ?"));
  query.addBindValue(attemptUuid);
  return Exec(query);
}

bool THistoryStore::NoteFailedTry(const QString& attemptUuid, const QString& error) {
  if (!FOpen) return false;
  ClearFailure();
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  query.prepare(
      QStringLiteral("UPDATE outbox SET tries = tries + 1, last_error = ? WHERE attempt_uuid = ?"));
  // The reason is cut to its first 1000 characters, so a long server reply does not grow the row;
  // tries goes up by one per call, and an unknown UUID updates nothing.
  query.addBindValue(error.left(1000));
  query.addBindValue(attemptUuid);
  return Exec(query);
}

}  // namespace rizuzu
