#include "requesturls.h"

#include <QUrl>
#include <QUrlQuery>

namespace rizuzu {

QString ResourceNameOf(const QUrl& url) {
  // Every compiled-in resource of the process is one name space, so the program path
  // in front of the name only serves to resolve a page's relative links.
  const QString path = url.path(QUrl::FullyDecoded);
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool ParseObjectRequest(const QUrl& url, TObjectRequest& request) {
  const QUrlQuery query(url);
  TObjectRequest result;
  for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
    if (name == QLatin1String("_classid"))
      result.ClassID = value;
    else if (name == QLatin1String("_width"))
      result.Size.setWidth(value.toInt());
    else if (name == QLatin1String("_height"))
      result.Size.setHeight(value.toInt());
    else
      result.Params.insert(name, value);
  }
  // The size comes from the page: refuse what no score page asks for rather than
  // allocate a picture of any size a page names.
  const QSize size = result.Size;
  if (result.ClassID.isEmpty() || size.width() <= 0 || size.height() <= 0 ||
      size.width() > ObjectPictureMaxSide || size.height() > ObjectPictureMaxSide)
    return false;
  request = std::move(result);
  return true;
}

}  // namespace rizuzu
