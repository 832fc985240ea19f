#include "interactiveimage.h"

#include <QMouseEvent>
#include <QPainter>

namespace rizuzu {

TInteractiveImage::TInteractiveImage(QWidget* parent) : QWidget(parent) {}

void TInteractiveImage::SetPicture(const QImage& picture) {
  // Raster operations (the marks' mask pen) work on 32-bit RGB only.
  FPicture = picture.convertToFormat(QImage::Format_RGB32);
  setFixedSize(FPicture.size());
  update();
}

QSize TInteractiveImage::sizeHint() const {
  return FPicture.size();
}

void TInteractiveImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, FPicture);
}

void TInteractiveImage::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit Clicked(at.x(), at.y());
}

}  // namespace rizuzu
