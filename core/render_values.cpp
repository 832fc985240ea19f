// The value of each page tag in the current rendering context, and the blocks that
// some tags stand for (answer rows, category rows, help item tabs).
#include <clocale>
#include <cstring>
#include <ctime>
#include <locale.h>
#include <unistd.h>

#include "exam.h"
#include "func.h"
#include "render_tags.h"
#include "resources.h"
#include "scope_exit.h"

namespace rizuzu {

// Positions in this array are the numbers TagValue switches on and AnswerReferenceTag names, so an
// entry can be moved or inserted only together with those cases and PageTagCount.
const std::string_view PageTags[PageTagCount] = {
    "{TEST_PATH}",
    "{APP_PATH}",
    "{TITLE}",
    "[%QUESTION_ID%]",
    "[%QUESTION_TEXT%]",
    "[%QUESTION_GRADE%]",
    "[%ANSWERS%]",
    "[%ANSWER_ID%]",
    "[%ANSWER_TEXT%]",
    "[%QUESTION_DISPLAY_ID%]",
    "[%DISABLED%]",
    "{TEST_IMAGE}",
    "[%CATEGORY_ID%]",
    "[%CATEGORY_TEXT%]",
    "[%CATEGORY_QUESTIONS%]",
    "[%CATEGORY_DEFAULT_QUESTIONS%]",
    "[%CATEGORIES%]",
    "{APP_EXECUTALBE_FULL_NAME}",
    "[%ANSWER_CHAR%]",
    "[%SHORT_TITLE%]",
    "[%ANSWER_VALUE%]",
    "{FONT_NAME}",
    "{FONT_SIZE}",
    "[%STYLESHEET%]",
    "[%SCRIPT%]",
    "{STUDENT_NAME}",
    "{NOW_SHORT_DATE_TIME}",
    "[%SCORE_VALUE%]",
    "[%PASS_SCORE%]",
    "[%TEST_RESULT_SCORE%]",
    "[%TEST_RESULT_COLOR%]",
    "[%TEST_RESULT_STRING%]",
    "[%SCORE_CATEGORIES%]",
    "[%RESULT_CATEGORY_QUESTIONS_COUNT%]",
    "[%RESULT_CATEGORY_CURRENT_QUESTIONS_COUNT%]",
    "[%CATEGORY_RESULT_PERSENT%]",
    "[%PASS_SCORE_PERSENT%]",
    "[%HIDE_CATEGORY_RESULT%]",
    "[%HIDE_SCORE_RESULT%]",
    "[%METAVARIABLES%]",
    "{INTERACTIVE_ITEM}",
    "[%CUSTOM%]",
    "[%HIDEINTERACTIVE%]",
    "[%HELPITEMS%]",
    "[%HELP_ITEM_ID%]",
    "{ANSWER:ID=%d}",
    "[%DISABLE_ANSWER_ITEM%]",
    "[%ANSWER_COLOR%]",
    "[%ANSWER_GRADE%]",
    "[%DISABLE_ANSWER_COLOR%]",
    "[%HELP_ITEM_CAPTION%]",
    "[%HELP_ITEM_TEXT%]",
    "{TEST_FILE_NAME}",
};

namespace {

// Puts nothing between the lines, unlike EachLineEnded; an empty list gives the empty text.
std::string Joined(const TStrings& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// Every line, the last one too, gets CR LF after it: the lines "a" and "b" give "a\r\nb\r\n".
std::string EachLineEnded(const TStrings& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// Keeps the path up to and including its last slash, so "/x/t" gives "/x/"; a path without a slash
// gives the empty text.
std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The part after the last slash; a path without one comes back whole, and one ending in a slash
// gives the empty text.
std::string NameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The running program's file; it cannot change while the program runs.
const std::string& ProgramFile() {
  // Filled on the first call only. readlink writes no terminating zero, so its count sets the
  // length; a failure (-1) leaves the empty text.
  static const std::string file = [] {
    std::string path(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return path;
  }();
  return file;
}

// The user's short date (LC_TIME from the environment), a blank and the time as
// hh:mm:ss on the 24-hour clock.
std::string NowShortDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char date[128] = "";
  // newlocale with the empty name reads LC_TIME from the environment into a separate locale
  // object, so the process-wide locale is not changed; if it cannot be made, strftime uses the
  // current global locale.
  locale_t user = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (user) {
    ::strftime_l(date, sizeof date, "%x", &local, user);
    ::freelocale(user);
  } else {
    std::strftime(date, sizeof date, "%x", &local);
  }
  char time[16] = "";
  // The time always has the fixed %H:%M:%S form; only the date part follows the locale.
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  return std::string(date) + " " + time;
}

// A font family as a CSS string: any name stays one valid family, whatever it holds.
// Besides quotes and backslashes, the characters that could end the style element or
// begin a page tag are written as escapes too.
std::string CssString(const std::string& text) {
  // Each escaped byte becomes a backslash, its hex value without leading zero and a closing blank,
  // so a quote gives "\22 " and a line feed "\a ". The blank ends the escape, so a following hex
  // digit is not read into it. Bytes from 0x80 up are copied as they are, which keeps UTF-8 names
  // intact.
  std::string css = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::strchr("\"\\<>&{}[]%", c)) {
      static const char digits[] = "0123456789abcdef";
      css += '\\';
      if (u >= 0x10) css += digits[u >> 4];
      css += digits[u & 0xF];
      css += ' ';
    } else {
      css += c;
    }
  }
  return css + '"';
}

// The style sheet in the page's font; the family goes in as a CSS string.
std::string StyleSheet(const std::string& fontName) {
  std::string css = LoadHtmlResource("STYLE.CSS");
  const std::string tag = "{FONT_NAME}", family = CssString(fontName);
  // Each search resumes just past the inserted family, so the family's own text is never searched
  // again and the loop always ends.
  for (std::size_t at = css.find(tag); at != std::string::npos; at = css.find(tag, at + family.size()))
    css.replace(at, tag.size(), family);
  return css;
}

// a * 100 / b truncated toward zero; 0 when b is 0 (no questions, no total score).
std::string Percent(int a, int b) {
  // The product is taken in 64 bits so a * 100 cannot overflow int; 2 of 3 gives 200 / 3 = 66.
  if (b == 0) return "0";
  return std::to_string(static_cast<long long>(a) * 100 / b);
}

template <class T>
std::string IDText(const T* item) {
  // Empty text rather than 0 when nothing is current, so a row tag used outside its row expands to
  // nothing.
  return item ? std::to_string(item->ID()) : std::string();
}

}  // namespace

// Sets the tag's bit in FExpandingTags (53 tags fit in 64 bits) for the length of this call only.
// The guard restores exactly the earlier set on every exit, exceptions included, so a tag already
// marked further up stays marked. An index out of range gives the empty text and leaves the set
// alone.
std::string TExam::GetTagValue(int index) {
  if (index < 0 || index >= PageTagCount) return {};
  const std::uint64_t before = FExpandingTags;
  FExpandingTags |= std::uint64_t{1} << index;
  ScopeExit restore([&] { FExpandingTags = before; });
  return TagValue(index);
}

// Texts taken from the schema, such as question text, grade, image, style sheet, script, meta
// variables and help items, go through ReplaceTags again so tags inside them expand. Titles, IDs,
// counts and answer text (8) are returned as they are.
std::string TExam::TagValue(int index) {
  TQuestion* q = CurrentQuestion;
  switch (index) {
    case 0: return FolderOf(FFileName);
    case 1: return FolderOf(ProgramFile());
    case 2: return FTitle;
    case 3: return IDText(q);
    case 4: return q ? ReplaceTags(Joined(q->Text())) : std::string();
    case 5: return q ? ReplaceTags(Joined(q->Grade())) : std::string();
    case 6: return RenderAnswers();
    case 7: return IDText(CurrentAnswer);
    case 8: return CurrentAnswer ? Joined(CurrentAnswer->Text()) : std::string();
    case 9: return q ? q->DisplayID() : std::string();
    case 11: return ReplaceTags(FImageFile);
    case 12: return IDText(CurrentCategory);
    case 13: return CurrentCategory ? CurrentCategory->Text() : std::string();
    case 14:
      return CurrentCategory ? std::to_string(CurrentCategory->QuestionCount()) : std::string();
    case 15:
      return CurrentCategory ? std::to_string(CurrentCategory->Questions()) : std::string();
    case 16: return RenderCategories();
    case 17: return ProgramFile();
    case 18:
      // AnswerChar is 0 outside RenderAnswers, so this tag is empty there; inside it, AnswerChar
      // minus 'a' is the row's position.
      return AnswerChar >= 'a' ? AnswerLetterAt(static_cast<std::size_t>(AnswerChar - 'a'))
                               : std::string();
    case 19: return FShortTitle;
    case 21: return FFontName;
    case 22: return FFontSize;
    case 23: return ReplaceTags(StyleSheet(FFontName));
    case 24: return ReplaceTags(LoadHtmlResource("SCRIPT.JS"));
    case 26: {
      // A program with its own knowledge of the desktop's date format (which the C
      // library may not have installed) answers the tag; the rest get the C library's.
      std::string value = NowShortDateTime();
      // The handler gets the C library's text in value and may overwrite it; whatever it leaves
      // there is returned, even if unchanged.
      if (OnTag) OnTag(this, std::string(PageTags[index]), value);
      return value;
    }
    case 27: return std::to_string(FTotalScore);
    case 28: return std::to_string(FPassingScore);
    case 32: return RenderScoreCategories();
    case 33: return std::to_string(CategoryQuestionsCount);
    case 34: return std::to_string(CategoryCorrectCount);
    case 35: return Percent(CategoryCorrectCount, CategoryQuestionsCount);
    case 36: return Percent(FPassingScore, FTotalScore);
    // "none" when either the score or the category result is not shown, the empty text only when
    // both are.
    case 37: return !FShowScoreResult || !FShowCategoriesResult ? "none" : "";
    case 38: return !FShowScoreResult ? "none" : "";
    case 39: {
      std::string text;
      // FMetaVariables is used without a null check here; each text is expanded and ended with CR
      // LF.
      for (TMetaVariable* m : *FMetaVariables) {
        text += ReplaceTags(m->Text());
        text += "\r\n";
      }
      return text;
    }
    case 40: return FInteractiveItemCaption;
    case 41: return CustomLines ? Joined(*CustomLines) : std::string();
    case 43: return RenderHelpItems();
    case 44: return CurrentHelpItem ? std::to_string(CurrentHelpItem->SeqNo()) : std::string();
    case 50: return CurrentHelpItem ? ReplaceTags(CurrentHelpItem->Title()) : std::string();
    case 51:
      return CurrentHelpItem ? ReplaceTags(EachLineEnded(CurrentHelpItem->Text())) : std::string();
    case 52: return NameOf(FFileName);
    default: return HostTagValue(index);  // 10, 20, 25, 29-31, 42, 45-49
  }
}

// OnTag starts from the current answer's ID as text, or the empty text without one. A value the
// handler leaves equal to that start gives the empty text, so an unhandled tag never shows the ID:
// with start "12", a handler that writes "checked" gives "checked", one that does nothing gives
// "".
std::string TExam::HostTagValue(int index) {
  const std::string start = CurrentAnswer ? std::to_string(CurrentAnswer->ID()) : std::string();
  std::string value = start;
  if (OnTag) OnTag(this, std::string(PageTags[index]), value);
  return value == start ? std::string() : value;
}

// Only single and multiple choice questions get rows; the row template is picked by type and
// expanded once per answer with CurrentAnswer and AnswerChar set, both cleared on any exit.
std::string TExam::RenderAnswers() {
  if (!CurrentQuestion) return {};
  const char* rowTemplate = nullptr;
  switch (CurrentQuestion->QuestionType()) {
    case TQuestionType::qtSingle: rowTemplate = "SINGLE_ANSWER.HTML"; break;
    case TQuestionType::qtMulti: rowTemplate = "MULTI_ANSWER.HTML"; break;
    default: return {};
  }
  TIntArray order;
  for (const TAnswer* a : FAnswers->OfQuestion(CurrentQuestion->ID())) order.push_back(a->ID());
  // The letter follows the position in the order the host leaves, not the answer's ID, so the
  // host's reordering changes the letters too.
  if (OnAnswersOrder) OnAnswersOrder(this, CurrentQuestion, order);

  ScopeExit clear([this] {
    CurrentAnswer = nullptr;
    AnswerChar = 0;
  });
  const std::string row = LoadHtmlResource(rowTemplate);
  std::string rows;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The host may only reorder or drop answers; an ID it made up has no row.
    TAnswer* answer = FAnswers->FindByID(order[i]);
    if (!answer) continue;
    CurrentAnswer = answer;
    // 97 is 'a': positions 0, 1 and 2 give 'a', 'b' and 'c', which tag 18 turns back into 0, 1 and
    // 2 for AnswerLetterAt.
    AnswerChar = 97 + static_cast<int>(i);
    rows += ReplaceTags(row);
  }
  return rows;
}

