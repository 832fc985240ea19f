#pragma once
// The score of every attempt over time, with the passing score as a level line: how a
// candidate (or a class) came along with one schema.

#include <QChartView>
#include <QList>

#include "attempt.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace rizuzu {

class TScoreChart : public QChartView {
  Q_OBJECT
public:
  explicit TScoreChart(QWidget* parent = nullptr);

  // The attempts in any order; the chart puts them in time order, one step apart.
  void SetAttempts(const QList<TAttempt>& attempts);
  // Points drawn, for the window's own checks.
  int PointCount() const;
  // The level of the passing line; -1 when there are no attempts.
  int PassingLevel() const { return FPassingLevel; }

private:
  QLineSeries* FScores = nullptr;
  QLineSeries* FPassing = nullptr;
  QCategoryAxis* FTimeAxis = nullptr;
  QValueAxis* FScoreAxis = nullptr;
  int FPassingLevel = -1;
};

}  // namespace rizuzu
