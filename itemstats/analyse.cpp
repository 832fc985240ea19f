// Item analysis over a set of attempts: each question over the attempts that had it
// (custom and adaptive tests give candidates different questions), the reliability over
// the questions that every attempt had.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "describe.h"
#include "itemstats.h"

namespace itemstats {

namespace {

// Marks figures that cannot be computed. Callers test them with std::isnan, never by comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One question's responses: which attempt, and which of its items.
struct TItemRefs {
  // Attempts[r] and Items[r] belong together: the index of an attempt in the input and its
  // response to this question.
  std::vector<std::size_t> Attempts;
  std::vector<const TItemResponse*> Items;
};

// Both vectors are indexed by the attempt's position in the input.
struct TAttemptTotals {
  std::vector<double> Raw;    // the sum of the attempt's grades
  std::vector<double> Score;  // the reported score, else Raw
};

// Only the unique items are summed, so a repeated key adds nothing. An attempt with no reported
// Score and grades 1 and 0.5 gets Score 1.5.
TAttemptTotals Totals(const std::vector<TAttemptRecord>& attempts,
                      const std::vector<std::vector<const TItemResponse*>>& items) {
  TAttemptTotals totals;
  totals.Raw.resize(attempts.size());
  totals.Score.resize(attempts.size());
  for (std::size_t a = 0; a < attempts.size(); ++a) {
    double raw = 0;
    for (const TItemResponse* item : items[a]) raw += item->Grade;
    totals.Raw[a] = raw;
    totals.Score[a] = attempts[a].Score.value_or(raw);
  }
  return totals;
}

// The attempts' own items, each question once (a repeat of a key is not counted again).
std::vector<std::vector<const TItemResponse*>> UniqueItems(
    const std::vector<TAttemptRecord>& attempts) {
  // The views in seen point into the attempts' own strings. The set is cleared per attempt, so
  // only repeats within one attempt are dropped, keeping the first.
  std::vector<std::vector<const TItemResponse*>> result(attempts.size());
  std::unordered_set<std::string_view> seen;
  for (std::size_t a = 0; a < attempts.size(); ++a) {
    seen.clear();
    for (const TItemResponse& item : attempts[a].Items)
      if (seen.insert(item.Question).second) result[a].push_back(&item);
  }
  return result;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// upper and lower hold positions in refs, not attempt indices.
void AddOptions(TQuestionStats& stats, const TItemRefs& refs, const TQuestionInfo* info,
                const std::vector<std::size_t>& upper, const std::vector<std::size_t>& lower) {
  // The schema's options in its order, then any the responses name that it does not.
  std::vector<std::string> names;
  if (info) names = info->Options;
  for (const TItemResponse* item : refs.Items)
    for (const std::string& option : item->Chosen)
      if (!Contains(names, option)) names.push_back(option);
  // Without the schema's key, an option counts as right when a full-marks response chose it.
  std::vector<std::string> keyed;
  // Without schema keys, an option is keyed when a full-marks response chose it. A response graded
  // 2 of 2 that chose B and C keys both.
  if (info && !info->KeyedOptions.empty()) {
    keyed = info->KeyedOptions;
  } else {
    for (const TItemResponse* item : refs.Items)
      if (item->Max > 0 && item->Grade >= item->Max)
        for (const std::string& option : item->Chosen)
          if (!Contains(keyed, option)) keyed.push_back(option);
  }
  auto chose = [&](std::size_t ref, const std::string& option) {
    return Contains(refs.Items[ref]->Chosen, option);
  };
  const double n = static_cast<double>(refs.Items.size());
  for (const std::string& name : names) {
    TOptionStats option;
    option.Option = name;
    option.Keyed = Contains(keyed, name);
    int inUpper = 0, inLower = 0;
    for (std::size_t r = 0; r < refs.Items.size(); ++r) option.Count += chose(r, name);
    for (std::size_t r : upper) inUpper += chose(r, name);
    for (std::size_t r : lower) inLower += chose(r, name);
    // n is never zero here, since a key enters refs only with a response.
    option.Share = n > 0 ? option.Count / n : 0;
    option.UpperShare = upper.empty() ? 0 : inUpper / static_cast<double>(upper.size());
    option.LowerShare = lower.empty() ? 0 : inLower / static_cast<double>(lower.size());
    // For example, a wrong option chosen by 2 of 5 in the upper group and 1 of 5 in the lower
    // gives 0.4 > 0.2 and sets the flag.
    if (!option.Keyed && !upper.empty() && option.UpperShare > option.LowerShare)
      stats.Flags |= FlagMisleadingOption;
    stats.Options.push_back(std::move(option));
  }
}

// Responses without Text, or at full marks, are skipped. Texts are grouped only when they are
// identical.
void AddWrongResponses(TQuestionStats& stats, const TItemRefs& refs, std::size_t shown) {
  std::unordered_map<std::string_view, std::size_t> index;
  std::vector<TResponseCount> counts;
  for (const TItemResponse* item : refs.Items) {
    if (!item->Text || item->Grade >= item->Max) continue;
    // An existing text keeps its first index, so counts stay in order of first appearance until
    // the stable sort.
    auto [it, added] = index.emplace(*item->Text, counts.size());
    if (added) counts.push_back({*item->Text, 0});
    ++counts[it->second].Count;
  }
  // Most first; among equals, the one met first.
  std::stable_sort(counts.begin(), counts.end(),
                   [](const TResponseCount& a, const TResponseCount& b) { return a.Count > b.Count; });
  // Truncation follows the sort, so the most frequent are kept. A shown of 0 empties the list.
  if (counts.size() > shown) counts.resize(shown);
  stats.WrongResponses = std::move(counts);
}

TQuestionStats QuestionStats(const std::string& key, const TItemRefs& refs,
                             const TQuestionInfo* info, const TAttemptTotals& totals,
                             const TOptions& options) {
  TQuestionStats stats;
  stats.Key = key;
  if (info) {
    stats.Title = info->Title;
    stats.Kind = info->Kind;
  }
  const std::size_t n = refs.Items.size();
  stats.Attempts = static_cast<int>(n);
  std::vector<double> grades(n), rest(n);
  double maxSum = 0;
  for (std::size_t r = 0; r < n; ++r) {
    grades[r] = refs.Items[r]->Grade;
    // The corrected item-total: a grade of 1 in an attempt whose raw total is 7 gives a rest of 6.
    // The question itself is therefore not correlated with itself.
    rest[r] = totals.Raw[refs.Attempts[r]] - grades[r];
    maxSum += refs.Items[r]->Max;
    stats.MaxGrade = std::max(stats.MaxGrade, refs.Items[r]->Max);
  }
  stats.Mean = Mean(grades);
  stats.StdDev = std::sqrt(SampleVariance(grades));
  // Facility is points earned over points possible. Grades 1, 0 and 1, each out of 1, give 2/3.
  stats.Facility = maxSum > 0 ? std::accumulate(grades.begin(), grades.end(), 0.0) / maxSum : kNaN;
  stats.Discrimination = Pearson(grades, rest);

  // Upper and lower groups by the attempts' scores; ties keep the attempts' order.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Positions are sorted by reported score, highest first. The stable sort keeps tied attempts in
  // input order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return totals.Score[refs.Attempts[a]] > totals.Score[refs.Attempts[b]];
  });
  std::size_t group = 0;
  // With n = 10 and share 0.27, llround(2.7) gives 3, clamped to [1, 5], so the group size is 3.
  // The cap n / 2 keeps the two groups from overlapping. With n = 1 the size stays 0.
  if (n >= 2)
    group = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::llround(options.GroupShare * static_cast<double>(n))), 1, n / 2);
  stats.GroupSize = static_cast<int>(group);
  std::vector<std::size_t> upper(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(group));
  std::vector<std::size_t> lower(order.end() - static_cast<std::ptrdiff_t>(group), order.end());
  if (group > 0 && stats.MaxGrade > 0) {
    double up = 0, low = 0;
    for (std::size_t r : upper) up += grades[r];
    for (std::size_t r : lower) low += grades[r];
    // Upper grades 1, 1, 1 and lower grades 0, 1, 0 with a maximum of 1 give (3 - 1) / 3 / 1 ≈
    // 0.667.
    stats.UpperLower = (up - low) / static_cast<double>(group) / stats.MaxGrade;
  } else {
    stats.UpperLower = kNaN;
  }

  // An Unknown kind counts as Choice when any response picked an option. Otherwise, like Text, it
  // gets the wrong-response list.
  bool choice = stats.Kind == TItemKind::Choice;
  if (stats.Kind == TItemKind::Unknown)
    choice = std::any_of(refs.Items.begin(), refs.Items.end(),
                         [](const TItemResponse* item) { return !item->Chosen.empty(); });
  if (choice) {
    stats.Kind = TItemKind::Choice;
    AddOptions(stats, refs, info, upper, lower);
  } else {
    AddWrongResponses(stats, refs, options.WrongResponsesShown);
  }

  if (!std::isnan(stats.Facility)) {
    if (stats.Facility < 0.2) stats.Flags |= FlagTooHard;
    if (stats.Facility > 0.9) stats.Flags |= FlagTooEasy;
  }
  if (!std::isnan(stats.Discrimination) && stats.Discrimination < 0.1)
    stats.Flags |= FlagLowDiscrimination;
  return stats;
}

