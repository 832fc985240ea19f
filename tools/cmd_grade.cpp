// pxstool grade: runs a test of a schema without a window, on answers collected
// elsewhere, and prints each question's grade, the score and the category results.
#include <algorithm>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "commands.h"
#include "files.h"
#include "formdata.h"
#include "integer.h"
#include "options.h"
#include "safefile.h"
#include "test.h"
#include "translate.h"

using nlohmann::json;
using namespace rizuzu;

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

namespace {

// Bad content of the answers file; the message names the place.
struct AnswersError {
  // The text is already translated and names its place, such as a question. CmdGrade catches it
  // and hands it to FailContent together with the answers file's display name.
  std::string message;
};

// Answers to a test are small; anything far larger is not an answers file.
constexpr std::uint64_t kMaxAnswersFileSize = 64u << 20;

// Which of the three answer forms an entry holds. ReadGiven sets it from the entry's single key.
enum class TKind { Choices, Text, Points };

// One question's answer as read from the file; only the member matching Kind is filled. Kind
// starts as Choices, so a "choices" entry keeps the default and fills only Choices.
struct TGiven {
  TKind Kind = TKind::Choices;
  std::vector<int> Choices;
  std::string Text;
  std::vector<TPoint> Points;
};

// Turns a command-line argument into an int, naming the option in messages. For example, "5"
// returns 5; "99999999999" fails ParseInt but is all digits, so it is reported as out of range;
// "5x" is reported as not a number.
int ParseNumber(const std::string& text, const std::string& what) {
  int value = 0;
  if (ParseInt(text, value)) return value;
  // Digits that do not fit 32 bits are a number all the same, just too large.
  std::string_view digits = text;
  // One leading sign is skipped, so "-99999999999" is also reported as out of range rather than as
  // not a number.
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (!digits.empty() && std::all_of(digits.begin(), digits.end(),
                                     [](char c) { return c >= '0' && c <= '9'; }))
    throw UsageError{Format(translate("pxstool", "%1 is out of range: %2"), {what, text})};
  throw UsageError{Format(translate("pxstool", "%1 must be a number, not \"%2\""), {what, text})};
}

// Only JSON integers within int's range pass. A float such as 1.0, a string or a boolean is
// refused, and 2147483648 is refused as one above the int maximum. The message shows the value as
// dumped.
int Int32(const json& value, const std::string& where) {
  if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
      value.get<std::int64_t>() > std::numeric_limits<int>::max())
    throw AnswersError{Format(translate("pxstool", "%1: %2 is not a 32-bit integer"), {where, value.dump()})};
  return static_cast<int>(value.get<std::int64_t>());
}

// The entry must be an object with exactly one key. So {} and {"choices": [1], "text": "a"} are
// both refused before the key is looked at.
TGiven ReadGiven(const json& entry, const std::string& where) {
  if (!entry.is_object() || entry.size() != 1)
    throw AnswersError{Format(translate("pxstool", "%1: give exactly one of \"choices\", \"text\" or \"points\""),
                              {where})};
  TGiven given;
  const auto first = entry.begin();
  const std::string key = first.key();
  const json& value = first.value();
  if (key == "choices") {
    if (!value.is_array()) 
      throw AnswersError{Format(translate("pxstool", "%1: \"choices\" must be a list of answer IDs"), {where})};
    // Each ID is only checked for being a 32-bit integer here; whether it belongs to the question
    // is left to CheckGiven, which has the schema. An empty list passes and gives no choices.
    for (const json& id : value) given.Choices.push_back(Int32(id, where));
  } else if (key == "text") {
    if (!value.is_string()) 
      throw AnswersError{Format(translate("pxstool", "%1: \"text\" must be a string"), {where})};
    given.Kind = TKind::Text;
    given.Text = value.get<std::string>();
  } else if (key == "points") {
    given.Kind = TKind::Points;
    if (!value.is_array()) 
      throw AnswersError{Format(translate("pxstool", "%1: \"points\" must be a list of [x, y]"), {where})};
    // Each point must be a two-element array. [10, 20] gives the point (10, 20), while [10] or
    // [10, 20, 30] is refused.
    for (const json& p : value) {
      if (!p.is_array() || p.size() != 2)
        throw AnswersError{Format(translate("pxstool", "%1: a point is written [x, y], not %2"), {where, p.dump()})};
      given.Points.push_back({Int32(p[0], where), Int32(p[1], where)});
    }
  } else {
    throw AnswersError{Format(translate("pxstool", "%1: unknown key \"%2\""), {where, key})};
  }
  return given;
}

