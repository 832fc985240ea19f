// Geometry and painting of the two bars, shared by the widgets, the score page and the
// design tool.

#include "scoreresultcmp.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace rizuzu {

namespace {

// The bar geometry is 32-bit arithmetic that wraps on overflow; widen, then wrap back,
// so absurd values give defined pixels instead of undefined behaviour.
qint32 Wrap(qint64 value) {
  return static_cast<qint32>(value);
}

// value * factor / divisor: 32-bit multiplication first, then truncating division.
qint32 Scale(qint32 value, qint32 factor, qint32 divisor) {
  return Wrap(static_cast<qint64>(Wrap(static_cast<qint64>(value) * factor)) / divisor);
}

// Coordinates beyond this lie outside any client area we paint; clamping to it keeps
// QRect's int arithmetic safe with wrapped geometry and changes no visible pixel.
qint64 Reach(const QPainter& painter) {
  const QRect window = painter.window();
  return 2 * static_cast<qint64>(std::max(window.width(), window.height())) + 2;
}

int Clamp(const QPainter& painter, qint64 value) {
  const qint64 reach = Reach(painter);
  return static_cast<int>(std::clamp<qint64>(value, -reach, reach));
}

// Fills left/top inclusive, right/bottom exclusive; an empty or inverted rectangle draws
// nothing.
void FillRect(QPainter& painter, qint64 left, qint64 top, qint64 right, qint64 bottom,
              TColor color) {
  const int l = Clamp(painter, left);
  const int t = Clamp(painter, top);
  const int r = Clamp(painter, right);
  const int b = Clamp(painter, bottom);
  if (r <= l || b <= t)
    return;
  painter.fillRect(QRect(l, t, r - l, b - t), ColorToQColor(color));
}

// A horizontal or vertical line that leaves out its end point: the bar geometry counts
// line ends that way.
void Line(QPainter& painter, qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
  if (x1 == x2 && y1 == y2)
    return;
  if (y1 == y2)
    x2 += x2 > x1 ? -1 : 1;
  else
    y2 += y2 > y1 ? -1 : 1;
  painter.drawLine(QPoint(Clamp(painter, x1), Clamp(painter, y1)),
                   QPoint(Clamp(painter, x2), Clamp(painter, y2)));
}

// Writes text with its cell filled in the brush colour, top-left at (x, y).
void TextOut(QPainter& painter, qint64 x, qint64 y, const QString& text, TColor brush) {
  const qint64 reach = Reach(painter);
  if (x < -reach || x > reach || y < -reach || y > reach)
    return;
  const QFontMetrics metrics = painter.fontMetrics();
  painter.fillRect(QRect(static_cast<int>(x), static_cast<int>(y),
                         metrics.horizontalAdvance(text), metrics.height()),
                   ColorToQColor(brush));
  painter.drawText(QPoint(static_cast<int>(x), static_cast<int>(y) + metrics.ascent()), text);
}

// A design tool outlines the control; the background fill that follows covers it again,
// so the control looks the same in the design tool as on the page.
void DesignOutline(QPainter& painter, QSize client) {
  painter.save();
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(0, 0), client).adjusted(0, 0, -1, -1));
  painter.restore();
}