// Bins start at 0 unless a score is negative, and reach up to the largest MaxScore. With scores 3,
// 7 and 10, a MaxScore of 10 and 10 bins, the width is 1. The 10 floors to bin 10, and the clamp
// moves it into the last bin.
std::vector<THistogramBin> Histogram(const std::vector<double>& scores,
                                     const std::vector<TAttemptRecord>& attempts, int bins) {
  if (scores.empty() || bins < 1) return {};
  double low = std::min(0.0, *std::min_element(scores.begin(), scores.end()));
  double high = *std::max_element(scores.begin(), scores.end());
  for (const TAttemptRecord& attempt : attempts)
    if (attempt.MaxScore) high = std::max(high, *attempt.MaxScore);
  // When every score equals low, for example all zero with no MaxScore, one bin holds them all.
  if (high <= low) return {{low, high, static_cast<int>(scores.size())}};
  const double width = (high - low) / bins;
  std::vector<THistogramBin> result(static_cast<std::size_t>(bins));
  for (int b = 0; b < bins; ++b) {
    result[static_cast<std::size_t>(b)].From = low + width * b;
    result[static_cast<std::size_t>(b)].To = b + 1 == bins ? high : low + width * (b + 1);
  }
  for (double s : scores) {
    auto b = static_cast<long long>(std::floor((s - low) / width));
    b = std::clamp<long long>(b, 0, bins - 1);
    ++result[static_cast<std::size_t>(b)].Count;
  }
  return result;
}

