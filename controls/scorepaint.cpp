#include "scorepaint.h"

#include "PXSScoreResultImpl.h"
#include "PXSSectionResultImpl.h"
#include "scoreresultcmp.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace rizuzu {

namespace {

// 96 dots per inch.
constexpr int PageDotsPerMeter = 3780;

QString NormalClassID(const QString& classid) {
  QString id = classid.trimmed();
  if (id.startsWith(u"clsid:", Qt::CaseInsensitive))
    id = id.mid(6).trimmed();
  if (id.startsWith(u'{') && id.endsWith(u'}'))
    id = id.mid(1, id.size() - 2);
  return id.toUpper();
}

// In the browser the control paints once when its parameters have been loaded, takes
// its own height, and the page then shows what the next paint draws. Doing the same
// here gives the label column the measure of the page's font, not of the default one.
template <class TControl>
void PaintLikeThePage(TControl& control, QImage& image) {
  if (control.isHidden())
    return;
  int ownHeight = 0;
  {
    QPainter painter(&image);
    ownHeight = control.PaintTo(painter, image.size());
  }
  image.fill(Qt::transparent);
  QPainter painter(&image);
  control.PaintTo(painter, QSize(image.width(), std::clamp(ownHeight, 0, image.height())));
}

}  // namespace

QImage PaintScoreObject(const QString& classid, const QMap<QString, QString>& params,
                        QSize size, bool* ok) {
  if (ok)
    *ok = false;
  const QString id = NormalClassID(classid);
  const bool score = id == QLatin1String(PXSScoreResultClassID);
  const bool section = id == QLatin1String(PXSSectionResultClassID);
  if ((!score && !section) || size.isEmpty())
    return {};
  QImage image(size, QImage::Format_ARGB32);
  if (image.isNull())
    return {};
  image.setDevicePixelRatio(1);
  image.setDotsPerMeterX(PageDotsPerMeter);
  image.setDotsPerMeterY(PageDotsPerMeter);
  image.fill(Qt::transparent);

  // The host is never shown, so a Visible param cannot put a window on screen.
  QWidget host;
  if (score) {
    TScoreResult control(&host);
    control.resize(size);
    TPXSScoreResult(control).LoadFromParams(params);
    PaintLikeThePage(control, image);
  } else {
    TSectionResult control(&host);
    control.resize(size);
    TPXSSectionResult(control).LoadFromParams(params);
    PaintLikeThePage(control, image);
  }
  if (ok)
    *ok = true;
  return image;
}

int ScoreObjectHeight(const QString& classid, const QMap<QString, QString>& params,
                      int width) {
  const QString id = NormalClassID(classid);
  const bool score = id == QLatin1String(PXSScoreResultClassID);
  const bool section = id == QLatin1String(PXSSectionResultClassID);
  if ((!score && !section) || width <= 0)
    return 0;
  // Measured on a device like the pictures', so the text height is the page's.
  QImage image(QSize(width, 1), QImage::Format_ARGB32);
  if (image.isNull())
    return 0;
  image.setDevicePixelRatio(1);
  image.setDotsPerMeterX(PageDotsPerMeter);
  image.setDotsPerMeterY(PageDotsPerMeter);
  QWidget host;
  QPainter painter(&image);
  if (score) {
    TScoreResult control(&host);
    control.resize(width, 1);
    TPXSScoreResult(control).LoadFromParams(params);
    return control.isHidden() ? 0 : std::max(control.PaintTo(painter, image.size()), 0);
  }
  TSectionResult control(&host);
  control.resize(width, 1);
  TPXSSectionResult(control).LoadFromParams(params);
  return control.isHidden() ? 0 : std::max(control.PaintTo(painter, image.size()), 0);
}

}  // namespace rizuzu
