// Page rendering: the pages of a small schema against golden files, the tag rules,
// the block renderers, the page files and the resource tables.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <regex>
#include <sstream>

#include "exam.h"
#include "examiner_resources.h"
#include "render_tags.h"
#include "resources.h"
#include "tempfile.h"

using namespace rizuzu;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. A file that cannot be opened yields an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Truncates first, so nothing of a longer earlier content survives.
void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Resolved through /proc, so this helper works only on Linux.
std::string ProgramPath() { return fs::read_symlink("/proc/self/exe").string(); }

// A folder of the test's own, removed afterwards.
class TempFolder {
public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "render_test-XXXXXX").string();
    // mkdtemp creates the folder with owner-only access and writes the real name over the XXXXXX
    // in the buffer, which is why the name is read back from the buffer.
    FPath = ::mkdtemp(pattern.data());
  }
  // Removes the folder together with everything the test left in it.
  ~TempFolder() { fs::remove_all(FPath); }
  const fs::path& Path() const { return FPath; }
  // Returns a string so callers can join it straight into commands and file arguments.
  std::string operator/(const std::string& name) const { return (FPath / name).string(); }

private:
  fs::path FPath;
};

// Sets an environment variable for one scope.
class ScopedEnv {
public:
  // Remembers whether the variable existed and its old value, so the destructor can restore it. A
  // null value unsets the variable for the scope.
  ScopedEnv(const char* name, const char* value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old, FHad = true;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // Restores the old value, or unsets the variable if it did not exist before.
  ~ScopedEnv() {
    if (FHad)
      ::setenv(FName.c_str(), FOld.c_str(), 1);
    else
      ::unsetenv(FName.c_str());
  }

private:
  std::string FName, FOld;
  bool FHad = false;
};

// The schema of the golden pages: a question of each kind, two categories, help items
// and a meta variable. IDs of the collections differ, so a mix-up shows.
struct Fixture {
  // The exam under test, plus pointers to the items the tests refer to afterwards.
  TExam exam;
  TCategory *grammar, *words;
  TQuestion *single, *multi, *text, *picture;
  std::vector<TAnswer*> singleAnswers, multiAnswers;

  // Reset runs first so the options are on, as a saved schema would have them. NextIDs of 5, 100
  // and 10 make the first category 5, the questions 100 to 103 and the answers 10 to 16.
  Fixture() {
    exam.Reset();
    exam.SetTitle("English & more");
    exam.SetShortTitle("English");
    exam.SetFileName("/data/tests/english.sch");
    exam.SetFontName("Verdana");
    exam.SetFontSize("11pt");
    exam.SetTotalScore(8);
    exam.SetPassingScore(6);
    // The image path holds {TEST_PATH}, which ReplaceTags turns into the schema's folder,
    // /data/tests/.
    exam.SetImageFile("{TEST_PATH}cover.jpg");
    exam.Categories()->SetNextID(5);
    exam.Questions()->SetNextID(100);
    exam.Answers()->SetNextID(10);
    grammar = exam.Categories()->Add();
    grammar->SetText("Grammar");
    grammar->SetQuestions(2);
    words = exam.Categories()->Add();
    words->SetText("Words");
    words->SetQuestions(1);
    single = AddQuestion(TQuestionType::qtSingle, grammar, "1", {"Which is right?", "<br>Pick one."});
    single->SetGrade({"Third person: ", "<b>goes</b>."});
    singleAnswers = {AddAnswer(single, "It go", 0), AddAnswer(single, "It goes", 1),
                     AddAnswer(single, "It going", 0)};
    multi = AddQuestion(TQuestionType::qtMulti, words, "2", {"Pick the fruits."});
    multiAnswers = {AddAnswer(multi, "apple", 1), AddAnswer(multi, "chair", 0),
                    AddAnswer(multi, "pear", 1)};
    text = AddQuestion(TQuestionType::qtText, grammar, "3", {"Past of <i>go</i>:"});
    AddAnswer(text, "went", 2);
    picture = AddQuestion(TQuestionType::qtPointOnPicture, words, "4", {"Point at the cat."});
    THelpItem* hint = exam.HelpItems()->Add();
    hint->SetTitle("Hint");
    // The help text names {TITLE}, so the golden pages show that text inside a help tab is
    // substituted too.
    hint->SetText({"Look at the subject.", "It is {TITLE}."});
    hint->Questions()->Add()->SetQuestionID(single->ID());
    THelpItem* rule = exam.HelpItems()->Add();
    rule->SetTitle("Rule");
    rule->SetText({"he/she/it + s"});
    rule->Questions()->Add()->SetQuestionID(multi->ID());
    // Rule lists multi before single. The tabs of a question still follow the help items'
    // collection order.
    rule->Questions()->Add()->SetQuestionID(single->ID());
    exam.MetaVariables()->Add()->SetText("<meta name=\"subject\" content=\"{TITLE}\">");
    exam.SetEULA({"Use it ", "well."});
  }

  // Builds a question of the given type in the given category, with its display ID and its text
  // lines.
  TQuestion* AddQuestion(TQuestionType type, TCategory* category, const std::string& display,
                         const TStrings& text) {
    TQuestion* q = exam.Questions()->Add();
    q->SetQuestionType(type);
    q->SetCategoryID(category->ID());
    q->SetDisplayID(display);
    q->SetText(text);
    return q;
  }
  // Builds an answer tied to q by ID, with one text line and the given cost.
  TAnswer* AddAnswer(TQuestion* q, const std::string& text, int cost) {
    TAnswer* a = exam.Answers()->Add();
    a->SetQuestionID(q->ID());
    a->SetText({text});
    a->SetCost(cost);
    return a;
  }
};

// The rendered page with the parts that depend on the machine and the moment made
// neutral: the program's path and the date of the score page.
std::string Neutral(std::string page) {
  const std::string program = ProgramPath();
  // Each found copy of the program path is replaced, and the search starts again from the front
  // until none is left.
  for (std::size_t at; (at = page.find(program)) != std::string::npos;)
    page.replace(at, program.size(), "@PROGRAM@");
  // Matches the table cell holding the date, up to a time written as HH:MM:SS, and keeps the cell
  // tags around the placeholder.
  static const std::regex now("(Date:</td><td>)[^<]*[0-9][0-9]:[0-9][0-9]:[0-9][0-9](</td>)");
  return std::regex_replace(page, now, "$1@NOW@$2");
}

// Compares with core/tests/golden/<name>; RIZUZU_UPDATE_GOLDEN=1 rewrites the file.
void ExpectGolden(const std::string& file, const std::string& name) {
  // The page is made neutral before it is compared and before it is written, so golden files hold
  // the placeholders rather than machine-bound text.
  const std::string page = Neutral(ReadAll(file));
  const fs::path golden = fs::path(RIZUZU_GOLDEN_DIR) / name;
  // Only presence is tested, so any value of the variable, even "0", rewrites the golden file.
  if (std::getenv("RIZUZU_UPDATE_GOLDEN")) WriteAll(golden, page);
  ASSERT_TRUE(fs::exists(golden)) << golden;
  EXPECT_EQ(page, ReadAll(golden)) << "page differs from " << golden;
}

// After a render the context is back to empty: no current item, letter 0 and no custom lines.
// Later ReplaceTags calls therefore see no stale item.
void ExpectContextCleared(const TExam& e) {
  EXPECT_EQ(e.CurrentQuestion, nullptr);
  EXPECT_EQ(e.CurrentAnswer, nullptr);
  EXPECT_EQ(e.CurrentCategory, nullptr);
  EXPECT_EQ(e.CurrentHelpItem, nullptr);
  EXPECT_EQ(e.AnswerChar, 0);
  EXPECT_EQ(e.CustomLines, nullptr);
}

}  // namespace

