#pragma once
// Texts a user reads, in the user's language. The core builds without Qt; where Qt is
// there (every build but the core-only one) the texts go through Qt's translators, so the
// programs and pxstool show the core's messages in the language they installed.
//
// lupdate finds the texts by the call's name: write translate("Context", "Text") with
// string literals, or QT_TRANSLATE_NOOP("Context", "Text") in a table translated later.
// Where English has one text for one and another for many ("%n question", "%n
// questions"), both are marked and each gets the plural forms of the user's language.

#include <cstdint>
#include <initializer_list>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x  // a text with %n and plural forms
#endif

namespace rizuzu {

// The translation of text in context; the text itself where there is none. A %n in it
// becomes n (n >= 0), and n picks the plural form.
std::string translate(const char* context, const char* text, const char* disambiguation = nullptr,
                      int n = -1);

// The pattern with %1 ... %9 replaced by the arguments, in one pass, so that an argument
// holding "%2" (a file name) stays as it is. "%%" stays as it is too.
std::string Format(const std::string& pattern, std::initializer_list<std::string> args);

// A count or size in the user's locale's digits and decimal sign, without grouping (sizes
// in messages are compared with what ls prints); plain digits without Qt.
std::string LocaleNumber(std::int64_t value);
std::string LocaleNumber(std::uint64_t value);
inline std::string LocaleNumber(int value) { return LocaleNumber(static_cast<std::int64_t>(value)); }
// A count with its thousands grouped, as a sentence shows a limit: "100,000" in English
// and where no language is set, "100.000" in German.
std::string LocaleCount(std::uint64_t value);
// With the given number of decimals.
std::string LocaleNumber(double value, int decimals);

}  // namespace rizuzu
