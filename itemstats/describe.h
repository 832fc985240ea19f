#pragma once
// The descriptive statistics item analysis is made of. Every spread is summed around a
// mean computed first: the one-pass sum of squares loses every digit when grades sit on
// a large offset, and a class's results are small numbers but a script's may not be.

#include <cstddef>
#include <vector>

namespace itemstats {

double Mean(const std::vector<double>& values);
// Sample variance (n - 1); 0 for fewer than two values.
double SampleVariance(const std::vector<double>& values);
double Median(std::vector<double> values);
// Pearson's r of two series of the same length; NaN when either never varies.
double Pearson(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace itemstats
