// The JSON form read into the model: what is kept, and every way a document is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "json_model.h"
#include "tool_run.h"

namespace pxstool {
namespace {

using json = nlohmann::ordered_json;
using rizuzu::TExam;

// Only EJsonError is caught, so text that json::parse itself rejects throws out of this helper and
// fails the calling test instead of returning a message.
std::string ErrorOf(const std::string& text, const std::filesystem::path& base = ".") {
  // A fresh exam for each call, so no case sees state left by an earlier one.
  TExam exam;
  try {
    // The base defaults to ".", so a relative "file" entry such as "not-there.bin" is looked up
    // from the working directory.
    JsonToExam(json::parse(text), base, exam);
  } catch (const EJsonError& e) {
    return e.what();
  }
  // This marker starts with none of the expected messages, so a document that should be refused
  // but is accepted fails the prefix check below.
  return "(accepted)";
}

TEST(JsonToExam, RefusesWhatTheFileCannotHoldNamingTheKey) {
  // Json is the whole document given to ErrorOf; Message is only the start of the expected error,
  // led by the key path.
  struct TCase {
    std::string Json, Message;
  } cases[] = {
      {R"([1, 2])", "the document: must be an object"},
      {R"({"titel": "x"})", "titel: unknown key"},
      {R"({"categories": [{"id": 0, "text": "A", "qestions": 1}]})", "categories[0].qestions: unknown key"},
      {R"({"title": 5})", "title: must be a string"},
      {R"({"description": "one line"})", "description: must be an array of lines"},
      {R"({"eula": ["a", 2]})", "eula[1]: must be a string"},
      {R"({"time": 1.5})", "time: must be an integer"},
      {R"({"total_score": 3000000000})", "total_score: is out of range for a 32-bit integer"},
      {R"({"passing_score": -3000000000})", "passing_score: is out of range for a 32-bit integer"},
      {R"({"define_pause": 1})", "define_pause: must be true or false"},
      {R"({"define_timer": "sometimes"})", R"(define_timer: must be one of "user", "disabled", "enabled")"},
      {R"({"questions": [{"id": 0, "text": ["Q"], "question_type": "essay"}]})", "questions[0].question_type: must be one of"},
      {R"({"answers": {}})", "answers: must be an array"},
      {R"({"answers": [3]})", "answers[0]: must be an object"},
      {R"({"answers": [{"question_id": 0}]})", "answers[0].id: is required"},
      {R"({"answers": [{"id": 0}]})", "answers[0].question_id: is required"},
      {R"({"categories": [{"id": 0, "text": ""}]})", "categories[0].text: must not be empty"},
      {R"({"questions": [{"id": 0, "text": ["", ""]}]})", "questions[0].text: must not be empty"},
      {R"({"meta_variables": [{"text": ""}]})", "meta_variables[0].text: must not be empty"},
      {R"({"simple_tests": [{"questions": [1]}]})", "simple_tests[0].text: must not be empty"},
      {R"({"help_items": [{"questions": [1]}]})", "help_items[0].title: must not be empty"},
      {R"({"simple_tests": [{"text": "T", "questions": [1, -1]}]})", "simple_tests[0].questions[1]: must be a question id of 0 or more"},
      {R"({"interactive_item_caption": ""})", "interactive_item_caption: must not be empty"},
      {R"({"guid": "{5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47}"})", "created: is required together with \"guid\""},
      {R"({"created": "today"})", "guid: is required together with \"created\""},
      {R"({"guid": "5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47", "created": "today"})", "guid: must have the form"},
      {R"({"version": 0})", "version: must be 1 or more"},
      {R"({"binaries_data": [{"name": "a", "data": "YW$j"}]})", "binaries_data[0].data: is not valid base64"},
      {R"({"binaries_data": [{"name": "a", "data": "YWJj="}]})", "binaries_data[0].data: is not valid base64"},
      {R"({"binaries_data": [{"name": "a", "data": "YWJj", "size": 4}]})", "binaries_data[0].size: 4 does not match the 3 bytes given"},
      {R"({"binaries_data": [{"name": "a", "size": 3}]})", "binaries_data[0]: has a \"size\" but no bytes"},
      {R"({"binaries_data": [{"name": "a", "data": "YWJj", "file": "a"}]})", "binaries_data[0]: give either \"data\" or \"file\""},
      {R"({"binaries_data": [{"name": "a", "file": "not-there.bin"}]})", "binaries_data[0].file: cannot read"},
      {R"({"binaries_data": [{"name": "a", "data": ""}]})", "binaries_data[0]: holds no bytes"},
      {R"({"binaries_data": [{"data": "YWJj"}]})", "binaries_data[0].name: must not be empty"},
      {R"({"icon": {}})", "icon: needs \"data\" (base64) or \"file\""},
      {R"({"adaptive_tests": [{"text": "A", "questions": []}]})", "adaptive_tests[0].questions: needs a root node"},
      {R"({"adaptive_tests": [{"text": "A", "questions": [{"question_id": 5, "parent_id": -1}]}]})",
       "adaptive_tests[0].questions[0].correct: is required"},
      // A node with one child loses it in the file.
      {R"({"adaptive_tests": [{"text": "A", "questions": [
          {"question_id": 5, "parent_id": -1, "correct": true},
          {"question_id": 7, "parent_id": 5, "correct": true}]}]})",
       "adaptive_tests[0].questions[1]: the schema file cannot keep these nodes"},
      // The file lists the correct subtree first.
      {R"({"adaptive_tests": [{"text": "A", "questions": [
          {"question_id": 5, "parent_id": -1, "correct": true},
          {"question_id": 3, "parent_id": 5, "correct": false},
          {"question_id": 7, "parent_id": 5, "correct": true}]}]})",
       "adaptive_tests[0].questions[1]: the schema file cannot keep"},
      {R"({"adaptive_tests": [{"text": "A", "questions": [
          {"question_id": 5, "parent_id": -1, "correct": false}]}]})",
       "adaptive_tests[0].questions[0]: the schema file cannot keep"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Json);
    const std::string error = ErrorOf(c.Json);
    // rfind with position 0 only looks for a match at the very start, so this is a prefix test:
    // "questions[0].question_type: must be one of" passes without spelling out the list of allowed
    // values.
    EXPECT_EQ(error.rfind(c.Message, 0), 0u) << error;
    // Each message must be a single line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(JsonToExam, EmptyDocumentGivesTheDefaultsOfANewSchema) {
  TExam exam;
  // An empty object leaves every key missing, so each value below is what JsonToExam puts in place
  // of an absent key.
  JsonToExam(json::parse("{}"), ".", exam);
  EXPECT_TRUE(exam.Guid().empty());
  EXPECT_EQ(exam.Version(), 0);  // the first save makes it 1
  EXPECT_TRUE(exam.ShowScoreResult());
  EXPECT_TRUE(exam.DefineCustomTest());
  EXPECT_TRUE(exam.DefinePause());
  EXPECT_EQ(exam.InteractiveItemCaption(), "Start Interactive Item");
  EXPECT_TRUE(exam.IconData().empty());
  // A test of 0 minutes would be over as it starts: the time of a new schema instead.
  EXPECT_EQ(exam.Time(), 90);
  // The same exam is read into again: the 90 set by the first read is replaced by the 0 given
  // here.
  JsonToExam(json::parse(R"({"time": 0})"), ".", exam);
  EXPECT_EQ(exam.Time(), 0);  // given, it is kept: a dump builds back as it was
}

