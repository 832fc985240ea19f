#pragma once
// The score page names its two bar controls in object elements. A page script puts a
// picture of the element's pixel size in place of each; its source is a URL of our own
// scheme carrying the class, the size and the param values, and this handler answers
// it with a PNG painted by the controls' own painting code.

#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>
#include <QWebEngineUrlSchemeHandler>

#include "requesturls.h"

namespace rizuzu {

// Paints the control of class classid (as the page writes it, "clsid:...") with the
// given param values at size; sets *ok to false when it cannot.
using TObjectPainter = QImage (*)(const QString& classid, const QMap<QString, QString>& params,
                                  QSize size, bool* ok);

// The painter every browser uses: PaintControlPicture unless set otherwise; with none,
// the pictures stay empty. A painter may answer with a picture of another height than
// asked for: the page then gives the picture that height.
void SetObjectPainter(TObjectPainter painter);

// The controls' own painting code at the asked width and at the height the control
// takes for itself (the score bar grows with its font), as a control in the page would.
QImage PaintControlPicture(const QString& classid, const QMap<QString, QString>& params,
                           QSize size, bool* ok);

class TObjectPictureHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
public:
  static constexpr const char* Scheme = "pxsobj";
  // Pictures larger than this on either side are refused.
  static constexpr int MaxSide = ObjectPictureMaxSide;

  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};

}  // namespace rizuzu
