#pragma once
// A class's results for one schema, as the Class Results window shows them: the
// attempts with their questions, read from the score history in two queries, and the
// item statistics made from them with the schema's own answer key.

#include <QList>
#include <QString>
#include <vector>

#include "attempt.h"
#include "itemstats.h"

namespace rizuzu {

class TExam;
class TResultsStore;

struct TClassResults {
  QList<TAttempt> Attempts;  // newest first, each with its questions
  itemstats::TReport Report;
  QString Error;             // why nothing could be read; empty when all went well
};

// The attempts at exam's schema (found by its GUID) in the history database at path.
// No database yet is no error: a class that has taken nothing.
TClassResults ReadClassResults(const TExam& exam, const QString& historyPath);
// The statistics of these attempts, with each question's title and kind from the schema.
itemstats::TReport AnalyseAttempts(const TExam& exam, const QList<TAttempt>& attempts);
// Removes the attempts with these IDs from the history; the reason when it fails.
QString DeleteAttempts(const QString& historyPath, const QList<qint64>& ids);
// The same on a results server, in three queries.
TClassResults ReadClassResults(const TExam& exam, TResultsStore& server);
QString DeleteAttempts(TResultsStore& server, const QList<qint64>& ids);

// RFC 4180 CSV (CRLF line ends) of the attempts and of the question statistics.
QByteArray AttemptsCsv(const QList<TAttempt>& attempts);
QByteArray QuestionsCsv(const itemstats::TReport& report);

}  // namespace rizuzu
