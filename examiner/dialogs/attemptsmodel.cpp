/*
 * Presents test attempts as a flat table with date, test, candidate, score, passed and time used.
 * FAttempts keeps the list as given. FOrder maps each view row to an index in that list, so
 * sorting reorders only FOrder. SetAttempts resets FOrder and reapplies the current sort. sort
 * changes the column and direction, then moves persistent indexes so selection and current row
 * follow their attempts. data reads an attempt through AttemptAt and formats it per column and
 * role.
 */
#include "attemptsmodel.h"

#include <algorithm>
#include <numeric>
#include <QLocale>

namespace rizuzu {

QString TAttemptsModel::TimeUsedText(qint64 seconds) {
  // Negative seconds show as 0:00. 3725 seconds give h 1, m 2, s 5, so "1:02:05"; 125 gives
  // "2:05". Below an hour the minutes are not padded.
  if (seconds < 0) seconds = 0;
  const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  const QLatin1Char zero('0');
  if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, zero).arg(s, 2, 10, zero);
  return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, zero);
}

void TAttemptsModel::SetAttempts(QList<TAttempt> attempts) {
  beginResetModel();
  FAttempts = std::move(attempts);
  // FOrder restarts as 0..n-1 for the new list, then the current sort column and order are applied
  // to it.
  FOrder.resize(FAttempts.size());
  std::iota(FOrder.begin(), FOrder.end(), 0);
  SortOrder();
  endResetModel();
}

int TAttemptsModel::rowCount(const QModelIndex& parent) const {
  // Only the root has rows, keeping the model a flat table.
  return parent.isValid() ? 0 : int(FOrder.size());
}

int TAttemptsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : colCount;
}

QVariant TAttemptsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TAttempt& a = AttemptAt(index.row());
  if (role == Qt::TextAlignmentRole) {
    if (index.column() == colScore || index.column() == colTimeUsed)
      return int(Qt::AlignRight | Qt::AlignVCenter);
    if (index.column() == colPassed) return int(Qt::AlignCenter);
    return {};
  }
  // Display and tooltip share each column's text except the score, whose tooltip adds the total
  // and the passing score.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (index.column()) {
    // Ended is converted to local time and shown in the locale's short format.
    case colDate: return QLocale().toString(a.Ended.toLocalTime(), QLocale::ShortFormat);
    case colTest: return a.TestTitle;
    case colCandidate: return a.Candidate;
    case colScore:
      return role == Qt::ToolTipRole
                 ? tr("%1 of %2, passing %3")
                       .arg(QLocale().toString(a.Score), QLocale().toString(a.TotalScore),
                            QLocale().toString(a.PassingScore))
                 : QLocale().toString(a.Score);
    case colPassed: return a.Passed ? tr("Yes") : tr("No");
    case colTimeUsed: return TimeUsedText(a.SecondsUsed);
    default: return {};
  }
}

QVariant TAttemptsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The array has colCount entries in column order, so it must change whenever the columns do.
  static const char* const names[colCount] = {QT_TR_NOOP("Date"),  QT_TR_NOOP("Test"),
                                              QT_TR_NOOP("Candidate"), QT_TR_NOOP("Score"),
                                              QT_TR_NOOP("Passed"), QT_TR_NOOP("Time used")};
  return section >= 0 && section < colCount ? tr(names[section]) : QVariant();
}

void TAttemptsModel::sort(int column, Qt::SortOrder order) {
  // An invalid column leaves order and indexes untouched, without layout signals.
  if (column < 0 || column >= colCount) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> rows;  // the attempt behind each persistent index
  rows.reserve(before.size());
  // FOrder[row] is the attempt shown at that row, recorded before FOrder is rearranged.
  for (const QModelIndex& index : before) rows.push_back(FOrder[index.row()]);
  FSortColumn = column;
  FSortOrder = order;
  SortOrder();
  // Selection and current row stay with their attempts.
  std::vector<int> rowOf(FOrder.size());
  // rowOf inverts FOrder, mapping attempt to new row. For example, FOrder {2, 0, 1} gives rowOf
  // {1, 2, 0}.
  for (std::size_t row = 0; row < FOrder.size(); ++row) rowOf[FOrder[row]] = int(row);
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype i = 0; i < before.size(); ++i)
    after.append(index(rowOf[rows[i]], before[i].column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TAttemptsModel::SortOrder() {
  const QList<TAttempt>& a = FAttempts;
  // Text columns compare case-insensitively. Any other column, the date included, compares Ended.
  auto less = [this, &a](int x, int y) {
    const TAttempt& p = a[x];
    const TAttempt& q = a[y];
    switch (FSortColumn) {
      case colTest: return p.TestTitle.compare(q.TestTitle, Qt::CaseInsensitive) < 0;
      case colCandidate: return p.Candidate.compare(q.Candidate, Qt::CaseInsensitive) < 0;
      case colScore: return p.Score < q.Score;
      case colPassed: return p.Passed < q.Passed;
      case colTimeUsed: return p.SecondsUsed < q.SecondsUsed;
      default: return p.Ended < q.Ended;
    }
  };
  // Equal keys keep the order the store gave (newest first).
  if (FSortOrder == Qt::AscendingOrder)
    std::stable_sort(FOrder.begin(), FOrder.end(), less);
  else
    std::stable_sort(FOrder.begin(), FOrder.end(), [&less](int x, int y) { return less(y, x); });
}

}  // namespace rizuzu
