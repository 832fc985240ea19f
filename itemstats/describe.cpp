/*
 * Descriptive statistics on vectors of doubles, with every sum taken by a compensated summation.
 * Mean corrects its first quotient with the mean of the leftover deviations. SampleVariance and
 * Pearson sum squared or crossed deviations around those means. Median selects the middle values
 * without a full sort.
 */
#include "describe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace itemstats {

namespace {

// Neumaier's compensated sum: the mean of 100,000 grades keeps its last digits.
double Sum(const std::vector<double>& values) {
  double sum = 0, carry = 0;
  for (double v : values) {
    const double t = sum + v;
    // The carry gathers the low-order bits that rounding drops from the larger of the two addends.
    // It is added back once at the end.
    carry += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
    sum = t;
  }
  return sum + carry;
}

}  // namespace

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  const double mean = Sum(values) / static_cast<double>(values.size());
  // One correction pass: what the division left of the deviations' sum.
  std::vector<double> rest;
  rest.reserve(values.size());
  for (double v : values) rest.push_back(v - mean);
  // The deviations from a rounded mean do not sum to exactly zero. Their mean is the part the
  // first division missed.
  return mean + Sum(rest) / static_cast<double>(values.size());
}

double SampleVariance(const std::vector<double>& values) {
  if (values.size() < 2) return 0;
  const double mean = Mean(values);
  std::vector<double> squares;
  squares.reserve(values.size());
  for (double v : values) squares.push_back((v - mean) * (v - mean));
  return Sum(squares) / static_cast<double>(values.size() - 1);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t mid = values.size() / 2;
  // The vector is taken by value, so nth_element reorders a copy and the caller's order is
  // untouched.
  std::nth_element(values.begin(), values.begin() + mid, values.end());
  const double upper = values[mid];
  if (values.size() % 2) return upper;
  // With an even count, nth_element leaves every smaller value left of mid, so the lower middle is
  // their maximum. For {4,1,3,2}, mid is 2, upper is 3, lower is 2, and the median is 2.5.
  const double lower = *std::max_element(values.begin(), values.begin() + mid);
  return lower + (upper - lower) / 2;
}

double Pearson(const std::vector<double>& x, const std::vector<double>& y) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (x.size() != y.size() || x.size() < 2) return nan;
  const double mx = Mean(x), my = Mean(y);
  std::vector<double> xy, xx, yy;
  xy.reserve(x.size());
  xx.reserve(x.size());
  yy.reserve(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double dx = x[i] - mx, dy = y[i] - my;
    xy.push_back(dx * dy);
    xx.push_back(dx * dx);
    yy.push_back(dy * dy);
  }
  const double sxx = Sum(xx), syy = Sum(yy);
  if (sxx <= 0 || syy <= 0) return nan;
  const double r = Sum(xy) / std::sqrt(sxx * syy);
  // Rounding can push the quotient just past ±1, so it is clamped.
  return std::clamp(r, -1.0, 1.0);
}

}  // namespace itemstats
