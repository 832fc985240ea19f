#include "editoricons.h"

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
QPixmap QuestionPicture(int type, bool grade) {
  static const char letters[] = "SMTCP";
  static const QColor colours[] = {QColor(40, 90, 190), QColor(20, 130, 60), QColor(150, 80, 20),
                                   QColor(170, 40, 40), QColor(110, 50, 160)};
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colours[type].darker(130), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(1.5, 0.5, 12, 15), 2, 2);
  QFont font = p.font();
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colours[type]);
  p.drawText(QRect(1, 0, 13, 16), Qt::AlignCenter, QString(QChar::fromLatin1(letters[type])));
  if (grade) {
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(QRectF(9.5, 9.5, 6, 6));
  }
  return pixmap;
}

// An answer: a grey dot when it scores nothing, a green tick when it is correct.
QPixmap AnswerPicture(bool correct) {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (correct) {
    p.setPen(QPen(QColor(20, 140, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
  } else {
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
  }
  return pixmap;
}

QPixmap TreePicture(int number) {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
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

QPixmap GlyphPicture(int number) {
  QPixmap pixmap = Blank();
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (number) {
    case giUp:
    case giDown: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 80, 160));
      const bool up = number == giUp;
      QPolygonF arrow = up ? QPolygonF({QPointF(8, 2), QPointF(14, 9), QPointF(2, 9)})
                           : QPolygonF({QPointF(8, 14), QPointF(14, 7), QPointF(2, 7)});
      p.drawPolygon(arrow);
      p.drawRect(up ? QRectF(5.5, 9, 5, 5) : QRectF(5.5, 2, 5, 5));
      break;
    }
    case giAdd:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 140, 50));
      p.drawRect(QRectF(6.5, 2, 3, 12));
      p.drawRect(QRectF(2, 6.5, 12, 3));
      break;
    case giDelete:
      p.setPen(QPen(QColor(190, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case giProperties:
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.setBrush(QColor(250, 250, 230));
      p.drawRect(QRectF(2.5, 1.5, 11, 13));
      p.setPen(QPen(QColor(60, 60, 160), 1));
      for (int y = 5; y <= 11; y += 3) p.drawLine(QPointF(5, y + 0.5), QPointF(11, y + 0.5));
      break;
    default:
      return {};
  }
  return pixmap;
}

QPixmap Picture(int number) {
  if (number >= 300 && number <= 304) return QuestionPicture(number - 300, false);
  if (number >= 350 && number <= 354) return QuestionPicture(number - 350, true);
  if (number == 200 || number == 201) return AnswerPicture(number == 201);
  if (number >= tiRoot && number <= tiIncorrect) return TreePicture(number);
  return GlyphPicture(number);
}

}  // namespace

QIcon EditorIcon(int number) {
  static QHash<int, QIcon> cache;
  auto it = cache.find(number);
  if (it != cache.end()) return *it;
  const QPixmap pixmap = Picture(number);
  QIcon icon = pixmap.isNull() ? QIcon() : QIcon(pixmap);
  cache.insert(number, icon);
  return icon;
}

int QuestionIconNumber(const TQuestion* question) {
  const int type = static_cast<int>(question->QuestionType());
  return (question->Grade().empty() ? 300 : 350) + type;
}

int AnswerIconNumber(const TAnswer* answer) { return answer->Cost() == 0 ? 200 : 201; }

}  // namespace rizuzu