// ---------------------------------------------------------------- golden pages

TEST(RenderGolden, QuestionPages) {
  Fixture f;
  TempFolder dir;
  // The examiner's review of a chosen answer: host values inside the answer rows.
  f.exam.OnTag = [&](TExam*, const std::string& tag, std::string& value) {
    // The host gets each answer row's value preset to the answer's ID. It marks only the second
    // single answer as checked and disables every answer item.
    if (tag == "[%ANSWER_VALUE%]" && value == std::to_string(f.singleAnswers[1]->ID()))
      value = "checked";
    else if (tag == "[%DISABLE_ANSWER_ITEM%]")
      value = "disabled=\"true\"";
  };
  ExpectGolden(f.exam.RenderQuestion(f.single, dir / "single.html"), "question_single.html");
  // Removed so the remaining pages render with no host values.
  f.exam.OnTag = nullptr;
  ExpectGolden(f.exam.RenderQuestion(f.multi, dir / "multi.html"), "question_multi.html");
  ExpectGolden(f.exam.RenderQuestion(f.text, dir / "text.html"), "question_text.html");
  ExpectGolden(f.exam.RenderQuestion(f.picture, dir / "picture.html"), "question_picture.html");
  ExpectGolden(f.exam.RenderGrade(f.single, dir / "grade.html"), "grade.html");
  ExpectContextCleared(f.exam);
}

TEST(RenderGolden, CategoriesScoreAndCustomPages) {
  Fixture f;
  TempFolder dir;
  ExpectGolden(f.exam.RenderCategoriesPage(dir / "categories.html"), "categories.html");
  ExpectGolden(f.exam.RenderEULA(dir / "eula.html"), "eula.html");

  f.exam.OnTag = [](TExam*, const std::string& tag, std::string& value) {
    if (tag == "{STUDENT_NAME}") value = "Ann";
    if (tag == "[%TEST_RESULT_SCORE%]") value = "7";
    if (tag == "[%TEST_RESULT_COLOR%]") value = "blue";
    if (tag == "[%TEST_RESULT_STRING%]") value = "Pass";
  };
  // The host fills the counts for each category: grammar 1 of 2, words 3 of 3.
  f.exam.OnCalculateCategoryResult = [&](TExam*, const TCategory* c, int& count, int& correct) {
    count = c == f.grammar ? 2 : 3;
    correct = c == f.grammar ? 1 : 3;
  };
  ExpectGolden(f.exam.RenderScore(dir / "score.html"), "score.html");
  ExpectContextCleared(f.exam);
}

// ---------------------------------------------------------------- tag values

TEST(RenderTags, TableHasFiftyThreeDistinctTagsInBothForms) {
  // The set removes duplicates, so 53 entries prove the table holds 53 different tags. Each tag is
  // in one of the two bracket forms.
  std::set<std::string_view> seen;
  for (std::string_view tag : PageTags) {
    EXPECT_TRUE((tag.starts_with("[%") && tag.ends_with("%]")) ||
                (tag.starts_with("{") && tag.ends_with("}")))
        << tag;
    seen.insert(tag);
  }
  EXPECT_EQ(seen.size(), 53u);
  EXPECT_EQ(PageTags[0], "{TEST_PATH}");
  EXPECT_EQ(PageTags[AnswerReferenceTag], "{ANSWER:ID=%d}");
  EXPECT_EQ(PageTags[52], "{TEST_FILE_NAME}");
}

TEST(RenderTags, ValuesOfTheSchema) {
  Fixture f;
  const std::string program = ProgramPath();
  const struct {
    const char* text;
    std::string expected;
  } cases[] = {
      {"{TEST_PATH}", "/data/tests/"},
      {"{TEST_FILE_NAME}", "english.sch"},
      {"{APP_EXECUTALBE_FULL_NAME}", program},
      {"{APP_PATH}", program.substr(0, program.rfind('/') + 1)},
      {"{TITLE}|[%SHORT_TITLE%]", "English & more|English"},
      {"{FONT_NAME} {FONT_SIZE}", "Verdana 11pt"},
      {"[%PASS_SCORE%]/[%SCORE_VALUE%] [%PASS_SCORE_PERSENT%]%", "6/8 75%"},
      {"{TEST_IMAGE}", "/data/tests/cover.jpg"},
      {"{INTERACTIVE_ITEM}", "Start Interactive Item"},
      {"[%METAVARIABLES%]", "<meta name=\"subject\" content=\"English & more\">\r\n"},
      {"[%RESULT_CATEGORY_QUESTIONS_COUNT%] [%RESULT_CATEGORY_CURRENT_QUESTIONS_COUNT%]", "0 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.exam.ReplaceTags(c.text), c.expected) << c.text;
  // The style sheet carries the font already substituted, and no unresolved font tag may remain in
  // it.
  const std::string css = f.exam.ReplaceTags("[%STYLESHEET%]");
  EXPECT_NE(css.find("body { font-family: \"Verdana\"; font-size: 11pt }"), std::string::npos)
      << css;
  EXPECT_EQ(css.find('{' + std::string("FONT_NAME}")), std::string::npos);
}

// Inside the style sheet the font name is one quoted CSS string. Brackets, braces, quotes, percent
// signs, backslashes, angle brackets and line feeds become CSS hex escapes, each closed by a
// space. Letters, digits, spaces and slashes are kept as written.
TEST(RenderTags, FontFamilyIsOneCssStringInTheStyleSheet) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"DejaVu Sans", "\"DejaVu Sans\""},
      {"Nimbus Mono PS [urw]", "\"Nimbus Mono PS \\5b urw\\5d \""},
      {"3D \"Bold\" \\ Font", "\"3D \\22 Bold\\22  \\5c  Font\""},
      {"x</style><script>", "\"x\\3c /style\\3e \\3c script\\3e \""},
      {"{TITLE} [%SHORT_TITLE%]", "\"\\7b TITLE\\7d  \\5b \\25 SHORT_TITLE\\25 \\5d \""},
      {"Line\nbreak", "\"Line\\a break\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    TExam e;
    e.SetFontName(c.name);
    const std::string css = e.ReplaceTags("[%STYLESHEET%]");
    EXPECT_NE(css.find(std::string("body { font-family: ") + c.family + ";"), std::string::npos)
        << c.name << "\n" << css;
    // Elsewhere the name stays as written.
    EXPECT_EQ(e.ReplaceTags("{FONT_NAME}"), c.name);
  }
}

