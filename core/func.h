#pragma once
// Text and process helpers shared by every program: splitting, the fields of a
// submitted page form, Unicode casing of UTF-8 text and running an external program.

#include <string>
#include <string_view>
#include <vector>

namespace rizuzu {

class TExam;

using TStrings = std::vector<std::string>;

// One field of a submitted page form.
struct THTTPField {
  std::string Name, Value;
};
using THTTPFields = std::vector<THTTPField>;

// Clears list, then adds every part of text that ends in separator and the rest when
// it is not empty: "a;b;" gives a and b, "a;;b" gives a, "" and b, "" gives nothing.
void SplitString(const std::string& text, TStrings& list, char separator);

// The text before (after) the first "="; the whole text when there is no "=".
std::string PairName(const std::string& text);
std::string PairValue(const std::string& text);
// The "&"-separated name=value pairs of a form query, in order; nothing is unescaped.
THTTPFields ParseHTTPFields(const std::string& text);

// Text shown as itself in a page, also inside an attribute value in double quotes:
// & < > " become entities.
std::string EscapeHtml(std::string_view text);

// True when the model holds at least one simple or adaptive test.
bool HasPredefinedTests(const TExam* model);

// Simple Unicode case mapping of UTF-8 text, the same in every locale (names, keys,
// form fields); bytes that are not valid UTF-8 are kept.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Lower-casing of a whole text by the rules of a language, for comparing what people
// typed: a final capital sigma becomes a final small sigma, and in Turkish the dotted
// and dotless capital I keep their dots. locale is a POSIX or ICU locale name ("tr_TR",
// "el", "root"); empty means the user's, from LC_ALL, LC_CTYPE or LANG. Bytes that are
// not valid UTF-8 are kept as they are.
std::string LocaleLowerCase(std::string_view text, std::string_view locale = {});

// The letter of the answer shown at a position (0 for the first row): the character
// with code 97 + position, "a", "b" ... and on through Unicode, as UTF-8. A code that is
// no character (a surrogate, or past U+10FFFF) gives U+FFFD.
std::string AnswerLetterAt(std::size_t position);

// Starts arguments[0] (searched in PATH when it has no "/") with the remaining items
// as its arguments, no shell involved, and waits for it to end. False when it cannot
// be started or the wait fails; the program's own exit code does not matter.
bool RunAndWait(const std::vector<std::string>& arguments);

}  // namespace rizuzu
