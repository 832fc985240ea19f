#pragma once

// Charts on a high-contrast desktop. A chart's theme draws its own greys and light
// ground whatever the palette says; under high contrast it takes the palette's colours
// instead. Header-only: only the windows that draw charts link Qt Charts.

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPalette>

#include "accessibility.h"

namespace rizuzu {

// Ground, texts and axes from palette; call after the axes are attached. Does nothing
// unless the programs show high contrast.
inline void ChartFollowsContrast(QChart* chart, const QPalette& palette) {
  if (!HighContrast()) return;
  const QColor ground = palette.color(QPalette::Base);
  const QColor ink = palette.color(QPalette::Text);
  chart->setBackgroundBrush(ground);
  chart->setPlotAreaBackgroundVisible(false);
  chart->setTitleBrush(ink);
  chart->legend()->setLabelColor(ink);
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsColor(ink);
    axis->setTitleBrush(ink);
    axis->setLinePenColor(ink);
    axis->setGridLineColor(palette.color(QPalette::Mid));
  }
}

// The colour of a chart's main series: the palette's highlight under high contrast
// (yellow on black, navy on white), otherwise the chart's usual colour.
inline QColor ChartSeriesColor(const QPalette& palette, const QColor& usual) {
  return HighContrast() ? palette.color(QPalette::Highlight) : usual;
}

}  // namespace rizuzu
