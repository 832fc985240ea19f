// Answered, grade, correctness and response letters, question kind by question kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "fixture.h"

using namespace rizuzu;
using fixture::AddChoice;
using fixture::AddQuestion;

namespace {

// Records the choices (indices into the question's answers) as the page submits them.
void Choose(TTest& test, TTestQuestion& tq, const std::vector<int>& picks) {
  const TQuestion& q = *tq.Question();
  std::vector<int> ids = fixture::AnswerIDs(*q.Exam(), q);
  std::vector<std::pair<std::string, std::string>> fields;
  for (int i : picks) {
    std::string id = std::to_string(ids[static_cast<std::size_t>(i)]);
    // Multi fields are named "answer<ID>" because the multi branch takes every field whose name
    // starts with "answer". The single branch reads only the first field named "answer", so a
    // second pick there is ignored.
    fields.emplace_back(q.QuestionType() == TQuestionType::qtMulti ? "answer" + id : "answer", id);
  }
  test.RecordFormAnswers(tq, fixture::Form(q, fields));
}

// The text goes in form-encoded, as a page posts it, and RecordFormAnswers decodes it before
// storing it.
void Type(TTest& test, TTestQuestion& tq, const std::string& encoded) {
  test.RecordFormAnswers(tq, fixture::Form(*tq.Question(), {{"answer", encoded}}));
}

// Typed text is compared by the rules of the user's language, read from LC_ALL first;
// a test that expects one language's rules sets it for its own run.
class TScopedLanguage {
public:
  explicit TScopedLanguage(const char* locale) {
    // If LC_ALL was unset, FSaved stays empty, and the destructor then unsets LC_ALL again instead
    // of setting an empty value.
    if (const char* old = std::getenv("LC_ALL")) FSaved = old;
    Set(locale);
  }
  ~TScopedLanguage() { FSaved ? ::setenv("LC_ALL", FSaved->c_str(), 1) : ::unsetenv("LC_ALL"); }
  void Set(const char* locale) { ::setenv("LC_ALL", locale, 1); }

private:
  std::optional<std::string> FSaved;
};

// One submission to a multi question with costs 2, 3 and 0, and what IsAnswered, GradeQuestion and
// IsCorrect must say of it.
struct MultiCase {
  std::vector<int> picks;
  int countCurrent;
  bool allMustBeCorrect;
  bool answered;
  int grade;
  bool correct;
};

class MultiGrade : public ::testing::TestWithParam<MultiCase> {};

TEST_P(MultiGrade, CostsTwoThreeZero) {
  const MultiCase& c = GetParam();
  TExam exam;
  TQuestion* q = AddChoice(exam, TQuestionType::qtMulti, {2, 3, 0}, c.countCurrent);
  q->SetAllAnswersMustBeCorrect(c.allMustBeCorrect);
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  Choose(test, tq, c.picks);
  EXPECT_EQ(test.IsAnswered(tq), c.answered);
  EXPECT_EQ(test.GradeQuestion(tq), c.grade);
  EXPECT_EQ(test.IsCorrect(tq), c.correct);
}

// {0, 1} gives 2 + 3 = 5, the maximum. {0, 2} gives 2 + 0 under the lenient rule, but 0 when
// strict, because a cost of 0 voids a strict grade. One or three picks miss the count of 2, so
// they are unanswered and graded 0. With no fixed count, a single pick earns 3.
INSTANTIATE_TEST_SUITE_P(
    Table, MultiGrade,
    ::testing::Values(MultiCase{{0, 1}, 2, false, true, 5, true},
                      MultiCase{{0, 2}, 2, false, true, 2, false},  // lenient
                      MultiCase{{0, 2}, 2, true, true, 0, false},   // strict
                      MultiCase{{0}, 2, false, false, 0, false},    // too few
                      MultiCase{{0, 1, 2}, 2, false, false, 0, false},
                      MultiCase{{1}, 0, false, true, 3, false},     // no fixed count
                      MultiCase{{}, 0, false, false, 0, false}));

TEST(Grade, MultiNegativeCostsSubtractUnderLenientRule) {
  TExam exam;
  TQuestion* q = AddChoice(exam, TQuestionType::qtMulti, {4, -1, 2});
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  Choose(test, tq, {0, 1});
  // 4 + (-1) = 3: a negative cost lowers the sum.
  EXPECT_EQ(test.GradeQuestion(tq), 3);
  // The flag is read at each grading, so the same recorded answers are graded again under the
  // strict rule, and the -1 choice voids the question.
  q->SetAllAnswersMustBeCorrect(true);
  EXPECT_EQ(test.GradeQuestion(tq), 0);
}

TEST(Grade, SingleTakesTheCostOfTheChosenAnswer) {
  TExam exam;
  TQuestion* q = AddChoice(exam, TQuestionType::qtSingle, {0, 5, 0});
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  EXPECT_FALSE(test.IsAnswered(tq));
  Choose(test, tq, {1});
  EXPECT_TRUE(test.IsAnswered(tq));
  EXPECT_EQ(test.GradeQuestion(tq), 5);
  EXPECT_TRUE(test.IsCorrect(tq));
  Choose(test, tq, {2});
  EXPECT_EQ(test.GradeQuestion(tq), 0);
  EXPECT_FALSE(test.IsCorrect(tq));
  // Leaving the page with nothing selected clears the answer.
  test.RecordFormAnswers(tq, fixture::Form(*q, {}));
  EXPECT_FALSE(test.IsAnswered(tq));
}

struct TextCase {
  TQuestionType type;
  std::string typed;  // as submitted, form-encoded
  int grade;
};

class TextGrade : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextGrade, ParisAnswers) {
  const TextCase& c = GetParam();
  TScopedLanguage language("en_US.UTF-8");
  TExam exam;
  // All five answers are worth 4, and the grade is the cost of the first one whose first line
  // matches, so any match gives 4 and no match gives 0.
  TQuestion* q = AddQuestion(exam, c.type,
                             {{"Paris", 4}, {"paris.", 4}, {"Straße", 4}, {"Ärger ÉTÉ", 4}, {"οδος", 4}});
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  Type(test, tq, c.typed);
  EXPECT_EQ(test.GradeQuestion(tq), c.grade) << c.typed;
}

