#pragma once
// Adding imported items to a schema: questions numbered as the author would, categories
// found by their title before a new one is made, and the counts of the report kept.

#include <string>
#include <unordered_map>

#include "exam.h"
#include "report.h"

namespace rizuzu::exchange {

class TItemSink {
public:
  TItemSink(TExam& exam, TReport& report);
  TExam& Exam() { return FExam; }
  TReport& Report() { return FReport; }
  // The ID of the category with this title, made when there is none.
  int CategoryByTitle(const std::string& title);
  // A new question; an empty displayID gives the question's number in the schema.
  TQuestion* AddQuestion(TQuestionType type, TStrings text, TStrings grade, int categoryID,
                         std::string displayID);
  TAnswer* AddAnswer(const TQuestion* question, TStrings text, int cost);

private:
  TExam& FExam;
  TReport& FReport;
  std::unordered_map<std::string, int> FCategories;
};

}  // namespace rizuzu::exchange
