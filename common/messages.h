#pragma once
// The common library's string table: every text it shows or hands back, by number,
// filled in the printf manner (%s a text, %d a decimal number).

#include <initializer_list>
#include <string>
#include <string_view>

namespace rizuzu {

// One value for a placeholder. Texts are inserted as they are: a "%" inside an item's
// title is never read as a placeholder.
class TMessageArg {
public:
  TMessageArg(int value);
  TMessageArg(std::string_view value);
  TMessageArg(const std::string& value);
  TMessageArg(const char* value);
  bool IsText() const { return FIsText; }
  int Number() const { return FNumber; }
  std::string_view Text() const { return FText; }

private:
  bool FIsText;
  int FNumber = 0;
  std::string_view FText;
};

// The text of a message number, or nullptr when the table has no such number.
const char* MessageText(int id);

// Fills pattern: each %s or %d takes the next argument, %% gives "%". A placeholder
// without an argument gives nothing; any other "%" sequence stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<TMessageArg> args);

// The user's language for the table: a translator gets the English text and answers
// it translated (placeholders kept, in the same order). The validation is Qt-free, so
// the window library installs Qt's translation (InstallMessageTranslation); without
// one the texts stay English, as pxstool's check prints them unless it installs one.
using TMessageTranslator = std::string (*)(const char* text);
void SetMessageTranslator(TMessageTranslator translator);

// MessageText(id), translated, filled with args; the empty text for an unknown number.
std::string FormatMessage(int id, std::initializer_list<TMessageArg> args = {});

}  // namespace rizuzu
