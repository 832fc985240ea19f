/*
 * Holds one untyped pointer per row and asks the describe function for caption, tool tip and icon
 * each time a role is read, so nothing about an item is stored in the model. In-place editing
 * depends on the optional writer: without one, rows are not editable and setData refuses. Reset,
 * Append and RemoveRow wrap each change to the vector in Qt's begin/end notifications, while
 * RowChanged only signals a redraw.
 */
#include "itemlistmodel.h"

#include <algorithm>

#include "glyphs.h"

namespace rizuzu {

TItemListModel::TItemListModel(TDescribe describe, QObject* parent)
    : QAbstractListModel(parent), FDescribe(std::move(describe)) {}

int TItemListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has rows, and any valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(FItems.size());
}

QVariant TItemListModel::data(const QModelIndex& index, int role) const {
  // An index at or past the end gets an empty QVariant instead of a read beyond FItems.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  void* item = FItems[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return FDescribe(item).Caption;
    case Qt::ToolTipRole: {
      const QString tip = FDescribe(item).ToolTip;
      // An empty tip becomes a null QVariant, so the view shows no tool tip at all.
      return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::DecorationRole: {
      const int icon = FDescribe(item).Icon;
      // A negative number means no icon, so ListIcon is only asked for 0 and above.
      return icon < 0 ? QVariant() : QVariant(ListIcon(icon));
    }
    // The pointer travels as an integer; a reader turns it back with reinterpret_cast.
    case ItemRole: return QVariant::fromValue(reinterpret_cast<quintptr>(item));
    case IconRole: return FDescribe(item).Icon;
    default: return {};
  }
}

Qt::ItemFlags TItemListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractListModel::flags(index);
  // Rows are editable only once SetWriter has given a writer.
  if (index.isValid() && FWrite) flags |= Qt::ItemIsEditable;
  return flags;
}

bool TItemListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!FWrite || role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
  // The writer's answer is passed back to the view unchanged.
  const bool written = FWrite(FItems[index.row()], value.toString());
  // A refused text redraws the row with the item's own.
  emit dataChanged(index, index);
  return written;
}

void TItemListModel::Reset(std::vector<void*> items) {
  // Replaces every row at once, so views drop their selection and current index.
  beginResetModel();
  FItems = std::move(items);
  endResetModel();
}

QModelIndex TItemListModel::Append(void* item) {
  const int row = rowCount();
  // The new row's number is the old count: with 3 rows it is inserted at 3, and index(3) is
  // returned once it exists.
  beginInsertRows({}, row, row);
  FItems.push_back(item);
  endInsertRows();
  return index(row);
}

int TItemListModel::RowOf(const void* item) const {
  if (!item) return -1;
  // A linear search from the top, so the first row holding a pointer wins if it is listed twice.
  const auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void* TItemListModel::Item(int row) const {
  return row >= 0 && row < rowCount() ? FItems[row] : nullptr;
}

void TItemListModel::RemoveRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  FItems.erase(FItems.begin() + row);
  endRemoveRows();
}

void TItemListModel::RowChanged(int row) {
  if (row < 0 || row >= rowCount()) return;
  emit dataChanged(index(row), index(row));
}

}  // namespace rizuzu
