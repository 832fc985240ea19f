#include "scorechart.h"

#include <algorithm>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace rizuzu {

namespace {

// Markers on every point help while there are few of them; thousands would be a smear.
constexpr int MarkerLimit = 200;

}  // namespace

TScoreChart::TScoreChart(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing);
  auto* chart = new QChart;
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));

  FScores = new QLineSeries(chart);
  FScores->setName(QStringLiteral("Score"));
  FScores->setPen(QPen(QColor(0x1f, 0x4e, 0xa8), 2));
  FPassing = new QLineSeries(chart);
  FPassing->setName(QStringLiteral("Passing score"));
  FPassing->setPen(QPen(QColor(0xc0, 0x30, 0x30), 1.5, Qt::DashLine));
  chart->addSeries(FScores);
  chart->addSeries(FPassing);

  FTimeAxis = new QDateTimeAxis(chart);
  FTimeAxis->setFormat(QStringLiteral("yyyy-MM-dd"));
  FTimeAxis->setTickCount(4);
  FScoreAxis = new QValueAxis(chart);
  FScoreAxis->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(FTimeAxis, Qt::AlignBottom);
  chart->addAxis(FScoreAxis, Qt::AlignLeft);
  for (QLineSeries* series : {FScores, FPassing}) {
    series->attachAxis(FTimeAxis);
    series->attachAxis(FScoreAxis);
  }
  setChart(chart);
  setMinimumSize(320, 200);
}

void TScoreChart::SetAttempts(const QList<TAttempt>& attempts) {
  QList<QPointF> points;
  points.reserve(attempts.size());
  int total = 0;
  int passing = -1;
  QDateTime latest;
  for (const TAttempt& a : attempts) {
    points.append(QPointF(qreal(a.Ended.toMSecsSinceEpoch()), a.Score));
    // The latest attempt tells what the schema asks for now.
    if (!latest.isValid() || a.Ended > latest) {
      latest = a.Ended;
      passing = a.PassingScore;
    }
    total = std::max(total, a.TotalScore);
  }
  std::sort(points.begin(), points.end(),
            [](const QPointF& x, const QPointF& y) { return x.x() < y.x(); });
  FScores->replace(points);
  FScores->setPointsVisible(points.size() <= MarkerLimit);
  FPassingLevel = points.isEmpty() ? -1 : passing;

  if (points.isEmpty()) {
    FPassing->clear();
    return;
  }
  qint64 first = qint64(points.front().x());
  qint64 last = qint64(points.back().x());
  // One attempt, or several within a minute: spread the axis so the point shows.
  if (last - first < 60000) {
    first -= 3600000;
    last += 3600000;
  }
  FPassing->replace({QPointF(qreal(first), passing), QPointF(qreal(last), passing)});
  // Attempts of one day are told apart by the hour.
  FTimeAxis->setFormat(last - first < 2 * 86400000LL ? QStringLiteral("dd MMM HH:mm")
                                                    : QStringLiteral("yyyy-MM-dd"));
  FTimeAxis->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
  qreal low = 0, high = std::max(total, passing);
  for (const QPointF& p : points) {
    low = std::min(low, p.y());
    high = std::max(high, p.y());
  }
  FScoreAxis->setRange(low, high > low ? high : low + 1);
}

int TScoreChart::PointCount() const { return FScores->count(); }

}  // namespace rizuzu
