#pragma once
// A schema as text, one field a line, so that tests compare two schemas and see the first
// difference by name.

#include <string>

#include "exam.h"

namespace rizuzu::exchange::test {

// Categories, questions, answers, simple tests and binary items with every field and ID.
std::string ContentText(const TExam& exam);
// ContentText and the header, options, adaptive tests, help items and meta variables.
std::string WholeText(const TExam& exam);

}  // namespace rizuzu::exchange::test
