// The test score, pass or fail, the category counts and the time of a simple test.
#include <gtest/gtest.h>

#include <limits>

#include "fixture.h"

using namespace rizuzu;
using fixture::AddChoice;

namespace {

// A qtMulti question of `max` answers costing 1 each: choosing n of them grades n.
TQuestion* MultiOfMax(TExam& exam, int max, int category = -1) {
  // The default category -1 is used below for a question that belongs to no listed category.
  return AddChoice(exam, TQuestionType::qtMulti, std::vector<int>(static_cast<std::size_t>(max), 1),
                   0, category);
}

// Chooses the first `grade` answers of a unit-cost qtMulti question.
void Earn(TTest& test, int index, int grade) {
  // The answer IDs are indexed without a check, so grade must not exceed the question's answer
  // count.
  TTestQuestion& tq = *test.Questions()->Items(index);
  std::vector<int> ids = fixture::AnswerIDs(*tq.Question()->Exam(), *tq.Question());
  THTTPFields form;
  for (int i = 0; i < grade; ++i) {
    std::string id = std::to_string(ids[static_cast<std::size_t>(i)]);
    // A multi answer is submitted as the field "answer<id>", following the multi path
    // RecordFormAnswers reads.
    form.push_back({"answer" + id, id});
  }
  test.RecordFormAnswers(tq, form);
}

// A row holds the maximum and the earned grade of each question, the exam's total and passing
// scores, and the expected score and pass result.
struct ScoreCase {
  std::vector<int> maxima, grades;
  int totalScore, passingScore;
  int score;
  bool passed;
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

// The score is the grade sum times the total, divided by the test's maximum and truncated. Passing
// means reaching at least the passing score.
TEST_P(Score, MultipliesFirstAndTruncates) {
  const ScoreCase& c = GetParam();
  TExam exam;
  exam.SetTotalScore(c.totalScore);
  exam.SetPassingScore(c.passingScore);
  std::vector<TQuestion*> questions;
  for (int max : c.maxima) questions.push_back(MultiOfMax(exam, max));
  TTest test;
  test.StartCustomTest(questions, 10);
  for (std::size_t i = 0; i < c.grades.size(); ++i) Earn(test, static_cast<int>(i), c.grades[i]);
  TTestScore s = test.ComputeScore(exam);
  EXPECT_EQ(s.Score, c.score);
  EXPECT_EQ(s.Passed, c.passed);
}

// Row 1: grades 1 + 2 = 3 of maximum 4, and 3 × 1000 / 4 = 750, which is below 800, so it fails.
// Row 3: 2 × 100 / 3 = 66.67, truncated to 66; it passes at 66 and fails at 67. Dividing first
// would give 2 / 3 = 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Score,
    ::testing::Values(ScoreCase{{1, 3}, {1, 2}, 1000, 800, 750, false},
                      ScoreCase{{1, 3}, {1, 3}, 1000, 800, 1000, true},
                      ScoreCase{{3}, {2}, 100, 66, 66, true},  // 66, not 67
                      ScoreCase{{3}, {2}, 100, 67, 66, false},
                      ScoreCase{{1, 3}, {0, 0}, 1000, 0, 0, true}));  // 0 >= 0

// 40000 x 1000000 does not fit 32 bits; the score must still be half the total.
TEST(ScoreEdge, LargeGradesDoNotOverflow) {
  TExam exam;
  exam.SetTotalScore(1000000);
  exam.SetPassingScore(500000);
  TQuestion* q = AddChoice(exam, TQuestionType::qtSingle, {40000, 0});
  TQuestion* r = AddChoice(exam, TQuestionType::qtSingle, {40000, 0});
  TTest test;
  test.StartCustomTest({q, r}, 10);
  // The test's maximum is 80000. Earning 40000 gives 40000 × 1000000 / 80000 = 500000, which
  // exactly reaches the passing score.
  std::string id = std::to_string(fixture::AnswerIDs(exam, *q)[0]);
  test.RecordFormAnswers(*test.Questions()->Items(0), {{"answer", id}});
  TTestScore s = test.ComputeScore(exam);
  EXPECT_EQ(s.Score, 500000);
  EXPECT_TRUE(s.Passed);
}

// A fully correct answer grades exactly the question's maximum however large the
// costs, and a test of such answers earns the whole score.
TEST(ScoreEdge, FullyCorrectIsCorrectWhateverTheCosts) {
  // Two costs of 1 << 30 already sum past the int maximum, and three kHuge costs go much further.
  // The test only requires that MaxScore is positive and that a full answer grades exactly that.
  constexpr int kHuge = std::numeric_limits<int>::max();
  TExam exam;
  exam.SetTotalScore(kHuge);
  exam.SetPassingScore(kHuge);
  struct TCase {
    TQuestionType type;
    std::vector<int> costs;
  } cases[] = {
      {TQuestionType::qtMulti, {1 << 30, 1 << 30}},
      {TQuestionType::qtMulti, {kHuge, kHuge, kHuge}},
      {TQuestionType::qtSingle, {kHuge, 0}},
      {TQuestionType::qtPointOnPicture, {1 << 30, 1 << 30}},
  };
  std::vector<TQuestion*> questions;
  for (const TCase& c : cases) {
    fixture::AnswerSpec areas;
    for (int cost : c.costs) {
      // Each answer gets its own 5-by-5 area starting at ten times its position, for example
      // "10.10:15.15" for the second one, so the areas never overlap.
      const int at = static_cast<int>(areas.size()) * 10;
      areas.emplace_back(std::to_string(at) + "." + std::to_string(at) + ":" +
                             std::to_string(at + 5) + "." + std::to_string(at + 5),
                         cost);
    }
    const bool picture = c.type == TQuestionType::qtPointOnPicture;
    questions.push_back(
        fixture::AddQuestion(exam, c.type, areas, picture ? static_cast<int>(c.costs.size()) : 0));
  }
  TTest test;
  test.StartCustomTest(questions, 10);
  for (int i = 0; i < test.Questions()->Count(); ++i) {
    TTestQuestion& tq = *test.Questions()->Items(i);
    const TQuestion& q = *tq.Question();
    const std::vector<int> ids = fixture::AnswerIDs(exam, q);
    if (q.QuestionType() == TQuestionType::qtPointOnPicture) {
      // (1, 1) lies in the first area and (11, 11) in the second, so both areas are hit.
      test.RecordPoints(tq, {{1, 1}, {11, 11}});
    } else {
      THTTPFields form = fixture::Form(q, {});
      // The single choice sends only answer 0, the one with cost kHuge. The multi sends every
      // answer.
      if (q.QuestionType() == TQuestionType::qtSingle)
        form.push_back({"answer", std::to_string(ids[0])});
      else
        for (int id : ids) form.push_back({"answer" + std::to_string(id), std::to_string(id)});
      test.RecordFormAnswers(tq, form);
    }
    SCOPED_TRACE(i);
    EXPECT_GT(q.MaxScore(), 0);
    EXPECT_EQ(test.GradeQuestion(tq), q.MaxScore());
    EXPECT_TRUE(test.IsCorrect(tq));
  }
  // Every question is fully correct, so the grade sum equals the test's maximum. The score must
  // then be the whole total, and it passes even with the passing score at that same total.
  const TTestScore score = test.ComputeScore(exam);
  EXPECT_EQ(score.Score, kHuge);
  EXPECT_TRUE(score.Passed);
}

TEST(ScoreEdge, NothingToEarnScoresZero) {
  TExam exam;
  exam.SetTotalScore(100);
  exam.SetPassingScore(50);
  TQuestion* q = AddChoice(exam, TQuestionType::qtSingle, {0, 0});
  TTest test;
  // With a maximum of 0 the score must come out as 0, with no division by that maximum.
  EXPECT_EQ(test.ComputeScore(exam).Score, 0);  // no questions at all
  test.StartCustomTest({q}, 10);
  std::string id = std::to_string(fixture::AnswerIDs(exam, *q)[0]);
  test.RecordFormAnswers(*test.Questions()->Items(0), {{"answer", id}});
  TTestScore s = test.ComputeScore(exam);
  EXPECT_EQ(s.Score, 0);
  EXPECT_FALSE(s.Passed);
}

TEST(ScoreEdge, QuestionTwiceCountsTwice) {
  TExam exam;
  exam.SetTotalScore(100);
  TQuestion* q = MultiOfMax(exam, 2);
  TTest test;
  test.StartCustomTest({q, q}, 10);
  // The maximum counts every occurrence: 2 + 2 = 4. Earning 2 then scores 2 × 100 / 4 = 50.
  EXPECT_EQ(test.MaxScore(), 4);
  Earn(test, 0, 2);
  // The first occurrence holds the answers; the second is unanswered.
  EXPECT_EQ(test.ComputeScore(exam).Score, 50);
}

// A category counts a question as correct when its grade is above zero, which is looser than
// IsCorrect. Geo grades 2, 1 and 0 give Questions 3 and Correct 2. The question with category -1
// is counted by neither category.
TEST(CategoryResult, CountsQuestionsAndThoseWithAnyPoints) {
  TExam exam;
  TCategory* geo = exam.Categories()->Add();
  TCategory* art = exam.Categories()->Add();
  TCategory* empty = exam.Categories()->Add();
  TTest test;
  test.StartCustomTest({MultiOfMax(exam, 2, geo->ID()), MultiOfMax(exam, 2, geo->ID()),
                        MultiOfMax(exam, 2, geo->ID()), MultiOfMax(exam, 1, art->ID()),
                        MultiOfMax(exam, 1, -1)},
                       10);
  Earn(test, 0, 2);
  Earn(test, 1, 1);  // partly earned: counts as correct here
  Earn(test, 3, 1);
  TCategoryCounts g = test.CategoryResult(*geo);
  EXPECT_EQ(g.Questions, 3);
  EXPECT_EQ(g.Correct, 2);
  EXPECT_FALSE(test.IsCorrect(*test.Questions()->Items(1)));
  TCategoryCounts a = test.CategoryResult(*art);
  EXPECT_EQ(a.Questions, 1);
  EXPECT_EQ(a.Correct, 1);
  EXPECT_EQ(test.CategoryResult(*empty).Questions, 0);

  // The schema event adds to what it is given.
  TOnCalculateCategoryResultEvent handler = test.CategoryResultHandler();
  // The handler adds geo's 3 and 2. A null category leaves both numbers unchanged.
  int questions = 10, correct = 20;
  handler(&exam, geo, questions, correct);
  EXPECT_EQ(questions, 13);
  EXPECT_EQ(correct, 22);
  handler(&exam, nullptr, questions, correct);
  EXPECT_EQ(questions, 13);
}

// The time is 10 of the exam's 40 questions times 90 minutes: 10 × 90 / 40 = 22.5, truncated to
// 22. The questions follow the list's order, not ID order.
TEST(SimpleTest, TakesItsShareOfTheTimeInListOrder) {
  TExam exam;
  exam.SetTime(90);
  std::vector<TQuestion*> all;
  for (int i = 0; i < 40; ++i) all.push_back(AddChoice(exam, TQuestionType::qtSingle, {1}));
  TSimpleTest* st = exam.SimpleTests()->Add();
  for (int i : {7, 3, 30, 0, 1, 2, 4, 5, 6, 9}) st->Questions()->Add()->SetQuestionID(all[i]->ID());
  TTest test;
  test.StartSimpleTest(exam, *st);
  EXPECT_EQ(test.TestTime(), 22);
  EXPECT_FALSE(test.IsAdaptive());
  EXPECT_FALSE(test.AdaptiveWalkComplete());
  ASSERT_EQ(test.Questions()->Count(), 10);
  EXPECT_EQ(test.Questions()->Items(0)->Question(), all[7]);
  EXPECT_EQ(test.Questions()->Items(2)->Question(), all[30]);
  EXPECT_FALSE(test.Questions()->Items(0)->Marked());
  EXPECT_TRUE(test.Questions()->Items(0)->AnswerOrder().empty());

  // An entry naming a question that is gone is skipped; starting again starts afresh.
  st->Questions()->Add()->SetQuestionID(4711);
  test.Questions()->Items(0)->SetMarked(true);
  test.StartSimpleTest(exam, *st);
  EXPECT_EQ(test.Questions()->Count(), 10);
  EXPECT_FALSE(test.Questions()->Items(0)->Marked());
  // The missing question is skipped but its entry still counts toward the time, which is truncated
  // from 24.75.
  EXPECT_EQ(test.TestTime(), 24);  // 11 entries x 90 / 40
}

}  // namespace