TEST(RenderTags, PercentagesTruncateAndNeverDivideByZero) {
  TExam e;
  const struct {
    int a, b;
    const char* expected;
  } cases[] = {{6, 8, "75"}, {1, 3, "33"}, {-1, 3, "-33"}, {2, 3, "66"},
               {5, 0, "0"},  {0, 0, "0"},  {2147483647, 2, "107374182350"}};
  for (const auto& c : cases) {
    e.SetPassingScore(c.a);
    e.SetTotalScore(c.b);
    EXPECT_EQ(e.ReplaceTags("[%PASS_SCORE_PERSENT%]"), c.expected) << c.a << "/" << c.b;
    // The category percentage follows the same rule over its two counts.
    e.CategoryCorrectCount = c.a;
    e.CategoryQuestionsCount = c.b;
    EXPECT_EQ(e.ReplaceTags("[%CATEGORY_RESULT_PERSENT%]"), c.expected) << c.a << "/" << c.b;
  }
}

TEST(RenderTags, HideTagsFollowTheShowOptions) {
  TExam e;
  const struct {
    bool score, categories;
    const char* hideCategory;
    const char* hideScore;
  } cases[] = {{true, true, "", ""},
               {true, false, "none", ""},
               {false, true, "none", "none"},
               {false, false, "none", "none"}};
  // The score is hidden exactly when ShowScoreResult is off. The category result is hidden unless
  // both options are on.
  for (const auto& c : cases) {
    e.SetShowScoreResult(c.score);
    e.SetShowCategoriesResult(c.categories);
    EXPECT_EQ(e.ReplaceTags("[%HIDE_CATEGORY_RESULT%]|[%HIDE_SCORE_RESULT%]"),
              std::string(c.hideCategory) + "|" + c.hideScore)
        << c.score << c.categories;
  }
}

TEST(RenderTags, ContextTagsWithoutTheirItemAreEmpty) {
  Fixture f;
  // An empty file name makes the path and file-name tags empty as well.
  f.exam.SetFileName("");
  for (const char* tag :
       {"[%QUESTION_ID%]", "[%QUESTION_TEXT%]", "[%QUESTION_GRADE%]", "[%QUESTION_DISPLAY_ID%]",
        "[%ANSWERS%]", "[%ANSWER_ID%]", "[%ANSWER_TEXT%]", "[%ANSWER_CHAR%]", "[%CATEGORY_ID%]",
        "[%CATEGORY_TEXT%]", "[%CATEGORY_QUESTIONS%]", "[%CATEGORY_DEFAULT_QUESTIONS%]",
        "[%HELPITEMS%]", "[%HELP_ITEM_ID%]", "[%HELP_ITEM_CAPTION%]", "[%HELP_ITEM_TEXT%]",
        "[%CUSTOM%]", "{TEST_PATH}", "{TEST_FILE_NAME}", "[%DISABLED%]"})
    EXPECT_EQ(f.exam.ReplaceTags(std::string("<") + tag + ">"), "<>") << tag;
  // An author's [%ANSWER_ID%] inside a question text, outside any answer row.
  f.single->SetText({"id=[%ANSWER_ID%] char=[%ANSWER_CHAR%]"});
  f.exam.CurrentQuestion = f.single;
  // Answer tags inside question text have no current answer and come out empty.
  EXPECT_EQ(f.exam.ReplaceTags("[%QUESTION_TEXT%]"), "id= char=");
}

TEST(RenderTags, NowIsTheShortDateAndTheTime) {
  // The C locale pins the short date to two-digit fields separated by slashes.
  ScopedEnv all("LC_ALL", "C");
  TExam e;
  const std::string now = e.ReplaceTags("{NOW_SHORT_DATE_TIME}");
  EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)"))) << now;
}

// ---------------------------------------------------------------- substitution rules

TEST(RenderRules, InsertedTextIsSearchedForLaterTagsOnly) {
  Fixture f;
  // Tags are applied in the table's order, and text inserted by one tag is searched only for tags
  // later in that order. So {TEST_PATH}, which is earlier than {TITLE}, stays, while {FONT_NAME}
  // is replaced.
  f.exam.SetTitle("{TEST_PATH}|{FONT_NAME}");  // TEST_PATH comes before TITLE, FONT_NAME after
  EXPECT_EQ(f.exam.ReplaceTags("{TITLE}"), "{TEST_PATH}|Verdana");
  f.exam.CurrentQuestion = f.single;
  f.single->SetText({"{TEST_PATH}", "x"});  // the question text itself is replaced as a whole
  // The question text is substituted fully before it is inserted, and its lines are joined, so
  // "{TEST_PATH}" and "x" become "/data/tests/x".
  EXPECT_EQ(f.exam.ReplaceTags("[%QUESTION_TEXT%]"), "/data/tests/x");
  // Multi-line input stays one line: tags on either side of a break are both found.
  EXPECT_EQ(f.exam.ReplaceTags("{FONT_SIZE}\r\n{FONT_SIZE}"), "11pt\r\n11pt");
  TStrings lines{"{FONT_NAME}", "[%QUESTION_ID%]", "plain"};
  // Each line is substituted on its own and written back in place.
  f.exam.ReplaceTagsInList(lines);
  EXPECT_EQ(lines, (TStrings{"Verdana", std::to_string(f.single->ID()), "plain"}));
}

TEST(RenderRules, EachOccurrenceAsksTheHostAgain) {
  TExam e;
  int calls = 0;
  // Every occurrence calls the host with the exam as sender and an empty preset, so three
  // occurrences give 1, 2 and 3.
  e.OnTag = [&](TExam* sender, const std::string& tag, std::string& value) {
    EXPECT_EQ(sender, &e);
    EXPECT_EQ(tag, "{STUDENT_NAME}");
    EXPECT_EQ(value, "");
    value = std::to_string(++calls);
  };
  EXPECT_EQ(e.ReplaceTags("{STUDENT_NAME}-{STUDENT_NAME}-{STUDENT_NAME}"), "1-2-3");
}

