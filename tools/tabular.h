#pragma once
// What the commands that print rows share: CSV fields, table cells and durations.

#include <string>

namespace pxstool {

// RFC 4180: a field with a comma, a quote or a line break goes in quotes, quotes doubled.
std::string CsvField(const std::string& value);
// Line breaks and tabs inside a value would break a tab-separated table's rows apart:
// they print as blanks.
std::string TableCell(std::string value);
// h:mm:ss; a negative count is 0.
std::string Duration(long long seconds);

}  // namespace pxstool
