/*
 * Turns texts a user reads into the user's language and numbers into text. With
 * RIZUZU_TRANSLATE_QT every function goes through QCoreApplication::translate or QLocale; without
 * it they fall back to plain std::string work and the English text. translate fills %n, and Format
 * fills %1 to %9 afterwards. LocaleNumber writes digits without grouping, and LocaleCount writes
 * them grouped.
 */
#include "translate.h"

#include <cstdio>

#ifdef RIZUZU_TRANSLATE_QT
#include <QCoreApplication>
#include <QLocale>
#endif

namespace rizuzu {

std::string translate(const char* context, const char* text, const char* disambiguation, int n) {
#ifdef RIZUZU_TRANSLATE_QT
  // Works without an application object too: the text itself, %n replaced.
  return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
#else
  (void)context;
  (void)disambiguation;
  // Without Qt there is no catalogue, so the text comes back as given. Each %n becomes the decimal
  // n, and the search resumes after the inserted digits. For example, "%n of %n" with n = 12 gives
  // "12 of 12". A negative n leaves %n untouched.
  std::string result = text;
  if (n >= 0) {
    const std::string number = std::to_string(n);
    for (std::size_t at = result.find("%n"); at != std::string::npos; at = result.find("%n", at)) {
      result.replace(at, 2, number);
      at += number.size();
    }
  }
  return result;
#endif
}

std::string Format(const std::string& pattern, std::initializer_list<std::string> args) {
  std::string result;
  result.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char d = pattern[i + 1];
      // A digit d picks args[d - '1']: Format("%1 of %2", {"a", "b"}) gives "a of b". "%3" with
      // only two arguments fails this test and is copied as it is.
      if (d >= '1' && d <= '9' && static_cast<std::size_t>(d - '1') < args.size()) {
        result += *(args.begin() + (d - '1'));
        ++i;
        continue;
      }
      // Both characters of "%%" are copied and the second is skipped, so "%%1" never becomes a
      // substitution.
      if (d == '%') {
        result += "%%";
        ++i;
        continue;
      }
    }
    result += c;
  }
  return result;
}

#ifdef RIZUZU_TRANSLATE_QT
namespace {

// Sizes and counts in messages are compared with what ls and wc print: no grouping.
QLocale Ungrouped() {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace
#endif

std::string LocaleNumber(std::int64_t value) {
#ifdef RIZUZU_TRANSLATE_QT
  return Ungrouped().toString(static_cast<qlonglong>(value)).toStdString();
#else
  return std::to_string(value);
#endif
}

std::string LocaleNumber(std::uint64_t value) {
#ifdef RIZUZU_TRANSLATE_QT
  return Ungrouped().toString(static_cast<qulonglong>(value)).toStdString();
#else
  return std::to_string(value);
#endif
}

std::string LocaleCount(std::uint64_t value) {
#ifdef RIZUZU_TRANSLATE_QT
  QLocale locale;
  // The C locale groups nothing: such counts read as English does.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
  // Grouping is switched on explicitly, whatever the locale's default options hold.
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  return locale.toString(static_cast<qulonglong>(value)).toStdString();
#else
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit whose remaining count is a multiple of three. "1234567" has
    // seven digits, so i = 1 leaves 6 and i = 4 leaves 3, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
#endif
}

std::string LocaleNumber(double value, int decimals) {
#ifdef RIZUZU_TRANSLATE_QT
  return Ungrouped().toString(value, 'f', decimals).toStdString();
#else
  char buffer[64];
  // Fixed notation with the given number of decimals: 2.5 with one decimal gives "2.5".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
#endif
}

}  // namespace rizuzu
