#pragma once
// What the res: and pxsobj: handlers read from a request's URL, apart from the
// handlers so that it needs nothing but Qt Core.

#include <QMap>
#include <QSize>
#include <QString>

class QUrl;

namespace rizuzu {

// The resource name a res: URL asks for: its last path segment, decoded.
QString ResourceNameOf(const QUrl& url);

// A pxsobj: picture request: the control's class, the picture's size and the param
// values, from the URL's query.
struct TObjectRequest {
  QString ClassID;
  QSize Size;
  QMap<QString, QString> Params;
};

// Pictures larger than this on either side are refused.
inline constexpr int ObjectPictureMaxSide = 8192;

// Reads the request from url. False when it names no class or a size that is empty
// or larger than ObjectPictureMaxSide.
bool ParseObjectRequest(const QUrl& url, TObjectRequest& request);

}  // namespace rizuzu