// Returns a map from question ID to answer, for a file shaped like {"answers": {"7": {"choices":
// [12]}}}. A file without the "answers" key gives an empty map, leaving every question unanswered.
std::map<int, TGiven> ReadAnswers(const std::string& file) {
  std::string text;
  ReadInputFile(file, kMaxAnswersFileSize, text);
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    // Not only syntax: a number too large for any type is refused while parsing too.
    throw AnswersError{Format(translate("pxstool", "not valid JSON: %1"), {e.what()})};
  }
  if (!doc.is_object()) throw AnswersError{translate("pxstool", "must hold a JSON object")};
  // Any top-level key other than "answers" is refused, so a misspelled key is not silently
  // ignored.
  for (const auto& [key, value] : doc.items())
    if (key != "answers") throw AnswersError{Format(translate("pxstool", "unknown key \"%1\""), {key})};
  std::map<int, TGiven> answers;
  if (!doc.contains("answers")) return answers;
  const json& list = doc["answers"];
  if (!list.is_object())
    throw AnswersError{translate("pxstool", "\"answers\" must map question IDs to answers")};
  for (const auto& [key, entry] : list.items()) {
    int id = 0;
    // JSON object keys are strings, so the question ID is parsed from the key; a key such as "q7"
    // is refused.
    if (!ParseInt(key, id))
      throw AnswersError{Format(translate("pxstool", "\"%1\" is not a question ID"), {key})};
    // "7" and "+7" or "007" name the same question.
    if (answers.contains(id))
      throw AnswersError{Format(translate("pxstool", "question %1 is given twice"), {key})};
    // Messages for this entry name the question by the key as written in the file, not by the
    // parsed ID.
    answers[id] = ReadGiven(entry, Format(translate("pxstool", "question %1"), {key}));
  }
  return answers;
}

// Checks what was given against the schema's question, so that nothing is silently
// dropped on the way into the test.
void CheckGiven(const TExam& exam, const TQuestion& q, const TGiven& given) {
  const std::string where = Format(translate("pxstool", "question %1"), {std::to_string(q.ID())});
  // The type's name is looked up by the enum's numeric value, so QuestionTypeNames must list names
  // in the order of TQuestionType.
  const std::string kind = translate("QuestionType", QuestionTypeNames[static_cast<int>(q.QuestionType())]);
  switch (q.QuestionType()) {
    case TQuestionType::qtSingle:
    case TQuestionType::qtMulti: {
      if (given.Kind != TKind::Choices)
        throw AnswersError{Format(translate("pxstool", "%1 is a %2 question: give \"choices\""), {where, kind})};
      // A single-choice question takes one choice or none. An empty list passes here and adds no
      // answer field in Record.
      if (q.QuestionType() == TQuestionType::qtSingle && given.Choices.size() > 1)
        throw AnswersError{
            Format(translate("pxstool", "%1 is a %2 question: give one choice at most"), {where, kind})};
      std::set<int> seen;
      for (int id : given.Choices) {
        // The ID must name an answer of this very question. An answer belonging to another
        // question is refused, as is an ID the schema lacks.
        const TAnswer* a = exam.Answers()->FindByID(id);
        if (!a || a->QuestionID() != q.ID())
          throw AnswersError{Format(translate("pxstool", "%1: %2 is not one of its answers"),
                                    {where, std::to_string(id)})};
        // insert reports false for an ID already in the set, so [12, 12] is refused rather than
        // recorded twice.
        if (!seen.insert(id).second)
          throw AnswersError{
              Format(translate("pxstool", "%1: answer %2 is chosen twice"), {where, std::to_string(id)})};
      }
      break;
    }
    case TQuestionType::qtText:
    case TQuestionType::qtCaseSensitiveText:
      // The text itself is not checked; an empty string is accepted.
      if (given.Kind != TKind::Text)
        throw AnswersError{Format(translate("pxstool", "%1 is a %2 question: give \"text\""), {where, kind})};
      break;
    case TQuestionType::qtPointOnPicture:
      if (given.Kind != TKind::Points)
        throw AnswersError{Format(translate("pxstool", "%1 is a %2 question: give \"points\""), {where, kind})};
      break;
  }
}

