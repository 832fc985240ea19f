/*
 * Builds schema questions with their answers in a TExam, and the form fields a question page would
 * post, for the grading and recording tests.
 */
#include "fixture.h"

using namespace rizuzu;

namespace fixture {

TQuestion* AddQuestion(TExam& exam, TQuestionType type, const AnswerSpec& answers,
                       int countCurrentAnswers, int categoryID) {
  TQuestion* q = exam.Questions()->Add();
  q->SetQuestionType(type);
  q->SetCountCurrentAnswers(countCurrentAnswers);
  q->SetCategoryID(categoryID);
  // The display ID is the question count after the add, so the first question shows "1".
  q->SetDisplayID(std::to_string(exam.Questions()->Count()));
  q->SetText({"Question " + q->DisplayID()});  // a schema file needs a question text
  for (const auto& [text, cost] : answers) {
    TAnswer* a = exam.Answers()->Add();
    a->SetQuestionID(q->ID());
    a->SetText({text});
    a->SetCost(cost);
  }
  return q;
}

TQuestion* AddChoice(TExam& exam, TQuestionType type, const std::vector<int>& costs,
                     int countCurrentAnswers, int categoryID) {
  AnswerSpec answers;
  // The name is taken before the push, so costs {2, 3, 0} give A1, A2 and A3.
  for (int cost : costs) answers.emplace_back("A" + std::to_string(answers.size() + 1), cost);
  return AddQuestion(exam, type, answers, countCurrentAnswers, categoryID);
}

std::vector<int> AnswerIDs(const TExam& exam, const TQuestion& question) {
  std::vector<int> ids;
  for (const TAnswer* a : exam.Answers()->OfQuestion(question.ID())) ids.push_back(a->ID());
  return ids;
}

THTTPFields Form(const TQuestion& question,
                 const std::vector<std::pair<std::string, std::string>>& fields) {
  // The "id" field comes first, because FindSubmittedQuestion reads the question from it.
  THTTPFields form{{"id", std::to_string(question.ID())}};
  for (const auto& [name, value] : fields) form.push_back({name, value});
  return form;
}

}  // namespace fixture
