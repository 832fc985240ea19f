/*
 * Draws every picture of the find window in code rather than loading files. FindIcon builds 16×16
 * icons for the two sort marks and the four result kinds, each on its own transparent pixmap.
 * TFindAnimation paints a page with a magnifying glass whose place follows a frame counter that a
 * 60 ms timer advances. Start resets the counter, shows the widget and starts the timer; Stop
 * halts the timer and hides the widget, so the glass moves only between the two calls.
 */
#include "searchpictures.h"

#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rizuzu {

namespace {

// Every icon starts from this transparent square, so only the drawn shape shows over the row's
// background.
QPixmap Blank() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// The up triangle marks ascending and the down one descending; FindIcon gives them numbers 0 and
// 1.
QPixmap SortMark(bool ascending) {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 90));
  const QPolygonF up{QPointF(8, 4), QPointF(13, 11), QPointF(3, 11)};
  const QPolygonF down{QPointF(3, 5), QPointF(13, 5), QPointF(8, 12)};
  p.drawPolygon(ascending ? up : down);
  return pixmap;
}

QPixmap Category() {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(150, 110, 20));
  p.setBrush(QColor(240, 200, 90));
  QPainterPath folder;
  // The half-pixel coordinates keep the one-pixel antialiased outline on whole pixels instead of
  // blurring it over two.
  folder.moveTo(1.5, 3.5);
  folder.lineTo(6.5, 3.5);
  folder.lineTo(8, 5.5);
  folder.lineTo(14.5, 5.5);
  folder.lineTo(14.5, 13.5);
  folder.lineTo(1.5, 13.5);
  folder.closeSubpath();
  p.drawPath(folder);
  return pixmap;
}

QPixmap Question() {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(30, 80, 160));
  p.setBrush(QColor(90, 150, 230));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
  return pixmap;
}

QPixmap Answer() {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 130, 60), 2.2));
  p.drawPolyline(QPolygonF{QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)});
  return pixmap;
}

QPixmap HelpItem() {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(120, 60, 140));
  p.setBrush(QColor(235, 220, 245));
  p.drawRect(QRectF(3.5, 1.5, 10, 13));
  p.drawLine(QPointF(5.5, 5.5), QPointF(11.5, 5.5));
  p.drawLine(QPointF(5.5, 8.5), QPointF(11.5, 8.5));
  p.drawLine(QPointF(5.5, 11.5), QPointF(9.5, 11.5));
  return pixmap;
}

}  // namespace

QIcon FindIcon(int number) {
  switch (number) {
    case 0: return QIcon(SortMark(true));
    case 1: return QIcon(SortMark(false));
    case 2: return QIcon(Category());
    case 3: return QIcon(Question());
    case 4: return QIcon(Answer());
    case 5: return QIcon(HelpItem());
    // A number outside 0 to 5 gives a null icon.
    default: return {};
  }
}

TFindAnimation::TFindAnimation(QWidget* parent) : QWidget(parent) {
  // The widget keeps the 48×40 size hint, so a layout never stretches the drawing.
  setFixedSize(sizeHint());
  FTimer.setInterval(60);
  connect(&FTimer, &QTimer::timeout, this, [this] {
    ++FFrame;
    update();
  });
}

void TFindAnimation::Start() {
  // Each run starts the glass from the same place, at frame 0.
  FFrame = 0;
  show();
  FTimer.start();
}

void TFindAnimation::Stop() {
  FTimer.stop();
  hide();
}

void TFindAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The sheet with its lines of text.
  const QRectF sheet(8.5, 4.5, 30, 32);
  p.setPen(QColor(120, 120, 120));
  p.setBrush(Qt::white);
  p.drawRect(sheet);
  p.setPen(QColor(170, 170, 170));
  // Five rules, 5 apart from y 10.5 to 30.5; the last one stops at x 26, like the short end line
  // of a paragraph.
  for (int line = 0; line < 5; ++line)
    p.drawLine(QPointF(12, 10.5 + line * 5), QPointF(line == 4 ? 26 : 35, 10.5 + line * 5));
  // The glass goes round over the sheet.
  const double angle = FFrame * 0.35;
  // At 0.35 radians a frame, a full circle takes about 18 frames, some 1.1 s. Frame 0 puts the
  // centre at (30, 19).
  const QPointF centre(23 + 7 * std::cos(angle), 19 + 6 * std::sin(angle));
  p.setPen(QPen(QColor(60, 60, 60), 2.5));
  p.drawLine(centre + QPointF(5, 5), centre + QPointF(10, 10));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(QColor(180, 215, 250, 160));
  p.drawEllipse(centre, 6.5, 6.5);
}

}  // namespace rizuzu
