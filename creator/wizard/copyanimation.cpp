/*
 * Draws two folders with a white sheet travelling between them along an arc. A 60 ms timer steps a
 * frame counter through 24 frames and repaints on each step, and SetActive starts or stops that
 * timer, so the sheet only moves while the timer runs and the event loop gets a turn.
 */
#include "copyanimation.h"

#include <QPainter>
#include <QPainterPath>

namespace rizuzu {

namespace {

constexpr int kFrames = 24;

void Folder(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(150, 110, 20), 1));
  p.setBrush(QColor(240, 200, 90));
  QPainterPath path;
  path.moveTo(r.left(), r.top() + 4);
  path.lineTo(r.left() + r.width() * 0.4, r.top() + 4);
  path.lineTo(r.left() + r.width() * 0.45, r.top());
  path.lineTo(r.right(), r.top());
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.drawPath(path);
}

}  // namespace

TCopyAnimation::TCopyAnimation(QWidget* parent) : QWidget(parent) {
  FTimer.setInterval(60);
  connect(&FTimer, &QTimer::timeout, this, [this] {
    // After frame 23 the counter wraps to 0, so the sheet jumps from the target folder back to the
    // source and starts over.
    FFrame = (FFrame + 1) % kFrames;
    update();
  });
}

void TCopyAnimation::SetActive(bool active) {
  if (active)
    FTimer.start();
  else
    FTimer.stop();
}

QSize TCopyAnimation::sizeHint() const { return {272, 60}; }

void TCopyAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Folders are at most 40 high; with the 60-high size hint h is 40 and top is (60 - 40) / 2 + 4 =
  // 14.
  const qreal h = std::min<qreal>(height() - 8, 40);
  const qreal top = (height() - h) / 2 + 4;
  const QRectF from(8, top, h * 1.2, h), to(width() - 8 - h * 1.2, top, h * 1.2, h);
  Folder(p, from);
  Folder(p, to);
  // The sheet rises out of one folder and comes down into the other.
  const qreal t = static_cast<qreal>(FFrame) / (kFrames - 1);
  const qreal x = from.center().x() + (to.center().x() - from.center().x()) * t;
  // sin(t·π) is 0 at both ends and 1 midway, so with h = 40 the sheet's centre starts and ends 12
  // below top and peaks 8 above it.
  const qreal y = top + h * 0.3 - std::sin(t * 3.14159) * h * 0.5;
  p.setPen(QPen(QColor(90, 90, 110), 1));
  p.setBrush(Qt::white);
  const QRectF sheet(x - h * 0.25, y - h * 0.3, h * 0.5, h * 0.6);
  p.drawRect(sheet);
  p.setPen(QColor(120, 140, 190));
  for (int i = 1; i <= 3; ++i)
    p.drawLine(QPointF(sheet.left() + 3, sheet.top() + i * sheet.height() / 4),
               QPointF(sheet.right() - 3, sheet.top() + i * sheet.height() / 4));
}

}  // namespace rizuzu
