#pragma once
// The sort arrow of a table header drawn the way the list reads: pointing down when
// the values fall down the list (newest first), up when they rise. Qt hands the styles
// the opposite flag for each order, so a "newest first" list showed an arrow pointing
// up.

#include <QProxyStyle>

namespace rizuzu {

class TSortArrowStyle final : public QProxyStyle {
  Q_OBJECT
public:
  // The application's style underneath.
  TSortArrowStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace rizuzu
