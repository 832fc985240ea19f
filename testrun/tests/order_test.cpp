// The order in which a question's answers are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "fixture.h"

using namespace rizuzu;

namespace {

TEST(AnswerOrder, CollectionOrderAndKeptOnceDrawn) {
  TExam exam;
  TQuestion* other = fixture::AddChoice(exam, TQuestionType::qtSingle, {1});
  TQuestion* q = fixture::AddChoice(exam, TQuestionType::qtSingle, {1, 0, 0});
  // An answer of q added after another question's answers still belongs to it.
  TAnswer* late = exam.Answers()->Add();
  late->SetQuestionID(q->ID());
  TTest test;
  test.StartCustomTest({q, other}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  test.PrepareAnswerOrder(tq, false);
  std::vector<int> ids = fixture::AnswerIDs(exam, *q);
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(tq.AnswerOrder(), TIntArray(ids.begin(), ids.end()));
  // Returning to the question keeps its order, also with shuffling on.
  test.PrepareAnswerOrder(tq, true);
  EXPECT_EQ(tq.AnswerOrder(), TIntArray(ids.begin(), ids.end()));
}

TEST(AnswerOrder, ShuffleIsAPermutationAndUniform) {
  TExam exam;
  TQuestion* q = fixture::AddChoice(exam, TQuestionType::qtSingle, {1, 0, 0, 0});
  TTest test;
  test.SeedRandom(20260101);
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  std::vector<int> ids = fixture::AnswerIDs(exam, *q);
  std::map<TIntArray, int> seen;
  const int draws = 4800;
  for (int i = 0; i < draws; ++i) {
    tq.SetAnswerOrder({});
    test.PrepareAnswerOrder(tq, true);
    TIntArray order = tq.AnswerOrder();
    TIntArray sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, TIntArray(ids.begin(), ids.end()));
    ++seen[order];
  }
  // All 24 orders, each about equally often: chi-square with 23 degrees of freedom
  // below its 0.1 % critical value.
  ASSERT_EQ(seen.size(), 24u);
  const double expected = draws / 24.0;
  double chi2 = 0;
  for (const auto& [order, count] : seen) chi2 += (count - expected) * (count - expected) / expected;
  EXPECT_LT(chi2, 49.73);
}

TEST(AnswerOrder, DiffersBetweenTestsAndRuns) {
  TExam exam;
  // With 20 answers two equal draws have a chance of 1 in 20!.
  TQuestion* q = fixture::AddChoice(exam, TQuestionType::qtMulti, std::vector<int>(20, 1));
  auto draw = [&](TTest& test) {
    test.StartCustomTest({q}, 10);
    test.PrepareAnswerOrder(*test.Questions()->Items(0), true);
    return test.Questions()->Items(0)->AnswerOrder();
  };
  TTest first, second;
  TIntArray a = draw(first);
  EXPECT_NE(a, draw(second));  // two runs of the program
  EXPECT_NE(a, draw(first));   // a second test from the same schema

  // A fixed seed repeats the draws.
  TTest c, d;
  c.SeedRandom(7);
  d.SeedRandom(7);
  EXPECT_EQ(draw(c), draw(d));
}

TEST(AnswerOrder, SchemaEventHandsTheOrderToTheRenderer) {
  TExam exam;
  TQuestion* q = fixture::AddChoice(exam, TQuestionType::qtSingle, {1, 0, 0});
  TQuestion* outside = fixture::AddChoice(exam, TQuestionType::qtSingle, {1, 0});
  TTest test;
  test.StartCustomTest({q}, 10);
  exam.OnAnswersOrder = test.AnswersOrderHandler();
  TIntArray order{1, 2, 3};
  exam.OnAnswersOrder(&exam, q, order);  // not shown yet: the proposal stays
  EXPECT_EQ(order, (TIntArray{1, 2, 3}));
  test.Questions()->Items(0)->SetAnswerOrder({2, 0, 1});
  exam.OnAnswersOrder(&exam, q, order);
  EXPECT_EQ(order, (TIntArray{2, 0, 1}));
  TIntArray kept{3, 4};
  exam.OnAnswersOrder(&exam, outside, kept);
  EXPECT_EQ(kept, (TIntArray{3, 4}));
}

}  // namespace
