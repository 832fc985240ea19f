#pragma once
// GIFT, the plain-text question format of learning platforms, and Aiken, its
// one-question-per-block cousin.

#include <string>
#include <string_view>

#include "exam.h"
#include "report.h"

namespace rizuzu::exchange {

// Adds the questions of a GIFT text to exam: single and multiple choice (weights become
// costs), short answers (text questions), true/false (a single choice of "True" and
// "False"), categories from "$CATEGORY:" lines, feedback in the Grade text. Kinds a
// schema cannot hold (matching, numeric, essay, description) and malformed questions are
// left out and reported with their line.
void ImportGift(std::string_view text, TExam& exam, TReport& report);

// The GIFT text of every question GIFT can hold; point-on-picture questions are reported
// as not exportable.
std::string ExportGift(const TExam& exam, TReport& report, const TExportOptions& options = {});

// Adds the single-choice questions of an Aiken text to exam; malformed blocks are left out
// and reported with their line.
void ImportAiken(std::string_view text, TExam& exam, TReport& report);

}  // namespace rizuzu::exchange
