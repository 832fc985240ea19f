#include "sink.h"

namespace rizuzu::exchange {

namespace {

std::uint64_t Size(const TStrings& lines) {
  std::uint64_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + 1;
  return bytes;
}

}  // namespace

TItemSink::TItemSink(TExam& exam, TReport& report) : FExam(exam), FReport(report) {
  // The first category of a title wins, as FindByID finds the first of an ID.
  for (const TCategory* c : *exam.Categories()) FCategories.emplace(c->Text(), c->ID());
}

int TItemSink::CategoryByTitle(const std::string& title) {
  auto it = FCategories.find(title);
  if (it != FCategories.end()) return it->second;
  FBudget.AddText(title.size());
  TCategory* c = FExam.Categories()->Add();
  c->SetText(title);
  ++FReport.Categories;
  FCategories.emplace(title, c->ID());
  return c->ID();
}

TQuestion* TItemSink::AddQuestion(TQuestionType type, TStrings text, TStrings grade,
                                  int categoryID, std::string displayID) {
  FBudget.AddQuestion(Size(text) + Size(grade) + displayID.size());
  TQuestion* q = FExam.Questions()->Add();
  q->SetQuestionType(type);
  // Taken over, not copied: the new item is counted as a change by Add already.
  q->TextLines() = std::move(text);
  q->GradeLines() = std::move(grade);
  q->SetCategoryID(categoryID);
  q->SetDisplayID(displayID.empty() ? std::to_string(FExam.Questions()->Count()) : displayID);
  ++FReport.Questions;
  return q;
}

TAnswer* TItemSink::AddAnswer(const TQuestion* question, TStrings text, int cost) {
  FBudget.AddAnswer(Size(text));
  TAnswer* a = FExam.Answers()->Add();
  a->SetQuestionID(question->ID());
  a->TextLines() = std::move(text);
  a->SetCost(cost);
  ++FReport.Answers;
  return a;
}

}  // namespace rizuzu::exchange