// Records an answer the way the examiner's pages and picture dialog deliver it.
void Record(TTest& test, TTestQuestion& tq, const TGiven& given) {
  const TQuestion& q = *tq.Question();
  // Points skip the form and go straight to RecordPoints.
  if (given.Kind == TKind::Points) {
    test.RecordPoints(tq, given.Points);
    return;
  }
  // The form always carries the question's ID under "id", even when no answer field follows.
  THTTPFields form{{"id", std::to_string(q.ID())}};
  if (given.Kind == TKind::Text) {
    form.push_back({"answer", EncodeFormValue(given.Text)});
  } else {
    // A multi-choice question gets one field per choice, named "answer" plus the ID: choices [12,
    // 14] give answer12=12 and answer14=14. A single-choice question gets answer=12.
    bool multi = q.QuestionType() == TQuestionType::qtMulti;
    for (int id : given.Choices)
      form.push_back({multi ? "answer" + std::to_string(id) : "answer", std::to_string(id)});
  }
  test.RecordFormAnswers(tq, form);
}

// Prepares every shown question's answer order, answered or not, before any answer is recorded.
// The answer is then looked up by the question's ID.
void Show(TTest& test, TTestQuestion& tq, const std::map<int, TGiven>& answers) {
  test.PrepareAnswerOrder(tq, false);
  auto it = answers.find(tq.Question()->ID());
  // A question listed twice is answered on its first occurrence, as in the examiner.
  if (it != answers.end() && test.FindTestQuestion(tq.Question()) == &tq)
    Record(test, tq, it->second);
}

// Fields keep the order written here, so the report reads top down.
nlohmann::ordered_json Report(const TExam& exam, const TTest& test, const std::string& title,
                              bool adaptive) {
  nlohmann::ordered_json questions = nlohmann::ordered_json::array();
  // An adaptive test takes completeness from its walk. A simple test starts complete and turns
  // incomplete at the first unanswered question below.
  bool complete = adaptive ? test.AdaptiveWalkComplete() : true;
  for (const TTestQuestion* tq : *test.Questions()) {
    const TQuestion& q = *tq->Question();
    bool answered = test.IsAnswered(*tq);
    if (!adaptive && !answered) complete = false;
    questions.push_back({{"id", q.ID()},
                         {"display_id", q.DisplayID()},
                         {"type", QuestionTypeNames[static_cast<int>(q.QuestionType())]},
                         {"category", q.CategoryID()},
                         {"answered", answered},
                         {"response", test.ResponseLetters(*tq)},
                         {"grade", test.GradeQuestion(*tq)},
                         {"max", q.MaxScore()},
                         {"correct", test.IsCorrect(*tq)}});
  }
  nlohmann::ordered_json categories = nlohmann::ordered_json::array();
  for (const TCategory* c : *exam.Categories()) {
    TCategoryCounts counts = test.CategoryResult(*c);
    // As on the score page: a category the test did not touch is left out.
    if (counts.Questions == 0) continue;
    // The percentage is computed in 64 bits and rounded down, so 2 correct of 3 gives 66. The
    // continue above keeps Questions from being zero here.
    categories.push_back({{"id", c->ID()},
                          {"text", c->Text()},
                          {"questions", counts.Questions},
                          {"correct", counts.Correct},
                          {"percent", std::int64_t{counts.Correct} * 100 / counts.Questions}});
  }
  // The sum of the listed grades is reported next to the score from ComputeScore; the two are
  // computed separately.
  std::int64_t sum = 0;
  for (const TTestQuestion* tq : *test.Questions()) sum += test.GradeQuestion(*tq);
  TTestScore score = test.ComputeScore(exam);
  return {{"schema", exam.Title()},
          {"test", title},
          {"kind", adaptive ? "adaptive" : "simple"},
          {"complete", complete},
          {"questions", questions},
          {"sum", sum},
          {"max", test.MaxScore()},
          {"score", score.Score},
          {"total_score", exam.TotalScore()},
          {"passing_score", exam.PassingScore()},
          {"passed", score.Passed},
          {"categories", categories}};
}

}  // namespace

