/*
 * Builds the captions the editors show for categories, questions and answers: the item's ID, a
 * full stop and its text, cut to a limit and ended with an ellipsis.
 */
#include "itemcaption.h"

#include "exam.h"

namespace rizuzu {

namespace {

QString JoinLines(const TStrings& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line;
  return QString::fromStdString(joined);
}

}  // namespace

QString CutCaption(const QString& text, int limit) {
  if (text.size() <= limit) return text;
  // Never half a character: a cut between the two halves of a surrogate pair moves left.
  int cut = limit;
  // The limit counts only the kept text, and "..." comes on top. So limit 5 on a long text gives
  // eight characters, or seven when index 4 starts a surrogate pair.
  if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
  return text.left(cut) + QStringLiteral("...");
}

QString NumberedCaption(int number, const QString& text, int limit) {
  // The number and ". " count toward the limit, so a long ID leaves less room for the text.
  return CutCaption(QStringLiteral("%1. %2").arg(number).arg(text), limit);
}

QString ItemText(const TCategory* category) { return QString::fromStdString(category->Text()); }

QString ItemText(const TQuestion* question) { return JoinLines(question->Text()); }

QString ItemText(const TAnswer* answer) {
  if (answer->Text().empty()) return QStringLiteral("[none]");
  return JoinLines(answer->Text());
}

QString ItemCaption(const TCategory* category, int limit) {
  return NumberedCaption(category->ID(), ItemText(category), limit);
}

QString ItemCaption(const TQuestion* question, int limit) {
  if (!question) return NumberedCaption(-1, QString(), limit);
  return NumberedCaption(question->ID(), ItemText(question), limit);
}

QString ItemCaption(const TAnswer* answer, int limit) {
  return NumberedCaption(answer->ID(), ItemText(answer), limit);
}

}  // namespace rizuzu
