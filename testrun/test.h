#pragma once
// The running test: the questions the candidate is given, what was answered, how it
// is graded and scored. No user interface here; the examiner window drives it.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "exam.h"
#include "func.h"
#include "testquestion.h"

namespace rizuzu {

struct TTestScore {
  int Score = 0;
  bool Passed = false;
};

struct TCategoryCounts {
  int Questions = 0;
  int Correct = 0;
};

class TTest {
public:
  // The answer order is drawn from a generator seeded once from std::random_device.
  TTest();
  ~TTest();
  TTest(const TTest&) = delete;
  TTest& operator=(const TTest&) = delete;

  // A fixed seed makes the drawn answer orders repeatable (tests, reproductions).
  void SeedRandom(std::uint32_t seed);

  TTestQuestions* Questions() const { return FQuestions.get(); }
  // Copies the items of another list.
  void SetQuestions(const TTestQuestions& value);

  // Run state of the test.
  // The adaptive node the current question came from; none for simple and custom tests
  // and once the walk ended or the answers are reviewed.
  TAdaptiveTestQuestion* AdaptiveNode() const { return FAdaptiveNode; }
  void SetAdaptiveNode(TAdaptiveTestQuestion* value) { FAdaptiveNode = value; }
  bool IsAdaptive() const { return FIsAdaptive; }
  void SetIsAdaptive(bool value) { FIsAdaptive = value; }
  // Minutes allowed for the test.
  int TestTime() const { return FTestTime; }
  void SetTestTime(int value) { FTestTime = value; }

  // ---------------------------------------------------------------- building
  // Empties the questions and the run state.
  void Clear();
  void StartSimpleTest(TExam& exam, const TSimpleTest& test);
  // Puts the root's question up first. False when there is nothing to ask (no root, or
  // the root names no question): the test is then already complete.
  bool StartAdaptiveTest(TExam& exam, const TAdaptiveTest& test);
  // A test of the given questions in the given order (the custom selection).
  void StartCustomTest(const std::vector<TQuestion*>& questions, int testTime);
  // Grades the last question and appends the question of the branch it selects.
  // False, and the walk is over, when that branch is missing or names no question.
  bool NextAdaptiveQuestion(TExam& exam);
  // For an adaptive test: whether the walk can go no further from the current node
  // (a leaf, a dead branch, or a tree that loops back). Always false for other tests.
  bool AdaptiveWalkComplete() const;

  // ---------------------------------------------------------------- the candidate
  TTestQuestion* FindTestQuestion(const TQuestion* question) const;
  // The test question named by the submitted form's "id" field, or none when the
  // field is missing, not a number, or names no question of this test.
  TTestQuestion* FindSubmittedQuestion(const TExam& exam, const THTTPFields& fields) const;
  // Fills AnswerOrder the first time a question is shown; later calls keep it.
  void PrepareAnswerOrder(TTestQuestion& question, bool randomize);
  // Replaces the recorded answers of the choice and text kinds from a submitted form.
  // Choices that are not numbers, are repeated or are no answer of the question are
  // left out.
  void RecordFormAnswers(TTestQuestion& question, const THTTPFields& fields);
  // Replaces the recorded points of a point-on-picture question.
  void RecordPoints(TTestQuestion& question, const std::vector<TPoint>& points);

  // ---------------------------------------------------------------- grading
  bool IsAnswered(const TTestQuestion& question) const;
  int GradeQuestion(const TTestQuestion& question) const;
  // The grade equals the question's maximum.
  bool IsCorrect(const TTestQuestion& question) const;
  // Letters of the chosen answers in display order, "[none]", or "Interactive".
  std::string ResponseLetters(const TTestQuestion& question) const;
  // "a" for the first answer shown, "b" for the second ...; empty when the answer is
  // not in the question's order.
  static std::string AnswerLetter(const TTestQuestion& question, int answerID);
  // Sum of the questions' maxima, a question that occurs twice counting twice.
  std::int64_t MaxScore() const;
  TTestScore ComputeScore(const TExam& exam) const;
  TCategoryCounts CategoryResult(const TCategory& category) const;

  // ---------------------------------------------------------------- schema events
  // The answers of the schema's OnAnswersOrder and OnCalculateCategoryResult. The
  // handlers refer to this test: the owner disconnects them before the test goes.
  void OnAnswersOrder(TExam* sender, const TQuestion* question, TIntArray& order) const;
  void OnCalculateCategoryResult(TExam* sender, const TCategory* category, int& questionsCount,
                                 int& correctCount) const;
  TOnAnswersOrderEvent AnswersOrderHandler() const;
  TOnCalculateCategoryResultEvent CategoryResultHandler() const;

private:
  bool IsStrict(const TQuestion& question) const;
  int GradePoints(const TTestQuestion& question, bool strict) const;
  int AdaptiveStepLimit() const;

  std::unique_ptr<TTestQuestions> FQuestions;
  TAdaptiveTestQuestion* FAdaptiveNode = nullptr;
  bool FIsAdaptive = false;
  bool FWalkEnded = false;
  int FTestTime = 0;
  std::mt19937 FRandom;
};

}  // namespace rizuzu
