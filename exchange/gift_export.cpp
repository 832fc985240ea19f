// Writing GIFT. Texts keep their HTML (the format marks it with "[html]"); line breaks
// inside a text become "\n" so that every question stays one block.
#include <algorithm>
#include <map>

#include "gift.h"
#include "text.h"
#include "translate.h"

namespace rizuzu::exchange {

namespace {

// Puts a backslash before each character GIFT gives a meaning to, writes line breaks as "\n" and
// drops carriage returns; for example "a:b" becomes "a\:b" and a text of two lines becomes one.
std::string Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '~': case '=': case '#': case '{': case '}': case ':': case '\\':
        out += '\\';
        out += c;
        break;
      case '\n': out += "\\n"; break;
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

std::string Lines(const TStrings& lines) { return Escape(JoinLines(lines)); }

// The cost as a percentage of whole, between percent signs; cost 1 of whole 4 gives the share 25.
// Each caller passes a positive whole, as the skips in WriteQuestion ensure.
std::string Weight(int cost, int whole) {
  return "%" + NumberText(100.0 * cost / whole) + "%";
}

void WriteQuestion(const TExam& exam, const TQuestion* q, std::string& out, TReport& report,
                   const TExportOptions& options) {
  const std::vector<TAnswer*>& answers = exam.Answers()->OfQuestion(q->ID());
  const std::string name = 
      Format(translate("Exchange", "question %1 (ID %2)"), {q->DisplayID(), std::to_string(q->ID())});
  const TQuestionType type = q->QuestionType();
  if (type == TQuestionType::qtPointOnPicture) {
    report.Skip(name + ": " + translate("Exchange", "point-on-picture questions cannot be written as GIFT"));
    return;
  }
  if (answers.empty()) {
    report.Skip(name + ": " + translate("Exchange", "it has no answers"));
    return;
  }
  // top is the highest cost and never below 0; positive is the sum of the positive costs. They are
  // the full marks of single and multiple choice.
  int top = 0, positive = 0;
  for (const TAnswer* a : answers) {
    top = std::max(top, a->Cost());
    if (a->Cost() > 0) positive += a->Cost();
  }
  const bool text = type == TQuestionType::qtText || type == TQuestionType::qtCaseSensitiveText;
  // A short answer's first answer sets the full mark, so that one must be positive; a choice needs
  // only some positive answer.
  if (text ? answers.front()->Cost() <= 0 : top <= 0) {
    report.Skip(name + ": " + translate("Exchange", "no answer has a positive cost"));
    return;
  }
  if (type == TQuestionType::qtCaseSensitiveText && !options.CaseSensitiveAsShortAnswers) {
    report.Skip(name + ": " + translate("Exchange", "GIFT has no case-sensitive short answer"));
    return;
  }
  if (type == TQuestionType::qtCaseSensitiveText)
    report.Note(name + ": " + translate("Exchange", "written as a short answer, which GIFT compares without case"));
  if (type == TQuestionType::qtMulti && (q->CountCurrentAnswers() || q->AllAnswersMustBeCorrect()))
    report.Note(name + ": " + translate("Exchange", "the number of answers to give and strict grading have no GIFT form"));

  if (!q->DisplayID().empty()) out += "::" + Escape(q->DisplayID()) + "::";
  out += "[html]" + Lines(q->Text()) + " {\n";
  for (const TAnswer* a : answers) {
    const int c = a->Cost();
    // Every short answer is marked "="; one whose cost differs from the first's carries its share
    // of it, e.g. first 4, this 2 gives "%50%".
    if (text) {
      out += "\t=";
      if (c != answers.front()->Cost()) out += Weight(c, answers.front()->Cost());
    } else if (type == TQuestionType::qtMulti) {
      out += "\t~" + Weight(c, positive);
    } else if (c == top) {
      out += "\t=";
    } else {
      out += "\t~";
      if (c != 0) out += Weight(c, top);
    }
    out += Lines(a->Text()) + "\n";
    ++report.Answers;
  }
  // The Grade text becomes the general feedback after "####".
  if (!q->Grade().empty()) out += "\t####" + Lines(q->Grade()) + "\n";
  out += "}\n\n";
  ++report.Questions;
}

}  // namespace

std::string ExportGift(const TExam& exam, TReport& report, const TExportOptions& options) {
  std::string out;
  // Questions without a category come before the first "$CATEGORY:" line, which no
  // later line can undo; the others follow under their category, in category order.
  std::map<int, std::vector<const TQuestion*>> byCategory;
  std::vector<const TQuestion*> loose;
  for (const TQuestion* q : *exam.Questions()) {
    const TCategory* c = exam.Categories()->FindByID(q->CategoryID());
    // A "$CATEGORY:" line needs a title, so questions of an untitled category join the loose ones.
    if (c && c->Text().empty()) {
      report.Note(Format(translate("Exchange", "question %1: its category has no title; written without one"),
                         {q->DisplayID()}));
      c = nullptr;
    }
    if (c) byCategory[c->Index()].push_back(q);
    else loose.push_back(q);
  }
  for (const TQuestion* q : loose) WriteQuestion(exam, q, out, report, options);
  // Categories are written in their own order; byCategory[] yields an empty list for a category
  // without questions, whose header is still written and counted.
  for (const TCategory* c : *exam.Categories()) {
    if (c->Text().empty()) continue;
    out += "$CATEGORY: " + c->Text() + "\n\n";
    ++report.Categories;
    for (const TQuestion* q : byCategory[c->Index()]) WriteQuestion(exam, q, out, report, options);
  }
  return out;
}

}  // namespace rizuzu::exchange
