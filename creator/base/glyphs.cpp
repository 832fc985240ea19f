/*
 * Draws every picture of the authoring program with QPainter at run time, on a 16-unit grid (64
 * for the default thumbnail) that is scaled to the target pixel size. GlyphStrip paints all glyph
 * cells side by side, and Glyph cuts one cell out of strips at scales 1 and 2, which are built
 * once. ListIconPixmap maps an item number to an answer mark, or to a question-kind sign with an
 * optional grade note, and ListIcon caches the resulting icon per number. The drawing helpers
 * share the palette constants below and leave the painter's pen and brush changed for whatever
 * they draw next.
 */
#include "glyphs.h"

#include <QHash>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace rizuzu {

namespace {

// One palette shared by all glyphs, list icons and the thumbnail, so the same named tone looks the
// same everywhere.
const QColor Ink(0x30, 0x30, 0x40);
const QColor Blue(0x1f, 0x4e, 0xc8);
const QColor Green(0x1a, 0x9a, 0x2a);
const QColor Red(0xd0, 0x20, 0x20);
const QColor Yellow(0xf0, 0xc0, 0x30);
const QColor Paper(0xfc, 0xfc, 0xfc);

// Every shape is drawn on a 16 x 16 grid.
void Sheet(QPainter& p, const QRectF& r) {
  // The path runs clockwise and replaces the top-right corner with a 3-unit diagonal, which gives
  // the folded-corner look; because right() and bottom() are the far edges of r, the outline fills
  // r exactly.
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setPen(QPen(Ink, 1));
  p.setBrush(Paper);
  p.drawPath(path);
}

// Draws one horizontal rule per y value. For example, Lines(p, 4.5, 9.5, {5.5, 8.5, 11.5}, Blue)
// gives three text-like rules on a sheet.
void Lines(QPainter& p, qreal left, qreal right, std::initializer_list<qreal> ys, const QColor& c) {
  p.setPen(QPen(c, 1));
  for (qreal y : ys) p.drawLine(QPointF(left, y), QPointF(right, y));
}

// The head is a triangle whose tip is at y 2 (up) or y 14 (down). The shaft rectangle overlaps the
// head's base by half a unit (8 against 8.5, or 8 against 7.5), so no gap shows between them.
void Arrow(QPainter& p, bool up, const QColor& c) {
  QPolygonF head = up ? QPolygonF({QPointF(8, 2), QPointF(14, 8.5), QPointF(2, 8.5)})
                      : QPolygonF({QPointF(8, 14), QPointF(14, 7.5), QPointF(2, 7.5)});
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(head);
  p.drawRect(up ? QRectF(5.5, 8, 5, 6) : QRectF(5.5, 2, 5, 6));
}

// index is a TGlyph cell; any other value leaves the cell transparent. Antialiasing is set on
// every call because the caller restores the painter after each cell.
void DrawGlyph(QPainter& p, int index) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case glNew:
      Sheet(p, QRectF(3.5, 1.5, 9, 13));
      break;
    case glOpen: {
      p.setPen(QPen(Ink, 1));
      p.setBrush(QColor(0xe8, 0xb8, 0x40));
      // The back of the folder is drawn first, and the yellow front drawn next covers its lower
      // part; swapping the two calls would hide the front.
      p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5),
                               QPointF(13.5, 5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
      p.setBrush(Yellow);
      p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(13.5, 13.5),
                               QPointF(1.5, 13.5)}));
      break;
    }
    case glSave:
      p.setPen(QPen(Ink, 1));
      p.setBrush(Blue);
      // The body is drawn first; the paper label and the grey shutter are painted over it.
      p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
      p.setBrush(Paper);
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.setBrush(QColor(0xd0, 0xd0, 0xd0));
      p.drawRect(QRectF(4.5, 9.5, 7, 5));
      break;
    case glFind:
      p.setPen(QPen(Ink, 1.6));
      p.setBrush(QColor(0xd8, 0xe8, 0xff));
      p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
      p.setPen(QPen(Ink, 2.6, Qt::SolidLine, Qt::RoundCap));
      // The handle starts at (10, 10), just outside the lens rim, which lies at about (9.7, 9.7)
      // on the diagonal for a radius of 4.5 around (6.5, 6.5).
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      break;
    case glTemplates:
      Sheet(p, QRectF(2.5, 1.5, 9, 13));
      Lines(p, 4.5, 9.5, {5.5, 8.5, 11.5}, Blue);
      p.setPen(Qt::NoPen);
      p.setBrush(Yellow);
      // The yellow dot overlaps the sheet's lower right corner, so it must be drawn after Sheet.
      p.drawEllipse(QPointF(12.5, 12.5), 3, 3);
      break;
    case glImportExport:
      p.setPen(QPen(Green, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(2, 5), QPointF(13, 5));
      p.drawPolyline(QPolygonF({QPointF(10, 2), QPointF(13, 5), QPointF(10, 8)}));
      p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QPointF(3, 11), QPointF(14, 11));
      p.drawPolyline(QPolygonF({QPointF(6, 8), QPointF(3, 11), QPointF(6, 14)}));
      break;
    case glAnalize:
      p.setPen(QPen(Ink, 1));
      p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
      p.setBrush(Blue);
      p.drawRect(QRectF(2.5, 8.5, 3, 6));
      p.setBrush(Green);
      p.drawRect(QRectF(6.5, 3.5, 3, 11));
      p.setBrush(Red);
      p.drawRect(QRectF(10.5, 6.5, 3, 8));
      break;
    case glContent:
      p.setPen(QPen(Ink, 1));
      p.setBrush(QColor(0x40, 0x70, 0xc0));
      p.drawRect(QRectF(2.5, 1.5, 11, 13));
      p.setBrush(Paper);
      p.drawRect(QRectF(4.5, 1.5, 9, 11));
      p.setPen(QPen(Blue, 1.6));
      // The font size is given in grid units and is scaled by the painter together with the
      // shapes.
      p.setFont(QFont(QStringLiteral("Sans"), 7, QFont::Bold));
      p.drawText(QRectF(4.5, 1.5, 9, 11), Qt::AlignCenter, QStringLiteral("?"));
      break;
    case glAbout:
      p.setPen(Qt::NoPen);
      p.setBrush(Blue);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Paper);
      p.drawEllipse(QPointF(8, 4.8), 1.2, 1.2);
      p.drawRect(QRectF(7, 7, 2, 5.5));
      break;
    case glUp: Arrow(p, true, Blue); break;
    case glDown: Arrow(p, false, Blue); break;
    case glAdd:
      p.setPen(Qt::NoPen);
      p.setBrush(Green);
      p.drawRect(QRectF(6.5, 2, 3, 12));
      p.drawRect(QRectF(2, 6.5, 12, 3));
      break;
    case glDelete:
      p.setPen(QPen(Red, 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
    case glProperties:
      Sheet(p, QRectF(1.5, 1.5, 9, 13));
      Lines(p, 3.5, 8.5, {5.5, 8.5}, Blue);
      p.setPen(QPen(Ink, 1));
      p.setBrush(Yellow);
      // A pencil drawn across the sheet's right edge; it comes after Sheet so that it stays on
      // top.
      p.drawPolygon(QPolygonF({QPointF(13, 4), QPointF(15, 6), QPointF(8.5, 12.5),
                               QPointF(6, 13), QPointF(6.5, 10.5)}));
      break;
    case glThumbnails:
      p.setPen(QPen(Ink, 1));
      p.setBrush(QColor(0x90, 0xc0, 0xf0));
      // Four 5 x 5 squares at x and y of 1.5 and 9.5 form a 2 x 2 grid with a 3-unit gap between
      // them.
      for (qreal x : {1.5, 9.5})
        for (qreal y : {1.5, 9.5}) p.drawRect(QRectF(x, y, 5, 5));
      break;
    default: break;
  }
}

