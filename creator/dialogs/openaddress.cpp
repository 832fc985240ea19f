/*
 * Turns an author's text into a URL the desktop may open, or into an empty QUrl when it may not.
 * WebAddressUrl lets QUrl::fromUserInput read the text and keeps only results that have a host and
 * an http or https scheme. EmailAddressUrl checks the bare address character by character and
 * builds the mailto URL itself.
 */
#include "openaddress.h"

#include <QString>

namespace rizuzu {

QUrl WebAddressUrl(const QString& text) {
  const QString address = text.trimmed();
  if (address.isEmpty()) return {};
  const QUrl url = QUrl::fromUserInput(address);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return {};
  return url;
}

QUrl EmailAddressUrl(const QString& text) {
  QString address = text.trimmed();
  if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) address.remove(0, 7);
  const qsizetype at = address.indexOf(QLatin1Char('@'));
  // At least one character must come before the first '@' and at least one after it, so "@x" and
  // "ann@" are refused.
  if (at <= 0 || at == address.size() - 1) return {};
  // A mail link can name headers, a body and attachments after "?": only the address
  // itself is handed on.
  for (const QChar c : address)
    if (c.isSpace() || c.category() == QChar::Other_Control ||
        QStringLiteral("?&#/\\:<>\"'%,;()[]").contains(c))
      return {};
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address);
  return url.isValid() ? url : QUrl();
}

}  // namespace rizuzu