void Reliability(TTestStats& test, const std::vector<std::vector<const TItemResponse*>>& items,
                 const std::vector<std::string>& keys,
                 const std::unordered_map<std::string_view, std::size_t>& keyIndex,
                 const std::vector<TItemRefs>& refs) {
  test.Alpha = kNaN;
  test.SEM = kNaN;
  const std::size_t n = items.size();
  std::vector<std::size_t> common;
  for (std::size_t q = 0; q < keys.size(); ++q)
    if (refs[q].Items.size() == n) common.push_back(q);
  test.AlphaQuestions = static_cast<int>(common.size());
  // AlphaQuestions is set before this return, so it is reported even when alpha stays NaN.
  if (common.size() < 2 || n < 2) return;
  std::vector<char> isCommon(keys.size(), 0);
  for (std::size_t q : common) isCommon[q] = 1;
  std::vector<double> totals(n, 0);
  for (std::size_t a = 0; a < n; ++a)
    for (const TItemResponse* item : items[a])
      if (isCommon[keyIndex.at(item->Question)]) totals[a] += item->Grade;
  double itemVariances = 0;
  for (std::size_t q : common) {
    std::vector<double> grades;
    grades.reserve(n);
    for (const TItemResponse* item : refs[q].Items) grades.push_back(item->Grade);
    itemVariances += SampleVariance(grades);
  }
  const double totalVariance = SampleVariance(totals);
  // Identical totals give zero variance and leave both figures NaN.
  if (totalVariance <= 0) return;
  const double k = static_cast<double>(common.size());
  test.Alpha = k / (k - 1) * (1 - itemVariances / totalVariance);
  // Alpha can exceed 1 when the item variances are small beside the total's, because k/(k-1) > 1.
  // The max keeps the root real.
  test.SEM = test.StdDev * std::sqrt(std::max(0.0, 1 - test.Alpha));
}

}  // namespace

