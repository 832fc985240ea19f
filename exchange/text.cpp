/*
 * Stateless text helpers the exchange formats share: blank trimming, line splitting and joining, a
 * UTF-8 check, ASCII case-insensitive comparison, turning fractional weights into whole costs, and
 * short number text. Each function works only on its arguments.
 */
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rizuzu::exchange {

// Only space, tab, CR and LF count as blanks, and the result is a view into the caller's storage.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // A trailing newline gives a final empty line. For example, "a\r\nb\n" splits into "a", "b"
    // and "", which JoinLines turns back into "a\nb\n" without the CR.
    std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

bool IsUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) { ++p; continue; }
    int n;
    unsigned min;
    unsigned cp;
    if ((c & 0xE0) == 0xC0) { n = 1; min = 0x80; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 2; min = 0x800; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 3; min = 0x10000; cp = c & 0x07; }
    else return false;
    // The lead byte needs n continuation bytes after it; if fewer are left, the sequence was cut
    // short.
    if (end - p <= n) return false;
    for (int i = 1; i <= n; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    // min rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    p += n + 1;
  }
  return true;
}

namespace {
// Only ASCII letters are folded; other bytes, including those of UTF-8 letters, must match
// exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::vector<int> WeightsToCosts(const std::vector<double>& weights, bool& exact) {
  exact = true;
  std::vector<int> costs(weights.size(), 0);
  // Example: weights {0.5, 0.25, -1} leave a fraction at factors 1 to 3, and factor 4 gives {2, 1,
  // 0}. Weights that are all zero or below pass at factor 1 and give all zeros.
  for (int factor = 1; factor <= 100; ++factor) {
    bool whole = true;
    for (double w : weights) {
      if (!(w > 0)) continue;
      const double x = w * factor;
      if (std::fabs(x - std::round(x)) > 1e-4 || std::round(x) > 1e6) {
        whole = false;
        break;
      }
    }
    if (!whole) continue;
    for (std::size_t i = 0; i < weights.size(); ++i)
      costs[i] = weights[i] > 0 ? static_cast<int>(std::lround(weights[i] * factor)) : 0;
    return costs;
  }
  // Example: {0.123456, 1} has no factor up to 100, so it becomes {12, 100}. A positive weight
  // never rounds to 0, and every cost is capped at a million.
  exact = false;
  // Hundredths of a weight keep the ratios to a whole percent at least.
  for (std::size_t i = 0; i < weights.size(); ++i)
    costs[i] = weights[i] > 0
                   ? std::max(1, static_cast<int>(std::lround(std::fmin(weights[i] * 100, 1e6))))
                   : 0;
  return costs;
}

std::string NumberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.5f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace rizuzu::exchange
