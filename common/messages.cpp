#include "messages.h"

#include <algorithm>
#include <iterator>

namespace rizuzu {

TMessageArg::TMessageArg(int value) : FIsText(false), FNumber(value) {}
TMessageArg::TMessageArg(std::string_view value) : FIsText(true), FText(value) {}
TMessageArg::TMessageArg(const std::string& value) : FIsText(true), FText(value) {}
TMessageArg::TMessageArg(const char* value) : FIsText(true), FText(value ? value : "") {}

namespace {

struct TMessage {
  int Id;
  const char* Text;
};

// The wording is the one authors have always seen in their logs; keep it as it is.
constexpr TMessage Messages[] = {
    // The browser check; the page engine is named for what runs our pages here.
    {1005, "Error"},
    {1006, "Qt WebEngine version 6.4 or higner requested."},
    {2000, "No predefined tests found"},
    {2001, "Test %s don't have a questions"},
    {2002, "No predefined categories found"},
    {2003, "Category %s don't have a questions"},
    {2004, "No questions found"},
    {2005, "Question %d don't have a answers"},
    {2006, "Question %d don't assotiated with a category"},
    {2007, "Question %d don't have a grade"},
    {2008, "Question %d don't have a Display ID"},
    {2009, "Question %d is multianswer-aware have less that two answers"},
    {2010, "Question %d is multianswer-aware have less that two current answers"},
    {2011, "Question %d is singleanswer-aware have more that one current answer"},
    {2012, "Question %d is multianswer-aware has %d current answers instead %d"},
    {2013, "Question %d is text-aware, but one ore more answers have zero cost"},
    {2014, "Question %d is PointOnPicture-aware have invalid link to image file"},
    {2015, "Question %d is PointOnPicture-aware has %d current answers instead %d"},
    {2016, "Question %d is PointOnPicture-aware haven't count of needed answers"},
    {2017,
     "Category %s have defaut value of questions %d is more that category have questions: %d."},
    {2018, "Answer %d have invalid value for PointOnPicture-aware question"},
    {2019, "Total scope is less that passin scope"},
    {2020, "No predefined tests found and custom test disabled."},
    {2021, "Question %d don't have a current answers"},
    {2022, "Question %d is text-aware, but one ore more answers haven't value"},
    {2023, "Answers for text-aware question %d, has different cost"},
};

void Append(std::string& out, const TMessageArg& arg) {
  if (arg.IsText())
    out += arg.Text();
  else
    out += std::to_string(arg.Number());
}

}  // namespace

const char* MessageText(int id) {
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
    char kind = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c != '%' || (kind != 's' && kind != 'd' && kind != '%')) {
      out += c;
      continue;
    }
    ++i;
    if (kind == '%')
      out += '%';
    else if (next != args.end())
      Append(out, *next++);
  }
  return out;
}

std::string FormatMessage(int id, std::initializer_list<TMessageArg> args) {
  const char* text = MessageText(id);
  return text ? FormatText(text, args) : std::string();
}

}  // namespace rizuzu
