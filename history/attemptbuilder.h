#pragma once
// The record of a finished test, taken from the schema and the graded test.

#include "attempt.h"

namespace rizuzu {

class TExam;
class TTest;

struct TAttemptContext {
  QString TestTitle;
  TTestKind Kind = TTestKind::Simple;
  QString Candidate;
  QString CandidateID;
  QString AttemptUuid;
  QString Seat;
  QDateTime Started;
  QDateTime Ended;
  qint64 SecondsUsed = 0;
};

// Scores the test and lists its categories (those the score page shows: with at least
// one question) and every question with its grade and response letters.
TAttempt MakeAttempt(const TExam& exam, const TTest& test, const TAttemptContext& context);

}  // namespace rizuzu