// Black, or white on a dark canvas: the labels, numbers and scale stay readable (at
// least 4.5:1) on any canvas colour a page chooses, a high-contrast one included.
QColor InkOn(TColor canvas) {
  const QColor back = ColorToQColor(canvas);
  auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * channel(back.redF()) + 0.7152 * channel(back.greenF()) +
                           0.0722 * channel(back.blueF());
  const double onBlack = (luminance + 0.05) / 0.05;
  const double onWhite = 1.05 / (luminance + 0.05);
  return onBlack >= onWhite ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

QColor ColorToQColor(TColor color) {
  const auto value = static_cast<quint32>(color);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

TScoreBarGeometry ScoreBarGeometry(int width, int longestLabel, int wWidth,
                                   const TScoreResultValues& values) {
  TScoreBarGeometry result;
  result.LabelColumn = Wrap(static_cast<qint64>(longestLabel) + wWidth);
  if (values.ScoreMax == 0)
    return result;
  const qint32 a = result.LabelColumn;
  const qint32 span = Wrap(static_cast<qint64>(width) - a);
  result.Pass = Wrap(static_cast<qint64>(a) + Scale(span, values.PassingScore, values.ScoreMax));
  result.Score = Wrap(static_cast<qint64>(a) + Scale(span, values.Score, values.ScoreMax));
  result.HasBars = true;
  result.Passed = !(result.Score < result.Pass);
  return result;
}

TSectionBarGeometry SectionBarGeometry(int width, const TSectionResultValues& values) {
  TSectionBarGeometry result;
  result.Passed = !(values.Score < values.PassingScore);
  if (values.ScoreMax == 0)
    return result;
  result.Length = Scale(width, values.Score, values.ScoreMax);
  result.HasBar = true;
  return result;
}

QFont ScoreFont(const TScoreResultValues& values) {
  bool ok = false;
  int size = values.FontSize.toInt(&ok);
  // Qt has no "default height" for a size of 0, so a size that is no positive number
  // falls back like one that does not convert.
  if (!ok || size <= 0)
    size = 10;
  QFont font(values.FontName);
  font.setPointSize(size);
  return font;
}

int PaintScoreResult(QPainter& painter, const TScoreResultValues& values, QSize client,
                     QFont& canvasFont, bool designing) {
  painter.save();
  painter.setClipRect(QRect(QPoint(0, 0), client));
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (designing)
    DesignOutline(painter, client);
  painter.setPen(InkOn(values.CanvasColor));

  // The label column is measured before this paint's font is applied.
  painter.setFont(canvasFont);
  const QFontMetrics previous = painter.fontMetrics();
  const int longest = std::max(previous.horizontalAdvance(values.PassingScoreStr),
                               previous.horizontalAdvance(values.ScoreStr));
  const int w = client.width();
  const TScoreBarGeometry g = ScoreBarGeometry(w, longest, previous.horizontalAdvance(u'W'),
                                               values);
  const int a = g.LabelColumn;

  canvasFont = ScoreFont(values);
  painter.setFont(canvasFont);
  const int textHeight = painter.fontMetrics().height();
  const qint32 h0 = values.ScoreHeight;
  const qint32 labelTop = Wrap((static_cast<qint64>(h0) - textHeight) / 2);
  const qint32 base = Wrap(2 * static_cast<qint64>(h0));

  FillRect(painter, 0, 0, client.width(), client.height(), values.CanvasColor);
  TextOut(painter, 0, labelTop, values.PassingScoreStr, values.CanvasColor);
  if (g.HasBars)
    FillRect(painter, a, 3, g.Pass, h0, values.PassingScoreColor);
  TextOut(painter, 0, Wrap(static_cast<qint64>(labelTop) + h0), values.ScoreStr,
          values.CanvasColor);
  if (g.HasBars)
    FillRect(painter, a, Wrap(h0 + 3LL), g.Score, base,
             g.Passed ? values.PassColor : values.FailColor);

  Line(painter, a, 0, w, 0);
  Line(painter, a, Wrap(base + 2LL), w, Wrap(base + 2LL));
  Line(painter, a, 0, a, Wrap(base + 12LL));
  Line(painter, w - 1, 0, w - 1, Wrap(base + 12LL));

  const QString maxText = QString::number(values.ScoreMax);
  const qint32 numbersTop = Wrap(base + 15LL);
  TextOut(painter, a, numbersTop, QStringLiteral("0"), values.CanvasColor);
  TextOut(painter, w - painter.fontMetrics().horizontalAdvance(maxText), numbersTop, maxText,
          values.CanvasColor);
  painter.restore();
  return Wrap(static_cast<qint64>(textHeight) + numbersTop);
}

int PaintSectionResult(QPainter& painter, const TSectionResultValues& values, QSize client,
                       bool designing) {
  painter.save();
  painter.setClipRect(QRect(QPoint(0, 0), client));
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (designing)
    DesignOutline(painter, client);
  FillRect(painter, 0, 0, client.width(), client.height(), values.CanvasColor);
  const TSectionBarGeometry g = SectionBarGeometry(client.width(), values);
  if (g.HasBar)
    FillRect(painter, 0, 0, g.Length, values.ScoreHeight,
             g.Passed ? values.PassColor : values.FailColor);
  painter.restore();
  return values.ScoreHeight;
}

}  // namespace rizuzu
