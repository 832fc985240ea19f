#pragma once
// Adding imported items to a schema: questions numbered as the author would, categories
// found by their title before a new one is made, and the counts of the report kept.
// What an import adds is bounded (TImportBudget): past a limit the import ends with an
// exception before the item is made.

#include <string>
#include <unordered_map>

#include "exam.h"
#include "report.h"
#include "schemalimits.h"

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
  // An embedded file of this many bytes is about to be added.
  void AddFile(std::uint64_t bytes) { FBudget.AddFile(bytes); }

private:
  TExam& FExam;
  TReport& FReport;
  std::unordered_map<std::string, int> FCategories;
  TImportBudget FBudget;
};

}  // namespace rizuzu::exchange
