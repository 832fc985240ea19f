// Item analysis against figures worked out by hand from the textbook definitions
// (checked with an independent script), and against data that breaks naive sums.
#include <cmath>

#include <gtest/gtest.h>

#include "itemstats.h"

using namespace itemstats;

namespace {

constexpr double kTol = 1e-9;

// Six candidates, three questions scored 0/1 with options a-d, one text question worth 2.
std::vector<TAttemptRecord> ClassFixture() {
  struct Row { const char* q; double grade, max; const char* response; };
  const std::vector<std::pair<const char*, std::vector<Row>>> table = {
      {"A", {{"Q1", 1, 1, "a"}, {"Q2", 1, 1, "b"}, {"Q3", 0, 1, "c"}, {"Q4", 2, 2, "Paris"}}},
      {"B", {{"Q1", 1, 1, "a"}, {"Q2", 0, 1, "a"}, {"Q3", 1, 1, "d"}, {"Q4", 1, 2, "paris "}}},
      {"C", {{"Q1", 0, 1, "b"}, {"Q2", 1, 1, "b"}, {"Q3", 0, 1, "c"}, {"Q4", 0, 2, "Lyon"}}},
      {"D", {{"Q1", 1, 1, "a"}, {"Q2", 1, 1, "b"}, {"Q3", 1, 1, "d"}, {"Q4", 2, 2, "Paris"}}},
      {"E", {{"Q1", 0, 1, "c"}, {"Q2", 0, 1, "c"}, {"Q3", 0, 1, "a"}, {"Q4", 0, 2, "Lyon"}}},
      {"F", {{"Q1", 1, 1, "a"}, {"Q2", 0, 1, "a"}, {"Q3", 0, 1, "a"}, {"Q4", 0, 2, "Nice"}}},
  };
  std::vector<TAttemptRecord> attempts;
  for (const auto& [candidate, rows] : table) {
    TAttemptRecord attempt;
    attempt.Candidate = candidate;
    attempt.MaxScore = 5;
    double score = 0;
    for (const Row& row : rows) {
      TItemResponse item;
      item.Question = row.q;
      item.Grade = row.grade;
      item.Max = row.max;
      if (row.max == 1) item.Chosen = {row.response};
      else item.Text = row.response;
      attempt.Items.push_back(item);
      score += row.grade;
    }
    attempt.Passed = score >= 3;
    attempts.push_back(attempt);
  }
  return attempts;
}

const TOptionStats& Option(const TQuestionStats& q, const std::string& name) {
  for (const TOptionStats& o : q.Options)
    if (o.Option == name) return o;
  throw std::runtime_error("no option " + name);
}

}  // namespace

TEST(ItemStats, ClassFixtureMatchesHandWorkedFigures) {
  const TReport report = Analyse(ClassFixture());
  const TTestStats& t = report.Test;
  EXPECT_EQ(t.Attempts, 6);
  EXPECT_NEAR(t.Mean, 2.3333333333333335, kTol);
  EXPECT_NEAR(t.Median, 2, kTol);
  EXPECT_NEAR(t.StdDev, 1.96638416050035, kTol);
  EXPECT_EQ(t.Min, 0);
  EXPECT_EQ(t.Max, 5);
  ASSERT_TRUE(t.PassRate);
  EXPECT_NEAR(*t.PassRate, 0.5, kTol);
  EXPECT_EQ(t.AlphaQuestions, 4);
  EXPECT_NEAR(t.Alpha, 0.71264367816091956, kTol);
  EXPECT_NEAR(t.SEM, 1.0540925533894598, kTol);
  // Ten bins of 0.5 from 0 to the most the test gives; 5 falls in the last one.
  ASSERT_EQ(t.Histogram.size(), 10u);
  const int expected[10] = {1, 0, 2, 0, 0, 0, 1, 0, 1, 1};
  for (int b = 0; b < 10; ++b) EXPECT_EQ(t.Histogram[b].Count, expected[b]) << "bin " << b;
  EXPECT_NEAR(t.Histogram[9].To, 5, kTol);

  ASSERT_EQ(report.Questions.size(), 4u);
  struct Expect { double facility, sd, disc, ul; unsigned flags; };
  const Expect e[4] = {
      {0.66666666666666663, 0.51639777949432231, 0.55339859052946638, 0.5, FlagNone},
      {0.5, 0.54772255750516607, 0.31799936400190804, 1, FlagNone},
      {0.33333333333333331, 0.51639777949432231, 0.46291004988627571, 0.5, FlagMisleadingOption},
      {0.41666666666666669, 0.98319208025017502, 0.87278604817756855, 1, FlagNone},
  };
  for (int i = 0; i < 4; ++i) {
    const TQuestionStats& q = report.Questions[i];
    SCOPED_TRACE(q.Key);
    EXPECT_EQ(q.Attempts, 6);
    EXPECT_EQ(q.GroupSize, 2);  // 27 % of six, rounded
    EXPECT_NEAR(q.Facility, e[i].facility, kTol);
    EXPECT_NEAR(q.StdDev, e[i].sd, kTol);
    EXPECT_NEAR(q.Discrimination, e[i].disc, kTol);
    EXPECT_NEAR(q.UpperLower, e[i].ul, kTol);
    EXPECT_EQ(q.Flags, e[i].flags);
  }

  // Distractors of Q3: upper group D (d) and A (c), lower F (a) and E (a): the wrong "c"
  // is chosen by the upper group only.
  const TQuestionStats& q3 = report.Questions[2];
  EXPECT_EQ(q3.Kind, TItemKind::Choice);
  EXPECT_TRUE(Option(q3, "d").Keyed);
  EXPECT_FALSE(Option(q3, "c").Keyed);
  EXPECT_NEAR(Option(q3, "c").Share, 2.0 / 6, kTol);
  EXPECT_NEAR(Option(q3, "c").UpperShare, 0.5, kTol);
  EXPECT_NEAR(Option(q3, "c").LowerShare, 0, kTol);
  EXPECT_NEAR(Option(q3, "a").LowerShare, 1, kTol);

  // The text question's wrong answers, most frequent first, ties in the order met.
  const TQuestionStats& q4 = report.Questions[3];
  ASSERT_EQ(q4.WrongResponses.size(), 3u);
  EXPECT_EQ(q4.WrongResponses[0].Response, "Lyon");
  EXPECT_EQ(q4.WrongResponses[0].Count, 2);
  EXPECT_EQ(q4.WrongResponses[1].Response, "paris ");
  EXPECT_EQ(q4.WrongResponses[2].Response, "Nice");
}

