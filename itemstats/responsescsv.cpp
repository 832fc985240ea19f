/*
 * Turns CSV text into attempt records. ReadResponsesCsv strips a UTF-8 byte order mark, then takes
 * one record at a time from NextRecord, which splits fields and resolves quotes. It skips blank
 * records and a leading header, and checks each row's field count and numbers with ParseNumber. A
 * map from candidate to index in attempts gathers each candidate's rows into one record, in the
 * order candidates first appear. Any failure clears attempts and names the line on which the
 * failing record began.
 */
#include "responsescsv.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace itemstats {

namespace {

// Splits one record at the cursor; advances past its line end. A quoted field may hold
// line ends, so the record, not the line, is the unit; *lines counts the line ends met.
bool NextRecord(std::string_view text, std::size_t& pos, std::vector<std::string>& fields,
                int* lines, std::string* error) {
  // Starting with one empty field makes an empty line come back as a single empty field, which is
  // the shape Blank looks for.
  fields.assign(1, std::string());
  bool quoted = false, wasQuoted = false;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (quoted) {
      if (c == '"') {
        if (pos < text.size() && text[pos] == '"') {
          fields.back() += '"';
          ++pos;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++*lines;
        fields.back() += c;
      }
      continue;
    }
    // A quote opens a field only as its first character; elsewhere it is kept as text. wasQuoted
    // stops the quote after an empty quoted field ("") from opening it a second time.
    if (c == '"' && fields.back().empty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == ',') {
      fields.emplace_back();
      wasQuoted = false;
    } else if (c == '\n' || c == '\r') {
      // CRLF is taken as one line end, so it counts one line; a lone CR also ends the record.
      if (c == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
      ++*lines;
      return true;
    } else if (wasQuoted) {
      *error = "text after a closing quote";
      return false;
    } else {
      fields.back() += c;
    }
  }
  if (quoted) {
    *error = "a quoted field is not closed";
    return false;
  }
  return true;
}

// from_chars takes no leading plus, so the plus is skipped here. The whole trimmed field must be
// used, so "1x" fails. Values such as "inf" or "nan" fail the finiteness check.
bool ParseNumber(const std::string& field, double& value) {
  std::size_t begin = field.find_first_not_of(" \t");
  std::size_t end = field.find_last_not_of(" \t");
  if (begin == std::string::npos) return false;
  const char* first = field.data() + begin;
  const char* last = field.data() + end + 1;
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

bool Blank(const std::vector<std::string>& fields) {
  return fields.size() == 1 && fields[0].find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

bool ReadResponsesCsv(std::string_view text, std::vector<TAttemptRecord>& attempts,
                      std::string* error) {
  attempts.clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::unordered_map<std::string, std::size_t> byCandidate;
  std::vector<std::string> fields;
  std::size_t pos = 0;
  int line = 1;
  bool first = true;
  auto fail = [&](int at, const std::string& reason) {
    if (error) *error = "line " + std::to_string(at) + ": " + reason;
    attempts.clear();
    return false;
  };
  while (pos < text.size()) {
    // The line is taken before NextRecord advances it, so an error in a record that spans several
    // lines names the record's first line.
    const int start = line;
    std::string reason;
    if (!NextRecord(text, pos, fields, &line, &reason)) return fail(start, reason);
    // A blank record leaves first set, so a header may still follow blank lines.
    if (Blank(fields)) continue;
    double grade = 0, max = 0;
    const bool numbers = fields.size() >= 4 && ParseNumber(fields[2], grade);
    // Only the first non-blank record can be a header, and only with four or five fields. A first
    // row of three fields still fails the field-count check below.
    if (first && !numbers && fields.size() >= 4 && fields.size() <= 5) {
      first = false;  // a header row
      continue;
    }
    first = false;
    if (fields.size() < 4 || fields.size() > 5)
      return fail(start, "expected candidate,question,grade,max[,response], found " +
                             std::to_string(fields.size()) + " fields");
    if (!numbers) return fail(start, "the grade is not a number: " + fields[2]);
    if (!ParseNumber(fields[3], max)) return fail(start, "the maximum is not a number: " + fields[3]);
    if (max < 0) return fail(start, "the maximum is negative");
    if (fields[1].empty()) return fail(start, "the question is empty");
    // For a repeated candidate, emplace keeps the stored index. For example, rows for ann, bob,
    // ann give indices 0, 1, 0, so both of ann's rows go into attempts[0].
    auto [it, added] = byCandidate.emplace(fields[0], attempts.size());
    if (added) {
      attempts.emplace_back();
      attempts.back().Candidate = fields[0];
    }
    TItemResponse item;
    item.Question = std::move(fields[1]);
    item.Grade = grade;
    item.Max = max;
    // An empty response column says nothing was recorded, not that a blank was typed.
    if (fields.size() == 5 && !fields[4].empty()) item.Text = std::move(fields[4]);
    attempts[it->second].Items.push_back(std::move(item));
  }
  return true;
}

}  // namespace itemstats
