/*
 * Builds an attempt from the schema, the graded test and the caller's context. Identity, candidate
 * and timing come from the context, score and pass from the test's ComputeScore, and totals from
 * the schema. Categories follow the schema's order and skip those with no question in this test.
 * Questions follow the test's order with their grade, maximum and response letters. Choice
 * questions also get their answers' IDs, while other kinds leave AnswerIDs as none, which differs
 * from an empty list.
 */
#include "attemptbuilder.h"

#include <algorithm>

#include "exam.h"
#include "test.h"

namespace rizuzu {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TAttempt MakeAttempt(const TExam& exam, const TTest& test, const TAttemptContext& context) {
  TAttempt attempt;
  attempt.SchemaGuid = Text(exam.Guid());
  attempt.SchemaTitle = Text(exam.Title());
  attempt.SchemaVersion = exam.Version();
  attempt.AttemptUuid = context.AttemptUuid;
  attempt.CandidateID = context.CandidateID;
  attempt.Seat = context.Seat;
  attempt.TestTitle = context.TestTitle;
  attempt.Kind = context.Kind;
  attempt.Candidate = context.Candidate;
  attempt.Started = context.Started;
  attempt.Ended = context.Ended;
  attempt.SecondsUsed = context.SecondsUsed;
  const TTestScore score = test.ComputeScore(exam);
  attempt.Score = score.Score;
  attempt.Passed = score.Passed;
  attempt.TotalScore = exam.TotalScore();
  attempt.PassingScore = exam.PassingScore();

  for (const TCategory* category : *exam.Categories()) {
    const TCategoryCounts counts = test.CategoryResult(*category);
    // Skipping categories without questions also keeps the percentage below from dividing by zero.
    if (counts.Questions <= 0) continue;
    TAttemptCategory row;
    row.CategoryID = category->ID();
    row.Name = Text(category->Text());
    row.Questions = counts.Questions;
    row.Correct = counts.Correct;
    // Widened to 64 bits before multiplying; 7 correct of 9 gives 700 / 9 = 77, truncated.
    row.Percent = static_cast<int>(static_cast<qint64>(counts.Correct) * 100 / counts.Questions);
    attempt.Categories.append(std::move(row));
  }

  const TTestQuestions& questions = *test.Questions();
  attempt.Questions.reserve(questions.Count());
  for (const TTestQuestion* question : questions) {
    const TQuestion* q = question->Question();
    TAttemptQuestion row;
    row.QuestionID = q->ID();
    row.DisplayID = Text(q->DisplayID());
    row.CategoryID = q->CategoryID();
    row.Grade = test.GradeQuestion(*question);
    row.MaxGrade = q->MaxScore();
    row.Correct = test.IsCorrect(*question);
    row.Response = Text(test.ResponseLetters(*question));
    // The letters follow the candidate's (perhaps shuffled) order; the answers' IDs say
    // which options were chosen, for the class's option tables.
    if (q->QuestionType() == TQuestionType::qtSingle ||
        q->QuestionType() == TQuestionType::qtMulti) {
      QList<int> ids;
      for (const TTestAnswer* answer : *question->Answers()) ids.append(answer->ID());
      // Sorting and removing duplicates makes the stored list independent of the answers' order: 7
      // 3 7 becomes 3 7.
      std::sort(ids.begin(), ids.end());
      ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
      row.AnswerIDs = std::move(ids);
    }
    attempt.Questions.append(std::move(row));
  }
  return attempt;
}

}  // namespace rizuzu
