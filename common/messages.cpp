/*
 * Holds the library's numbered English messages and fills them in. FormatMessage finds the text by
 * number with MessageText, passes it through the installed translator when there is one, and fills
 * its placeholders with FormatText. The translator is a plain function pointer held in a
 * function-local static and set by SetMessageTranslator; nullptr keeps the English texts.
 */
#include "messages.h"

#include <algorithm>
#include <iterator>

namespace rizuzu {

TMessageArg::TMessageArg(int value) : FIsText(false), FNumber(value) {}
// A text argument keeps a view, not a copy, so the string must outlive the FormatText or
// FormatMessage call.
TMessageArg::TMessageArg(std::string_view value) : FIsText(true), FText(value) {}
TMessageArg::TMessageArg(const std::string& value) : FIsText(true), FText(value) {}
// A null pointer becomes the empty text.
TMessageArg::TMessageArg(const char* value) : FIsText(true), FText(value ? value : "") {}

namespace {

struct TMessage {
  int Id;
  const char* Text;
};

// lupdate reads the texts from this marker; the table itself stays free of Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// The wording is the one authors have always seen in their logs; keep it as it is.
constexpr TMessage Messages[] = {
    // The browser check; the page engine is named for what runs our pages here.
    {1005, QT_TRANSLATE_NOOP("Messages", "Error")},
    {1006, QT_TRANSLATE_NOOP("Messages", "Qt WebEngine version 6.4 or higner requested.")},
    {2000, QT_TRANSLATE_NOOP("Messages", "No predefined tests found")},
    {2001, QT_TRANSLATE_NOOP("Messages", "Test %s don't have a questions")},
    {2002, QT_TRANSLATE_NOOP("Messages", "No predefined categories found")},
    {2003, QT_TRANSLATE_NOOP("Messages", "Category %s don't have a questions")},
    {2004, QT_TRANSLATE_NOOP("Messages", "No questions found")},
    {2005, QT_TRANSLATE_NOOP("Messages", "Question %d don't have a answers")},
    {2006, QT_TRANSLATE_NOOP("Messages", "Question %d don't assotiated with a category")},
    {2007, QT_TRANSLATE_NOOP("Messages", "Question %d don't have a grade")},
    {2008, QT_TRANSLATE_NOOP("Messages", "Question %d don't have a Display ID")},
    {2009, QT_TRANSLATE_NOOP("Messages", "Question %d is multianswer-aware have less that two answers")},
    {2010, QT_TRANSLATE_NOOP("Messages", "Question %d is multianswer-aware have less that two current answers")},
    {2011, QT_TRANSLATE_NOOP("Messages", "Question %d is singleanswer-aware have more that one current answer")},
    {2012, QT_TRANSLATE_NOOP("Messages", "Question %d is multianswer-aware has %d current answers instead %d")},
    {2013, QT_TRANSLATE_NOOP("Messages", "Question %d is text-aware, but one ore more answers have zero cost")},
    {2014, QT_TRANSLATE_NOOP("Messages", "Question %d is PointOnPicture-aware have invalid link to image file")},
    {2015, QT_TRANSLATE_NOOP("Messages", "Question %d is PointOnPicture-aware has %d current answers instead %d")},
    {2016, QT_TRANSLATE_NOOP("Messages", "Question %d is PointOnPicture-aware haven't count of needed answers")},
    {2017,
     QT_TRANSLATE_NOOP("Messages", "Category %s have defaut value of questions %d is more that category have questions: %d.")},
    {2018, QT_TRANSLATE_NOOP("Messages", "Answer %d have invalid value for PointOnPicture-aware question")},
    {2019, QT_TRANSLATE_NOOP("Messages", "Total scope is less that passin scope")},
    {2020, QT_TRANSLATE_NOOP("Messages", "No predefined tests found and custom test disabled.")},
    {2021, QT_TRANSLATE_NOOP("Messages", "Question %d don't have a current answers")},
    {2022, QT_TRANSLATE_NOOP("Messages", "Question %d is text-aware, but one ore more answers haven't value")},
    {2023, QT_TRANSLATE_NOOP("Messages", "Answers for text-aware question %d, has different cost")},
};

TMessageTranslator& Translator() {
  // It starts as nullptr, which means no translation.
  static TMessageTranslator translator = nullptr;
  return translator;
}

// Numbers are written with std::to_string, so -3 gives "-3".
void Append(std::string& out, const TMessageArg& arg) {
  if (arg.IsText())
    out += arg.Text();
  else
    out += std::to_string(arg.Number());
}

}  // namespace

const char* MessageText(int id) {
  // This is a linear search; when no Id matches, the answer is nullptr.
  auto it = std::find_if(std::begin(Messages), std::end(Messages),
                         [id](const TMessage& m) { return m.Id == id; });
  return it == std::end(Messages) ? nullptr : it->Text;
}

std::string FormatText(std::string_view pattern, std::initializer_list<TMessageArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // A '%' at the very end sees '\0' here and is copied as it stands.
    char kind = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // Only %s, %d and %% are placeholders; "%x" copies both characters, the '%' here and the 'x'
    // on the next pass.
    if (c != '%' || (kind != 's' && kind != 'd' && kind != '%')) {
      out += c;
      continue;
    }
    // Skips the kind letter. Arguments are taken in order whatever the letter says, so a text
    // argument fills %d too, and surplus arguments are dropped. "Question %d has %d current
    // answers instead %d" with 7, 1 and 2 gives "Question 7 has 1 current answers instead 2".
    ++i;
    if (kind == '%')
      out += '%';
    else if (next != args.end())
      Append(out, *next++);
  }
  return out;
}

void SetMessageTranslator(TMessageTranslator translator) { Translator() = translator; }

std::string FormatMessage(int id, std::initializer_list<TMessageArg> args) {
  const char* text = MessageText(id);
  // An unknown number gives the empty text without calling the translator.
  if (!text) return {};
  // The translated std::string lives to the end of this full expression, which is long enough for
  // FormatText's string_view.
  if (const TMessageTranslator translate = Translator()) return FormatText(translate(text), args);
  return FormatText(text, args);
}

}  // namespace rizuzu
