// Building a test from an adaptive tree and walking it.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace rizuzu;

namespace {

// Tree strings and Node refer to questions by ID, and Asked reports those same IDs.
class Walk : public ::testing::Test {
protected:
  // Questions 0 to 9; answer 0 of each costs 0, answer 1 costs 1.
  void SetUp() override {
    for (int i = 0; i < 10; ++i)
      FQ.push_back(fixture::AddChoice(FExam, TQuestionType::qtSingle, {0, 1}));
    FAdaptive = FExam.AdaptiveTests()->Add();
    FAdaptive->SetTime(25);
  }
  // The parent is given as a question ID, and -1 marks the root. The flag correct chooses the
  // branch under that parent that the node belongs to.
  TAdaptiveTestQuestion* Node(int question, int parent, bool correct) {
    TAdaptiveTestQuestion* node = FAdaptive->Questions()->Add();
    node->SetQuestionID(question);
    node->SetParentID(parent);
    node->SetCorrect(correct);
    return node;
  }
  // Answers the last question of the test right or wrong.
  void Answer(bool right) {
    // Only the newest entry is answered, which is the one the walk has just added. Right picks
    // answer 1, which grades 1; wrong picks answer 0, which grades 0.
    TTestQuestion& tq = *FTest.Questions()->Items(FTest.Questions()->Count() - 1);
    std::vector<int> ids = fixture::AnswerIDs(FExam, *tq.Question());
    FTest.RecordFormAnswers(tq, {{"answer", std::to_string(ids[right ? 1 : 0])}});
  }
  std::vector<int> Asked() const {
    std::vector<int> ids;
    for (const TTestQuestion* tq : *FTest.Questions()) ids.push_back(tq->Question()->ID());
    return ids;
  }

