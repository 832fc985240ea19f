#include "interactiveimage.h"

#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace rizuzu {

namespace {

// The keyboard cursor is drawn as the box a mark placed there fills.
constexpr int CursorBox = 15;

}  // namespace

TInteractiveImage::TInteractiveImage(QWidget* parent) : QWidget(parent) {
  // Reachable with Tab: the keyboard way to place points starts here.
  setFocusPolicy(Qt::StrongFocus);
}

void TInteractiveImage::SetPicture(const QImage& picture) {
  // Raster operations (the marks' mask pen) work on 32-bit RGB only.
  const QSize before = FPicture.size();
  FPicture = picture.convertToFormat(QImage::Format_RGB32);
  setFixedSize(FPicture.size());
  if (FPicture.size() != before) MoveCursor({FPicture.width() / 2, FPicture.height() / 2});
  update();
}

QSize TInteractiveImage::sizeHint() const {
  return FPicture.size();
}

void TInteractiveImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, FPicture);
  if (!hasFocus()) return;
  // Where focus is must show on any picture: the style's focus frame round the whole
  // picture, and the cursor box in the palette's highlight with a dotted line of its
  // text colour over it, so one of the two stands out on light and dark pictures alike.
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.rect = rect();
  frame.backgroundColor = palette().color(QPalette::Window);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  const QRect box(FCursor, QSize(CursorBox - 1, CursorBox - 1));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
  painter.drawRect(box);
  painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine));
  painter.drawRect(box);
  painter.drawLine(box.left() + 7, box.top() + 3, box.left() + 7, box.bottom() - 3);
  painter.drawLine(box.left() + 3, box.top() + 7, box.right() - 3, box.top() + 7);
}

void TInteractiveImage::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A click also moves the keyboard cursor, so arrows go on from where the mouse was.
  MoveCursor(at);
  emit Clicked(at.x(), at.y());
}

void TInteractiveImage::keyPressEvent(QKeyEvent* event) {
  const int step = (event->modifiers() & Qt::ShiftModifier) ? LargeStep : SmallStep;
  switch (event->key()) {
    case Qt::Key_Left: MoveCursor(FCursor + QPoint(-step, 0)); break;
    case Qt::Key_Right: MoveCursor(FCursor + QPoint(step, 0)); break;
    case Qt::Key_Up: MoveCursor(FCursor + QPoint(0, -step)); break;
    case Qt::Key_Down: MoveCursor(FCursor + QPoint(0, step)); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit Clicked(FCursor.x(), FCursor.y()); break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: emit RemoveLast(); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void TInteractiveImage::MoveCursor(QPoint to) {
  to = QPoint(std::clamp(to.x(), 0, std::max(0, FPicture.width() - 1)),
              std::clamp(to.y(), 0, std::max(0, FPicture.height() - 1)));
  FCursor = to;
  update();
  emit CursorMoved(FCursor.x(), FCursor.y());
}

}  // namespace rizuzu