// Order matters: options first, then the schema, the test, and the answers, which are read and
// checked against the schema before the test starts. Last come running the test and printing the
// JSON report.
int CmdGrade(const Args& given) {
  Args args = given;
  std::string password = TakePassword(args);
  std::optional<std::string> simple = TakeOption(args, "--simple");
  std::optional<std::string> adaptive = TakeOption(args, "--adaptive");
  std::optional<std::string> answersFile = TakeOption(args, "--answers");
  // Both options or neither is a usage error.
  if (simple.has_value() == adaptive.has_value())
    throw UsageError{translate("pxstool", "give one of --simple N or --adaptive N")};
  if (!answersFile) throw UsageError{translate("pxstool", "missing --answers ANSWERS.json")};
  std::string file = OnlyPositional(args, QT_TRANSLATE_NOOP("pxstool", "schema file"));
  // The number is the test's sequence number counted from 0, not an ID.
  int number = simple ? ParseNumber(*simple, "--simple") : ParseNumber(*adaptive, "--adaptive");

  TExam exam;
  OpenSchema(exam, file, password);
  const TSimpleTest* simpleTest = simple ? exam.SimpleTests()->FindBySeqNo(number) : nullptr;
  const TAdaptiveTest* adaptiveTest = adaptive ? exam.AdaptiveTests()->FindBySeqNo(number) : nullptr;
  if (!simpleTest && !adaptiveTest) {
    // The message gives the count of tests of the asked kind. For example, asking for simple test
    // 3 of a schema with 2 gives "no simple test 3 (the schema has 2, numbered from 0)".
    int count = simple ? exam.SimpleTests()->Count() : exam.AdaptiveTests()->Count();
    FailContent(DisplayName(file),
                Format(simple ? translate("pxstool", "no simple test %1 (the schema has %2, numbered from 0)")
                              : translate("pxstool", "no adaptive test %1 (the schema has %2, numbered from 0)"),
                       {std::to_string(number), std::to_string(count)}));
  }

  std::map<int, TGiven> answers;
  try {
    answers = ReadAnswers(*answersFile);
    // An answer to a question the schema lacks is only warned about on standard error. An answer
    // that does not fit its question raises AnswersError, handled below.
    for (const auto& [id, entry] : answers) {
      if (const TQuestion* q = exam.Questions()->FindByID(id))
        CheckGiven(exam, *q, entry);
      else
        std::cerr << "pxstool: " << DisplayName(*answersFile) << ": "
                  << Format(translate("pxstool", "the schema has no question %1; its answer is ignored"),
                            {std::to_string(id)})
                  << "\n";
    }
  } catch (const AnswersError& e) {
    FailContent(DisplayName(*answersFile), e.message);
  }

  TTest test;
  std::string title;
  if (simpleTest) {
    title = simpleTest->Text();
    test.StartSimpleTest(exam, *simpleTest);
    // Every question of a simple test is shown in list order.
    for (TTestQuestion* tq : *test.Questions()) Show(test, *tq, answers);
  } else {
    title = adaptiveTest->Text();
    // Each step grades the question just answered and picks the branch, as Next does.
    if (test.StartAdaptiveTest(exam, *adaptiveTest)) {
      do {
        // The newest question is the last in the list. It is shown and answered before
        // NextAdaptiveQuestion grades it and picks what follows.
        Show(test, *test.Questions()->Items(test.Questions()->Count() - 1), answers);
      } while (test.NextAdaptiveQuestion(exam));
    }
  }
  // Invalid UTF-8 in schema texts is replaced in the dump, so the report is still printed.
  std::cout << Report(exam, test, title, adaptiveTest != nullptr)
                   .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << "\n";
  // The status is 0 whether or not the test was passed; the result is in the report's "passed"
  // field.
  return 0;
}

}  // namespace pxstool
