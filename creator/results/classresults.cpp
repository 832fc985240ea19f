/*
 * Builds a class's results for one schema, from either the local score history file or a results
 * server. The attempts are fetched first and their questions attached, and then the item analysis
 * runs on them against the schema's answer key. On a read failure the attempt list is emptied and
 * the store's error is returned beside an analysis of no attempts. Delete calls pass on the
 * store's error text, and the CSV writers turn attempts and question statistics into quoted UTF-8
 * rows.
 */
#include "classresults.h"

#include <cmath>

#include <QFileInfo>

#include "attemptstats.h"
#include "exam.h"
#include "historystore.h"
#include "resultsstore.h"

namespace rizuzu {

namespace {

// A field is quoted only if it holds a comma, quote, CR or LF, and inner quotes are doubled; for
// example 5"x becomes "5""x".
QString CsvField(const QString& value) {
  if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
      !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
    return value;
  QString quoted = value;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray Rows(const QList<QStringList>& rows) {
  QByteArray bytes;
  for (const QStringList& row : rows) {
    QStringList fields;
    for (const QString& field : row) fields << CsvField(field);
    // Rows are UTF-8 and each ends in CRLF, including the last.
    bytes += fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
  }
  return bytes;
}

// Shortest round-trip form; empty for a figure that cannot be had.
QString Number(double value) {
  // 17 significant digits give back the same double when the text is read again; NaN, a figure the
  // analysis could not compute, becomes an empty field.
  return std::isnan(value) ? QString() : QString::number(value, 'g', 17);
}

}  // namespace

TClassResults ReadClassResults(const TExam& exam, const QString& historyPath) {
  TClassResults results;
  // A missing file skips the reading entirely, which gives no attempts and no error.
  if (QFileInfo::exists(historyPath)) {
    THistoryStore store(historyPath);
    bool ok = store.Open(THistoryStore::TMode::ReadOnly);
    const QString guid = QString::fromStdString(exam.Guid());
    if (ok) results.Attempts = store.Attempts(guid, &ok);
    QHash<qint64, QList<TAttemptQuestion>> questions;
    if (ok) questions = store.QuestionsOfSchema(guid, &ok);
    // Either query failing clears the attempts, so a half-read list is never analysed.
    if (!ok) {
      results.Error = store.Error();
      results.Attempts.clear();
    }
    // Questions are matched by attempt ID; an attempt with no entry gets an empty list.
    for (TAttempt& attempt : results.Attempts) attempt.Questions = questions.value(attempt.ID);
  }
  results.Report = AnalyseAttempts(exam, results.Attempts);
  return results;
}

itemstats::TReport AnalyseAttempts(const TExam& exam, const QList<TAttempt>& attempts) {
  std::vector<itemstats::TQuestionInfo> info = SchemaQuestionInfo(exam);
  for (itemstats::TQuestionInfo& i : info)
    if (i.Title.empty()) i.Title = i.Key;
  return itemstats::Analyse(AttemptRecords(attempts, &exam, &info), info);
}

QString DeleteAttempts(const QString& historyPath, const QList<qint64>& ids) {
  THistoryStore store(historyPath);
  // Delete is not tried when the store did not open, and either failure returns the store's error
  // text.
  if (!store.Open(THistoryStore::TMode::ReadWrite) || !store.Delete(ids)) return store.Error();
  return {};
}

TClassResults ReadClassResults(const TExam& exam, TResultsStore& server) {
  TClassResults results;
  bool ok = false;
  results.Attempts = server.AttemptsWithDetails(QString::fromStdString(exam.Guid()), &ok);
  if (!ok) {
    results.Error = server.Error();
    results.Attempts.clear();
    // A connection that broke is not tried again: Refresh connects afresh.
    server.Close();
  }
  results.Report = AnalyseAttempts(exam, results.Attempts);
  return results;
}

QString DeleteAttempts(TResultsStore& server, const QList<qint64>& ids) {
  return server.Delete(ids) ? QString() : server.Error();
}

QByteArray AttemptsCsv(const QList<TAttempt>& attempts) {
  // One header row, then one row per attempt; times are UTC in ISO form and passed is written as 1
  // or 0.
  QList<QStringList> rows = {{"id", "ended", "started", "test_title", "test_kind", "candidate",
                              "score", "total_score", "passing_score", "passed", "seconds_used"}};
  for (const TAttempt& a : attempts)
    rows.append({QString::number(a.ID), a.Ended.toUTC().toString(Qt::ISODate),
                 a.Started.toUTC().toString(Qt::ISODate), a.TestTitle, TestKindName(a.Kind),
                 a.Candidate, QString::number(a.Score), QString::number(a.TotalScore),
                 QString::number(a.PassingScore), a.Passed ? "1" : "0",
                 QString::number(a.SecondsUsed)});
  return Rows(rows);
}

QByteArray QuestionsCsv(const itemstats::TReport& report) {
  QList<QStringList> rows = {{"question", "title", "attempts", "max_grade", "mean", "facility",
                              "std_dev", "discrimination", "upper_lower", "flags"}};
  for (const itemstats::TQuestionStats& q : report.Questions)
    rows.append({QString::fromStdString(q.Key), QString::fromStdString(q.Title),
                 QString::number(q.Attempts), Number(q.MaxGrade), Number(q.Mean),
                 Number(q.Facility), Number(q.StdDev), Number(q.Discrimination),
                 Number(q.UpperLower), QString::fromStdString(itemstats::FlagText(q.Flags))});
  return Rows(rows);
}

}  // namespace rizuzu