// The sign of a question kind, drawn into the 16 x 16 grid.
void DrawQuestionKind(QPainter& p, int type) {
  // type is the question number modulo 50, so 302 and 352 both arrive here as 2. The paper fill
  // and ink pen set here are used by the frames of cases 0 to 4.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 1));
  p.setBrush(Paper);
  switch (type) {
    case 0:  // one answer: a chosen round button
      p.drawEllipse(QRectF(2.5, 2.5, 10, 10));
      p.setPen(Qt::NoPen);
      p.setBrush(Blue);
      p.drawEllipse(QPointF(7.5, 7.5), 2.6, 2.6);
      break;
    case 1:  // several answers: a ticked box
      p.drawRect(QRectF(2.5, 2.5, 10, 10));
      p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({QPointF(4.5, 7.5), QPointF(7, 10), QPointF(11, 4.5)}));
      break;
    case 2:
    case 3: {  // text, and text where case counts
      p.drawRect(QRectF(0.5, 3.5, 15, 9));
      QFont font(QStringLiteral("Sans"));
      // The pixel size is in grid units, so the letters scale with the painter: at 32 pixels they
      // are 16 pixels high.
      font.setPixelSize(8);
      font.setBold(true);
      p.setFont(font);
      p.setPen(Blue);
      p.drawText(QRectF(0.5, 3.5, 15, 9), Qt::AlignCenter,
                 type == 2 ? QStringLiteral("ab") : QStringLiteral("Aa"));
      break;
    }
    case 4:  // a point on a picture
      p.setBrush(QColor(0xc8, 0xe4, 0xc0));
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      p.setPen(QPen(Red, 1.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 8), 3, 3);
      p.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
      p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
      break;
    default: break;
  }
}

