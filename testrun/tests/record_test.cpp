// Submitted forms and clicked points becoming recorded answers, and the form decoding.
#include <gtest/gtest.h>

#include "fixture.h"
#include "formdata.h"

using namespace rizuzu;
using fixture::AddChoice;
using fixture::AddQuestion;
using fixture::Form;

namespace {

// Each pair is a raw form value and the text DecodeFormValue must return. A plus becomes a space,
// and a percent sign with two hex digits in either case becomes that byte, so multibyte escapes
// decode byte by byte. "%%" becomes a single percent sign. Trace "%%%41": the "%%" gives "%" and
// the "%41" gives "A", which makes "%A". A lone, short or non-hex escape is copied unchanged.
TEST(FormData, DecodesAsTheBrowserEncodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"a+b%3Dc", "a b=c"},
      {"100%%", "100%"},
      {"%41%62%2b", "Ab+"},
      {"%C3%A9t%C3%A9", "\xC3\xA9t\xC3\xA9"},
      {"", ""},
      // Escapes the browser never sends stay as they stand.
      {"50%", "50%"},
      {"%4", "%4"},
      {"%G1x", "%G1x"},
      {"%%%41", "%A"},
  };
  // The streamed input names the failing case in the test output.
  for (const auto& [in, out] : cases) EXPECT_EQ(DecodeFormValue(in), out) << in;
}

// Decoding must undo encoding for a space, "=", a percent sign, an ampersand, quotes, non-ASCII
// bytes, a literal plus and the empty string. The final check fixes the exact encoding: a space
// becomes plus and "=" becomes %3D, which mirrors the first decode case.
TEST(FormData, EncodeRoundTrips) {
  const std::string texts[] = {"a b=c", "100% & \"more\"", "\xC3\x84rger", "+%", ""};
  for (const std::string& text : texts) EXPECT_EQ(DecodeFormValue(EncodeFormValue(text)), text);
  EXPECT_EQ(EncodeFormValue("a b=c"), "a+b%3Dc");
}

// Each question uses answer costs: the single choice's second answer costs 1, and the multi's
// first two cost 1 each. The text question expects "a b=c" and is worth 2. The point question has
// one area worth 1. FOther is kept out of the test, so its answer IDs act as values that belong to
// another question.
class Record : public ::testing::Test {
protected:
  void SetUp() override {
    FSingle = AddChoice(FExam, TQuestionType::qtSingle, {0, 1});
    FMulti = AddChoice(FExam, TQuestionType::qtMulti, {1, 1, 0});
    FText = AddQuestion(FExam, TQuestionType::qtText, {{"a b=c", 2}});
    FPoint = AddQuestion(FExam, TQuestionType::qtPointOnPicture, {{"0.0:9.9", 1}}, 1);
    FOther = AddChoice(FExam, TQuestionType::qtSingle, {7});  // not in the test
    FTest.StartCustomTest({FSingle, FMulti, FText, FPoint}, 10);
  }
  // The result is dereferenced without a check, so the question must be one started in FTest.
  TTestQuestion& TQ(const TQuestion* q) { return *FTest.FindTestQuestion(q); }
  // The result is a string because form values are strings; index is a position among the
  // question's answers.
  std::string ID(const TQuestion* q, int index) {
    return std::to_string(fixture::AnswerIDs(FExam, *q)[static_cast<std::size_t>(index)]);
  }
  // Values are listed in the order they were recorded.
  std::vector<std::string> Values(const TQuestion* q) {
    std::vector<std::string> values;
    for (const TTestAnswer* a : *TQ(q).Answers()) values.push_back(a->Value());
    return values;
  }

  TExam FExam;
  TTest FTest;
  TQuestion *FSingle, *FMulti, *FText, *FPoint, *FOther;
};

// Field names match in any case, and only the first matching field counts, so answer 1 beats
// answer 0. A choice answer records the answer's ID with QuestionID 0.
TEST_F(Record, SingleTakesTheFirstAnswerField) {
  FTest.RecordFormAnswers(TQ(FSingle), Form(*FSingle, {{"ANSWER", ID(FSingle, 1)},
                                                       {"answer", ID(FSingle, 0)}}));
  ASSERT_EQ(TQ(FSingle).Answers()->Count(), 1);
  EXPECT_EQ(TQ(FSingle).Answers()->Items(0)->ID(), std::stoi(ID(FSingle, 1)));
  EXPECT_EQ(TQ(FSingle).Answers()->Items(0)->QuestionID(), 0);
  EXPECT_EQ(Values(FSingle), std::vector<std::string>{ID(FSingle, 1)});
}

