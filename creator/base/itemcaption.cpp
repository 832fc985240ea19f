/*
 * Builds the captions that lists, filters and editors show for schema items. Each ItemCaption
 * overload picks the item's number and text, NumberedCaption turns them into "n. text", and
 * CutCaption shortens the result to the given limit.
 */
#include "itemcaption.h"

#include "exam.h"
#include "stringtable.h"

namespace rizuzu {

namespace {

// Lines are joined with no separator: {"ab", "cd"} gives "abcd".
QString Joined(const TStrings& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return QString::fromStdString(text);
}

}  // namespace

QString NumberedCaption(int number, const QString& text, int limit) {
  return CutCaption(QStringLiteral("%1. %2").arg(number).arg(text), limit);
}

QString CutCaption(const QString& text, int limit) {
  // Example: limit 5 and "12. Hello" (9 units) give "12. H...". A cut caption is therefore up to 3
  // units longer than limit.
  if (text.size() <= limit) return text;
  qsizetype cut = limit;
  // Never split a character that takes two UTF-16 units.
  if (cut > 0 && text[cut - 1].isHighSurrogate()) --cut;
  return text.left(cut) + QStringLiteral("...");
}

QString ItemCaption(const TCategory& item, int limit) {
  return NumberedCaption(item.ID(), QString::fromStdString(item.Text()), limit);
}

QString ItemCaption(const TQuestion& item, int limit) {
  return NumberedCaption(item.ID(), Joined(item.Text()), limit);
}

QString ItemCaption(const TQuestion* item, int limit) {
  // A null pointer still gives a caption, "-1. ", cut like any other.
  return item ? ItemCaption(*item, limit) : NumberedCaption(-1, QString(), limit);
}

QString ItemCaption(const TAnswer& item, int limit) {
  return NumberedCaption(item.ID(), item.Text().empty() ? LoadStr(sNone) : Joined(item.Text()), limit);
}

QString ItemCaption(const TSimpleTest& item, int limit) {
  return NumberedCaption(item.SeqNo(), QString::fromStdString(item.Text()), limit);
}

QString ItemCaption(const TAdaptiveTest& item, int limit) {
  return NumberedCaption(item.SeqNo(), QString::fromStdString(item.Text()), limit);
}

QString ItemCaption(const THelpItem& item, int limit) {
  return NumberedCaption(item.SeqNo(), QString::fromStdString(item.Title()), limit);
}

QString ItemCaption(const TMetaVariable& item, int limit) {
  return CutCaption(QString::fromStdString(item.Text()), limit);
}

QString ItemCaption(const TBinaryData& item, int limit) {
  return CutCaption(QString::fromStdString(item.Text()), limit);
}

}  // namespace rizuzu
