/*
 * Tests the exam model on its own: defaults after construction and after Reset, ID and sequence
 * counters, when the Modified flag rises, what deleting or clearing an item cascades to, question
 * maximum scores, lookups by ID, adaptive-tree navigation, and the area, icon and GUID helpers.
 * Each test builds a fresh TExam and reaches its items only through the exam's collections.
 * AddQuestion and AddAnswer wrap the usual set-up of a typed question, and of an answer tied to a
 * question by its ID and given a cost.
 */
#include <gtest/gtest.h>

#include <limits>

#include "exam.h"

using namespace rizuzu;

namespace {

// The default category of -1 means no category, the same value a new question gets on its own.
TQuestion* AddQuestion(TExam& e, TQuestionType type, int category = -1) {
  TQuestion* q = e.Questions()->Add();
  q->SetQuestionType(type);
  q->SetCategoryID(category);
  return q;
}

TAnswer* AddAnswer(TExam& e, const TQuestion* q, int cost) {
  TAnswer* a = e.Answers()->Add();
  a->SetQuestionID(q->ID());
  a->SetCost(cost);
  return a;
}

}  // namespace

// Construction and Reset give different defaults. The four options are off after construction and
// on after Reset, and Reset stamps AppVersion with ProgramVersion. Reset clears the title and the
// categories but keeps the image file and the font name.
TEST(Model, DefaultsAfterConstructionAndReset) {
  TExam e;
  EXPECT_FALSE(e.DefineCustomTest());
  EXPECT_FALSE(e.DefinePause());
  EXPECT_FALSE(e.ShowScoreResult());
  EXPECT_FALSE(e.ShowCategoriesResult());
  EXPECT_EQ(e.FontName(), "Tahoma");
  EXPECT_EQ(e.FontSize(), "10pt");
  EXPECT_EQ(e.InteractiveItemCaption(), "Start Interactive Item");
  EXPECT_EQ(e.DefineTimer(), TDefineType::dtUser);
  EXPECT_FALSE(e.ProgramVersion().empty());
  EXPECT_TRUE(e.AppVersion().empty());
  EXPECT_FALSE(e.Modified());

  e.SetImageFile("pic.jpg");
  e.SetFontName("Serif");
  e.SetTitle("T");
  e.Categories()->Add();
  e.Reset();
  EXPECT_TRUE(e.DefineCustomTest());
  EXPECT_TRUE(e.DefinePause());
  EXPECT_TRUE(e.ShowScoreResult());
  EXPECT_TRUE(e.ShowCategoriesResult());
  EXPECT_EQ(e.AppVersion(), e.ProgramVersion());
  EXPECT_EQ(e.ImageFile(), "pic.jpg");  // Reset leaves it, and the font
  EXPECT_EQ(e.FontName(), "Serif");
  EXPECT_TRUE(e.Title().empty());
  EXPECT_EQ(e.Categories()->Count(), 0);
  EXPECT_FALSE(e.Modified());
}

TEST(Model, NewItemDefaults) {
  TExam e;
  TQuestion* q = e.Questions()->Add();
  EXPECT_EQ(q->CategoryID(), -1);
  EXPECT_EQ(q->QuestionType(), TQuestionType::qtSingle);
  TAnswer* a = e.Answers()->Add();
  EXPECT_EQ(a->Cost(), 1);
  EXPECT_EQ(a->QuestionID(), 0);
  TSimpleTest* st = e.SimpleTests()->Add();
  EXPECT_EQ(st->Questions()->Add()->QuestionID(), -1);
  EXPECT_EQ(e.HelpItems()->Add()->Questions()->Add()->QuestionID(), -1);
  TAdaptiveTestQuestion* node = e.AdaptiveTests()->Add()->Questions()->Add();
  EXPECT_EQ(node->QuestionID(), -1);
  EXPECT_EQ(node->ParentID(), -1);
  EXPECT_FALSE(node->Correct());
}