// A value that holds its own tag, directly or through other tags, is expanded once; the
// inner copy stays as written and the rest of the page is still substituted.
TEST(RenderRules, SelfReferenceStopsAfterOneExpansion) {
  Fixture f;
  f.exam.CurrentQuestion = f.single;

  f.exam.SetTitle("a{TITLE}b");
  // Each {TITLE} expands once to "a{TITLE}b", the inner copy is not expanded again, and
  // {FONT_NAME} after it is still replaced.
  EXPECT_EQ(f.exam.ReplaceTags("{TITLE}|{TITLE}|{FONT_NAME}"), "a{TITLE}b|a{TITLE}b|Verdana");

  f.single->SetText({"Q[%QUESTION_TEXT%]"});
  EXPECT_EQ(f.exam.ReplaceTags("[%QUESTION_TEXT%] {FONT_NAME}"), "Q[%QUESTION_TEXT%] Verdana");

  f.single->SetText({"T[%QUESTION_GRADE%]"});
  f.single->SetGrade({"G[%QUESTION_TEXT%]"});
  // The text holds the grade and the grade holds the text: expansion stops at the second level, so
  // the innermost tag stays as written.
  EXPECT_EQ(f.exam.ReplaceTags("[%QUESTION_TEXT%]"), "TG[%QUESTION_TEXT%]");
  EXPECT_EQ(f.exam.ReplaceTags("[%QUESTION_GRADE%]"), "GT[%QUESTION_GRADE%]");

  THelpItem* h = f.exam.HelpItems()->Items(0);
  h->SetTitle("see [%HELP_ITEM_CAPTION%]");
  f.exam.CurrentHelpItem = h;
  EXPECT_EQ(f.exam.ReplaceTags("[%HELP_ITEM_CAPTION%]"), "see [%HELP_ITEM_CAPTION%]");
  f.exam.CurrentHelpItem = nullptr;
  h->SetText({"more: [%HELPITEMS%]"});
  const std::string tabs = f.exam.ReplaceTags("[%HELPITEMS%]");
  // Inside the help tabs, a help text naming [%HELPITEMS%] keeps that tag literally.
  EXPECT_NE(tabs.find("<p>more: [%HELPITEMS%]\r\n</p>"), std::string::npos) << tabs;

  f.exam.OnTag = [](TExam*, const std::string& tag, std::string& value) { value = tag + "!"; };
  // A host value that repeats its own tag is not searched again for that tag, but later tags still
  // are.
  EXPECT_EQ(f.exam.ReplaceTags("[%DISABLED%]{FONT_NAME}"), "[%DISABLED%]!Verdana");
  f.exam.CurrentQuestion = nullptr;
}

// Values that name other tags multiply the page at each level: 48 x 48 x 48 copies of
// a kilobyte would be a page of 108 MiB from a few kilobytes of schema. What one page
// inserts, nested values counted at each level, is capped; past the cap the tags stay
// as written.
TEST(RenderRules, NestedValuesCannotGrowThePageWithoutBound) {
  Fixture f;
  f.exam.CurrentQuestion = f.single;
  auto times = [](const std::string& text, int n) {
    std::string all;
    for (int i = 0; i < n; ++i) all += text;
    return all;
  };
  // The text holds 48 grade tags, each grade 48 image tags, each image 48 meta tags, and each meta
  // value is 1 KiB. Fully expanded that is about 108 MiB, so the result must stay within 33 MiB
  // and keep some tags unexpanded.
  f.single->SetText({times("[%QUESTION_GRADE%]", 48)});
  f.single->SetGrade({times("{TEST_IMAGE}", 48)});
  f.exam.SetImageFile(times("[%METAVARIABLES%]", 48));
  f.exam.MetaVariables()->Clear();
  f.exam.MetaVariables()->Add()->SetText(std::string(1024, 'x'));
  const std::string page = f.exam.ReplaceTags("[%QUESTION_TEXT%]");
  EXPECT_LE(page.size(), std::size_t(33) << 20);
  EXPECT_NE(page.find("[%"), std::string::npos);
  // The next page has the whole budget again.
  f.exam.SetImageFile("small");
  EXPECT_EQ(f.exam.ReplaceTags("{TEST_IMAGE}"), "small");
  f.exam.CurrentQuestion = nullptr;
}

TEST(RenderRules, HostTagsAreEmptyWhenTheHostLeavesThemAlone) {
  Fixture f;
  // With no handler, host tags are empty.
  EXPECT_EQ(f.exam.ReplaceTags("<[%DISABLED%]>"), "<>");  // no handler
  std::vector<std::string> presets;
  f.exam.OnTag = [&](TExam*, const std::string& tag, std::string& value) {
    // The answer value arrives preset to the answer's ID. Left unchanged, it counts as unhandled
    // and gives empty. Changing it, as the color's "x" does, makes the value used.
    if (tag == "[%ANSWER_VALUE%]") presets.push_back(value);  // left unchanged
    if (tag == "[%ANSWER_COLOR%]") value += "x";
  };
  f.exam.CurrentAnswer = f.singleAnswers[2];
  EXPECT_EQ(f.exam.ReplaceTags("<[%ANSWER_VALUE%]|[%ANSWER_COLOR%]>"),
            "<|" + std::to_string(f.singleAnswers[2]->ID()) + "x>");
  EXPECT_EQ(presets, (std::vector<std::string>{std::to_string(f.singleAnswers[2]->ID())}));
  f.exam.CurrentAnswer = nullptr;
}

// ---------------------------------------------------------------- answer references

