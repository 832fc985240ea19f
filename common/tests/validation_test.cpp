/*
 * Exercises CheckErrors on exams built in memory. A fixture builds a schema that passes every
 * rule, and each test adds its faults and compares the whole error and warning lists, in order,
 * together with the returned count. Table-driven tests call SetUp again for each row so that rows
 * don't share faults. The picture fixture adds a temporary directory per test for files the test
 * writes, including a real JPEG made with libjpeg-turbo.
 */
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "validation.h"

using namespace rizuzu;
namespace fs = std::filesystem;

namespace {

// Holds one CheckErrors run. Each test expects Result to equal the number of errors, and warnings
// never add to it.
struct TFindings {
  int Result = 0;
  TStrings Errors, Warnings;
};

// Every call passes both lists, so each finding of the run lands in f.
TFindings Check(TExam& e) {
  TFindings f;
  f.Result = CheckErrors(&f.Errors, &f.Warnings, &e);
  return f;
}

// A finished schema that passes every rule; each test adds the faults it is about.
// The sound question has ID 0, every question a test adds gets the ID it asks for.
class Validation : public ::testing::Test {
protected:
  void SetUp() override {
    // After Reset, which allows a custom test, the fixture adds one category, one single-choice
    // question with ID 0 (one correct and one wrong answer) and one titled simple test that holds
    // it. Together these give no findings.
    FExam.Reset();
    FCategory = FExam.Categories()->Add();
    FCategory->SetText("Math");
    TQuestion* q = AddQuestion(TQuestionType::qtSingle, {1, 0}, 0);
    // The simple test refers to question 0 by its ID, so it is not an empty test.
    FExam.SimpleTests()->Add()->Questions()->Add()->SetQuestionID(q->ID());
    FExam.SimpleTests()->Items(0)->SetText("Final");
  }

  // A question with a grade, a display ID, the fixture's category and one answer per
  // cost; answers have a value (an area for point-on-picture questions).
  TQuestion* AddQuestion(TQuestionType type, const std::vector<int>& costs, int id) {
    TQuestion* q = FExam.Questions()->Add();
    q->SetID(id);
    q->SetQuestionType(type);
    q->SetCategoryID(FCategory->ID());
    q->SetGrade({"Because."});
    // The display ID is the number with a dot, e.g. "7." for ID 7.
    q->SetDisplayID(std::to_string(id) + ".");
    for (int cost : costs) AddAnswer(q, cost);
    return q;
  }

  TAnswer* AddAnswer(const TQuestion* q, int cost, int id = -1) {
    TAnswer* a = FExam.Answers()->Add();
    // A negative id keeps whatever ID the list assigns; tests that expect answer IDs in messages
    // pass their own.
    if (id >= 0) a->SetID(id);
    a->SetQuestionID(q->ID());
    a->SetCost(cost);
    // Point-on-picture answers get a valid area line (two dot pairs joined by a colon); all others
    // get the text Yes.
    a->SetText({q->QuestionType() == TQuestionType::qtPointOnPicture ? "0.0:10.10" : "Yes"});
    return a;
  }

