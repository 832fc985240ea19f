#include "objectpicture.h"

#include <algorithm>

#include <QBuffer>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>

#include "scorepaint.h"

namespace rizuzu {

namespace {

TObjectPainter CurrentPainter = &PaintControlPicture;

}  // namespace

QImage PaintControlPicture(const QString& classid, const QMap<QString, QString>& params,
                           QSize size, bool* ok) {
  const int own = ScoreObjectHeight(classid, params, size.width());
  if (own > 0) size.setHeight(std::min(own, int{TObjectPictureHandler::MaxSide}));
  return PaintScoreObject(classid, params, size, ok);
}

void SetObjectPainter(TObjectPainter painter) { CurrentPainter = painter; }

void TObjectPictureHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrlQuery query(job->requestUrl());
  QString classid;
  QSize size;
  QMap<QString, QString> params;
  for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
    if (name == QLatin1String("_classid"))
      classid = value;
    else if (name == QLatin1String("_width"))
      size.setWidth(value.toInt());
    else if (name == QLatin1String("_height"))
      size.setHeight(value.toInt());
    else
      params.insert(name, value);
  }
  // The size comes from the page: refuse what no score page asks for rather than
  // allocate a picture of any size a page names.
  if (classid.isEmpty() || size.width() <= 0 || size.height() <= 0 || size.width() > MaxSide ||
      size.height() > MaxSide) {
    job->fail(QWebEngineUrlRequestJob::UrlInvalid);
    return;
  }
  bool ok = false;
  QImage picture;
  if (CurrentPainter) picture = CurrentPainter(classid, params, size, &ok);
  QByteArray png;
  if (ok && !picture.isNull()) {
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    ok = picture.save(&out, "PNG");
  }
  if (!ok || png.isEmpty()) {
    job->fail(QWebEngineUrlRequestJob::RequestFailed);
    return;
  }
  auto* buffer = new QBuffer(job);
  buffer->setData(png);
  job->reply(QByteArrayLiteral("image/png"), buffer);
}

}  // namespace rizuzu
