/*
 * Gives the extension's English words in the user's language without Qt: ShellLanguage derives a
 * language code from the locale variables, and ShellText scans the built-in rows for that language
 * and that English source, else hands back the English pointer itself.
 */
#include "shelltext.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace rizuzu {

namespace {

struct TShellTranslation {
  const char* Language;
  const char* Source;
  const char* Translation;
};

// Generated from translations/libs_<language>.ts.
#include "shelltranslations.inc"

// An unset variable and an empty one both give "", so the fallbacks below treat them alike.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// "de_DE.UTF-8@euro" -> "de".
std::string LanguageOf(std::string locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

std::string ShellLanguage() {
  std::string locale = Variable("LC_ALL");
  if (locale.empty()) locale = Variable("LC_MESSAGES");
  if (locale.empty()) locale = Variable("LANG");
  const std::string language = LanguageOf(locale);
  // Under the C locale gettext ignores LANGUAGE too: the program speaks English.
  if (language.empty() || language == "C" || language == "POSIX") return "en";
  const std::string list = Variable("LANGUAGE");
  if (!list.empty()) {
    // Only LANGUAGE's first entry counts: "es:de" gives "es", even when "es" has no rows.
    const std::string first = LanguageOf(list.substr(0, list.find(':')));
    if (!first.empty()) return first;
  }
  return language;
}

const char* ShellText(const char* english) {
  if (!english) return "";
  const std::string language = ShellLanguage();
  // The environment is read again on every call, so a changed LANG applies at once.
  for (const TShellTranslation& t : ShellTranslations)
    if (language == t.Language && std::strcmp(english, t.Source) == 0) return t.Translation;
  return english;
}

}  // namespace rizuzu
