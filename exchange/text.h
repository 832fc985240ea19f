#pragma once
// Small text helpers the formats share: lines, blanks, HTML escaping, and turning the
// fractional weights of other formats into the whole-number costs of a schema.

#include <string>
#include <string_view>
#include <vector>

#include "func.h"

namespace rizuzu::exchange {

std::string_view Trim(std::string_view text);
// Splits at "\n" (a "\r" before it goes too); an empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLines(const std::vector<std::string>& lines);
// "&", "<", ">" and '"' as entities: plain text shown on an HTML page as it is.
using rizuzu::EscapeHtml;
// True when text is valid UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EqualNoCase(std::string_view a, std::string_view b);

// Whole-number costs with the same ratios as the weights: the smallest factor of at
// most 100 that makes every positive weight a whole number; weights of 0 or less give
// cost 0 (a question's maximum counts every cost, so a negative one would lower it).
// exact is false when no such factor exists and the weights were rounded.
std::vector<int> WeightsToCosts(const std::vector<double>& weights, bool& exact);

// "33.33333": a number with at most five decimals and no trailing zeros.
std::string NumberText(double value);

}  // namespace rizuzu::exchange
