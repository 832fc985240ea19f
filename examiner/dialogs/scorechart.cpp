#include "scorechart.h"

#include <algorithm>
#include <QCategoryAxis>
#include <QChart>

#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include "chartcontrast.h"

namespace rizuzu {

namespace {

// Markers on every point help while there are few of them; thousands would be a smear.
constexpr int MarkerLimit = 200;
// Dates written under the axis, at most.
constexpr int DateLabels = 5;

}  // namespace

TScoreChart::TScoreChart(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing);
  auto* chart = new QChart;
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));

  FScores = new QLineSeries(chart);
  FScores->setName(tr("Score"));
  FScores->setPen(QPen(ChartSeriesColor(palette(), QColor(0x1f, 0x4e, 0xa8)), 2));
  FPassing = new QLineSeries(chart);
  FPassing->setName(tr("Passing score"));
  FPassing->setPen(QPen(HighContrast() ? palette().color(QPalette::Text) : QColor(0xc0, 0x30, 0x30), 1.5,
                        Qt::DashLine));
  chart->addSeries(FScores);
  chart->addSeries(FPassing);

  FTimeAxis = new QCategoryAxis(chart);
  FTimeAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  FScoreAxis = new QValueAxis(chart);
  FScoreAxis->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(FTimeAxis, Qt::AlignBottom);
  chart->addAxis(FScoreAxis, Qt::AlignLeft);
  for (QLineSeries* series : {FScores, FPassing}) {
    series->attachAxis(FTimeAxis);
    series->attachAxis(FScoreAxis);
  }
  ChartFollowsContrast(chart, palette());
  setChart(chart);
  setMinimumSize(320, 200);
}

void TScoreChart::SetAttempts(const QList<TAttempt>& attempts) {
  // The attempts in time order, one step apart: attempts of one afternoon and of last
  // year both stay readable. The dates stand under the axis.
  QList<const TAttempt*> ordered;
  ordered.reserve(attempts.size());
  for (const TAttempt& a : attempts) ordered.append(&a);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TAttempt* x, const TAttempt* y) { return x->Ended < y->Ended; });

  QList<QPointF> points;
  points.reserve(ordered.size());
  int total = 0;
  for (qsizetype i = 0; i < ordered.size(); ++i) {
    points.append(QPointF(qreal(i), ordered[i]->Score));
    total = std::max(total, ordered[i]->TotalScore);
  }
  FScores->replace(points);
  FScores->setPointsVisible(points.size() <= MarkerLimit);
  for (const QString& label : FTimeAxis->categoriesLabels()) FTimeAxis->remove(label);

  if (ordered.isEmpty()) {
    FPassingLevel = -1;
    FPassing->clear();
    return;
  }
  // The latest attempt tells what the schema asks for now.
  FPassingLevel = ordered.back()->PassingScore;
  const qreal last = qreal(ordered.size() - 1);
  const qreal left = -0.5, right = last + 0.5;
  FPassing->replace({QPointF(left, FPassingLevel), QPointF(right, FPassingLevel)});

  // Attempts of one day are told apart by the time, others by the date.
  const bool oneDay = ordered.front()->Ended.toLocalTime().date() ==
                      ordered.back()->Ended.toLocalTime().date();
  const QLocale locale;
  const int labels = int(std::min<qsizetype>(ordered.size(), DateLabels));
  for (int k = 0; k < labels; ++k) {
    const int i = labels == 1 ? 0 : int(qint64(k) * (ordered.size() - 1) / (labels - 1));
    const QDateTime when = ordered[i]->Ended.toLocalTime();
    const QString label = oneDay ? locale.toString(when.time(), QLocale::ShortFormat)
                                 : locale.toString(when.date(), QLocale::ShortFormat);
    // The axis takes each label once.
    if (!FTimeAxis->categoriesLabels().contains(label)) FTimeAxis->append(label, qreal(i));
  }
  FTimeAxis->setStartValue(left);
  FTimeAxis->setRange(left, right);

  qreal low = 0, high = std::max(total, FPassingLevel);
  for (const QPointF& p : points) {
    low = std::min(low, p.y());
    high = std::max(high, p.y());
  }
  FScoreAxis->setRange(low, high > low ? high : low + 1);
}

int TScoreChart::PointCount() const { return FScores->count(); }

}  // namespace rizuzu