// The grade text's sign: a small yellow note in the lower right corner.
void DrawGradeNote(QPainter& p) {
  // This is only called after DrawQuestionKind on the same painter, so antialiasing is already on.
  // The note overlaps the kind sign's lower right corner.
  p.setPen(QPen(Ink, 0.8));
  p.setBrush(Yellow);
  p.drawRect(QRectF(9.5, 9.5, 6, 6));
  p.setPen(QPen(Ink, 0.8));
  p.drawLine(QPointF(11, 11.7), QPointF(14, 11.7));
  p.drawLine(QPointF(11, 13.5), QPointF(14, 13.5));
}

// correct gives the green tick used for number 201; otherwise, for 200, a grey empty ring is
// drawn.
void DrawAnswer(QPainter& p, bool correct) {
  p.setRenderHint(QPainter::Antialiasing);
  if (correct) {
    p.setPen(QPen(Green, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
  } else {
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
  }
}

}  // namespace

QPixmap GlyphStrip(int scale) {
  // Width is 16 x 15 x scale, so scale 2 gives a 480 x 32 strip.
  QPixmap strip(16 * GlyphCount * scale, 16 * scale);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (int i = 0; i < GlyphCount; ++i) {
    // save and restore keep the translate and scale from piling up across cells. The translation
    // is applied before scaling, so it is in device pixels: cell 3 at scale 2 starts at x 96.
    p.save();
    p.translate(16.0 * i * scale, 0);
    p.scale(scale, scale);
    DrawGlyph(p, i);
    p.restore();
  }
  return strip;
}

QIcon Glyph(int index) {
  // Checked first, so an out-of-range index never reaches strip.copy.
  if (index < 0 || index >= GlyphCount) return {};
  QIcon icon;
  for (int scale : {1, 2}) {
    // A function-local static is built on the first call only; both strips are painted then, and
    // later calls only copy cells out of them.
    static const QPixmap strips[2] = {GlyphStrip(1), GlyphStrip(2)};
    const QPixmap& strip = strips[scale - 1];
    // Index 3 at scale 2 copies the 32 x 32 area at x 96, which matches the cell GlyphStrip drew
    // there.
    icon.addPixmap(strip.copy(16 * scale * index, 0, 16 * scale, 16 * scale));
  }
  return icon;
}

QPixmap ListIconPixmap(int number, int size) {
  // 201 draws the tick and 200 the ring. The question ranges are the plain kinds 300 to 304 and
  // the same kinds with a grade note, 350 to 354.
  const bool answer = number == 200 || number == 201;
  const bool question = (number >= 300 && number <= 304) || (number >= 350 && number <= 354);
  if (!answer && !question) return {};
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  // Maps the 16-unit grid to size: for size 32 every unit becomes 2 pixels.
  p.scale(size / 16.0, size / 16.0);
  if (answer) {
    DrawAnswer(p, number == 201);
  } else {
    // For example, 352 gives kind 2, the "ab" box, and because it is at least 350 the yellow note
    // is added.
    DrawQuestionKind(p, number % 50);
    if (number >= 350) DrawGradeNote(p);
  }
  return pixmap;
}

QIcon ListIcon(int number) {
  // Painted once per number: a list of 100,000 questions shares a handful of icons.
  static QHash<int, QIcon> cache;
  // Numbers that give no picture are cached too, as null icons, so asking for them again does not
  // repaint either.
  if (auto it = cache.constFind(number); it != cache.constEnd()) return *it;
  QIcon icon;
  for (int size : {16, 32}) {
    const QPixmap pixmap = ListIconPixmap(number, size);
    // Both sizes pass the same number test, so either both pixmaps are null or neither is; the
    // reset keeps a null icon in that case.
    if (pixmap.isNull()) {
      icon = QIcon();
      break;
    }
    icon.addPixmap(pixmap);
  }
  cache.insert(number, icon);
  return icon;
}

QPixmap DefaultThumbnail(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawing uses a 64-unit grid; the default size of 120 scales it by 1.875.
  p.scale(size / 64.0, size / 64.0);
  // A sheet with a folded corner and a landscape: "a file, no picture to show".
  QPainterPath sheet;
  sheet.moveTo(12, 4);
  sheet.lineTo(42, 4);
  sheet.lineTo(54, 16);
  sheet.lineTo(54, 60);
  sheet.lineTo(12, 60);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(0x80, 0x80, 0x90), 1.5));
  p.setBrush(Paper);
  p.drawPath(sheet);
  p.setBrush(QColor(0xe0, 0xe0, 0xe8));
  // The flap triangle is painted over the sheet's fill, so it must come after drawPath.
  p.drawPolygon(QPolygonF({QPointF(42, 4), QPointF(42, 16), QPointF(54, 16)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xb8, 0xc8, 0xd8));
  // The landscape and the sun have no outline because the pen is turned off first.
  p.drawPolygon(QPolygonF({QPointF(17, 52), QPointF(29, 34), QPointF(37, 44), QPointF(42, 38),
                           QPointF(49, 52)}));
  p.setBrush(QColor(0xe8, 0xc8, 0x60));
  p.drawEllipse(QPointF(40, 26), 4, 4);
  return pixmap;
}

}  // namespace rizuzu