  TExam FExam;
  TCategory* FCategory = nullptr;
};

TEST_F(Validation, SoundSchemaHasNoFindings) {
  TFindings f = Check(FExam);
  EXPECT_EQ(f.Result, 0);
  EXPECT_EQ(f.Errors, TStrings{});
  EXPECT_EQ(f.Warnings, TStrings{});
}

// 2000, 2002, 2004 and 2020 on empty models, and the contract of the lists.
TEST(ValidationEmpty, FreshModelAndAfterReset) {
  // A fresh model does not allow a custom test, so all three empty-model errors appear. The
  // warning about predefined tests is not counted in the result.
  TExam fresh;
  TFindings f = Check(fresh);
  EXPECT_EQ(f.Result, 3);
  EXPECT_EQ(f.Warnings, TStrings{"No predefined tests found"});
  EXPECT_EQ(f.Errors, (TStrings{"No predefined categories found", "No questions found",
                                "No predefined tests found and custom test disabled."}));

  TExam reset;
  reset.Reset();  // allows a custom test, so 2020 goes away
  f = Check(reset);
  EXPECT_EQ(f.Result, 2);
  EXPECT_EQ(f.Warnings, TStrings{"No predefined tests found"});
  EXPECT_EQ(f.Errors, (TStrings{"No predefined categories found", "No questions found"}));
}

// Either list may be null, and the count is returned all the same.
TEST(ValidationEmpty, ListsAreOptionalAndAppendedTo) {
  TExam e;
  EXPECT_EQ(CheckErrors(nullptr, nullptr, &e), 3);
  TStrings errors{"earlier error"}, warnings{"earlier warning"};
  EXPECT_EQ(CheckErrors(&errors, nullptr, &e), 3);
  EXPECT_EQ(CheckErrors(nullptr, &warnings, &e), 3);
  // errors held one line and gains three. warnings was passed only in the third call, so it gains
  // one line.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "earlier error");
  EXPECT_EQ(errors[1], "No predefined categories found");
  EXPECT_EQ(warnings, (TStrings{"earlier warning", "No predefined tests found"}));
  // A second run adds its lines again behind the first ones.
  EXPECT_EQ(CheckErrors(&errors, &warnings, &e), 3);
  // The totals are 4 + 3 = 7 errors and 2 + 1 = 3 warnings.
  EXPECT_EQ(errors.size(), 7u);
  EXPECT_EQ(warnings.size(), 3u);
  // Running the checks does not mark the model as modified.
  EXPECT_FALSE(e.Modified());
}

// 2000, 2019 and 2020: scores and predefined tests.
TEST_F(Validation, ScoresAndPredefinedTests) {
  struct Case {
    int total, passing;
    int simple, adaptive;
    bool custom;
    TStrings errors, warnings;
  };
  // Rows give total and passing scores, the number of simple and adaptive tests, and whether a
  // custom test is allowed. Only total < passing is an error: 60/60 passes, -5/0 fails and 0/-5
  // passes.
  const Case cases[] = {
      {50, 60, 1, 0, true, {"Total scope is less that passin scope"}, {}},
      {60, 60, 1, 0, true, {}, {}},
      {-5, 0, 1, 0, true, {"Total scope is less that passin scope"}, {}},
      {0, -5, 1, 0, true, {}, {}},
      {0, 0, 0, 1, false, {}, {}},  // an adaptive test is a predefined test
      {0, 0, 0, 0, true, {}, {"No predefined tests found"}},
      {0, 0, 0, 0, false, {"No predefined tests found and custom test disabled."},
       {"No predefined tests found"}},
      {50, 60, 0, 0, false,
       {"Total scope is less that passin scope",
        "No predefined tests found and custom test disabled."},
       {"No predefined tests found"}},
  };
  for (const Case& c : cases) {
    // Rebuilding from Reset gives each row the sound schema again, including its one simple test.
    SetUp();
    FExam.SetTotalScore(c.total);
    FExam.SetPassingScore(c.passing);
    FExam.SetDefineCustomTest(c.custom);
    while (FExam.SimpleTests()->Count() > c.simple) FExam.SimpleTests()->Delete(0);
    while (FExam.AdaptiveTests()->Count() < c.adaptive)
      FExam.AdaptiveTests()->Add()->Questions()->Add()->SetQuestionID(0);
    TFindings f = Check(FExam);
    SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.passing) + " tests " +
                 std::to_string(c.simple) + "+" + std::to_string(c.adaptive));
    EXPECT_EQ(f.Errors, c.errors);
    EXPECT_EQ(f.Warnings, c.warnings);
    EXPECT_EQ(f.Result, static_cast<int>(c.errors.size()));
  }
}

