#pragma once
// What an import or export did: the counts, and every item it left out with the reason.

#include <cstddef>
#include <string>
#include <vector>

namespace rizuzu::exchange {

// Choices of an export.
struct TExportOptions {
  // GIFT compares short answers without case: write case-sensitive text questions as
  // short answers anyway (with a note), or leave them out.
  bool CaseSensitiveAsShortAnswers = true;
  // QTI: write the simple tests as assessment tests.
  bool SimpleTests = true;
};

struct TReport {
  int Questions = 0;
  int Answers = 0;
  int Categories = 0;   // new categories
  int SimpleTests = 0;
  int Pictures = 0;     // files embedded or written
  // Items left out, each "line 12: reason" or "item q3: reason".
  std::vector<std::string> Skipped;
  // Items taken with a change the user should know of.
  std::vector<std::string> Notes;
  // At most MaxFindings of each are kept, a bound on memory for a file of a million
  // broken items; these count the others.
  static constexpr std::size_t MaxFindings = 10000;
  int MoreSkipped = 0;
  int MoreFindings = 0;

  void Skip(std::string what) {
    if (Skipped.size() < MaxFindings) {
      Skipped.push_back(std::move(what));
    } else {
      ++MoreSkipped;
      ++MoreFindings;
    }
  }
  void Note(std::string what) {
    if (Notes.size() < MaxFindings) Notes.push_back(std::move(what));
    else ++MoreFindings;
  }
  // The whole report, one finding a line; imported says whether items came in or went out.
  std::string Text(bool imported) const;
  // The first line of Text alone: the counts.
  std::string Summary(bool imported) const;
};

}  // namespace rizuzu::exchange
