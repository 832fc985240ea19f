/*
 * Checks that merging copies the checked kinds into a target and remaps references between them.
 * It also checks the progress reports, the bracketed names of binary data, and that a merge which
 * throws part way leaves the target untouched. Most tests load the sample schema, either into both
 * sides or as the source for an empty target. TCounter records what MergeExam reports, and its
 * FailAt makes Position throw so a merge can be stopped at a chosen item.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "importexam.h"

using namespace rizuzu;
using namespace rizuzu::impex;

namespace {

// FailAt of -1 never matches, because positions come from a count that starts at 1.
struct TCounter : TImportProgress {
  int Max = -1, Last = 0, Changes = 0, FailAt = -1;
  std::string Report;
  void Maximum(int value) override { Max = value; }
  void Position(int value) override {
    // The throw leaves Merge while it is still filling the work copy, so MergeExam never reaches
    // TakeLoaded or Changed.
    if (value == FailAt) throw std::runtime_error("stopped");
    Last = value;
  }
  void Changed() override { ++Changes; }
  void Finished(const std::string& text) override { Report = text; }
};

void LoadSample(TExam& exam) {
  // An ASSERT failure here ends only this helper; the calling test goes on.
  ASSERT_TRUE(exam.LoadFromFile(RIZUZU_SAMPLE_SCHEMA, "", false));
}

// The sample merged into itself: every collection doubles, references follow the maps.
TEST(Merge, SchemaIntoItself) {
  TExam target, source;
  LoadSample(target);
  LoadSample(source);
  // A question without a category is copied without one.
  source.Questions()->Add()->SetText({"loose"});
  // This count is taken before the merge because source holds one more question than target (the
  // loose one), so questions do not simply double like the other collections.
  const int questions = target.Questions()->Count();

  TCounter progress;
  MergeExam(target, source, mkAll, progress);
  EXPECT_EQ(progress.Report, "Import completed.");
  EXPECT_EQ(progress.Changes, 1);
  EXPECT_TRUE(target.Modified());
  EXPECT_EQ(progress.Max, MergeTotal(source, mkAll));
  // Position is called once per counted item, so the last value equals the total; adaptive tests
  // neither count nor step.
  EXPECT_EQ(progress.Last, progress.Max);

  EXPECT_EQ(target.Categories()->Count(), 2 * source.Categories()->Count());
  EXPECT_EQ(target.Questions()->Count(), questions + source.Questions()->Count());
  EXPECT_EQ(target.Answers()->Count(), 2 * source.Answers()->Count());
  EXPECT_EQ(target.SimpleTests()->Count(), 2 * source.SimpleTests()->Count());
  EXPECT_EQ(target.AdaptiveTests()->Count(), 2 * source.AdaptiveTests()->Count());
  EXPECT_EQ(target.HelpItems()->Count(), 2 * source.HelpItems()->Count());
  EXPECT_EQ(target.MetaVariables()->Count(), 2 * source.MetaVariables()->Count());
  ASSERT_EQ(target.BinariesData()->Count(), 2 * source.BinariesData()->Count());
  // The name loop below indexes target by source's count, so a missing copy must stop the test
  // here.
  ASSERT_GT(source.BinariesData()->Count(), 0);

  // The copy of each question: same texts, its category's copy, its answers' copies.
  const int nq = source.Questions()->Count();
  for (int i = 0; i < nq; ++i) {
    const TQuestion* from = source.Questions()->Items(i);
    // Copies are appended after target's own questions in source order, so the i-th copy sits at
    // questions + i.
    const TQuestion* to = target.Questions()->Items(questions + i);
    EXPECT_EQ(to->Text(), from->Text());
    EXPECT_EQ(to->Grade(), from->Grade());
    EXPECT_EQ(to->QuestionType(), from->QuestionType());
    EXPECT_NE(to->ID(), from->ID());
    if (from->CategoryID() == -1) {
      EXPECT_EQ(to->CategoryID(), -1);
    } else {
      const TCategory* fromCategory = source.Categories()->FindByID(from->CategoryID());
      const TCategory* toCategory = target.Categories()->FindByID(to->CategoryID());
      ASSERT_NE(toCategory, nullptr);
      // Target started with the same categories as source, so a mapped copy lies at an index at or
      // past source's count.
      EXPECT_GE(toCategory->Index(), source.Categories()->Count());
      EXPECT_EQ(toCategory->Text(), fromCategory->Text());
      EXPECT_EQ(toCategory->Questions(), fromCategory->Questions());
    }
    EXPECT_EQ(target.Answers()->OfQuestion(to->ID()).size(),
              source.Answers()->OfQuestion(from->ID()).size());
  }
  // Tests and help items refer to the copied questions.
  auto copied = [&](int id) {
    const TQuestion* q = target.Questions()->FindByID(id);
    return q && q->Index() >= questions;
  };
  for (int i = source.SimpleTests()->Count(); i < target.SimpleTests()->Count(); ++i)
    for (const TSimpleTestQuestion* entry : *target.SimpleTests()->Items(i)->Questions())
      EXPECT_TRUE(copied(entry->QuestionID()));
  for (int i = source.HelpItems()->Count(); i < target.HelpItems()->Count(); ++i) {
    const THelpItem* item = target.HelpItems()->Items(i);
    EXPECT_EQ(item->Title(), source.HelpItems()->Items(i - source.HelpItems()->Count())->Title());
    for (const THelpItemQuestion* entry : *item->Questions()) EXPECT_TRUE(copied(entry->QuestionID()));
  }
  for (int i = source.AdaptiveTests()->Count(); i < target.AdaptiveTests()->Count(); ++i) {
    const TAdaptiveTest* test = target.AdaptiveTests()->Items(i);
    const TAdaptiveTest* from = source.AdaptiveTests()->Items(i - source.AdaptiveTests()->Count());
    EXPECT_EQ(test->Questions()->Count(), from->Questions()->Count());
    ASSERT_NE(test->Root(), nullptr);
    // The root's question ID must point into the appended copies, not the originals.
    EXPECT_TRUE(copied(test->Root()->QuestionID()));
    EXPECT_EQ(test->TreeText().size() > 0, true);
  }
  // Each copied binary item has a free name with a bracketed number.
  for (int i = 0; i < source.BinariesData()->Count(); ++i) {
    const std::string name = source.BinariesData()->Items(i)->Text();
    const std::string copy = target.BinariesData()->Items(source.BinariesData()->Count() + i)->Text();
    const std::size_t dot = name.rfind('.');
    const std::string expected = dot == std::string::npos
                                     ? name + "[1]"
                                     : name.substr(0, dot) + "[1]" + name.substr(dot);
    // Each source name is already taken once in target, so Take gives it [1]; for example
    // "logo.gif" becomes "logo[1].gif" and "README" becomes "README[1]".
    EXPECT_EQ(copy, expected);
  }
  // The result is a schema the file keeps.
  EXPECT_NO_THROW(target.SaveToString(""));
}

TEST(Merge, OnlyCheckedKindsAreCopiedAndCounted) {
  TExam target, source;
  LoadSample(source);
  TCounter progress;
  // The target is empty, so its counts afterwards equal what was copied, and Max counts only the
  // two checked kinds.
  MergeExam(target, source, mkCategories | mkMetaVariables, progress);
  EXPECT_EQ(progress.Max, source.Categories()->Count() + source.MetaVariables()->Count());
  EXPECT_EQ(target.Categories()->Count(), source.Categories()->Count());
  EXPECT_EQ(target.MetaVariables()->Count(), source.MetaVariables()->Count());
  EXPECT_EQ(target.Questions()->Count(), 0);
  EXPECT_EQ(target.BinariesData()->Count(), 0);
  // Adaptive tests count nothing.
  EXPECT_EQ(MergeTotal(source, mkAdaptiveTests), 0);
}

// Answers of questions that were not copied keep their question IDs as they are.
TEST(Merge, UnmappedReferencesStayAsTheyAre) {
  TExam target, source;
  TQuestion* q = source.Questions()->Add();
  q->SetText({"Q"});
  q->SetCategoryID(7);
  for (int i = 0; i < 5; ++i) target.Questions()->Add()->SetText({"T"});
  TAnswer* a = source.Answers()->Add();
  a->SetQuestionID(q->ID());
  TCounter progress;
  MergeExam(target, source, mkAnswers, progress);
  // No questions were copied, so the questions map is empty and NewID returns the old ID.
  EXPECT_EQ(target.Answers()->Items(0)->QuestionID(), q->ID());
  // Target now has five questions, so the copy lands at index 5. Category 7 has no mapping because
  // categories are unchecked, so it stays 7.
  MergeExam(target, source, mkQuestions | mkAnswers, progress);
  EXPECT_EQ(target.Questions()->Items(5)->CategoryID(), 7);
  EXPECT_EQ(target.Answers()->Items(1)->QuestionID(), target.Questions()->Items(5)->ID());
}

TEST(Merge, UniqueNames) {
  TExam target;
  target.BinariesData()->Add()->SetText("logo.gif");
  target.BinariesData()->Add()->SetText("logo[1].gif");
  target.BinariesData()->Add()->SetText("Logo.GIF");
  TUniqueNames names(*target.BinariesData());
  // "logo.gif" and "logo[1].gif" are both taken, so the first free name is [2]. FLastNumber
  // remembers 2, so the next try starts at 3.
  EXPECT_EQ(names.Take("logo.gif"), "logo[2].gif");
  EXPECT_EQ(names.Take("logo.gif"), "logo[3].gif");
  EXPECT_EQ(names.Take("logo.GIF"), "logo.GIF");  // names differ by case
  EXPECT_EQ(names.Take("README"), "README");
  EXPECT_EQ(names.Take("README"), "README[1]");
  EXPECT_EQ(names.Take("a.b.c"), "a.b.c");
  // Only the last dot starts the extension, so the rest is "a.b" and the extension is ".c".
  EXPECT_EQ(names.Take("a.b.c"), "a.b[1].c");
  EXPECT_EQ(names.Take(""), "");
  // An empty name has no dot, so the copy is just the bracketed number.
  EXPECT_EQ(names.Take(""), "[1]");
}

// A merge that stops half-way leaves the open schema exactly as it was.
TEST(Merge, FailureLeavesTheTargetAsItWas) {
  TExam target, source;
  LoadSample(target);
  LoadSample(source);
  const std::string before = target.SaveToString("");
  TCounter progress;
  // Categories take positions 1 to N, so the throw comes on the second question, after the
  // categories are already in the work copy.
  progress.FailAt = source.Categories()->Count() + 2;
  EXPECT_THROW(MergeExam(target, source, mkAll, progress), std::runtime_error);
  // Comparing the saved text shows nothing of the half-done merge reached target. Changes stays 0
  // because Changed comes only after TakeLoaded.
  EXPECT_EQ(target.SaveToString(""), before);
  EXPECT_FALSE(target.Modified());
  EXPECT_EQ(progress.Changes, 0);
}

}  // namespace
