/*
 * Converts test kinds to and from their stored words, and answer-ID lists to and from
 * blank-separated text, keeping none (null text) apart from an empty list (empty text).
 */
#include "attempt.h"

namespace rizuzu {

QString TestKindName(TTestKind kind) {
  switch (kind) {
    case TTestKind::Adaptive: return QStringLiteral("adaptive");
    case TTestKind::Custom: return QStringLiteral("custom");
    case TTestKind::Simple: break;
  }
  return QStringLiteral("simple");
}

TTestKind TestKindFromName(const QString& name) {
  if (name == QLatin1String("adaptive")) return TTestKind::Adaptive;
  if (name == QLatin1String("custom")) return TTestKind::Custom;
  return TTestKind::Simple;
}

QString AnswerIDsText(const std::optional<QList<int>>& ids) {
  if (!ids) return {};
  // Starts as an empty but non-null text, so an empty list is stored as the empty text and reads
  // back as a blank rather than none.
  QString text(QLatin1String(""));
  for (int id : *ids) {
    if (!text.isEmpty()) text += QLatin1Char(' ');
    text += QString::number(id);
  }
  return text;
}

std::optional<QList<int>> AnswerIDsFromText(const QString& text) {
  if (text.isNull()) return std::nullopt;
  QList<int> ids;
  // Doubled blanks are skipped, but any part that is not an integer, as in "3 x", makes the whole
  // value none.
  for (const QStringView part : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int id = part.toInt(&ok);
    if (!ok) return std::nullopt;
    ids.append(id);
  }
  return ids;
}

std::optional<QList<int>> AnswerIDsOf(const QVariant& value) {
  if (value.isNull()) return std::nullopt;
  const QString text = value.toString();
  // A non-null value whose text is null is read as the empty text, giving a blank and not none.
  return AnswerIDsFromText(text.isNull() ? QString(QLatin1String("")) : text);
}

}  // namespace rizuzu
