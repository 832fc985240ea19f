/*
 * Reads the plug-in's numbered texts once, on first use, from the embedded "strings.txt" into a
 * map from number to text, one "number<TAB>text" per line. LoadStr and FormatStr look a number up
 * and pass its text through the translator that SetStringTranslator installed, if any. FormatStr
 * then fills %s and %d in order, and for the counted entries hands its first argument to the
 * translator as the plural count.
 */
#include "impexstrings.h"

#include <charconv>
#include <system_error>
#include <string_view>
#include <unordered_map>

#include "embedded.h"

namespace rizuzu {
extern const EmbeddedFile impex_strings[];
}

namespace rizuzu::impex {

namespace {

const std::unordered_map<int, std::string>& Table() {
  static const std::unordered_map<int, std::string> table = [] {
    std::unordered_map<int, std::string> result;
    const EmbeddedFile* file = FindEmbedded(impex_strings, "strings.txt");
    std::string_view text = file ? file->bytes() : std::string_view();
    // Lines without a tab, or whose part before the tab is not wholly a number ("12x\tText"), are
    // skipped; a repeated number keeps its first text, since emplace does not overwrite.
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      // Strips the carriage return of Windows line ends so it does not end up in the text.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const std::size_t tab = line.find('\t');
      int id = 0;
      if (tab == std::string_view::npos ||
          std::from_chars(line.data(), line.data() + tab, id).ptr != line.data() + tab)
        continue;
      result.emplace(id, std::string(line.substr(tab + 1)));
    }
    return result;
  }();
  return table;
}

TStringTranslator& Translator() {
  static TStringTranslator translator = nullptr;
  return translator;
}

std::string Translated(int id, int count) {
  auto it = Table().find(id);
  // An unknown number gives an empty string, and the translator is not called.
  if (it == Table().end()) return {};
  const TStringTranslator translate = Translator();
  return translate ? translate(it->second.c_str(), count) : it->second;
}

}  // namespace

void SetStringTranslator(TStringTranslator translator) { Translator() = translator; }

bool IsCountedStr(int id) { return id == sImportedCounts || id == sLinesBeforeAnswer; }

std::string LoadStr(int id) { return Translated(id, -1); }

std::string Format(const std::string& format, std::initializer_list<std::string> args) {
  std::string result;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A lone '%' at the very end is copied as it stands.
    if (format[i] != '%' || i + 1 == format.size()) {
      result += format[i];
      continue;
    }
    const char kind = format[++i];
    if (kind == '%') {
      result += '%';
    } else if (kind == 's' || kind == 'd') {
      if (next != args.end()) result += *next++;
    } else {
      result += '%';
      result += kind;
    }
  }
  return result;
}

std::string FormatStr(int id, std::initializer_list<std::string> args) {
  int count = -1;
  if (IsCountedStr(id) && args.size() > 0) {
    const std::string& first = *args.begin();
    // from_chars reads leading digits only, so "3 files" gives 3, while "many" leaves the count at
    // -1.
    if (std::from_chars(first.data(), first.data() + first.size(), count).ec != std::errc()) count = -1;
  }
  return Format(Translated(id, count), args);
}

}  // namespace rizuzu::impex