// qtText lower-cases both sides before comparing, so "PARIS." matches the answer "paris.".
// qtCaseSensitiveText compares the text as it stands, so only exact spellings such as "Paris" and
// "paris." earn 4.
INSTANTIATE_TEST_SUITE_P(
    Table, TextGrade,
    ::testing::Values(TextCase{TQuestionType::qtText, "PARIS", 4},
                      TextCase{TQuestionType::qtText, "paris", 4},
                      TextCase{TQuestionType::qtText, "Paris+", 0},  // nothing is trimmed
                      TextCase{TQuestionType::qtText, "+Paris", 0},
                      TextCase{TQuestionType::qtText, "PARIS.", 4},
                      TextCase{TQuestionType::qtText, "Lyon", 0},
                      // Lower-casing is Unicode-aware, not ASCII only.
                      TextCase{TQuestionType::qtText, "STRA%C3%9FE", 4},
                      TextCase{TQuestionType::qtText, "%C3%84RGER+%C3%A9t%C3%A9", 4},
                      // The whole word is lower-cased: its last capital sigma is final.
                      TextCase{TQuestionType::qtText, "%CE%9F%CE%94%CE%9F%CE%A3", 4},
                      TextCase{TQuestionType::qtText, "%CE%BF%CE%B4%CE%BF%CF%82", 4},
                      TextCase{TQuestionType::qtCaseSensitiveText, "%CE%9F%CE%94%CE%9F%CE%A3", 0},
                      TextCase{TQuestionType::qtCaseSensitiveText, "PARIS", 0},
                      TextCase{TQuestionType::qtCaseSensitiveText, "Paris", 4},
                      TextCase{TQuestionType::qtCaseSensitiveText, "paris.", 4},
                      TextCase{TQuestionType::qtCaseSensitiveText, "STRA%C3%9FE", 0}));

// Typed text is lower-cased by the rules of the candidate's language.
TEST(Grade, TextIsLowerCasedInTheUsersLanguage) {
  TExam exam;
  TQuestion* q = AddQuestion(exam, TQuestionType::qtText, {{"ısparta", 2}, {"istanbul", 3}});
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  // Created after the schema and the test, this object restores LC_ALL when the test ends; Set
  // switches the language for each case.
  TScopedLanguage language("C");
  struct TCase {
    const char* locale;
    const char* typed;
    int grade;
  } cases[] = {
      {"tr_TR.UTF-8", "ISPARTA", 2},            // I is the capital of dotless ı
      {"tr_TR.UTF-8", "%C4%B0STANBUL", 3},      // İ is the capital of i
      {"C", "ISPARTA", 0},
      {"C", "%C4%B0STANBUL", 0},                // i with a combining dot
      {"en_US.UTF-8", "ISTANBUL", 3},
  };
  // One test question is typed into and graded again under each language. The locale in force at
  // grading time decides whether the capital letters match.
  for (const TCase& c : cases) {
    language.Set(c.locale);
    Type(test, tq, c.typed);
    EXPECT_EQ(test.GradeQuestion(tq), c.grade) << c.locale << " " << c.typed;
  }
}