// 2001, 2003 and 2017: tests and categories, by title, in rule order.
TEST_F(Validation, TestsAndCategories) {
  FExam.SimpleTests()->Add()->SetText("Empty test");
  // An empty adaptive test is not checked by the empty-test rule, so only the simple one is
  // reported.
  FExam.AdaptiveTests()->Add()->SetText("Empty adaptive");  // never reported
  // The '%' and '%s' in the title appear literally in the message, since values are never read as
  // patterns.
  FExam.Categories()->Add()->SetText("Empty 100% %s");
  TCategory* five = FExam.Categories()->Add();
  five->SetText("Five");
  // Five asks for 5 questions but holds 3 (IDs 10 to 12), which gives the third error.
  five->SetQuestions(5);
  for (int id = 10; id < 13; ++id)
    AddQuestion(TQuestionType::qtSingle, {1}, id)->SetCategoryID(five->ID());
  // Math holds exactly one question, and the rule fires only when the set count exceeds the real
  // one.
  FCategory->SetQuestions(1);  // exactly its one question: passes

  TFindings f = Check(FExam);
  EXPECT_EQ(f.Errors, (TStrings{
                          "Test Empty test don't have a questions",
                          "Category Empty 100% %s don't have a questions",
                          "Category Five have defaut value of questions 5 is more that category "
                          "have questions: 3.",
                      }));
  EXPECT_EQ(f.Warnings, TStrings{});
  EXPECT_EQ(f.Result, 3);
}

// 2005 to 2008 and 2021, and that every rule lists all questions before the next rule.
TEST_F(Validation, QuestionBasicsInRuleOrder) {
  AddQuestion(TQuestionType::qtSingle, {}, 5);             // no answers
  AddQuestion(TQuestionType::qtMulti, {}, 6)->SetCategoryID(-1);
  // The negative category ID of question 6 is reported, but 99, which names no category, is not.
  AddQuestion(TQuestionType::qtSingle, {1}, 7)->SetCategoryID(99);  // unknown: not reported
  TQuestion* bare = AddQuestion(TQuestionType::qtSingle, {1}, 8);
  // Question 8 is otherwise sound, so it gives only the two warnings.
  bare->SetGrade({});
  bare->SetDisplayID("");
  // An answer that belongs to no question makes no question complete.
  FExam.Answers()->Add()->SetQuestionID(-1);

  TFindings f = Check(FExam);
  // Each rule goes through all questions before the next rule starts, so 5 and 6 are both listed
  // for missing answers before 6 is listed for its category.
  EXPECT_EQ(f.Errors, (TStrings{
                          "Question 5 don't have a answers",
                          "Question 6 don't have a answers",
                          "Question 6 don't assotiated with a category",
                          "Question 6 is multianswer-aware have less that two answers",
                          "Question 5 don't have a current answers",
                          "Question 6 don't have a current answers",
                      }));
  EXPECT_EQ(f.Warnings, (TStrings{
                            "Question 8 don't have a grade",
                            "Question 8 don't have a Display ID",
                            "Question 6 is multianswer-aware have less that two current answers",
                        }));
  // The result counts the six errors; the three warnings are not counted.
  EXPECT_EQ(f.Result, 6);
}