TEST(JsonToExam, KeepsIdsReferencesAndIdentityAndRaisesNextID) {
  TExam exam;
  // Categories are out of id order, question 3 names a category 99 that does not exist, and answer
  // 4 names a question 42 that does not exist. In the adaptive tree each inner node has two
  // children, and the correct child is listed before the incorrect one, which is the order the
  // refusal cases require.
  JsonToExam(json::parse(R"({
    "guid": "{5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47}", "created": "01/03/2026 09:00:00",
    "version": 3,
    "categories": [{"id": 5, "text": "A"}, {"id": 2, "text": "B"}],
    "questions": [{"id": 3, "text": ["Q"], "category_id": 99}],
    "answers": [{"id": 10, "question_id": 3}, {"id": 4, "question_id": 42, "cost": 0}],
    "adaptive_tests": [{"text": "A", "time": 4, "questions": [
      {"question_id": 5, "parent_id": -1, "correct": true},
      {"question_id": 7, "parent_id": 5, "correct": true},
      {"question_id": 3, "parent_id": 5, "correct": false},
      {"question_id": 8, "parent_id": 3, "correct": true},
      {"question_id": 9, "parent_id": 3, "correct": false}]}]
  })"), ".", exam);
  // Guid and created are given together, as the refusal cases require, and come back unchanged.
  EXPECT_EQ(exam.Guid(), "{5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47}");
  EXPECT_EQ(exam.Created(), "01/03/2026 09:00:00");
  EXPECT_EQ(exam.Version(), 2);  // the save that writes the file counts itself
  // Items keep the document's order (5 before 2); they are not sorted by id.
  EXPECT_EQ(exam.Categories()->Items(0)->ID(), 5);
  EXPECT_EQ(exam.Categories()->Items(1)->ID(), 2);
  // NextID is one past the highest id read: categories 5 and 2 give 6, question 3 gives 4, answers
  // 10 and 4 give 11.
  EXPECT_EQ(exam.Categories()->NextID(), 6);
  EXPECT_EQ(exam.Questions()->NextID(), 4);
  EXPECT_EQ(exam.Answers()->NextID(), 11);
  // References to ids that do not exist are kept as given, not cleared or refused.
  EXPECT_EQ(exam.Questions()->Items(0)->CategoryID(), 99);
  EXPECT_EQ(exam.Answers()->Items(0)->Cost(), 1);  // the default of a new answer
  EXPECT_EQ(exam.Answers()->Items(1)->QuestionID(), 42);
  // Children follow their parent in braces, separated by ";": root 5 has 7 and 3, and 3 has 8 and
  // 9, giving "5{7;3{8;9}}".
  EXPECT_EQ(exam.AdaptiveTests()->Items(0)->TreeText(), "5{7;3{8;9}}");
}