TEST(Grade, EmptyTextIsNotAnswered) {
  TExam exam;
  // The only answer is itself empty and worth 3, so the grade of 0 comes from the unanswered
  // check, not from a mismatch.
  TQuestion* q = AddQuestion(exam, TQuestionType::qtText, {{"", 3}});
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  Type(test, tq, "");
  EXPECT_EQ(tq.Answers()->Count(), 1);
  EXPECT_FALSE(test.IsAnswered(tq));
  EXPECT_EQ(test.GradeQuestion(tq), 0);
}

struct PointCase {
  std::vector<TPoint> points;
  bool allMustBeCorrect;
  int grade;
};

class PointGrade : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointGrade, TwoOverlappingAreas) {
  const PointCase& c = GetParam();
  TExam exam;
  // As the cases show, "0.0:10.10" covers 0 to 10 on both axes and "5.5:20.20" covers 5 to 20, so
  // the two areas overlap from 5 to 10; two points are asked for.
  TQuestion* q = AddQuestion(exam, TQuestionType::qtPointOnPicture,
                             {{"0.0:10.10", 1}, {"5.5:20.20", 2}}, 2);
  q->SetAllAnswersMustBeCorrect(c.allMustBeCorrect);
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  test.RecordPoints(tq, c.points);
  EXPECT_EQ(test.GradeQuestion(tq), c.grade);
}

// (6, 6) takes the first area, worth 1, and (7, 7) finds that area used and takes the second,
// worth 2. (1, 1) and (2, 2) lie only in the first area, so the second point earns nothing. A
// point outside every area voids a strict grade.
INSTANTIATE_TEST_SUITE_P(
    Table, PointGrade,
    ::testing::Values(PointCase{{{6, 6}, {7, 7}}, false, 3},  // first area, then second
                      PointCase{{{6, 6}, {6, 6}}, false, 3},  // each area earned once
                      PointCase{{{6, 6}, {50, 50}}, false, 1},
                      PointCase{{{6, 6}, {50, 50}}, true, 0},
                      PointCase{{{0, 0}, {20, 20}}, true, 3},  // edges included
                      PointCase{{{1, 1}, {2, 2}}, false, 1},   // second point finds no free area
                      PointCase{{{21, 5}, {5, 21}}, false, 0}));

// Used areas are kept as answer IDs: two areas that share an ID are earned once.
TEST(Grade, AreasThatShareAnAnswerIDAreEarnedOnce) {
  TExam exam;
  TQuestion* q = AddQuestion(exam, TQuestionType::qtPointOnPicture,
                             {{"0.0:10.10", 1}, {"20.20:30.30", 2}, {"40.40:50.50", 4}}, 2);
  const std::vector<int> ids = fixture::AnswerIDs(exam, *q);
  // The second area now carries the first area's ID, so whichever of the two is hit first blocks
  // the other.
  exam.Answers()->Items(1)->SetID(ids[0]);
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  struct TCase {
    std::vector<TPoint> points;
    bool strict;
    int grade;
  } cases[] = {
      {{{5, 5}, {25, 25}}, false, 1},  // the second area's ID is used already
      {{{25, 25}, {5, 5}}, false, 2},
      {{{5, 5}, {25, 25}}, true, 0},
      {{{25, 25}, {45, 45}}, true, 6},
  };
  // (5, 5) earns 1 and blocks (25, 25), which then finds no area. Starting at (25, 25) earns 2 and
  // blocks (5, 5). The third area has its own ID, so 2 + 4 = 6 even under the strict rule.
  for (const TCase& c : cases) {
    q->SetAllAnswersMustBeCorrect(c.strict);
    test.RecordPoints(tq, c.points);
    EXPECT_EQ(test.GradeQuestion(tq), c.grade)
        << c.points[0].X << "," << c.points[1].X << (c.strict ? " strict" : "");
  }
}

TEST(Grade, PointsAnsweredOnlyWithTheAskedNumber) {
  TExam exam;
  TQuestion* q = AddQuestion(exam, TQuestionType::qtPointOnPicture,
                             {{"0.0:10.10", 1}, {"bad area", 2}}, 2);
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  // One point where two are asked for leaves the question unanswered, so it grades 0 even though
  // (3, 4) lies in the first area.
  test.RecordPoints(tq, {{3, 4}});
  EXPECT_FALSE(test.IsAnswered(tq));
  EXPECT_EQ(test.GradeQuestion(tq), 0);
  // An area that does not parse is the rectangle 0,0,0,0.
  test.RecordPoints(tq, {{0, 0}, {0, 0}});
  ASSERT_TRUE(test.IsAnswered(tq));
  EXPECT_EQ(tq.Answers()->Items(1)->Value(), "0.0");
  EXPECT_EQ(tq.Answers()->Items(1)->ID(), -1);
  EXPECT_EQ(tq.Answers()->Items(1)->QuestionID(), q->ID());
  // The first (0, 0) takes the first area, worth 1, and the second takes the empty rectangle at
  // the origin, worth 2, so the grade is 3, the full grade.
  EXPECT_EQ(test.GradeQuestion(tq), 3);
  EXPECT_TRUE(test.IsCorrect(tq));
}