// Field names carry a suffix after "answer". The answers follow the submitted order (answer 2,
// then answer 0), not the question's order.
TEST_F(Record, MultiTakesEveryAnswerFieldInOrder) {
  FTest.RecordFormAnswers(TQ(FMulti), Form(*FMulti, {{"answer" + ID(FMulti, 2), ID(FMulti, 2)},
                                                     {"other", "1"},
                                                     {"Answer" + ID(FMulti, 0), ID(FMulti, 0)}}));
  EXPECT_EQ(Values(FMulti), (std::vector<std::string>{ID(FMulti, 2), ID(FMulti, 0)}));
}

TEST_F(Record, ValuesThePagesNeverSendAreLeftOut) {
  // Not numbers, another question's answer, an unknown answer, a repeat.
  const std::string foreign = std::to_string(fixture::AnswerIDs(FExam, *FOther)[0]);
  for (const std::string& bad : {std::string("x"), std::string(" 1"), std::string("1x"),
                                 std::string(""), std::string("99999999999"), foreign,
                                 std::string("12345")}) {
    // A valid answer is recorded first, so the zero count shows that a rejected value clears the
    // earlier answer rather than leaving it in place.
    FTest.RecordFormAnswers(TQ(FSingle), Form(*FSingle, {{"answer", ID(FSingle, 1)}}));
    FTest.RecordFormAnswers(TQ(FSingle), Form(*FSingle, {{"answer", bad}}));
    EXPECT_EQ(TQ(FSingle).Answers()->Count(), 0) << bad;
    EXPECT_FALSE(FTest.IsAnswered(TQ(FSingle)));
  }
  // Bad fields in a multi form are dropped one by one while the rest stay. "x" and the foreign ID
  // are skipped, and the repeated ID(FMulti, 1) counts once. That leaves answer 1 then answer 0,
  // which grade 1 + 1 = 2.
  FTest.RecordFormAnswers(TQ(FMulti), Form(*FMulti, {{"answer1", "x"},
                                                     {"answer2", ID(FMulti, 1)},
                                                     {"answer3", foreign},
                                                     {"answer4", ID(FMulti, 1)},
                                                     {"answer5", ID(FMulti, 0)}}));
  EXPECT_EQ(Values(FMulti), (std::vector<std::string>{ID(FMulti, 1), ID(FMulti, 0)}));
  EXPECT_EQ(FTest.GradeQuestion(TQ(FMulti)), 2);
}

TEST_F(Record, TextIsDecodedAndKeepsTheQuestionID) {
  FTest.RecordFormAnswers(TQ(FText), Form(*FText, {{"answer", "a+b%3Dc"}}));
  ASSERT_EQ(TQ(FText).Answers()->Count(), 1);
  // Unlike a choice answer, a text answer takes the question's own ID.
  EXPECT_EQ(TQ(FText).Answers()->Items(0)->ID(), FText->ID());
  EXPECT_EQ(Values(FText), std::vector<std::string>{"a b=c"});
  EXPECT_EQ(FTest.GradeQuestion(TQ(FText)), 2);
  // A broken escape records what can be read and the test goes on.
  FTest.RecordFormAnswers(TQ(FText), Form(*FText, {{"answer", "a+b%3"}}));
  // "%3" has only one hex digit, so it stays literal after the plus has already become a space.
  EXPECT_EQ(Values(FText), std::vector<std::string>{"a b%3"});
  // "a b%3" differs from "a b=c", so the question grades 0.
  EXPECT_EQ(FTest.GradeQuestion(TQ(FText)), 0);
  // No answer field: nothing recorded.
  FTest.RecordFormAnswers(TQ(FText), Form(*FText, {}));
  // A submission without an answer field replaces the previous answer instead of keeping it.
  EXPECT_TRUE(Values(FText).empty());
}