// Three adds give IDs 0, 1 and 2, and NextID 3. After Reset every counter starts again, so the
// next add in each collection gets 0.
TEST(Model, IdsAndSeqNosRestartAfterReset) {
  TExam e;
  for (int i = 0; i < 3; ++i) {
    e.Categories()->Add();
    e.Questions()->Add();
    e.Answers()->Add();
    e.SimpleTests()->Add();
  }
  EXPECT_EQ(e.Questions()->Items(2)->ID(), 2);
  EXPECT_EQ(e.Questions()->NextID(), 3);
  EXPECT_EQ(e.SimpleTests()->Items(2)->SeqNo(), 2);
  e.Reset();
  EXPECT_EQ(e.Categories()->Add()->ID(), 0);
  EXPECT_EQ(e.Questions()->Add()->ID(), 0);
  EXPECT_EQ(e.Answers()->Add()->ID(), 0);
  EXPECT_EQ(e.SimpleTests()->Add()->SeqNo(), 0);
  EXPECT_EQ(e.SimpleTests()->FindBySeqNo(0), e.SimpleTests()->Items(0));
  EXPECT_EQ(e.SimpleTests()->FindBySeqNo(1), nullptr);
}

// Scalar setters raise Modified only when the value really changes. SetDescription raises it even
// for an empty list. An empty caption falls back to the default it already holds, so nothing
// changes. Pushing into TextLines() goes around the setters and is not noticed.
TEST(Model, ModifiedRules) {
  TExam e;
  e.SetTitle("");
  EXPECT_FALSE(e.Modified()) << "same value";
  e.SetTitle("x");
  EXPECT_TRUE(e.Modified());
  e.SetModified(false);
  e.SetDescription({});
  EXPECT_TRUE(e.Modified()) << "string lists always count as a change";
  e.SetModified(false);
  e.SetInteractiveItemCaption("");
  EXPECT_EQ(e.InteractiveItemCaption(), "Start Interactive Item");
  EXPECT_FALSE(e.Modified());

  TQuestion* q = e.Questions()->Add();
  EXPECT_TRUE(e.Modified()) << "Add";
  e.SetModified(false);
  q->SetCategoryID(-1);
  EXPECT_FALSE(e.Modified());
  q->SetCategoryID(3);
  EXPECT_TRUE(e.Modified());
  e.SetModified(false);
  q->TextLines().push_back("in place");
  EXPECT_FALSE(e.Modified()) << "changing a list in place is not a change";
  TAdaptiveTestQuestion* node = e.AdaptiveTests()->Add()->Questions()->Add();
  e.SetModified(false);
  node->SetCorrect(true);
  EXPECT_TRUE(e.Modified()) << "sub-collection items reach the exam";
  e.SetModified(false);
  node->Delete();
  EXPECT_TRUE(e.Modified());
}