TEST(RenderReferences, ReferenceAsksTheHostForThatAnswer) {
  Fixture f;
  TAnswer* goes = f.singleAnswers[1];
  // A reference makes that answer current and asks the host with the generic tag "{ANSWER:ID=%d}",
  // with the value preset to the answer's ID. The answer is cleared again afterwards.
  f.exam.OnTag = [&](TExam* e, const std::string& tag, std::string& value) {
    EXPECT_EQ(tag, "{ANSWER:ID=%d}");
    EXPECT_EQ(value, std::to_string(e->CurrentAnswer->ID()));
    value = "(" + e->CurrentAnswer->FirstLine() + ")";
  };
  const std::string id = std::to_string(goes->ID());
  const struct {
    std::string text, expected;
  } cases[] = {
      {"see {ANSWER:ID=" + id + "}", "see (It goes)"},
      {"{ANSWER:ID=" + id + "}{ANSWER:ID=" + id + "}", "(It goes)(It goes)"},
      {"{ANSWER:ID=999}", "{ANSWER:ID=999}"},               // no such answer
      {"{ANSWER:ID=0" + id + "}", "{ANSWER:ID=0" + id + "}"},  // not as %d writes it
      {"{ANSWER:ID=+" + id + "}", "{ANSWER:ID=+" + id + "}"},
      {"{ANSWER:ID=}{ANSWER:ID=" + id, "{ANSWER:ID=}{ANSWER:ID=" + id},
      {"{ANSWER:ID={ANSWER:ID=" + id + "}}", "{ANSWER:ID=(It goes)}"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.exam.ReplaceTags(c.text), c.expected) << c.text;
  EXPECT_EQ(f.exam.CurrentAnswer, nullptr);
}

TEST(RenderReferences, OwnReferenceInTheHostValueStops) {
  Fixture f;
  const std::string ref = "{ANSWER:ID=" + std::to_string(f.singleAnswers[0]->ID()) + "}";
  // The host's value contains the same reference, which is not expanded again, so the result stays
  // finite.
  f.exam.OnTag = [&](TExam*, const std::string&, std::string& value) { value = "<" + ref + ">"; };
  EXPECT_EQ(f.exam.ReplaceTags(ref + ref), "<" + ref + "><" + ref + ">");
}

namespace {

// The procedure as first written: every answer of the schema in Answers order, each
// occurrence of its reference replaced, the line searched again from its start.
std::string ReferencesByWalkingAllAnswers(TExam& e, std::string line) {
  // Walks answers in collection order and searches the line again from its start after each
  // replacement. A value equal to the preset counts as unhandled and gives empty. A value naming
  // its own answer would loop forever, which is why the test's values never do.
  for (TAnswer* a : *e.Answers()) {
    const std::string pattern = "{ANSWER:ID=" + std::to_string(a->ID()) + "}";
    for (std::size_t at; (at = line.find(pattern)) != std::string::npos;) {
      e.CurrentAnswer = a;
      std::string value = std::to_string(a->ID());
      const std::string start = value;
      e.OnTag(&e, "{ANSWER:ID=%d}", value);
      e.CurrentAnswer = nullptr;
      line.replace(at, pattern.size(), value == start ? std::string() : value);
    }
  }
  return line;
}

}  // namespace

// Looking answers up by the IDs in the line gives what walking every answer gives, also
// when the host's values name further answers (earlier ones stay, later ones expand).
TEST(RenderReferences, SameResultAsWalkingEveryAnswer) {
  TExam e;
  std::mt19937 random(20240611);
  std::vector<int> ids;
  // 7 and 53 share no factor and 53 is prime, so i*7 % 53 for i below 40 gives 40 different IDs
  // between 0 and 52, and the shuffle randomises their order.
  for (int i = 0; i < 40; ++i) ids.push_back(i * 7 % 53);
  std::shuffle(ids.begin(), ids.end(), random);
  for (int id : ids) e.Answers()->Add()->SetID(id);
  auto ref = [](int id) { return "{ANSWER:ID=" + std::to_string(id) + "}"; };
  // Host values that name other answers, never their own, and sometimes nothing.
  std::map<int, std::string> values;
  for (int id : ids) {
    const int other = ids[random() % ids.size()];
    const int kind = static_cast<int>(random() % 4);
    // kind 0 leaves the preset, so the result is empty. kind 1 changes the value. Otherwise the
    // value wraps a reference to another answer, or is "[self]" when the pick hit its own ID.
    values[id] = kind == 0   ? std::string()
                 : kind == 1 ? "<" + std::to_string(id) + ">"
                 : other == id ? "[self]"
                               : "(" + ref(other) + ")";
  }
  e.OnTag = [&](TExam* sender, const std::string&, std::string& value) {
    const std::string v = values[sender->CurrentAnswer->ID()];
    if (!v.empty()) value = v;
  };
  for (int round = 0; round < 200; ++round) {
    std::string line;
    for (int k = 0; k < 6; ++k) {
      line += "x";
      // One reference in five names an ID from 100 to 105, which no answer has, and must stay.
      line += random() % 5 ? ref(ids[random() % ids.size()]) : ref(100 + k);
    }
    // The lookup by the IDs in the line must match the walk in every round, including for values
    // that themselves name answers.
    EXPECT_EQ(e.ReplaceTags(line), ReferencesByWalkingAllAnswers(e, line)) << line;
  }
}

// ---------------------------------------------------------------- blocks

TEST(RenderBlocks, AnswerRowsFollowTheHostOrderWithLettersFromA) {
  Fixture f;
  f.exam.CurrentQuestion = f.single;
  const std::string plain = f.exam.ReplaceTags("[%ANSWERS%]");
  // The host gets the IDs in Answers order and may reorder them. Letters follow row position, so
  // after reversing, "It going" gets a.
  f.exam.OnAnswersOrder = [&](TExam* sender, const TQuestion* q, TIntArray& order) {
    EXPECT_EQ(sender, &f.exam);
    EXPECT_EQ(q, f.single);
    EXPECT_EQ(order, (TIntArray{f.singleAnswers[0]->ID(), f.singleAnswers[1]->ID(),
                                f.singleAnswers[2]->ID()}));
    std::reverse(order.begin(), order.end());
  };
  const std::string reversed = f.exam.ReplaceTags("[%ANSWERS%]");
  const std::size_t a = reversed.find("a. It going"), b = reversed.find("b. It goes"),
                    c = reversed.find("c. It go<");
  EXPECT_TRUE(a != std::string::npos && a < b && b < c && c != std::string::npos) << reversed;
  EXPECT_NE(plain.find("a. It go<"), std::string::npos);

  // The host may drop answers; an ID that names no answer gets no row.
  f.exam.OnAnswersOrder = [&](TExam*, const TQuestion*, TIntArray& order) {
    // The host keeps one answer and adds an ID that names nothing. Only one row follows, and the
    // answer context and letter are reset afterwards.
    order = {f.singleAnswers[2]->ID(), 4242};
  };
  const std::string dropped = f.exam.ReplaceTags("[%ANSWERS%]");
  EXPECT_NE(dropped.find("a. It going"), std::string::npos);
  EXPECT_EQ(dropped.find("<tr>", dropped.find("</tr>")), std::string::npos) << dropped;
  EXPECT_EQ(f.exam.CurrentAnswer, nullptr);
  EXPECT_EQ(f.exam.AnswerChar, 0);
}

TEST(RenderBlocks, OnlyChoiceQuestionsHaveAnswerRows) {
  Fixture f;
  int asked = 0;
  // Text and picture questions render no rows and never ask the host. The multi question asks once
  // and renders checkboxes named after the answer's ID.
  f.exam.OnAnswersOrder = [&](TExam*, const TQuestion*, TIntArray&) { ++asked; };
  for (TQuestion* q : {f.text, f.picture}) {
    f.exam.CurrentQuestion = q;
    EXPECT_EQ(f.exam.ReplaceTags("[%ANSWERS%]"), "");
  }
  f.exam.CurrentQuestion = f.multi;
  const std::string rows = f.exam.ReplaceTags("[%ANSWERS%]");
  EXPECT_EQ(asked, 1);
  const std::string id = std::to_string(f.multiAnswers[2]->ID());
  EXPECT_NE(rows.find("type=\"checkbox\"  name=\"answer" + id + "\" value=\"" + id + "\""),
            std::string::npos)
      << rows;
}

TEST(RenderBlocks, LettersGoOnPastZ) {
  TExam e;
  TQuestion* q = e.Questions()->Add();
  for (int i = 0; i < 32; ++i) e.Answers()->Add()->SetQuestionID(q->ID());
  e.CurrentQuestion = q;
  // Letters count up from 'a' by character code with no wrap: row 27 is '{', row 30 '~', and row
  // 32 is code 'a'+31 = 128.
  const std::string rows = e.ReplaceTags("[%ANSWERS%]");
  for (const char* letter : {">a. <", ">z. <", ">{. <", ">~. <"})
    EXPECT_NE(rows.find(letter), std::string::npos) << letter;
  EXPECT_NE(rows.find(">\xC2\x80. <"), std::string::npos);  // the 32nd row, code 128
}

TEST(RenderBlocks, HelpItemTextKeepsLinesQuestionTextJoinsThem) {
  Fixture f;
  THelpItem* h = f.exam.HelpItems()->Items(0);
  h->SetText({"x", "y"});
  f.single->SetText({"x", "y"});
  f.exam.CurrentHelpItem = h;
  // Help text keeps each line with a CRLF after it, question text joins its lines with nothing
  // between, and the help ID is the item's SeqNo.
  EXPECT_EQ(f.exam.ReplaceTags("[%HELP_ITEM_TEXT%]"), "x\r\ny\r\n");
  EXPECT_EQ(f.exam.ReplaceTags("[%HELP_ITEM_ID%]"), std::to_string(h->SeqNo()));
  f.exam.CurrentHelpItem = nullptr;
  f.exam.CurrentQuestion = f.single;
  EXPECT_EQ(f.exam.ReplaceTags("[%QUESTION_TEXT%]"), "xy");

  // Help items in collection order; a help item listing the question twice shows twice.
  h->Questions()->Add()->SetQuestionID(f.single->ID());
  const std::string tabs = f.exam.ReplaceTags("[%HELPITEMS%]");
  std::vector<std::string> captions;
  static const std::regex caption("class=\"tabheader\">([^<]*)</a>");
  for (std::sregex_iterator it(tabs.begin(), tabs.end(), caption), end; it != end; ++it)
    captions.push_back((*it)[1]);
  EXPECT_EQ(captions, (std::vector<std::string>{"Hint", "Hint", "Rule"}));
  // Rendering the tabs leaves no current help item behind.
  EXPECT_EQ(f.exam.CurrentHelpItem, nullptr);
}

TEST(RenderBlocks, ScoreRowsSkipCategoriesWithoutQuestions) {
  Fixture f;
  TCategory* empty = f.exam.Categories()->Add();
  empty->SetText("Empty");
  std::vector<const TCategory*> asked;
  // The host is asked for every category in collection order, with both counts starting at 0. A
  // category gets a row only if it has questions and the host's count is above zero, so words
  // (count -1) and empty get none. Grammar shows 3/4, 75%.
  f.exam.OnCalculateCategoryResult = [&](TExam*, const TCategory* c, int& count, int& correct) {
    EXPECT_EQ(count, 0);
    EXPECT_EQ(correct, 0);
    asked.push_back(c);
    if (c == f.words) count = -1;
    if (c == empty) correct = 5;  // no questions, so no row whatever the host says
    if (c == f.grammar) count = 4, correct = 3;
  };
  const std::string rows = f.exam.ReplaceTags("[%SCORE_CATEGORIES%]");
  EXPECT_EQ(asked, (std::vector<const TCategory*>{f.grammar, f.words, empty}));
  EXPECT_NE(rows.find(">Grammar<"), std::string::npos);
  EXPECT_NE(rows.find("(3/4) 75%"), std::string::npos);
  EXPECT_EQ(rows.find(">Words<"), std::string::npos);
  EXPECT_EQ(rows.find(">Empty<"), std::string::npos);
  // The counts keep what the last category was given.
  EXPECT_EQ(f.exam.CategoryQuestionsCount, 0);
  EXPECT_EQ(f.exam.CategoryCorrectCount, 5);
  EXPECT_EQ(f.exam.CurrentCategory, nullptr);
}

// ---------------------------------------------------------------- page files

TEST(RenderFiles, EmptyTargetMakesANewPrivateFile) {
  TempFolder tmp;
  // With no runtime folder, files go into TMPDIR/rizuzu-<euid>, which has mode 0700. Each call
  // gives a new "~px" file that group and others cannot read.
  ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
  ScopedEnv tmpdir("TMPDIR", tmp.Path().c_str());
  Fixture f;
  const std::string first = f.exam.RenderEULA("");
  const std::string second = f.exam.RenderEULA("");
  EXPECT_NE(first, second);
  const fs::path folder = tmp.Path() / ("rizuzu-" + std::to_string(::geteuid()));
  EXPECT_EQ(fs::path(first).parent_path(), folder);
  EXPECT_EQ(fs::path(first).extension(), ".html");
  EXPECT_EQ(fs::path(first).filename().string().rfind("~px", 0), 0u) << first;
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(first.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_NE(ReadAll(first).find("<p>Use it well.</p>"), std::string::npos);
}

TEST(RenderFiles, TempFilesAvoidAFolderOthersCouldEnter) {
  TempFolder tmp;
  ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
  ScopedEnv tmpdir("TMPDIR", tmp.Path().c_str());
  // Somebody made the usual folder first and left it open.
  const fs::path planted = tmp.Path() / ("rizuzu-" + std::to_string(::geteuid()));
  // An open folder with the usual name must not be used. The file goes into another private folder
  // directly under TMPDIR, and the planted folder stays empty.
  fs::create_directory(planted);
  fs::permissions(planted, fs::perms::all);
  const std::string file = TempFileName("ico");
  EXPECT_NE(fs::path(file).parent_path(), planted);
  EXPECT_EQ(fs::path(file).parent_path().parent_path(), tmp.Path());
  EXPECT_EQ(fs::path(file).extension(), ".ico");
  EXPECT_TRUE(fs::is_empty(planted));
  struct stat st {};
  ASSERT_EQ(::stat(fs::path(file).parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  // A name with path parts is rejected, so files cannot escape the private folder.
  EXPECT_THROW(TempFileName("x/../../y"), std::invalid_argument);
}

TEST(RenderFiles, TempFilesPreferTheSessionRuntimeFolder) {
  TempFolder runtimeDir;
  // The runtime folder must be owner-only. Files then go into its rizuzu subfolder and exist as
  // soon as their names are returned.
  fs::permissions(runtimeDir.Path(), fs::perms::owner_all);
  ScopedEnv runtime("XDG_RUNTIME_DIR", runtimeDir.Path().c_str());
  const std::string file = TempHtmlFileName();
  EXPECT_EQ(fs::path(file).parent_path(), runtimeDir.Path() / "rizuzu");
  EXPECT_TRUE(fs::is_regular_file(file));
}

// A killed program leaves its page (a decoded question text) behind; the next start
// removes it, but never a page another running program still shows.
TEST(RenderFiles, StalePagesOfEndedProcessesAreRemoved) {
  TempFolder runtimeDir;
  fs::permissions(runtimeDir.Path(), fs::perms::owner_all);
  ScopedEnv runtime("XDG_RUNTIME_DIR", runtimeDir.Path().c_str());
  // The child leaves an HTML page, a shown copy and a style-sheet folder behind, all carrying its
  // pid after "~px" or "~pxc".
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TempHtmlFileName();  // the page of a program that then ends without removing it
    TempShownCopyName("png");  // and a picture that page showed
    const std::string sheetFolder =  // and a style sheet's folder
        PrivateTempFolder() + "~pxc" + std::to_string(::getpid()) + "_sheets";
    ::mkdir(sheetFolder.c_str(), 0700);
    WriteAll(sheetFolder + "/sheet.css", "p {}");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const fs::path folder = runtimeDir.Path() / "rizuzu";
  const std::string ended = "~px" + std::to_string(child) + "_";
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(ended, 0) == 0) left.push_back(entry.path());
  const std::string endedCopy = "~pxc" + std::to_string(child) + "_";
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(endedCopy, 0) == 0) left.push_back(entry.path());
  ASSERT_EQ(left.size(), 3u);
  const std::string own = TempHtmlFileName();
  const std::string ownCopy = TempShownCopyName("png");
  // Pid 1 is a running process, so its page must stay.
  const std::string running = (folder / "~px1_abcdef.html").string();  // pid 1 always runs
  const std::string other = TempFileName("ico");
  // Same pid prefix as the dead child's, but not an HTML page, so the cleanup must leave it.
  const std::string notAPage = (folder / ("~px" + std::to_string(child) + "_abcdef.png")).string();
  WriteAll(running, "<p>shown</p>");
  WriteAll(notAPage, "png");
  // Exactly the three leftovers of the ended child go. Pages of this process, the running pid, the
  // icon file and the png stay. A second pass finds nothing.
  EXPECT_EQ(RemoveStalePages(), 3);
  for (const fs::path& gone : left) EXPECT_FALSE(fs::exists(gone)) << gone;
  for (const std::string& kept : {own, ownCopy, running, other, notAPage})
    EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_EQ(RemoveStalePages(), 0);
}

TEST(RenderFiles, TargetIsOverwrittenExactlyAndFailuresAreReported) {
  TempFolder dir;
  Fixture f;
  const std::string target = dir / "page.html";
  // The target starts longer than the page, so any surviving 0x01 byte would show that the file
  // was not truncated.
  WriteAll(target, std::string(10000, '\x01'));
  EXPECT_EQ(f.exam.RenderCustom({"a", "b"}, target), target);
  const std::string page = ReadAll(target);
  EXPECT_NE(page.find("<p>ab</p>\r\n</body>\r\n</html>\r\n"), std::string::npos);
  EXPECT_EQ(page.find('\x01'), std::string::npos);
  EXPECT_EQ(page.back(), '\n');

  // A missing template gives an empty page, no error.
  EXPECT_EQ(f.exam.RenderTemplate("NO_SUCH.HTML", target), target);
  EXPECT_EQ(ReadAll(target), "");

  const std::string unreachable = dir / "no/such/folder/page.html";
  // An unreachable folder throws and leaves no file, with the context and the custom lines
  // cleared. A null question is an invalid argument.
  EXPECT_THROW(f.exam.RenderQuestion(f.single, unreachable), std::runtime_error);
  EXPECT_FALSE(fs::exists(unreachable));
  ExpectContextCleared(f.exam);
  const TStrings lines{"x"};
  EXPECT_THROW(f.exam.RenderCustom(lines, unreachable), std::runtime_error);
  EXPECT_EQ(f.exam.CustomLines, nullptr);
  EXPECT_THROW(f.exam.RenderQuestion(nullptr, target), std::invalid_argument);
}

// ---------------------------------------------------------------- resources

TEST(RenderResources, TemplatesArePresentWithCrLfLines) {
  // Every template must exist and end each line with CRLF. A bare line feed fails at its offset.
  for (const char* name :
       {"STYLE.CSS", "SCRIPT.JS", "QUESTION_TYPE1.HTML", "QUESTION_TYPE2.HTML",
        "QUESTION_TYPE3.HTML", "SINGLE_ANSWER.HTML", "MULTI_ANSWER.HTML", "HELPITEM.HTML",
        "GRADE.HTML", "CUSTOM.HTML", "CATEGORIES.HTML", "CATEGORY.HTML", "SCORE.HTML",
        "SCORE_CATEGORY.HTML"}) {
    const std::string text = LoadHtmlResource(name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_TRUE(text.ends_with("\r\n")) << name;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      ASSERT_EQ(text[at - 1], '\r') << name << " has a bare line feed at " << at;
  }
  // Template names are matched without regard to case, and an unknown name gives an empty string.
  EXPECT_EQ(LoadHtmlResource("question_type1.html"), LoadHtmlResource("QUESTION_TYPE1.HTML"));
  EXPECT_EQ(LoadHtmlResource("NOTHING.HTML"), "");
}

TEST(RenderResources, PicturesHaveTheirSizes) {
  const struct {
    const char* name;
    int width, height;
  } pictures[] = {{"up.gif", 16, 9},    {"dn.gif", 16, 9},   {"up-p.gif", 16, 9},
                  {"dn-p.gif", 16, 9},  {"green.gif", 10, 10}, {"red.gif", 10, 10},
                  {"logo.gif", 400, 240}};
  RegisterResourceTable(examiner_resources);
  for (const auto& p : pictures) {
    const EmbeddedFile* file = FindResource(p.name);
    ASSERT_NE(file, nullptr) << p.name;
    const std::string_view bytes = file->bytes();
    ASSERT_GT(bytes.size(), 13u);
    EXPECT_EQ(bytes.substr(0, 6), "GIF89a") << p.name;
    // GIF stores width and height as little-endian 16-bit values after the six-byte signature, and
    // ends the file with ';'.
    auto u16 = [&](std::size_t at) {
      return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    EXPECT_EQ(u16(6), p.width) << p.name;
    EXPECT_EQ(u16(8), p.height) << p.name;
    EXPECT_EQ(bytes.back(), ';') << p.name;
  }
}

TEST(RenderResources, ExaminerPagesComeFromItsRegisteredTable) {
  // The core table has no examiner start page. Registering the examiner table twice must still
  // leave it findable, without regard to case.
  EXPECT_EQ(FindEmbedded(core_pages, "DEFAULT.HTM"), nullptr);
  RegisterResourceTable(examiner_resources);
  RegisterResourceTable(examiner_resources);
  const std::string start = LoadHtmlResource("default.htm");
  EXPECT_NE(start.find("<img src=\"logo.gif\""), std::string::npos);
  // The examiner substitutes its test picture page like any other text.
  Fixture f;
  // The test picture page goes through the same substitution, so its image tag points at the
  // schema's cover.
  TStrings page{LoadHtmlResource("TEST.HTM")};
  f.exam.ReplaceTagsInList(page);
  EXPECT_NE(page[0].find("<img src=\"/data/tests/cover.jpg\""), std::string::npos);
}

TEST(RenderResources, LibraryTablesAreReadUpToTheFirstZero) {
  // A library's resource is read only up to its first zero byte, giving "before", and the name is
  // matched without regard to case. Names the library lacks, a missing library, and no library at
  // all all give an empty string.
  EXPECT_EQ(LoadHtmlResource("NOTE.HTML", RIZUZU_TEST_RESOURCE_LIBRARY), "before");
  EXPECT_EQ(LoadHtmlResource("note.html", RIZUZU_TEST_RESOURCE_LIBRARY), "before");
  EXPECT_EQ(LoadHtmlResource("STYLE.CSS", RIZUZU_TEST_RESOURCE_LIBRARY), "");
  EXPECT_EQ(LoadHtmlResource("NOTE.HTML", "/no/such/library.so"), "");
  EXPECT_EQ(LoadHtmlResource("NOTE.HTML"), "");
}

// ---------------------------------------------------------------- the command line

TEST(RenderTool, PxstoolWritesThePagesOfASavedSchema) {
  const fs::path tool = RIZUZU_PXSTOOL;
  // The test is skipped rather than failed when the tool is not built.
  if (!fs::exists(tool)) GTEST_SKIP() << "pxstool is not built";
  TempFolder dir;
  Fixture f;
  const std::string schema = dir / "english.sch";
  // Saved with a password and loaded back, so the reference page comes from the same saved state
  // the tool reads.
  f.exam.SaveToFile(schema, "secret");
  TExam loaded;
  ASSERT_TRUE(loaded.LoadFromFile(schema, "secret", false));
  TQuestion* q = loaded.Questions()->FindByID(f.single->ID());
  ASSERT_NE(q, nullptr);
  const std::string expected = dir / "expected.html";
  loaded.RenderQuestion(q, expected);

  auto run = [&](const std::string& args) {
    // std::system returns the wait status, so exit code n shows as n << 8.
    return std::system((tool.string() + " render " + args + " >" + dir / "out.txt" + " 2>" +
                        dir / "err.txt")
                           .c_str());
  };
  const std::string id = std::to_string(f.single->ID());
  ASSERT_EQ(run(schema + " --password secret --question " + id + " -o " + dir / "q.html"), 0)
      << ReadAll(dir / "err.txt");
  EXPECT_EQ(ReadAll(dir / "q.html"), ReadAll(expected));
  ASSERT_EQ(run(schema + " --password secret --question " + id + " --grade"), 0);
  EXPECT_NE(ReadAll(dir / "out.txt").find("<p>Third person: <b>goes</b>.</p>"),
            std::string::npos);
  for (const char* page : {"categories", "score", "eula", "custom"}) {
    EXPECT_EQ(run(schema + " --password secret --page " + page), 0) << page;
    EXPECT_NE(ReadAll(dir / "out.txt").find("</html>"), std::string::npos) << page;
  }
  // A wrong password exits 1. An unknown question, an unknown page or no selection at all exits 2.
  // An unwritable output file exits 3.
  EXPECT_EQ(run(schema + " --password wrong --page eula"), 1 << 8);
  EXPECT_EQ(run(schema + " --password secret --question 4242"), 2 << 8);
  EXPECT_NE(ReadAll(dir / "err.txt").find("4242"), std::string::npos);
  EXPECT_EQ(run(schema + " --password secret --page nothing"), 2 << 8);
  EXPECT_EQ(run(schema + " --password secret"), 2 << 8);
  // A page that cannot be written is status 3, a file that cannot be had.
  EXPECT_EQ(run(schema + " --password secret --page eula -o " + dir / "no/such/out.html"), 3 << 8);
}

// The help items of a page come from an index: every way the items or their entries
// change must show on the next page.
TEST(RenderBlocks, HelpItemTabsFollowEveryChange) {
  Fixture f;
  // Renders the tabs for q and collects each caption, the text between the 18-character
  // class="tabheader"> marker and the next '<', each followed by ';'.
  auto captions = [&](TQuestion* q) {
    f.exam.CurrentQuestion = q;
    const std::string tabs = f.exam.ReplaceTags("[%HELPITEMS%]");
    f.exam.CurrentQuestion = nullptr;
    std::string found;
    for (std::size_t at = 0; (at = tabs.find("class=\"tabheader\">", at)) != std::string::npos;) {
      at += 18;
      found += tabs.substr(at, tabs.find('<', at) - at) + ";";
    }
    return found;
  };
  THelpItem* hint = f.exam.HelpItems()->Items(0);
  THelpItem* rule = f.exam.HelpItems()->Items(1);
  EXPECT_EQ(captions(f.single), "Hint;Rule;");
  EXPECT_EQ(captions(f.multi), "Rule;");
  EXPECT_EQ(captions(f.text), "");

  // Adding, retargeting and deleting entries, adding an item through ParseQuestionIDs and deleting
  // a whole item must each show in the next tabs rendered.
  hint->Questions()->Add()->SetQuestionID(f.single->ID());
  EXPECT_EQ(captions(f.single), "Hint;Hint;Rule;") << "one tab per entry";
  hint->Questions()->Items(1)->SetQuestionID(f.text->ID());
  EXPECT_EQ(captions(f.single), "Hint;Rule;");
  EXPECT_EQ(captions(f.text), "Hint;");
  rule->Questions()->Items(0)->Delete();
  EXPECT_EQ(captions(f.multi), "");
  THelpItem* extra = f.exam.HelpItems()->Add();
  extra->SetTitle("Extra");
  extra->ParseQuestionIDs(std::to_string(f.multi->ID()) + ";");
  EXPECT_EQ(captions(f.multi), "Extra;");
  hint->Delete();
  EXPECT_EQ(captions(f.single), "Rule;");
  EXPECT_EQ(captions(f.text), "");
}
