#pragma once
// One finished test as the score history keeps it: who took which test of which
// schema, when, with what result, per category and per question.

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace rizuzu {

enum class TTestKind { Simple, Adaptive, Custom };

// "simple", "adaptive", "custom": the words stored in the database and printed by
// pxstool.
QString TestKindName(TTestKind kind);
// The kind of a stored word; Simple for a word of no kind.
TTestKind TestKindFromName(const QString& name);

struct TAttemptCategory {
  int CategoryID = -1;
  QString Name;
  int Questions = 0;
  int Correct = 0;  // questions with a grade above 0, as the score page counts them
  int Percent = 0;  // Correct * 100 / Questions, truncated as on the score page
};

struct TAttemptQuestion {
  int QuestionID = -1;
  QString DisplayID;
  int CategoryID = -1;
  int Grade = 0;
  int MaxGrade = 0;
  bool Correct = false;  // the grade is the question's maximum
  QString Response;      // the response letters the review shows ("ac", "[none]" ...)
  // Choice questions: the IDs of the answers chosen, which stay the same however the
  // answers were shuffled for the candidate; empty for a question left blank. None for
  // other kinds of question and for attempts recorded before the IDs were kept.
  std::optional<QList<int>> AnswerIDs;
};

// The stored form of AnswerIDs: IDs separated by blanks ("3 7"), the empty text for a
// blank, a null text for none.
QString AnswerIDsText(const std::optional<QList<int>>& ids);
// None for a null text or one that is not that form (a damaged row).
std::optional<QList<int>> AnswerIDsFromText(const QString& text);
// The same of a database value: none for NULL, a blank for an empty text.
std::optional<QList<int>> AnswerIDsOf(const QVariant& value);

struct TAttempt {
  qint64 ID = 0;  // given by the store
  // Made when the test starts; the results server knows an attempt by it, so a result
  // sent twice is kept once. Empty in attempts recorded before it existed.
  QString AttemptUuid;
  QString SchemaGuid;
  QString SchemaTitle;
  int SchemaVersion = 0;  // the schema's own version number
  QString TestTitle;
  TTestKind Kind = TTestKind::Simple;
  QString Candidate;
  QString CandidateID;  // asked for when results go to a server; empty otherwise
  QString Seat;         // the computer's host name
  QDateTime Started;
  QDateTime Ended;
  qint64 SecondsUsed = 0;
  int Score = 0;
  int TotalScore = 0;
  int PassingScore = 0;
  bool Passed = false;
  // Filled when the attempt is recorded, or asked for one attempt at a time.
  QList<TAttemptCategory> Categories;
  QList<TAttemptQuestion> Questions;
};

}  // namespace rizuzu