TEST_F(Record, PointsComeOnlyFromTheDialog) {
  FTest.RecordPoints(TQ(FPoint), {{3, -4}});
  // Each point is stored as "x.y", so (3, -4) becomes "3.-4".
  EXPECT_EQ(Values(FPoint), std::vector<std::string>{"3.-4"});
  // A form leaves the points alone.
  FTest.RecordFormAnswers(TQ(FPoint), Form(*FPoint, {{"answer", "1"}}));
  EXPECT_EQ(Values(FPoint), std::vector<std::string>{"3.-4"});
  // And points are never recorded on a question of another kind.
  FTest.RecordPoints(TQ(FSingle), {{1, 1}});
  EXPECT_EQ(TQ(FSingle).Answers()->Count(), 0);
  // Again: the points replace the earlier ones.
  FTest.RecordPoints(TQ(FPoint), {{5, 5}});
  EXPECT_EQ(Values(FPoint), std::vector<std::string>{"5.5"});
  // The point (5, 5) falls inside the question's one area, so the question grades that area's cost
  // of 1.
  EXPECT_EQ(FTest.GradeQuestion(TQ(FPoint)), 1);
}

TEST_F(Record, SubmittedQuestionIsFoundByItsIDField) {
  // The lookup reads an "id" field in any case and parses it as a question ID. It returns nullptr
  // when the field is missing or not a number, when the ID is unknown, or when the question is
  // outside the test. An empty Form for FText still resolves, so Form puts the question's id in.
  EXPECT_EQ(FTest.FindSubmittedQuestion(FExam, Form(*FText, {})), &TQ(FText));
  EXPECT_EQ(FTest.FindSubmittedQuestion(FExam, {{"ID", std::to_string(FMulti->ID())}}),
            &TQ(FMulti));
  EXPECT_EQ(FTest.FindSubmittedQuestion(FExam, {{"answer", "1"}}), nullptr);
  EXPECT_EQ(FTest.FindSubmittedQuestion(FExam, {{"id", "abc"}}), nullptr);
  EXPECT_EQ(FTest.FindSubmittedQuestion(FExam, {{"id", "4711"}}), nullptr);
  EXPECT_EQ(FTest.FindSubmittedQuestion(FExam, Form(*FOther, {})), nullptr);
  // The split of a real query, as the examiner gets it.
  EXPECT_EQ(FTest.FindSubmittedQuestion(
                FExam, ParseHTTPFields("id=" + std::to_string(FSingle->ID()) + "&answer=1")),
            &TQ(FSingle));
}

// Question a appears twice, at positions 0 and 2.
TEST(TestQuestions, AssignCopiesEverythingAndFindsTheFirstOccurrence) {
  TExam exam;
  TQuestion* a = AddChoice(exam, TQuestionType::qtSingle, {1});
  TQuestion* b = AddChoice(exam, TQuestionType::qtSingle, {1});
  TTest test;
  test.StartCustomTest({a, b, a}, 5);
  TTestQuestion& first = *test.Questions()->Items(0);
  first.SetMarked(true);
  first.SetNotes({"check", "later"});
  first.SetAnswerOrder({3, 1});
  // This adds one answer with value "1" to the first occurrence.
  first.Answers()->Add(1, 0, "1");
  EXPECT_EQ(test.FindTestQuestion(a), &first);
  EXPECT_EQ(test.FindTestQuestion(b), test.Questions()->Items(1));

  TTest copy;
  // SetQuestions copies every entry, including the marked flag, notes, answer order and answers.
  copy.SetQuestions(*test.Questions());
  ASSERT_EQ(copy.Questions()->Count(), 3);
  const TTestQuestion& c = *copy.Questions()->Items(0);
  EXPECT_EQ(c.Question(), a);
  EXPECT_TRUE(c.Marked());
  EXPECT_EQ(c.Notes(), (TStrings{"check", "later"}));
  EXPECT_EQ(c.AnswerOrder(), (TIntArray{3, 1}));
  ASSERT_EQ(c.Answers()->Count(), 1);
  EXPECT_EQ(c.Answers()->Items(0)->Value(), "1");
  EXPECT_EQ(copy.FindTestQuestion(a), &c);
  // Changing the copy leaves the original alone, and recording marks no schema modified.
  exam.SetModified(false);
  copy.Questions()->Items(0)->Answers()->Clear();
  EXPECT_EQ(first.Answers()->Count(), 1);
  EXPECT_FALSE(exam.Modified());
  // Clear empties the list, so lookups return nullptr afterwards.
  test.Clear();
  EXPECT_EQ(test.FindTestQuestion(a), nullptr);
}

}  // namespace
