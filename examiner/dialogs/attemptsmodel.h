#pragma once
// The attempts of the history window as a table. Cells are made when the view asks for
// them and sorting moves row numbers only, so ten thousand attempts open at once.

#include <QAbstractTableModel>
#include <QList>
#include <vector>

#include "attempt.h"

namespace rizuzu {

class TAttemptsModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum TColumn { colDate, colTest, colCandidate, colScore, colPassed, colTimeUsed, colCount };

  using QAbstractTableModel::QAbstractTableModel;

  // Takes the attempts in the order given, then sorts them as last asked.
  void SetAttempts(QList<TAttempt> attempts);
  const QList<TAttempt>& Attempts() const { return FAttempts; }
  // The attempt shown in row.
  const TAttempt& AttemptAt(int row) const { return FAttempts[FOrder[row]]; }

  // "12:05" for minutes and seconds, "1:02:05" from an hour on.
  static QString TimeUsedText(qint64 seconds);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
  void SortOrder();

  QList<TAttempt> FAttempts;
  std::vector<int> FOrder;  // row -> index into FAttempts
  int FSortColumn = colDate;
  Qt::SortOrder FSortOrder = Qt::DescendingOrder;
};

}  // namespace rizuzu