TEST(Grade, AdaptiveTestsGradeStrictly) {
  TExam exam;
  TQuestion* q = AddChoice(exam, TQuestionType::qtMulti, {2, 0, 1});
  TAdaptiveTest* at = exam.AdaptiveTests()->Add();
  at->ParseTree(std::to_string(q->ID()));
  TTest test;
  ASSERT_TRUE(test.StartAdaptiveTest(exam, *at));
  TTestQuestion& tq = *test.Questions()->Items(0);
  // The test is adaptive, so the strict rule holds although the question does not ask for it.
  // Choosing the cost-0 answer voids the grade, while 2 + 1 = 3 stands.
  Choose(test, tq, {0, 1});
  EXPECT_EQ(test.GradeQuestion(tq), 0);
  Choose(test, tq, {0, 2});
  EXPECT_EQ(test.GradeQuestion(tq), 3);
}

TEST(ResponseLetters, FollowTheDisplayOrder) {
  TExam exam;
  TQuestion* multi = AddChoice(exam, TQuestionType::qtMulti, {1, 0, 1});
  TQuestion* text = AddQuestion(exam, TQuestionType::qtText, {{"x", 1}});
  TQuestion* point = AddQuestion(exam, TQuestionType::qtPointOnPicture, {{"0.0:1.1", 1}}, 1);
  TTest test;
  test.StartCustomTest({multi, text, point}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  // Letters depend on AnswerOrder, which is empty until the question is shown; the expectations
  // below assume it then lists the answers in collection order.
  test.PrepareAnswerOrder(tq, false);
  EXPECT_EQ(test.ResponseLetters(tq), "[none]");
  Choose(test, tq, {2, 0});  // clicked in reverse
  EXPECT_EQ(test.ResponseLetters(tq), "ac");
  // Shown as c, a, b: the first and third answers are now b and a.
  std::vector<int> ids = fixture::AnswerIDs(exam, *multi);
  tq.SetAnswerOrder({ids[2], ids[0], ids[1]});
  // The loop walks the display order: ids[2] at position 0 gives a, and ids[0] at position 1 gives
  // b.
  EXPECT_EQ(test.ResponseLetters(tq), "ab");
  EXPECT_EQ(TTest::AnswerLetter(tq, ids[1]), "c");
  // An ID that is not in the display order has no letter and gives an empty string.
  EXPECT_EQ(TTest::AnswerLetter(tq, 999), "");
  EXPECT_EQ(test.ResponseLetters(*test.Questions()->Items(1)), "Interactive");
  EXPECT_EQ(test.ResponseLetters(*test.Questions()->Items(2)), "Interactive");
}

// Past the 26th answer the letters go on through the character table; the list of
// items, the feedback line and the pages show the same letter, as UTF-8.
TEST(ResponseLetters, PastTheAlphabetTheyAreThoseOfThePage) {
  TExam exam;
  TQuestion* q = AddChoice(exam, TQuestionType::qtMulti, std::vector<int>(40, 1));
  TTest test;
  test.StartCustomTest({q}, 10);
  TTestQuestion& tq = *test.Questions()->Items(0);
  test.PrepareAnswerOrder(tq, false);
  // Picks at collection positions 39, 31, 0 and 30 come back in display order 0, 30, 31, 39,
  // whatever order they were clicked in.
  Choose(test, tq, {39, 31, 0, 30});
  EXPECT_EQ(test.ResponseLetters(tq), "a\x7F\u0080\u0088");
  const std::vector<int> ids = fixture::AnswerIDs(exam, *q);
  EXPECT_EQ(TTest::AnswerLetter(tq, ids[31]), "\u0080");

  // With the test's order handler set, the rendered page lists the answers in the same display
  // order, so its letters can be checked against AnswerLetter.
  exam.OnAnswersOrder = test.AnswersOrderHandler();
  const std::string file = exam.RenderQuestion(q, "");
  std::ifstream in(file, std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::remove(file.c_str());
  // Each checked answer must appear as its letter, ". ", its text A<n> and then "<".
  for (int i : {0, 30, 31, 39})
    EXPECT_NE(page.find(TTest::AnswerLetter(tq, ids[i]) + ". A" + std::to_string(i + 1) + "<"),
              std::string::npos)
        << i;
}

}  // namespace