// Deleting a category keeps its questions and sets their CategoryID to -1. The remaining category
// moves down to index 0 and keeps its own count.
TEST(Model, DeletingCategoryDetachesItsQuestions) {
  TExam e;
  TCategory* c = e.Categories()->Add();
  TCategory* other = e.Categories()->Add();
  for (int i = 0; i < 3; ++i) AddQuestion(e, TQuestionType::qtSingle, c->ID());
  AddQuestion(e, TQuestionType::qtSingle, other->ID());
  EXPECT_EQ(c->QuestionCount(), 3);
  c->Delete();
  ASSERT_EQ(e.Questions()->Count(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e.Questions()->Items(i)->CategoryID(), -1);
  EXPECT_EQ(other->QuestionCount(), 1);
  EXPECT_EQ(other->Index(), 0);
}

// With q's ID being 1, "1;0;1;" loses both of its 1 entries and leaves "0;". The answer stays but
// is detached to -1, and the kept question can still be found.
TEST(Model, DeletingQuestionCascades) {
  TExam e;
  TQuestion* keep = AddQuestion(e, TQuestionType::qtSingle);
  TQuestion* q = AddQuestion(e, TQuestionType::qtSingle);
  TAnswer* a = AddAnswer(e, q, 1);
  TSimpleTest* t = e.SimpleTests()->Add();
  t->ParseQuestionIDs("1;0;1;");
  const int qid = q->ID();
  q->Delete();
  EXPECT_EQ(a->QuestionID(), -1);
  EXPECT_EQ(t->QuestionIDsText(), "0;") << "both entries of the question go";
  EXPECT_EQ(e.Questions()->FindByID(qid), nullptr);
  EXPECT_EQ(e.Questions()->FindByID(keep->ID()), keep);
}

// Clear destroys question 0, but only the first of its two entries leaves the list: "0;0;5;"
// becomes "0;5;". Deleting a question, as in the test above, removes every entry.
TEST(Model, DestroyingQuestionRemovesFirstSimpleTestEntry) {
  TExam e;
  AddQuestion(e, TQuestionType::qtSingle);
  TSimpleTest* t = e.SimpleTests()->Add();
  t->ParseQuestionIDs("0;0;5;");
  e.Questions()->Clear();
  EXPECT_EQ(t->QuestionIDsText(), "0;5;");
}

// The multi question scores the sum of its costs, 1+0+2 = 3. The text question scores 5 from two
// answers of 5 each, not 10. A question with no answers scores 0.
TEST(Model, MaxScore) {
  TExam e;
  TQuestion* multi = AddQuestion(e, TQuestionType::qtMulti);
  TQuestion* text = AddQuestion(e, TQuestionType::qtText);
  TQuestion* none = AddQuestion(e, TQuestionType::qtSingle);
  for (int cost : {1, 0, 2}) AddAnswer(e, multi, cost);
  AddAnswer(e, text, 5);
  AddAnswer(e, text, 5);
  EXPECT_EQ(multi->MaxScore(), 3);
  EXPECT_EQ(text->MaxScore(), 5);
  EXPECT_EQ(none->MaxScore(), 0);
  // Moving the cost-1 answer to the text question must show at once: multi drops to 0+2 = 2.
  e.Answers()->Items(0)->SetQuestionID(text->ID());  // the cached lookup follows
  EXPECT_EQ(multi->MaxScore(), 2);
}

// A file may hold any 32-bit costs: the sum stays at the end of the range instead of
// wrapping into a maximum of the wrong sign.
TEST(Model, MaxScoreBeyondTheIntegerRange) {
  // Two costs of kMax would overflow a 32-bit sum. The sum clamps at kMax, and two costs of kMin
  // clamp at kMin.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  TExam e;
  TQuestion* high = AddQuestion(e, TQuestionType::qtMulti);
  TQuestion* low = AddQuestion(e, TQuestionType::qtPointOnPicture);
  for (int cost : {kMax, kMax}) AddAnswer(e, high, cost);
  for (int cost : {kMin, kMin}) AddAnswer(e, low, cost);
  EXPECT_EQ(high->MaxScore(), kMax);
  EXPECT_EQ(low->MaxScore(), kMin);
}

// After b takes ID 0, two answers share it, and a is found. Once a is deleted, b is found under 0,
// nothing is found under 1, and b moves to index 0.
TEST(Model, LookupsFollowIdChanges) {
  TExam e;
  TAnswer* a = e.Answers()->Add();
  TAnswer* b = e.Answers()->Add();
  EXPECT_EQ(e.Answers()->FindByID(1), b);
  b->SetID(0);
  EXPECT_EQ(e.Answers()->FindByID(0), a) << "the first in collection order wins";
  a->Delete();
  EXPECT_EQ(e.Answers()->FindByID(0), b);
  EXPECT_EQ(e.Answers()->FindByID(1), nullptr);
  EXPECT_EQ(b->Index(), 0);
  EXPECT_EQ(b->FirstLine(), "");
  b->SetText({"first", "second"});
  EXPECT_EQ(b->FirstLine(), "first");
}

// In "5{7;3{8;9}}" the braces hold a node's correct child first and its incorrect child second.
// That gives five nodes: root 5, leaf 7, and node 3 with children 8 and 9.
TEST(Model, AdaptiveTreeNavigation) {
  TExam e;
  TAdaptiveTest* t = e.AdaptiveTests()->Add();
  EXPECT_EQ(t->Root(), nullptr);
  t->ParseTree("5{7;3{8;9}}");
  ASSERT_EQ(t->Questions()->Count(), 5);
  TAdaptiveTestQuestion* root = t->Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->CorrectChild()->QuestionID(), 7);
  EXPECT_EQ(root->IncorrectChild()->QuestionID(), 3);
  EXPECT_EQ(root->CorrectChild()->CorrectChild(), nullptr);
  EXPECT_EQ(root->IncorrectChild()->IncorrectChild()->QuestionID(), 9);
}

