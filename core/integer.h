#pragma once
// The one reading of text as a number, for every place a text becomes an integer (file
// values, id lists, tree texts, areas and points, submitted forms, command lines), and
// the one way back from a wide sum to a 32-bit value.

#include <cstdint>
#include <string_view>

namespace rizuzu {

// True when the whole text is an optional "+" or "-" followed by one or more ASCII
// digits of the base (10, or 16 with 0-9, A-F, a-f), and the value fits 32 bits.
// Nothing else is accepted: no blanks, no separators, no other digits, no prefix.
// value is changed only on success.
bool ParseInt(std::string_view text, std::int32_t& value, int base = 10);

// Sums of costs, grades and counts are taken in 64 bits and brought back to 32 with
// this: a value beyond the range stays at its end instead of wrapping into a value of
// the wrong sign, and two sums that agree in 64 bits agree after it.
std::int32_t ClampToInt(std::int64_t value);

}  // namespace rizuzu