  TExam FExam;
  std::vector<TQuestion*> FQ;
  TAdaptiveTest* FAdaptive = nullptr;
  TTest FTest;
};

TEST_F(Walk, WrongAnswerTakesTheIncorrectBranch) {
  // The braces hold the root's children, the right-answer branch first and the wrong-answer branch
  // second. The time comes straight from the adaptive test rather than as a share of the exam's
  // time.
  FAdaptive->ParseTree("5{7;9}");
  ASSERT_TRUE(FTest.StartAdaptiveTest(FExam, *FAdaptive));
  EXPECT_TRUE(FTest.IsAdaptive());
  EXPECT_EQ(FTest.TestTime(), 25);
  EXPECT_EQ(FTest.AdaptiveNode(), FAdaptive->Root());
  EXPECT_FALSE(FTest.AdaptiveWalkComplete());
  Answer(false);
  ASSERT_TRUE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_EQ(Asked(), (std::vector<int>{5, 9}));
  EXPECT_EQ(FTest.AdaptiveNode()->QuestionID(), 9);
  EXPECT_TRUE(FTest.AdaptiveWalkComplete());
}

TEST_F(Walk, UnansweredCountsAsWrong) {
  FAdaptive->ParseTree("5{7;9}");
  FTest.StartAdaptiveTest(FExam, *FAdaptive);
  // Nothing was recorded, so the grade is 0 and the walk follows the wrong branch.
  ASSERT_TRUE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_EQ(Asked(), (std::vector<int>{5, 9}));
}

TEST_F(Walk, RightAnswersWalkToALeaf) {
  // Two right answers lead from 5 to 7 and then to 2. Since 2 has no children, the walk is
  // complete.
  FAdaptive->ParseTree("5{7{2;3};9}");
  FTest.StartAdaptiveTest(FExam, *FAdaptive);
  Answer(true);
  ASSERT_TRUE(FTest.NextAdaptiveQuestion(FExam));
  Answer(true);
  ASSERT_TRUE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_EQ(Asked(), (std::vector<int>{5, 7, 2}));
  EXPECT_TRUE(FTest.AdaptiveWalkComplete());
  // At a leaf there is no next question, whatever the grade.
  Answer(false);
  EXPECT_FALSE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_EQ(FTest.Questions()->Count(), 3);
}

TEST_F(Walk, MissingBranchEndsTheTest) {
  TAdaptiveTestQuestion* root = Node(5, -1, true);
  Node(7, 5, true);  // no incorrect child
  Node(4, 7, false);  // 7 has only an incorrect child: a leaf
  FTest.StartAdaptiveTest(FExam, *FAdaptive);
  Answer(false);
  // 5 has no wrong-answer child, so nothing is added and the node stays at the root.
  EXPECT_FALSE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_TRUE(FTest.AdaptiveWalkComplete());
  EXPECT_EQ(FTest.AdaptiveNode(), root);
  EXPECT_EQ(Asked(), (std::vector<int>{5}));
  EXPECT_FALSE(FTest.NextAdaptiveQuestion(FExam));  // stays ended

  // Starting again resets the completed walk.
  FTest.StartAdaptiveTest(FExam, *FAdaptive);
  EXPECT_FALSE(FTest.AdaptiveWalkComplete());
  Answer(true);
  ASSERT_TRUE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_TRUE(FTest.AdaptiveWalkComplete());
  Answer(false);
  EXPECT_FALSE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_EQ(Asked(), (std::vector<int>{5, 7}));
  // The test stays usable: it is graded like any other.
  FExam.SetTotalScore(100);
  // Question 5 graded 1 and question 7 graded 0, out of a maximum of 2, so the score is 1 × 100 /
  // 2 = 50.
  EXPECT_EQ(FTest.ComputeScore(FExam).Score, 50);
}

TEST_F(Walk, BranchToAMissingQuestionEndsTheTest) {
  // 77 names no question, so a right answer ends the walk without adding an entry.
  FAdaptive->ParseTree("5{77;9}");
  FTest.StartAdaptiveTest(FExam, *FAdaptive);
  Answer(true);
  EXPECT_FALSE(FTest.NextAdaptiveQuestion(FExam));
  EXPECT_TRUE(FTest.AdaptiveWalkComplete());
  EXPECT_EQ(Asked(), (std::vector<int>{5}));
}

TEST_F(Walk, NothingToAskWithoutARoot) {
  FExam.SetTotalScore(100);
  // No nodes at all, then a root naming no question.
  for (int pass = 0; pass < 2; ++pass) {
    // A failed start still marks the test adaptive, with no node and the walk complete. The Node
    // call at the end of the first pass adds the root for the second pass.
    EXPECT_FALSE(FTest.StartAdaptiveTest(FExam, *FAdaptive));
    EXPECT_EQ(FTest.Questions()->Count(), 0);
    EXPECT_TRUE(FTest.IsAdaptive());
    EXPECT_EQ(FTest.AdaptiveNode(), nullptr);
    EXPECT_TRUE(FTest.AdaptiveWalkComplete());
    EXPECT_FALSE(FTest.NextAdaptiveQuestion(FExam));
    EXPECT_EQ(FTest.ComputeScore(FExam).Score, 0);
    Node(4711, -1, true);
  }
}

TEST_F(Walk, TreeThatLoopsBackStops) {
  // Question 1 appears twice: its second node's children are the first node's.
  Node(1, -1, true);
  Node(2, 1, true);
  Node(1, 2, true);
  FTest.StartAdaptiveTest(FExam, *FAdaptive);
  int steps = 0;
  // The limit of 100 stops the loop if the walk never ends. The check below requires that no more
  // questions are asked than there are nodes.
  while (steps < 100) {
    Answer(true);
    if (!FTest.NextAdaptiveQuestion(FExam)) break;
    ++steps;
  }
  EXPECT_LE(FTest.Questions()->Count(), FAdaptive->Questions()->Count());
  EXPECT_TRUE(FTest.AdaptiveWalkComplete());
}

TEST_F(Walk, ClearForgetsTheWalk) {
  FAdaptive->ParseTree("5{7;9}");
  FTest.StartAdaptiveTest(FExam, *FAdaptive);
  // Clear drops the adaptive state as well, so the walk reads as not complete, unlike after a
  // failed start.
  FTest.Clear();
  EXPECT_FALSE(FTest.IsAdaptive());
  EXPECT_EQ(FTest.AdaptiveNode(), nullptr);
  EXPECT_EQ(FTest.Questions()->Count(), 0);
  EXPECT_FALSE(FTest.AdaptiveWalkComplete());
  EXPECT_FALSE(FTest.NextAdaptiveQuestion(FExam));
}

}  // namespace
