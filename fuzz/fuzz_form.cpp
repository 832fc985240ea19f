// A submitted answer form, as the page's GET query brings it: split into fields, the
// question it names found, its answers recorded and graded. A forged form may record
// nothing but answers of the question it names, and must not crash.
#include <cstdint>
#include <string>
#include <vector>

#include "exam.h"
#include "formdata.h"
#include "func.h"
#include "fuzz_support.h"
#include "test.h"

namespace {

using namespace rizuzu;

// One question of every kind, IDs 0 to 4, with answers 10 to 19; answer 19 belongs to
// a question the test does not hold.
TExam& Schema() {
  static TExam* exam = [] {
    auto* e = new TExam;
    for (int type = 0; type <= 4; ++type) {
      TQuestion* q = e->Questions()->Add();
      q->SetID(type);
      q->SetQuestionType(static_cast<TQuestionType>(type));
      q->SetText({"question"});
      q->SetAllAnswersMustBeCorrect(type == 1);
    }
    e->Questions()->Add()->SetID(7);
    const int owners[] = {0, 0, 0, 1, 1, 1, 2, 3, 4, 7};
    for (int i = 0; i < 10; ++i) {
      TAnswer* a = e->Answers()->Add();
      a->SetID(10 + i);
      a->SetQuestionID(owners[i]);
      a->SetText({i == 6 ? "Paris" : i == 7 ? "Ab%20c" : i == 8 ? "1.1:9.9" : "choice"});
      a->SetCost(i % 3);
    }
    return e;
  }();
  return *exam;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string query(reinterpret_cast<const char*>(data), size);
  const THTTPFields fields = ParseHTTPFields(query);
  std::size_t parts = 1;
  for (char c : query) parts += c == '&';
  if (fields.size() > parts) fuzzing::Fail("more fields than parts of the query");
  for (const THTTPField& field : fields) {
    if (field.Name.find('&') != std::string::npos || field.Value.find('&') != std::string::npos)
      fuzzing::Fail("a field holds the separator");
    const std::string decoded = DecodeFormValue(field.Value);
    if (DecodeFormValue(EncodeFormValue(decoded)) != decoded)
      fuzzing::Fail("a decoded value does not survive encoding");
  }

  TExam& exam = Schema();
  std::vector<TQuestion*> questions;
  for (TQuestion* q : *exam.Questions())
    if (q->ID() != 7) questions.push_back(q);
  TTest test;
  test.SeedRandom(size);
  test.StartCustomTest(questions, 0);
  TTestQuestion* question = test.FindSubmittedQuestion(exam, fields);
  if (!question) return 0;
  test.PrepareAnswerOrder(*question, size % 2 == 0);
  test.RecordFormAnswers(*question, fields);
  const TQuestion& q = *question->Question();
  if (q.QuestionType() == TQuestionType::qtSingle || q.QuestionType() == TQuestionType::qtMulti) {
    for (const TTestAnswer* a : *question->Answers()) {
      const TAnswer* answer = exam.Answers()->FindByID(a->ID());
      if (!answer || answer->QuestionID() != q.ID())
        fuzzing::Fail("a form recorded an answer of another question");
    }
    if (q.QuestionType() == TQuestionType::qtSingle && question->Answers()->Count() > 1)
      fuzzing::Fail("a single-choice question holds more than one answer");
  }
  test.IsAnswered(*question);
  test.GradeQuestion(*question);
  test.IsCorrect(*question);
  test.ResponseLetters(*question);
  test.ComputeScore(exam);
  return 0;
}
