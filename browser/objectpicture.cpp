/*
 * Answers each request of the picture scheme: the URL is parsed into class, size and param values,
 * the current painter draws them, and the picture is sent back as PNG. The painter is
 * PaintControlPicture until SetObjectPainter replaces it, and a failed parse, paint or encoding
 * fails the job.
 */
#include "objectpicture.h"

#include <algorithm>

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

#include "requesturls.h"
#include "scorepaint.h"

namespace rizuzu {

namespace {

TObjectPainter CurrentPainter = &PaintControlPicture;

}  // namespace

QImage PaintControlPicture(const QString& classid, const QMap<QString, QString>& params,
                           QSize size, bool* ok) {
  const int own = ScoreObjectHeight(classid, params, size.width());
  // A control that takes a height of its own overrides the asked height, capped at MaxSide; zero
  // or less keeps the asked one.
  if (own > 0) size.setHeight(std::min(own, int{TObjectPictureHandler::MaxSide}));
  return PaintScoreObject(classid, params, size, ok);
}

void SetObjectPainter(TObjectPainter painter) { CurrentPainter = painter; }

void TObjectPictureHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  TObjectRequest request;
  if (!ParseObjectRequest(job->requestUrl(), request)) {
    job->fail(QWebEngineUrlRequestJob::UrlInvalid);
    return;
  }
  const QString& classid = request.ClassID;
  const QSize size = request.Size;
  const QMap<QString, QString>& params = request.Params;
  bool ok = false;
  QImage picture;
  // With no painter set, ok stays false and the request fails below.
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
  // Parented to the job, the buffer is freed with it.
  auto* buffer = new QBuffer(job);
  buffer->setData(png);
  job->reply(QByteArrayLiteral("image/png"), buffer);
}

}  // namespace rizuzu