// 2009 to 2012 and 2021: how many answers are correct.
TEST_F(Validation, ChoiceQuestions) {
  struct Case {
    TQuestionType type;
    std::vector<int> costs;
    int count;
    TStrings errors, warnings;
  };
  constexpr auto single = TQuestionType::qtSingle, multi = TQuestionType::qtMulti;
  // An answer is correct when its cost is above 0 ({-1, 2} has one, {0, -1} none). count is the
  // number of correct answers a multi question asks for, and 0 skips that check ({1, 1, 1} with 0
  // passes). Fewer than two correct answers in a multi question is only a warning.
  const Case cases[] = {
      {multi, {1, 0, 0}, 0, {}, {"Question 3 is multianswer-aware have less that two current answers"}},
      {multi, {1, 1, 1}, 2, {"Question 3 is multianswer-aware has 3 current answers instead 2"}, {}},
      {multi, {1, 1, 0}, 2, {}, {}},
      {multi, {1, 1, 1}, 0, {}, {}},
      {multi,
       {1},
       0,
       {"Question 3 is multianswer-aware have less that two answers"},
       {"Question 3 is multianswer-aware have less that two current answers"}},
      {multi,
       {0, 0},
       1,
       {"Question 3 is multianswer-aware has 0 current answers instead 1",
        "Question 3 don't have a current answers"},
       {"Question 3 is multianswer-aware have less that two current answers"}},
      {single, {1, 1}, 0, {"Question 3 is singleanswer-aware have more that one current answer"}, {}},
      {single, {0, -1}, 0, {"Question 3 don't have a current answers"}, {}},
      {single, {-1, 2}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    // Question 3 joins the sound question 0, so all findings come from this row.
    AddQuestion(c.type, c.costs, 3)->SetCountCurrentAnswers(c.count);
    TFindings f = Check(FExam);
    SCOPED_TRACE(::testing::PrintToString(c.costs) + " count " + std::to_string(c.count));
    EXPECT_EQ(f.Errors, c.errors);
    EXPECT_EQ(f.Warnings, c.warnings);
    EXPECT_EQ(f.Result, static_cast<int>(c.errors.size()));
  }
}

// 2013, 2021, 2022 and 2023: text answers must have a value and one common price.
TEST_F(Validation, TextQuestions) {
  const std::string zero = "Question 4 is text-aware, but one ore more answers have zero cost";
  const std::string none = "Question 4 don't have a current answers";
  const std::string empty = "Question 4 is text-aware, but one ore more answers haven't value";
  const std::string differ = "Answers for text-aware question 4, has different cost";
  struct Case {
    TQuestionType type;
    std::vector<int> costs;
    int emptyAnswer;  // index of an answer without a value, or -1
    TStrings errors;
  };
  constexpr auto text = TQuestionType::qtText, cased = TQuestionType::qtCaseSensitiveText;
  // The zero-cost error appears when any cost is 0, but the order of answers matters to the cost
  // comparison: {5, 0} reports differing costs and {0, 5} does not. Negative costs are not zero,
  // so {-2, -2, 1} only differs, and {0, 0} also has no correct answer.
  const Case cases[] = {
      {text, {5, 5}, -1, {}},
      {text, {0, 5}, -1, {zero}},
      {text, {5, 0}, -1, {zero, differ}},
      {text, {0, 3, 3}, -1, {zero}},
      {cased, {3, 3, 0}, -1, {zero, differ}},
      {cased, {2, 5}, -1, {differ}},
      {text, {0, 0}, -1, {zero, none}},
      {text, {-2, -2, 1}, -1, {differ}},
      {cased, {5, 5}, 1, {empty}},
      {text, {5, 0}, 0, {zero, empty, differ}},
  };
  for (const Case& c : cases) {
    SetUp();
    TQuestion* q = AddQuestion(c.type, c.costs, 4);
    // Picks the answer at that index among the question's answers and clears its value.
    if (c.emptyAnswer >= 0) FExam.Answers()->OfQuestion(q->ID())[c.emptyAnswer]->SetText({});
    TFindings f = Check(FExam);
    SCOPED_TRACE(::testing::PrintToString(c.costs) + " empty " + std::to_string(c.emptyAnswer));
    EXPECT_EQ(f.Errors, c.errors);
    EXPECT_EQ(f.Warnings, TStrings{});
    EXPECT_EQ(f.Result, static_cast<int>(c.errors.size()));
  }
}

class PictureValidation : public Validation {
protected:
  void SetUp() override {
    Validation::SetUp();
    // The name holds the process ID and the test name, so concurrent runs and separate tests use
    // separate directories. The directory is cleared first in case an earlier run left it behind.
    FDir = fs::temp_directory_path() /
           ("rizuzu-validation-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDir);
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    std::string path = (FDir / name).string();
    // The temporary stream is closed, and the file flushed, at the end of this statement, before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A real 4 x 4 JPEG picture.
  std::string WriteJpeg(const std::string& name) const {
    // All-zero RGB pixels give a black 4 x 4 image. A pitch of 0 means tightly packed rows, and
    // tjCompress2 allocates the output that tjFree releases.
    unsigned char pixels[4 * 4 * 3] = {};
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjhandle h = tjInitCompress();
    EXPECT_EQ(tjCompress2(h, pixels, 4, 0, 4, TJPF_RGB, &jpeg, &size, TJSAMP_444, 90, 0), 0);
    std::string bytes(reinterpret_cast<char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(h);
    return Write(name, bytes);
  }

  TQuestion* AddPictureQuestion(int id, const std::string& link, int areas) {
    // Each area is an answer of cost 1, and the needed count is set to the number of areas, so
    // valid areas pass.
    TQuestion* q = AddQuestion(TQuestionType::qtPointOnPicture, std::vector<int>(areas, 1), id);
    q->SetValue(link);
    q->SetCountCurrentAnswers(areas);
    return q;
  }

  fs::path FDir;
};

// 2014: only a JPEG picture passes, whatever the file name says.
TEST_F(PictureValidation, PictureMustBeJpeg) {
  // Only the content decides. A GIF file, a non-JPEG named .jpg, a path that does not exist and an
  // empty link all fail, and only the real JPEG passes.
  const std::string gif = Write("pic.gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14));
  const std::string bmp = Write("pic.jpg", "BM" + std::string(60, '\0'));
  AddPictureQuestion(1, gif, 1);
  AddPictureQuestion(2, bmp, 1);
  AddPictureQuestion(3, (FDir / "missing.jpg").string(), 1);
  AddPictureQuestion(4, "", 1);
  AddPictureQuestion(5, WriteJpeg("real.jpg"), 1);

  TFindings f = Check(FExam);
  EXPECT_EQ(f.Errors, (TStrings{
                          "Question 1 is PointOnPicture-aware have invalid link to image file",
                          "Question 2 is PointOnPicture-aware have invalid link to image file",
                          "Question 3 is PointOnPicture-aware have invalid link to image file",
                          "Question 4 is PointOnPicture-aware have invalid link to image file",
                      }));
  EXPECT_EQ(f.Warnings, TStrings{});
}

// 2015, 2016 and 2018: the number of areas and the areas themselves, answers listed by
// question first and by their place in Answers within a question.
TEST_F(PictureValidation, AreasAndTheirCount) {
  const std::string jpeg = WriteJpeg("map.jpg");
  TQuestion* first = AddPictureQuestion(1, jpeg, 0);
  TQuestion* second = AddPictureQuestion(2, jpeg, 0);
  // Question 1 asks for 0 areas and question 2 for 1. With 5 and 3 answers added below, all of
  // cost 1, both counts mismatch.
  second->SetCountCurrentAnswers(1);
  first->SetCountCurrentAnswers(0);
  struct Area {
    const TQuestion* q;
    int id;
    const char* line;
  };
  // Only 50, 52, 55 and 57 are reported: letters, commas and an empty line fail. 53 with a single
  // pair, 54 with a bare number after the colon and 56 with negative parts all pass.
  const Area areas[] = {
      {second, 50, "a.b:c.d"},  {first, 51, "10.20:30.40"}, {first, 52, "10,20:30,40"},
      {first, 53, "10.20"},     {second, 54, "1.2:3"},      {first, 55, ""},
      {second, 56, "-1.-2:3.4"}, {first, 57, "1.2:3.x"},
  };
  for (const Area& a : areas) AddAnswer(a.q, 1, a.id)->SetText({a.line, "10.10:20.20"});

  TFindings f = Check(FExam);
  // Bad answers are listed by question: 52, 55 and 57 of question 1 come before 50 of question 2,
  // although 50 was added first.
  EXPECT_EQ(f.Errors, (TStrings{
                          "Question 1 is PointOnPicture-aware has 5 current answers instead 0",
                          "Question 2 is PointOnPicture-aware has 3 current answers instead 1",
                          "Question 1 is PointOnPicture-aware haven't count of needed answers",
                          "Answer 52 have invalid value for PointOnPicture-aware question",
                          "Answer 55 have invalid value for PointOnPicture-aware question",
                          "Answer 57 have invalid value for PointOnPicture-aware question",
                          "Answer 50 have invalid value for PointOnPicture-aware question",
                      }));
  EXPECT_EQ(f.Result, 7);
}

// One schema with faults of every family: each list keeps the order of the rules.
TEST_F(PictureValidation, EveryFamilyInRuleOrder) {
  FExam.SetDefineCustomTest(false);
  // Removing the test's only question leaves test Final empty. A predefined test still exists, so
  // the custom-test error stays away.
  FExam.SimpleTests()->Items(0)->Questions()->Delete(0);
  FExam.SetTotalScore(1);
  FExam.SetPassingScore(2);
  // Math asks for 9 but holds 5 (questions 0, 1, 2, 4 and 5), because question 3 leaves its
  // category below.
  FCategory->SetQuestions(9);
  FExam.Categories()->Add()->SetText("Spare");
  AddQuestion(TQuestionType::qtText, {0, 4}, 1)->SetGrade({});
  AddQuestion(TQuestionType::qtMulti, {1}, 2)->SetCountCurrentAnswers(2);
  AddQuestion(TQuestionType::qtSingle, {2, 2}, 3)->SetCategoryID(-1);
  TQuestion* pic = AddPictureQuestion(4, "", 0);
  // The area count includes this zero-cost answer (1 instead of 0), yet the cost rule finds no
  // correct answer for question 4.
  AddAnswer(pic, 0, 40)->SetText({"x"});
  AddQuestion(TQuestionType::qtCaseSensitiveText, {3, 1}, 5)->SetDisplayID("");

  TFindings f = Check(FExam);
  // Errors follow rule order rather than question order, so question 4 appears in four separate
  // places.
  EXPECT_EQ(f.Errors, (TStrings{
                          "Test Final don't have a questions",
                          "Category Spare don't have a questions",
                          "Question 3 don't assotiated with a category",
                          "Question 2 is multianswer-aware have less that two answers",
                          "Question 3 is singleanswer-aware have more that one current answer",
                          "Question 2 is multianswer-aware has 1 current answers instead 2",
                          "Question 1 is text-aware, but one ore more answers have zero cost",
                          "Question 4 is PointOnPicture-aware have invalid link to image file",
                          "Question 4 is PointOnPicture-aware has 1 current answers instead 0",
                          "Question 4 is PointOnPicture-aware haven't count of needed answers",
                          "Category Math have defaut value of questions 9 is more that category "
                          "have questions: 5.",
                          "Answer 40 have invalid value for PointOnPicture-aware question",
                          "Total scope is less that passin scope",
                          "Question 4 don't have a current answers",
                          "Answers for text-aware question 5, has different cost",
                      }));
  EXPECT_EQ(f.Warnings, (TStrings{
                            "Question 1 don't have a grade",
                            "Question 5 don't have a Display ID",
                            "Question 2 is multianswer-aware have less that two current answers",
                        }));
  EXPECT_EQ(f.Result, 15);
  // A second run without lists returns the same count.
  EXPECT_EQ(CheckErrors(nullptr, nullptr, &FExam), 15);
}

}  // namespace
