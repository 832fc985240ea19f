#include "timegauge.h"

#include <algorithm>
#include <QPainter>

#include "accessibility.h"

namespace rizuzu {

TPieGauge::TPieGauge(QWidget* parent) : QWidget(parent) {}

QColor TPieGauge::PaintedForeColor() const {
  return FForeColor.isValid() ? FForeColor : palette().color(QPalette::Base);
}

QColor TPieGauge::PaintedBackColor() const {
  if (FBackColor.isValid()) return FBackColor;
  // Maroon, unless the palette's base is too dark for it to show (a high-contrast or
  // dark desktop): then the palette's highlight, which its makers chose to stand out.
  const QColor maroon(0x80, 0, 0);
  return ContrastRatio(maroon, PaintedForeColor()) >= 3 ? maroon : palette().color(QPalette::Highlight);
}

void TPieGauge::SetMaxValue(int value) {
  value = std::max(value, 0);
  if (value == FMaxValue) return;
  FMaxValue = value;
  FProgress = std::min(FProgress, FMaxValue);
  update();
}

void TPieGauge::SetProgress(int value) {
  value = std::clamp(value, 0, FMaxValue);
  if (value == FProgress) return;
  FProgress = value;
  update();
}

double TPieGauge::PercentDone() const {
  // A gauge without a range shows as done: there is no time to count.
  if (FMaxValue <= 0) return 1.0;
  return static_cast<double>(FProgress) / FMaxValue;
}

void TPieGauge::SetBackColor(const QColor& value) {
  FBackColor = value;
  update();
}

void TPieGauge::SetForeColor(const QColor& value) {
  FForeColor = value;
  update();
}

QSize TPieGauge::sizeHint() const { return {40, 40}; }

void TPieGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int side = std::min(width(), height()) - 2;
  if (side <= 0) return;
  const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
  const QColor outline = isEnabled() ? palette().color(QPalette::WindowText)
                                     : palette().color(QPalette::Disabled, QPalette::WindowText);
  p.setPen(QPen(outline, 1));
  p.setBrush(PaintedBackColor());
  p.drawEllipse(circle);
  const double done = PercentDone();
  if (done <= 0) return;
  p.setBrush(PaintedForeColor());
  if (done >= 1.0) {
    p.drawEllipse(circle);
    return;
  }
  // Clockwise from twelve o'clock, as a clock hand moves.
  const int span = -static_cast<int>(done * 360 * 16);
  p.drawPie(circle, 90 * 16, span);
}

}  // namespace rizuzu
