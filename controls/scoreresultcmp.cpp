/*
 * Two panel widgets keep their settings in a values struct. Each setter stores through Assign and
 * calls Changed only when the value really changes. Changed refreshes the accessible name and
 * repaints at once. paintEvent hands the work to PaintTo, which runs the shared paint function and
 * then resizes the widget to the height that paint returned. TScoreResult also carries a font from
 * one paint to the next, and both the label column and the SetScoreHeight check use it, so the
 * order of setters and paints affects the result.
 */
#include "scoreresultcmp.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace rizuzu {

namespace {

// The default size of a freshly dropped panel; the first paint sets the height.
constexpr int DefaultWidth = 185;
constexpr int DefaultHeight = 41;

template <class T>
bool Assign(T& field, const T& value) {
  if (field == value)
    return false;
  field = value;
  return true;
}

// A control sets its own height; Qt takes no negative one.
void ApplyOwnHeight(QWidget& widget, int height) {
  // The paint functions compute height with wrapping 32-bit arithmetic, so an absurd ScoreHeight
  // can return a negative height; it becomes 0 here, and anything above QWIDGETSIZE_MAX is cut to
  // that limit.
  height = std::clamp(height, 0, QWIDGETSIZE_MAX);
  if (widget.height() != height)
    widget.resize(widget.width(), height);
}

}  // namespace

// ---- TScoreResult ----

TScoreResult::TScoreResult(QWidget* parent) : QFrame(parent) {
  resize(DefaultWidth, DefaultHeight);
  // Sets the accessible name from the defaults before any setter runs; a later paint replaces
  // DefaultHeight through ApplyOwnHeight.
  Changed();
}

void TScoreResult::SetScoreMax(qint32 value) {
  if (Assign(FValues.ScoreMax, value))
    Changed();
}

void TScoreResult::SetPassingScoreStr(const QString& value) {
  if (Assign(FValues.PassingScoreStr, value))
    Changed();
}

void TScoreResult::SetPassingScore(qint32 value) {
  if (Assign(FValues.PassingScore, value))
    Changed();
}

void TScoreResult::SetScoreStr(const QString& value) {
  if (Assign(FValues.ScoreStr, value))
    Changed();
}

void TScoreResult::SetScore(qint32 value) {
  if (Assign(FValues.Score, value))
    Changed();
}

void TScoreResult::SetScoreHeight(qint32 value) {
  // A row must have room for its label.
  if (value <= QFontMetrics(CanvasFont(), this).height())
    return;
  if (Assign(FValues.ScoreHeight, value))
    Changed();
}

void TScoreResult::SetPassingScoreColor(TColor value) {
  if (Assign(FValues.PassingScoreColor, value))
    Changed();
}

void TScoreResult::SetPassColor(TColor value) {
  if (Assign(FValues.PassColor, value))
    Changed();
}

void TScoreResult::SetFailColor(TColor value) {
  if (Assign(FValues.FailColor, value))
    Changed();
}

void TScoreResult::SetCanvasColor(TColor value) {
  if (Assign(FValues.CanvasColor, value))
    Changed();
}

void TScoreResult::SetFontName(const QString& value) {
  if (Assign(FValues.FontName, value))
    Changed();
}

void TScoreResult::SetFontSize(const QString& value) {
  // Pages pass CSS sizes such as "10pt"; only the number counts.
  qsizetype digits = 0;
  // Counts ASCII digits from the start: "14pt" gives 2 and stores "14", and "12.5" stores "12". "
  // 10" or "pt" give 0 and leave the size unchanged.
  while (digits < value.size() && value[digits] >= u'0' && value[digits] <= u'9')
    ++digits;
  if (digits == 0)
    return;
  // The comparison is on the text, so "010" after "10" counts as a change and repaints, though
  // ScoreFont reads both as 10.
  if (Assign(FValues.FontSize, value.left(digits)))
    Changed();
}

QFont TScoreResult::CanvasFont() const {
  return FCanvasFontSet ? FCanvasFont : font();
}

int TScoreResult::PaintTo(QPainter& painter, QSize client) {
  QFont canvas = CanvasFont();
  // canvas goes in as the previous paint's font and comes back as ScoreFont of the current values.
  // Because the label column is measured with the old font, after SetFontSize the column follows
  // the new font only on the next paint.
  const int height = PaintScoreResult(painter, FValues, client, canvas, FDesignMode);
  FCanvasFont = canvas;
  FCanvasFontSet = true;
  return height;
}

void TScoreResult::Loaded() {
  Changed();
}

void TScoreResult::paintEvent(QPaintEvent*) {
  int height = 0;
  {
    // The braces end the painter before the resize, so painting is finished when the widget's size
    // changes.
    QPainter painter(this);
    height = PaintTo(painter, size());
  }
  ApplyOwnHeight(*this, height);
}

void TScoreResult::Changed() {
  // What the bar shows, for a screen reader: "Your Score: 80 / 100, Passing Score: 70".
  setAccessibleName(QStringLiteral("%1 %2 / %3, %4 %5")
                        .arg(FValues.ScoreStr.trimmed())
                        .arg(FValues.Score)
                        .arg(FValues.ScoreMax)
                        .arg(FValues.PassingScoreStr.trimmed())
                        .arg(FValues.PassingScore));
  // Repaint at once: the next setter may depend on the font this paint leaves behind.
  repaint();
}

// ---- TSectionResult ----

TSectionResult::TSectionResult(QWidget* parent) : QFrame(parent) {
  resize(DefaultWidth, DefaultHeight);
  Changed();
}

void TSectionResult::SetScoreMax(qint32 value) {
  if (Assign(FValues.ScoreMax, value))
    Changed();
}

void TSectionResult::SetPassingScore(qint32 value) {
  if (Assign(FValues.PassingScore, value))
    Changed();
}

void TSectionResult::SetScore(qint32 value) {
  if (Assign(FValues.Score, value))
    Changed();
}

void TSectionResult::SetScoreHeight(qint32 value) {
  // Unlike the score bar, no minimum applies here; PaintSectionResult returns ScoreHeight as the
  // widget's height, so a negative value ends up as height 0.
  if (Assign(FValues.ScoreHeight, value))
    Changed();
}

void TSectionResult::SetPassColor(TColor value) {
  if (Assign(FValues.PassColor, value))
    Changed();
}

void TSectionResult::SetFailColor(TColor value) {
  if (Assign(FValues.FailColor, value))
    Changed();
}

void TSectionResult::SetCanvasColor(TColor value) {
  if (Assign(FValues.CanvasColor, value))
    Changed();
}

int TSectionResult::PaintTo(QPainter& painter, QSize client) {
  return PaintSectionResult(painter, FValues, client, FDesignMode);
}

void TSectionResult::Loaded() {
  Changed();
}

void TSectionResult::paintEvent(QPaintEvent*) {
  int height = 0;
  {
    QPainter painter(this);
    height = PaintTo(painter, size());
  }
  ApplyOwnHeight(*this, height);
}

void TSectionResult::Changed() {
  // The bar draws no captions; a screen reader gets the score bar's words.
  setAccessibleName(tr("Score: %1 / %2, Passing Score: %3")
                        .arg(FValues.Score)
                        .arg(FValues.ScoreMax)
                        .arg(FValues.PassingScore));
  repaint();
}

}  // namespace rizuzu
