#pragma once
// Small schemas built in code for the test-run tests.

#include <string>
#include <utility>
#include <vector>

#include "exam.h"
#include "test.h"

namespace fixture {

// (first line of the answer text, cost)
using AnswerSpec = std::vector<std::pair<std::string, int>>;

rizuzu::TQuestion* AddQuestion(rizuzu::TExam& exam, rizuzu::TQuestionType type,
                               const AnswerSpec& answers, int countCurrentAnswers = 0,
                               int categoryID = -1);
// Answers with the given costs and the texts "A1", "A2" ...
rizuzu::TQuestion* AddChoice(rizuzu::TExam& exam, rizuzu::TQuestionType type,
                             const std::vector<int>& costs, int countCurrentAnswers = 0,
                             int categoryID = -1);
// The IDs of a question's answers in collection order.
std::vector<int> AnswerIDs(const rizuzu::TExam& exam, const rizuzu::TQuestion& question);
// The form the page of a question would submit for these fields.
rizuzu::THTTPFields Form(const rizuzu::TQuestion& question,
                         const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace fixture
