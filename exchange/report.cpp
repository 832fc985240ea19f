/*
 * Turns the counts and findings of a TReport into translated text. Summary joins the counts in a
 * fixed order and leaves out categories, simple tests and pictures when they are zero. Text puts
 * that summary first, then one line for each kept skip and note, then the number of findings that
 * were dropped past the limit.
 */
#include "report.h"

#include "translate.h"

namespace rizuzu::exchange {

namespace {

// English has a text for one and one for many; each goes through the plural forms of the
// user's language.
std::string Count(int n, const char* one, const char* many) {
  // n picks the English form, and translate also receives n, so a language with more plural forms
  // can choose its own.
  return translate("Exchange", n == 1 ? one : many, nullptr, n);
}

}  // namespace

std::string TReport::Summary(bool imported) const {
  std::string list = Count(Questions, QT_TRANSLATE_N_NOOP("Exchange", "%n question"),
                           QT_TRANSLATE_N_NOOP("Exchange", "%n questions")) +
                     ", " +
                     Count(Answers, QT_TRANSLATE_N_NOOP("Exchange", "%n answer"),
                           QT_TRANSLATE_N_NOOP("Exchange", "%n answers"));
  // On import the count holds only the categories made anew, so the text says "new".
  if (Categories)
    list += ", " + (imported ? Count(Categories, QT_TRANSLATE_N_NOOP("Exchange", "%n new category"),
                                     QT_TRANSLATE_N_NOOP("Exchange", "%n new categories"))
                             : Count(Categories, QT_TRANSLATE_N_NOOP("Exchange", "%n category"),
                                     QT_TRANSLATE_N_NOOP("Exchange", "%n categories")));
  if (SimpleTests)
    list += ", " + Count(SimpleTests, QT_TRANSLATE_N_NOOP("Exchange", "%n simple test"),
                         QT_TRANSLATE_N_NOOP("Exchange", "%n simple tests"));
  if (Pictures)
    list += ", " + Count(Pictures, QT_TRANSLATE_N_NOOP("Exchange", "%n picture"),
                         QT_TRANSLATE_N_NOOP("Exchange", "%n pictures"));
  std::string text = Format(imported ? translate("Exchange", "Imported %1.")
                                     : translate("Exchange", "Exported %1."),
                            {list});
  if (!Skipped.empty()) {
    // The total includes skips counted past MaxFindings but not kept: 10000 kept and 2 more give
    // "Skipped 10002.". It appears only when at least one skip was kept.
    const int skipped = static_cast<int>(Skipped.size()) + MoreSkipped;
    text += " " + translate("Exchange", "Skipped %n.", nullptr, skipped);
  }
  return text;
}

std::string TReport::Text(bool imported) const {
  std::string text = Summary(imported) + "\n";
  for (const std::string& s : Skipped) text += Format(translate("Exchange", "Skipped: %1"), {s}) + "\n";
  for (const std::string& n : Notes) text += Format(translate("Exchange", "Note: %1"), {n}) + "\n";
  // MoreFindings counts dropped skips and dropped notes together.
  if (MoreFindings)
    text += translate("Exchange", "... and %n more findings not listed", nullptr, MoreFindings) + "\n";
  return text;
}

}  // namespace rizuzu::exchange
