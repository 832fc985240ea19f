/*
 * Hands out icons by number. Numbers in the glyph range and numbers outside tiRoot..tiIncorrect
 * are passed on to Glyph and ListIcon. The remaining tree icons are drawn once on a transparent
 * 16-pixel square and then kept in a function-local cache. Two helpers map a question or an answer
 * to its icon number.
 */
#include "editoricons.h"

#include "glyphs.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "exam.h"

namespace rizuzu {

namespace {

constexpr int Side = 16;

QPixmap Blank() {
  QPixmap pixmap(Side, Side);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A question: a sheet with the type's letter; with an explanation a yellow corner.
QPixmap TreePicture(int number) {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // tiRoot is a blue rounded square with a question mark, and tiCorrect is a green disc with a
  // tick. Any other number reaching here gets a red disc with a cross.
  if (number == tiRoot) {
    p.setPen(QPen(QColor(30, 60, 140), 1));
    p.setBrush(QColor(80, 130, 220));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(2, 2, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
  } else if (number == tiCorrect) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 50));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
  }
  return pixmap;
}

}  // namespace

QIcon EditorIcon(int number) {
  // The glyphs and list icons are the main window's own; only the tree's are drawn here.
  if (number >= giUp && number <= giProperties) return Glyph(number);
  if (number < tiRoot || number > tiIncorrect) return ListIcon(number);
  // The cache lives for the whole program, and each tree number is drawn only once.
  static QHash<int, QIcon> cache;
  auto it = cache.find(number);
  if (it != cache.end()) return *it;
  QIcon icon(TreePicture(number));
  cache.insert(number, icon);
  return icon;
}

int QuestionIconNumber(const TQuestion* question) {
  const int type = static_cast<int>(question->QuestionType());
  // An empty grade gives 300 plus the type, otherwise 350 plus it; for example, type 2 with a
  // grade gives 352. The question must not be null.
  return (question->Grade().empty() ? 300 : 350) + type;
}

// A zero cost gives 200, and any other cost gives 201.
int AnswerIconNumber(const TAnswer* answer) { return answer->Cost() == 0 ? 200 : 201; }

}  // namespace rizuzu