// One CATEGORY.HTML row per category in list order, expanded with CurrentCategory set so tags 12
// to 15 refer to it.
std::string TExam::RenderCategories() {
  ScopeExit clear([this] { CurrentCategory = nullptr; });
  const std::string row = LoadHtmlResource("CATEGORY.HTML");
  std::string rows;
  for (TCategory* category : *FCategories) {
    CurrentCategory = category;
    rows += ReplaceTags(row);
  }
  return rows;
}

std::string TExam::RenderScoreCategories() {
  ScopeExit clear([this] { CurrentCategory = nullptr; });
  const std::string row = LoadHtmlResource("SCORE_CATEGORY.HTML");
  std::string rows;
  for (TCategory* category : *FCategories) {
    // Both counts are reset for every category, so a category the handler leaves at 0 questions is
    // skipped, and without a handler there are no rows at all.
    CategoryQuestionsCount = 0;
    CategoryCorrectCount = 0;
    if (OnCalculateCategoryResult)
      OnCalculateCategoryResult(this, category, CategoryQuestionsCount, CategoryCorrectCount);
    if (CategoryQuestionsCount <= 0) continue;
    CurrentCategory = category;
    rows += ReplaceTags(row);
  }
  return rows;
}

std::string TExam::RenderHelpItems() {
  if (!CurrentQuestion) return {};
  // Tabs exist only for a current question; each is expanded with CurrentHelpItem set so tags 44,
  // 50 and 51 refer to that item.
  ScopeExit clear([this] { CurrentHelpItem = nullptr; });
  const int questionID = CurrentQuestion->ID();
  const std::string tab = LoadHtmlResource("HELPITEM.HTML");
  std::string tabs;
  // A copy: a host tag handler may change the help items while the tabs are made.
  const std::vector<THelpItem*> items = FHelpItems->OfQuestion(questionID);
  for (THelpItem* item : items) {
    CurrentHelpItem = item;
    tabs += ReplaceTags(tab);
    CurrentHelpItem = nullptr;
  }
  return tabs;
}

}  // namespace rizuzu
