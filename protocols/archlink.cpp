#include <QByteArray>
#include <QUrl>

#include "archproto.h"
#include "checkimage.h"

namespace rizuzu {

bool ParseArchUrl(const QUrl& url, TArchLink& link) {
  // The fragment is the page's business, never part of the item name.
  const QByteArray encoded = url.toEncoded(QUrl::RemoveFragment);
  std::string text = QByteArray::fromPercentEncoding(encoded).toStdString();
  // A decoded NUL would end the path early for the file system and name another file.
  if (text.find('\0') != std::string::npos) return false;

  const auto colon = text.find(':');
  if (colon == std::string::npos) return false;
  text.erase(0, colon + 1);
  if (text.compare(0, 2, "//") == 0) text.erase(0, 2);
  if (const auto query = text.find('?'); query != std::string::npos) text.erase(query);
  if (!text.empty() && text.back() == '/') text.pop_back();

  TArchLink result;
  if (!SplitLinkPath(text, result.FilePath, result.ItemName) || result.ItemName.empty())
    return false;
  link = std::move(result);
  return true;
}

}  // namespace rizuzu
