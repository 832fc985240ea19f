/*
 * Paints the review list's state icons and the program icon with QPainter rather than loading
 * image files. Each state picture is drawn on a 16 x 16 grid: StateIconPixmap makes a transparent
 * square pixmap, scales the painter by size/16 and draws a cross or a check in the colour the
 * index selects, adding the mark letter for the two marked states. StateIcon puts the 16 and 32
 * pixel versions into one QIcon. ProgramIcon works the same way on a 32 unit grid and adds four
 * sizes.
 */
#include "stateicons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace rizuzu {

namespace {

// Shared by the state icons and the program icon, so the blue lines on the sheet match the blue
// cross and check.
const QColor Blue(0x1f, 0x4e, 0xc8);
const QColor Red(0xd0, 0x20, 0x20);
const QColor Green(0x1a, 0x9a, 0x2a);
const QColor Grey(0x80, 0x80, 0x80);

// Shapes are drawn on a 16 x 16 grid and scaled to the size asked for.
void DrawCross(QPainter& p, const QColor& color) {
  // The width of 2.6 is in grid units, so at 32 pixels the stroke is 5.2 pixels wide after
  // scaling.
  p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void DrawCheck(QPainter& p, const QColor& color) {
  p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath path;
  path.moveTo(2.5, 8.5);
  path.lineTo(6.5, 12.5);
  path.lineTo(13.5, 3.5);
  p.drawPath(path);
}

// The mark's "M", small in the lower right corner, over a light patch so it reads on
// the cross and the check.
void DrawMarkLetter(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  // The patch covers the lower right quarter, 8 to 16 on both axes, where the cross and the check
  // end. Its alpha of 220 hides most of the stroke under it so the M can be read.
  p.drawRoundedRect(QRectF(8, 8, 8, 8), 1.5, 1.5);
  p.setPen(QPen(Grey, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath m;
  // The M goes up from the bottom left, down to a point at x 12, up again and down on the right,
  // all inside the patch.
  m.moveTo(9.5, 15);
  m.lineTo(9.5, 9.5);
  m.lineTo(12, 12.5);
  m.lineTo(14.5, 9.5);
  m.lineTo(14.5, 15);
  p.drawPath(m);
}

}  // namespace

QPixmap StateIconPixmap(int index, int size) {
  QPixmap pixmap(size, size);
  // A new QPixmap's contents are undefined, so it is filled transparent first; whatever is not
  // painted then shows the list's background.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Scaling lets the shape functions work in grid units. At size 32 the factor is 2, so the cross
  // from (3.5, 3.5) to (12.5, 12.5) lands at (7, 7) to (25, 25).
  p.scale(size / 16.0, size / 16.0);
  switch (index) {
    case siNotAnswered: DrawCross(p, Blue); break;
    case siAnswered: DrawCheck(p, Blue); break;
    case siWrong: DrawCross(p, Red); break;
    case siRight: DrawCheck(p, Green); break;
    case siNotAnsweredMarked:
      DrawCross(p, Blue);
      DrawMarkLetter(p);
      break;
    case siAnsweredMarked:
      DrawCheck(p, Blue);
      DrawMarkLetter(p);
      break;
    // An index outside the enum gives an empty, fully transparent pixmap of the size asked for.
    default: break;
  }
  return pixmap;
}

QIcon StateIcon(int index) {
  QIcon icon;
  // QIcon picks among the pixmaps it holds by size, so both 16 and 32 pixel requests get a drawn
  // picture rather than a rescaled one.
  for (int size : {16, 32}) icon.addPixmap(StateIconPixmap(index, size));
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The program icon is laid out on a 32 unit grid, so the 16 pixel version is drawn at half
    // scale and the 64 pixel one at double.
    p.scale(size / 32.0, size / 32.0);
    // A sheet with a folded corner, three lines of text and a green check.
    QPainterPath sheet;
    sheet.moveTo(6, 2);
    sheet.lineTo(21, 2);
    sheet.lineTo(27, 8);
    sheet.lineTo(27, 30);
    sheet.lineTo(6, 30);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x40, 0x60), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(0xd8, 0xd8, 0xe8));
    // Drawn after the sheet, with the same pen, so the darker fold covers the sheet's cut corner.
    p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 8), QPointF(27, 8)}));
    p.setPen(QPen(Blue, 1.6));
    for (int y : {12, 17, 22}) p.drawLine(QPointF(10, y), QPointF(23, y));
    p.setPen(QPen(Green, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath check;
    check.moveTo(13, 23);
    check.lineTo(18, 28);
    // The check ends at x 30, past the sheet's right edge at 27, so it stands out over the sheet.
    check.lineTo(30, 13);
    p.drawPath(check);
    // The painter is ended before the pixmap is added, so every stroke is in the image the icon
    // keeps.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace rizuzu
