#pragma once
// The pie gauge of the clock: the elapsed part of the time drawn in the progress
// colour over the background colour, full when no time is left.

#include <QColor>
#include <QWidget>

namespace rizuzu {

class TPieGauge : public QWidget {
  Q_OBJECT
public:
  explicit TPieGauge(QWidget* parent = nullptr);

  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int value);
  int Progress() const { return FProgress; }
  void SetProgress(int value);
  // Progress := MaxValue: the whole pie in the progress colour.
  void SetFull() { SetProgress(FMaxValue); }
  // Share of the pie that is drawn in the progress colour (0 .. 1).
  double PercentDone() const;

  // Set colours; invalid (the default) follows the palette, see the painted ones.
  const QColor& BackColor() const { return FBackColor; }
  void SetBackColor(const QColor& value);
  const QColor& ForeColor() const { return FForeColor; }
  void SetForeColor(const QColor& value);

  // The colours the gauge paints with: the time left and the time gone.
  QColor PaintedBackColor() const;
  QColor PaintedForeColor() const;

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int FMaxValue = 100;
  int FProgress = 0;
  QColor FBackColor;
  QColor FForeColor;
};

}  // namespace rizuzu