// The steps run in order: unique items, totals, question keys in order of first appearance,
// per-question figures, test figures, then reliability last, because it reads the test's StdDev.
TReport Analyse(const std::vector<TAttemptRecord>& attempts,
                const std::vector<TQuestionInfo>& questions, const TOptions& options) {
  TReport report;
  const auto items = UniqueItems(attempts);
  const TAttemptTotals totals = Totals(attempts, items);

  std::vector<std::string> keys;
  std::unordered_map<std::string_view, std::size_t> keyIndex;
  std::vector<TItemRefs> refs;
  for (std::size_t a = 0; a < attempts.size(); ++a)
    for (const TItemResponse* item : items[a]) {
      // The key views point into the attempts' strings, which live for the whole call.
      auto [it, added] = keyIndex.emplace(item->Question, keys.size());
      if (added) {
        keys.push_back(item->Question);
        refs.emplace_back();
      }
      refs[it->second].Attempts.push_back(a);
      refs[it->second].Items.push_back(item);
    }
  std::unordered_map<std::string_view, const TQuestionInfo*> infos;
  // With a repeated schema key, emplace keeps the first entry.
  for (const TQuestionInfo& info : questions) infos.emplace(info.Key, &info);

  report.Questions.reserve(keys.size());
  for (std::size_t q = 0; q < keys.size(); ++q) {
    auto info = infos.find(keys[q]);
    report.Questions.push_back(QuestionStats(keys[q], refs[q],
                                             info == infos.end() ? nullptr : info->second,
                                             totals, options));
  }

  TTestStats& test = report.Test;
  test.Attempts = static_cast<int>(attempts.size());
  // With no attempts, the test figures stay 0 and there is no histogram.
  if (!attempts.empty()) {
    const std::vector<double>& scores = totals.Score;
    test.Mean = Mean(scores);
    test.Median = Median(scores);
    test.StdDev = std::sqrt(SampleVariance(scores));
    test.Min = *std::min_element(scores.begin(), scores.end());
    test.Max = *std::max_element(scores.begin(), scores.end());
    int known = 0, passed = 0;
    for (const TAttemptRecord& attempt : attempts)
      if (attempt.Passed) {
        ++known;
        // Attempts that do not say whether they passed are left out of both counts. PassRate stays
        // empty when none says.
        passed += *attempt.Passed;
      }
    if (known > 0) test.PassRate = static_cast<double>(passed) / known;
    test.Histogram = Histogram(scores, attempts, options.HistogramBins);
  }
  Reliability(test, items, keys, keyIndex, refs);
  return report;
}

// The names follow the order of the table. Flags 5 give "too hard, low discrimination", and 0
// gives an empty string.
std::string FlagText(unsigned flags) {
  static const std::pair<unsigned, const char*> names[] = {
      {FlagTooHard, "too hard"},
      {FlagTooEasy, "too easy"},
      {FlagLowDiscrimination, "low discrimination"},
      {FlagMisleadingOption, "misleading option"},
  };
  std::string text;
  for (const auto& [flag, name] : names)
    if (flags & flag) {
      if (!text.empty()) text += ", ";
      text += name;
    }
  return text;
}

}  // namespace itemstats
