/*
 * Formats values for printed rows: CSV quoting, tab-table cells and h:mm:ss durations.
 */
#include "tabular.h"

#include <cstdio>

namespace pxstool {

std::string CsvField(const std::string& value) {
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string quoted = "\"";
  for (char c : value) {
    // Each quote is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string TableCell(std::string value) {
  for (char& c : value)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return value;
}

std::string Duration(long long seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // 3725 seconds gives "1:02:05"; hours are not wrapped at 24.
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace pxstool
