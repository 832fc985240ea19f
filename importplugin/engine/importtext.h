#pragma once
// Questions and answers from a text file of numbered questions with lettered answers:
//
//   12. Which planets are gas giants?
//
//   A. Jupiter
//   B. Mars
//   C. Saturn
//
//   Answer: A, C
//   Both are gas giants; see {B} for a rocky planet.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exam.h"
#include "importprogress.h"

namespace rizuzu::impex {

// Option bits of the text page.
enum TTextImportOption : int {
  tioLineBreaks = 1,      // "<br>" after every line but the last
  tioDisplayID = 2,       // the question's number becomes its DisplayID
  tioRemoveAnswerChar = 4,
  tioAll = 7,
};

// The largest text file taken: read whole, it and the items made of it stay well
// inside memory; an item bank this large is a mistake, not a bank.
inline constexpr std::uint64_t MaxTextImportSize = std::uint64_t(256) << 20;

struct TTextAnswer {
  TStrings Text;
  int Cost = 0;
  char AChar = 'A';
};

struct TTextQuestion {
  TStrings Text, Grade;
  TQuestionType QuestionType = TQuestionType::qtSingle;
  std::string DisplayID;
  std::vector<TTextAnswer> Answers;
  bool ValidQuestion = false;
  // Why the block is no question (when not ValidQuestion), and what was changed or left
  // out of a valid one: each with the line of the block it concerns (0 is the header).
  std::size_t ProblemLine = 0;
  std::string Problem;
  std::vector<std::pair<std::size_t, std::string>> Notes;
};

struct TTextImportResult {
  int Questions = 0;
  int Answers = 0;
  // Set when the file was not UTF-8 and was read as Windows-1252.
  bool ReadAsWindows1252 = false;
  // Message 1001 with the counts.
  std::string Summary;
  // The encoding warning when it applies; then blocks left out and blocks taken with a
  // change, one line each: "Skipped: line 4: reason", "Note: line 9: what changed". At
  // most MaxFindings are kept; MoreFindings counts the rest.
  std::vector<std::string> Findings;
  int MoreFindings = 0;
  // The report shown at the end, within the wizard's 255 bytes: the summary always, the
  // findings while they fit, then how many more there are.
  std::string Report;
};

// The findings one import keeps: enough for any author to work through, and a bound on
// memory for a file of a million broken blocks.
inline constexpr std::size_t MaxFindings = 10000;

// A header line: the text before its first "." is an integer other than -1 (decimal,
// or hexadecimal after "$" or "0x", with an optional sign).
bool IsHeaderLine(std::string_view line);

// The lines of one block (trimmed, as the file splits them) made into a question,
// post-processed with the option bits.
TTextQuestion ParseBlock(const std::vector<std::string_view>& lines, int options);

// Makes a file's bytes UTF-8 in place: left as they are when they are UTF-8 already,
// else read as Windows-1252 (Latin-1's letters, and the quotes, dashes and euro sign of
// files written on Windows); true in that case. A UTF-8 byte order mark is dropped.
bool MakeUtf8(std::string& bytes);

// Imports UTF-8 text into exam directly (questions get categoryID, -1 for none) and
// returns the counts and findings. A block that would give a question without text is
// left out (a schema cannot be saved with one). Progress gets the line count as maximum
// and the line where the next block starts as position. Throws std::runtime_error when
// the file would add more than an import may (TImportBudget); exam may then hold part
// of the file.
TTextImportResult ImportText(TExam& exam, std::string_view text, int options, int categoryID,
                             TImportProgress& progress);

// The job of the text page: reads fileName (a regular text file of at most
// MaxTextImportSize bytes), imports it all or nothing (the schema is changed only when
// the whole file went in), then reports Changed and Finished. Throws
// std::runtime_error with the message for the user when the file cannot be read or is
// not text; exam is then unchanged and Changed/Finished are not sent.
TTextImportResult ImportTextFile(TExam& exam, const std::string& fileName, int options,
                                 int categoryID, TImportProgress& progress);

}  // namespace rizuzu::impex
