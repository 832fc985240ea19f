#include "func.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>
#include <utf8proc.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include "exam.h"

extern char** environ;

namespace rizuzu {

void SplitString(const std::string& text, TStrings& list, char separator) {
  list.clear();
  std::string::size_type start = 0;
  for (auto pos = text.find(separator); pos != std::string::npos;
       pos = text.find(separator, start)) {
    list.push_back(text.substr(start, pos - start));
    start = pos + 1;
  }
  if (start < text.size()) list.push_back(text.substr(start));
}

std::string PairName(const std::string& text) {
  auto pos = text.find('=');
  return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string PairValue(const std::string& text) {
  auto pos = text.find('=');
  return pos == std::string::npos ? text : text.substr(pos + 1);
}

THTTPFields ParseHTTPFields(const std::string& text) {
  TStrings parts;
  SplitString(text, parts, '&');
  THTTPFields fields;
  fields.reserve(parts.size());
  for (const auto& part : parts) fields.push_back({PairName(part), PairValue(part)});
  return fields;
}

bool HasPredefinedTests(const TExam* model) {
  return model && (model->SimpleTests()->Count() > 0 || model->AdaptiveTests()->Count() > 0);
}

namespace {

std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t),
                    bool upper) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    if (*p < 0x80) {
      char c = static_cast<char>(*p);
      if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      out.push_back(c);
      ++p;
      --left;
      continue;
    }
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    if (n <= 0) {
      // Not UTF-8 (an old 8-bit text, say): keep the byte so nothing is lost.
      out.push_back(static_cast<char>(*p));
      ++p;
      --left;
      continue;
    }
    utf8proc_uint8_t buf[4];
    utf8proc_ssize_t m = utf8proc_encode_char(map(cp), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(m));
    p += n;
    left -= n;
  }
  return out;
}

}  // namespace

std::string UpperCase(std::string_view text) { return MapCase(text, utf8proc_toupper, true); }
std::string LowerCase(std::string_view text) { return MapCase(text, utf8proc_tolower, false); }

namespace {

// The language part of a POSIX locale name ("tr_TR.UTF-8@euro" gives "tr_TR"); the C
// locale has no language of its own.
icu::Locale CaseLocale(std::string_view name) {
  std::string given(name);
  if (given.empty()) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
      if (const char* value = std::getenv(variable); value && *value) {
        given = value;
        break;
      }
  }
  given = given.substr(0, given.find_first_of(".@"));
  if (given.empty() || given == "C" || given == "POSIX") return icu::Locale::getRoot();
  return icu::Locale(given.c_str());
}

// Length of the longest valid UTF-8 prefix of text (bad is false) or of the run of
// bytes that are not valid UTF-8 (bad is true).
std::size_t RunLength(std::string_view text, bool bad) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<std::int32_t>(text.size());
  std::int32_t at = 0;
  while (at < n) {
    std::int32_t next = at;
    UChar32 c = 0;
    U8_NEXT(s, next, n, c);
    if ((c < 0) != bad) break;
    at = next;
  }
  return static_cast<std::size_t>(at);
}

}  // namespace

std::string LocaleLowerCase(std::string_view text, std::string_view locale) {
  // The case rules work on 32-bit lengths; no typed answer comes near that.
  if (text.size() > INT32_MAX / 2) return LowerCase(text);
  const icu::Locale rules = CaseLocale(locale);
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    // Each stretch of valid text is mapped whole, so that context such as the end of a
    // word counts; anything else is kept byte for byte, so that two different damaged
    // texts never become equal.
    const std::size_t good = RunLength(text, false);
    if (good > 0) {
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(good)))
          .toLower(rules)
          .toUTF8String(out);
      text.remove_prefix(good);
    }
    const std::size_t bad = RunLength(text, true);
    out.append(text.substr(0, bad));
    text.remove_prefix(bad);
  }
  return out;
}

std::string AnswerLetterAt(std::size_t position) {
  const std::size_t code = 'a' + position;
  utf8proc_int32_t c = 0xFFFD;
  if (code <= 0x10FFFF && utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(code)))
    c = static_cast<utf8proc_int32_t>(code);
  utf8proc_uint8_t bytes[4];
  const utf8proc_ssize_t n = utf8proc_encode_char(c, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
}

bool RunAndWait(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments[0].empty()) return false;
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // The started program gets none of our descriptors (sockets, the browser's pipes) ...
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  // ... and starts with ordinary signal handling, whatever the web engine set for us.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace rizuzu