TEST(ItemStats, AlphaEqualsKr20ForQuestionsScoredZeroOrOne) {
  auto attempts = ClassFixture();
  for (TAttemptRecord& a : attempts) a.Items.pop_back();  // only Q1-Q3, each 0/1
  const TReport report = Analyse(attempts);
  EXPECT_EQ(report.Test.AlphaQuestions, 3);
  EXPECT_NEAR(report.Test.Alpha, 0.36363636363636365, kTol);  // KR-20, population variances
}

TEST(ItemStats, QuestionsNotEveryoneHadCountOverTheirOwnAttempts) {
  auto attempts = ClassFixture();
  attempts[5].Items.pop_back();  // F never saw Q4 (an adaptive walk)
  attempts[1].Items.push_back(attempts[1].Items[0]);  // a repeated key counts once
  const TReport report = Analyse(attempts);
  EXPECT_EQ(report.Questions[3].Attempts, 5);
  EXPECT_EQ(report.Questions[0].Attempts, 6);
  EXPECT_EQ(report.Test.AlphaQuestions, 3);
  EXPECT_NEAR(report.Questions[3].Facility, 5.0 / 10, kTol);
}

TEST(ItemStats, SchemaKeyOverridesInferenceAndDegenerateDataGivesNoFigure) {
  auto attempts = ClassFixture();
  TQuestionInfo info;
  info.Key = "Q1";
  info.Kind = TItemKind::Choice;
  info.Options = {"a", "b", "c", "d"};
  info.KeyedOptions = {"a"};
  TReport report = Analyse(attempts, {info});
  const TQuestionStats& q1 = report.Questions[0];
  ASSERT_EQ(q1.Options.size(), 4u);
  EXPECT_EQ(q1.Options[3].Option, "d");  // offered, never chosen
  EXPECT_EQ(q1.Options[3].Count, 0);

  // One attempt: no spread, no groups, no reliability; everybody right: too easy.
  report = Analyse({attempts[3]});
  EXPECT_TRUE(std::isnan(report.Questions[0].Discrimination));
  EXPECT_TRUE(std::isnan(report.Questions[0].UpperLower));
  EXPECT_TRUE(std::isnan(report.Test.Alpha));
  EXPECT_EQ(report.Questions[0].Flags, FlagTooEasy);
  EXPECT_TRUE(Analyse({}).Questions.empty());
}

TEST(ItemStats, StableOnManyAttemptsWithALargeOffset) {
  // Grades near a billion: the one-pass sum of squares would lose every digit.
  const int n = 100000;
  std::vector<TAttemptRecord> attempts(n);
  for (int i = 0; i < n; ++i) {
    attempts[i].Items = {{"big", 1e9 + (i % 2), 2e9, {}, {}}, {"bit", double(i % 2), 1, {}, {}}};
  }
  const TReport report = Analyse(attempts);
  const double sd = 0.5 * std::sqrt(double(n) / (n - 1));
  EXPECT_NEAR(report.Questions[0].StdDev, sd, kTol);
  EXPECT_NEAR(report.Questions[0].Mean, 1e9 + 0.5, 1e-6);
  EXPECT_NEAR(report.Questions[0].Discrimination, 1, kTol);
  EXPECT_NEAR(report.Questions[1].Discrimination, 1, kTol);
  EXPECT_NEAR(report.Test.StdDev, 2 * sd, kTol);
  EXPECT_NEAR(report.Test.Alpha, 1, kTol);
  EXPECT_NEAR(report.Test.Median, 1e9 + 1, kTol);
}