// Areas are "x.y:x2.y2". A single point fills both corners, and a lone number fills all four
// fields. Rows that fail expect a zeroed rect even though r starts as all ones. A comma separator,
// a non-digit and an out-of-range number all fail.
TEST(Model, ParseArea) {
  struct Case {
    const char* text;
    bool ok;
    TRect rect;
  } cases[] = {
      {"10.20:30.40", true, {10, 20, 30, 40}},
      {"10.20", true, {10, 20, 10, 20}},
      {"7", true, {7, 7, 7, 7}},
      {"10,20:30,40", false, {0, 0, 0, 0}},
      {"", false, {0, 0, 0, 0}},
      {"1.2:3.x", false, {0, 0, 0, 0}},
      {"-5.0:5.99999999999", false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TRect r{1, 1, 1, 1};
    EXPECT_EQ(TExam::ParseArea(c.text, r), c.ok) << c.text;
    EXPECT_EQ(r, c.rect) << c.text;
  }
  TPoint p;
  EXPECT_TRUE(TExam::ParsePoint("12.34", p));
  EXPECT_EQ(p.X, 12);
  EXPECT_EQ(p.Y, 34);
  EXPECT_FALSE(TExam::ParsePoint("12;34", p));
}

TEST(Model, QuestionTypeNames) {
  EXPECT_STREQ(QuestionTypeNames[static_cast<int>(TQuestionType::qtPointOnPicture)],
               "Point on pictute");
  EXPECT_STREQ(QuestionTypeNames[1], "Multi-answers");
}

// The built-in icon is at least 22 bytes and its first four bytes are checked. Data that is not an
// icon falls back to the built-in one. An encoded copy with one byte flipped is returned as
// stored.
TEST(Model, IconFallsBackToBuiltIn) {
  TExam e;
  const std::string builtIn = e.GetIcon();
  ASSERT_GE(builtIn.size(), 22u);
  EXPECT_EQ(builtIn.substr(0, 4), std::string("\0\0\1\0", 4));
  e.SetIconData("not an icon at all");
  EXPECT_EQ(e.GetIcon(), builtIn);
  std::string other = builtIn;
  other[100] = static_cast<char>(other[100] ^ 0x55);
  e.SetIconData(TExam::EncodeStream(other));
  EXPECT_EQ(e.GetIcon(), other);
}

// 38 characters: braces at both ends, hyphens at 9, 14, 19 and 24, and uppercase hex digits
// elsewhere. Two calls must differ.
TEST(Model, NewGuidForm) {
  const std::string g = TExam::NewGuid();
  ASSERT_EQ(g.size(), 38u);
  EXPECT_EQ(g.front(), '{');
  EXPECT_EQ(g.back(), '}');
  for (int dash : {9, 14, 19, 24}) EXPECT_EQ(g[dash], '-');
  for (char c : g) EXPECT_TRUE(std::string("{}-0123456789ABCDEF").find(c) != std::string::npos);
  EXPECT_NE(g, TExam::NewGuid());
}
