#pragma once

#include <QProxyStyle>

namespace rizuzu {

// The application's style on a high-contrast desktop. The usual styles draw the frame
// of a text field, spin box or list a little darker than the window, which is lost on
// a black window and faint on a white one; here that frame is drawn in the palette's
// text colour, as other controls' edges already stand out.
class TContrastStyle : public QProxyStyle {
public:
  explicit TContrastStyle(const QString& baseKey);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

}  // namespace rizuzu
