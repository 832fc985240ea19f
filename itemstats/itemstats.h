#pragma once
// Item analysis: what a class's results say about each question and about the test as
// a whole. Plain C++ with no Qt, so that pxstool, the authoring program and the tests
// compute the same figures from the score history, a results server or a CSV file.
//
// Figures follow the usual textbook definitions:
// - facility: the mean grade over the maximum grade (the share of points earned);
// - discrimination: the corrected item-total correlation, Pearson's r between the
//   question's grade and the sum of the attempt's other grades;
// - upper-lower index: (mean grade of the top 27 % by score - that of the bottom 27 %)
//   over the maximum grade, which is the classic D for questions scored 0/1;
// - reliability: Cronbach's alpha over the questions every attempt had (KR-20 when
//   they are all scored 0/1), and the standard error of measurement SD * sqrt(1 - alpha).
// Standard deviations are sample deviations (n - 1). Every sum is taken around the mean
// (two passes), so large offsets and 100,000 attempts lose no precision.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace itemstats {

enum class TItemKind { Unknown, Choice, Text };

// One question as one candidate met it.
struct TItemResponse {
  std::string Question;             // the key that names the question in every attempt
  double Grade = 0;
  double Max = 0;
  std::vector<std::string> Chosen;  // choice questions: the options picked (none = blank)
  std::optional<std::string> Text;  // other questions: what was answered, when known
};

struct TAttemptRecord {
  std::string Candidate;
  std::optional<double> Score;      // the reported score; the sum of grades when absent
  std::optional<double> MaxScore;   // the most the test could give, for the histogram
  std::optional<bool> Passed;
  std::vector<TItemResponse> Items;
};

// What the caller knows of a question beyond the responses (from the schema).
struct TQuestionInfo {
  std::string Key;
  std::string Title;
  TItemKind Kind = TItemKind::Unknown;
  std::vector<std::string> Options;         // in the schema's order
  std::vector<std::string> KeyedOptions;    // the options that earn points
};

enum TFlag : unsigned {
  FlagNone = 0,
  FlagTooHard = 1,             // facility below 0.2
  FlagTooEasy = 2,             // facility above 0.9
  FlagLowDiscrimination = 4,   // discrimination below 0.1
  FlagMisleadingOption = 8,    // a wrong option chosen more by the upper group
};

struct TOptionStats {
  std::string Option;
  bool Keyed = false;
  int Count = 0;
  double Share = 0;       // of the attempts that had the question
  double UpperShare = 0;  // of the upper group
  double LowerShare = 0;  // of the lower group
};

struct TResponseCount {
  std::string Response;
  int Count = 0;
};

struct TQuestionStats {
  std::string Key;
  std::string Title;
  TItemKind Kind = TItemKind::Unknown;
  int Attempts = 0;
  double MaxGrade = 0;         // the largest maximum met
  double Mean = 0;
  double Facility = 0;         // NaN when the question could give no points
  double StdDev = 0;
  double Discrimination = 0;   // NaN when a grade or the rest never varies
  double UpperLower = 0;       // NaN with fewer than two attempts
  int GroupSize = 0;           // attempts in each of the upper and lower groups
  std::vector<TOptionStats> Options;          // choice questions
  std::vector<TResponseCount> WrongResponses; // the most frequent, most first
  unsigned Flags = FlagNone;
};

struct THistogramBin {
  double From = 0;  // the bin holds scores From <= s < To; the last one includes To
  double To = 0;
  int Count = 0;
};

struct TTestStats {
  int Attempts = 0;
  double Mean = 0, Median = 0, StdDev = 0, Min = 0, Max = 0;
  std::optional<double> PassRate;   // among the attempts that say whether they passed
  std::vector<THistogramBin> Histogram;
  double Alpha = 0;                 // NaN when fewer than two common questions or no spread
  int AlphaQuestions = 0;           // the questions every attempt had
  double SEM = 0;                   // NaN with alpha
};

struct TReport {
  TTestStats Test;
  std::vector<TQuestionStats> Questions;  // in the order questions first appear
};

struct TOptions {
  int HistogramBins = 10;
  std::size_t WrongResponsesShown = 5;
  double GroupShare = 0.27;
};

TReport Analyse(const std::vector<TAttemptRecord>& attempts,
                const std::vector<TQuestionInfo>& questions = {}, const TOptions& options = {});

// The flag names as pxstool and the exports print them ("too hard", ...), joined by ", ".
std::string FlagText(unsigned flags);

}  // namespace itemstats