TEST(JsonToExam, ReadsFilesRelativeToTheDocument) {
  test::TTempDir dir;
  std::filesystem::create_directory(dir.Path() / "pictures");
  // The bytes begin with a NUL, so the length 6 is passed explicitly; building the string from the
  // literal alone would stop at the NUL and hold no bytes.
  test::WriteFile(dir.Path() / "pictures" / "a.bin", std::string("\0\1\2abc", 6));
  TExam exam;
  // A "size" of 6 matches the six bytes read from the file, so no size-mismatch error is raised.
  JsonToExam(json::parse(R"({"binaries_data": [{"name": "a.bin", "file": "pictures/a.bin", "size": 6}],
                             "icon": {"file": "pictures/a.bin"}})"),
             dir.Path(), exam);
  ASSERT_EQ(exam.BinariesData()->Count(), 1);
  // Data() holds the encoded form; decoding it must give back the file's exact bytes, NULs
  // included.
  EXPECT_EQ(TExam::DecodeToStream(exam.BinariesData()->Items(0)->Data()), std::string("\0\1\2abc", 6));
  EXPECT_EQ(exam.BinariesData()->Items(0)->Data(), TExam::EncodeStream(std::string("\0\1\2abc", 6)));
  EXPECT_EQ(TExam::DecodeToStream(exam.IconData()), std::string("\0\1\2abc", 6));
  // "pictures" is a directory, so reading it fails with the same message that a missing file
  // gives.
  EXPECT_EQ(ErrorOf(R"({"binaries_data": [{"name": "a", "file": "pictures"}]})", dir.Path())
                .rfind("binaries_data[0].file: cannot read", 0),
            0u);
}

TEST(ExamToJson, KeysFollowThePublishedOrder) {
  TExam exam;
  // Reset gives the exam its values as a new schema before the dump.
  exam.Reset();
  std::vector<std::string> keys;
  // ordered_json keeps keys in insertion order, so items() lists them in the order ExamToJson
  // wrote them.
  const nlohmann::ordered_json dump = ExamToJson(exam, false);
  for (const auto& [key, value] : dump.items()) keys.push_back(key);
  const std::vector<std::string> expected = {
      "guid", "created", "version", "app_version", "title", "short_title", "manufacturer",
      "time", "total_score", "passing_score", "copyright", "description", "icon",
      "show_score_result", "show_categories_result", "image_file", "answers", "categories",
      "questions", "simple_tests", "adaptive_tests", "help_items", "meta_variables",
      "binaries_data", "define_custom_test", "define_timer", "define_pause", "define_grade",
      "define_randomize", "web", "email", "mail", "eula", "interactive_item_caption"};
  // Comparing the whole vector also catches a key that is missing, added or repeated.
  EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace pxstool
