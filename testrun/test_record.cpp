// Turning a submitted answer form, or the clicked points, into recorded answers.
#include <unordered_set>

#include "formdata.h"
#include "integer.h"
#include "test.h"

namespace rizuzu {

namespace {

// A decimal integer as the pages write it, with nothing around it.
bool ParseID(const std::string& text, int& value) { return ParseInt(text, value); }

const THTTPField* FirstNamed(const THTTPFields& fields, const std::string& name) {
  for (const THTTPField& field : fields)
    if (LowerCase(field.Name) == name) return &field;
  return nullptr;
}

// The ID of one of the question's own answers, or false. A form made by our pages
// never sends anything else; a forged one must not score another question's answer.
bool ChoiceOf(const TQuestion& question, const std::string& value, int& id) {
  if (!ParseID(value, id)) return false;
  const TAnswer* answer = question.Exam()->Answers()->FindByID(id);
  return answer && answer->QuestionID() == question.ID();
}

}  // namespace

TTestQuestion* TTest::FindSubmittedQuestion(const TExam& exam, const THTTPFields& fields) const {
  const THTTPField* field = FirstNamed(fields, "id");
  int id = 0;
  if (!field || !ParseID(field->Value, id)) return nullptr;
  return FindTestQuestion(exam.Questions()->FindByID(id));
}

void TTest::RecordFormAnswers(TTestQuestion& question, const THTTPFields& fields) {
  const TQuestion* q = question.Question();
  if (!q) return;
  TTestAnswers& answers = *question.Answers();
  switch (q->QuestionType()) {
    case TQuestionType::qtSingle: {
      answers.Clear();
      int id = 0;
      if (const THTTPField* field = FirstNamed(fields, "answer"))
        if (ChoiceOf(*q, field->Value, id)) answers.Add(id, 0, field->Value);
      break;
    }
    case TQuestionType::qtMulti: {
      answers.Clear();
      std::unordered_set<int> taken;
      for (const THTTPField& field : fields) {
        int id = 0;
        if (LowerCase(field.Name).starts_with("answer") && ChoiceOf(*q, field.Value, id) &&
            taken.insert(id).second)
          answers.Add(id, 0, field.Value);
      }
      break;
    }
    case TQuestionType::qtText:
    case TQuestionType::qtCaseSensitiveText: {
      answers.Clear();
      if (const THTTPField* field = FirstNamed(fields, "answer"))
        answers.Add(q->ID(), 0, DecodeFormValue(field->Value));
      break;
    }
    default:
      // Points come from the picture dialog (RecordPoints), never from the form.
      break;
  }
}

void TTest::RecordPoints(TTestQuestion& question, const std::vector<TPoint>& points) {
  const TQuestion* q = question.Question();
  if (!q || q->QuestionType() != TQuestionType::qtPointOnPicture) return;
  TTestAnswers& answers = *question.Answers();
  answers.Clear();
  for (const TPoint& p : points)
    answers.Add(-1, q->ID(), std::to_string(p.X) + "." + std::to_string(p.Y));
}

}  // namespace rizuzu
