/*
 * Backs a combo box with a list model: fixed text entries laid down by Reset, then entries that
 * hold an opaque item pointer added by Append. An item entry's text comes from the caption
 * function each time it is drawn, so a renamed item needs only a repaint (Refresh). RowOf,
 * RemoveRowOf and Contains find item entries by pointer. For long lists, showPopup blanks the item
 * texts while the pop-up opens, so opening it does not call the caption function for every row.
 */
#include "filterbox.h"

#include <QAbstractItemView>
#include <QListView>

namespace rizuzu {

TFilterModel::TFilterModel(TCaption caption, QObject* parent)
    : QAbstractListModel(parent), FCaption(std::move(caption)) {}

int TFilterModel::rowCount(const QModelIndex& parent) const {
  // Rows exist only under the invisible root; any valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(FEntries.size());
}

QVariant TFilterModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TEntry& entry = FEntries[index.row()];
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    // A fixed entry has a null Item and shows its stored text; an item entry stores an empty Fixed
    // and is captioned below.
    if (!entry.Item) return entry.Fixed;
    // While unmeasured, item entries answer an empty string, so measuring the rows never calls
    // FCaption.
    return FUnmeasured ? QString() : FCaption(entry.Item);
  }
  return {};
}

void TFilterModel::Reset(const QStringList& fixed) {
  beginResetModel();
  FEntries.clear();
  for (const QString& text : fixed) FEntries.push_back({text, nullptr});
  endResetModel();
}

void TFilterModel::Append(const void* item) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  FEntries.push_back({QString(), item});
  endInsertRows();
}

// Linear search. A null item matches nothing, so the fixed entries, whose Item is null, are never
// found.
int TFilterModel::RowOf(const void* item) const {
  for (std::size_t i = 0; i < FEntries.size(); ++i)
    if (item && FEntries[i].Item == item) return static_cast<int>(i);
  return -1;
}

void TFilterModel::RemoveRowOf(const void* item) {
  const int row = RowOf(item);
  // An item not in the list leaves the model untouched.
  if (row < 0) return;
  beginRemoveRows({}, row, row);
  FEntries.erase(FEntries.begin() + row);
  endRemoveRows();
}

const void* TFilterModel::Item(int row) const {
  // Out of range, including -1 from an empty box, gives null, the same as a fixed entry.
  return row >= 0 && row < rowCount() ? FEntries[row].Item : nullptr;
}

TFilterBox::TFilterBox(TFilterModel::TCaption caption, QWidget* parent)
    : QComboBox(parent), FModel(new TFilterModel(std::move(caption), this)) {
  setModel(FModel);
  // The answers' box holds an entry per question: its pop-up list lays out 100,000
  // entries without asking each for its size.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
  // The closed box is sized for 20 characters plus an icon instead of its longest entry.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(20);
}

void TFilterBox::Reset(const QString& all, const QString& undefined) {
  FModel->Reset({all, undefined});
  // Makes the first fixed entry current, whatever the model reset left selected.
  setCurrentIndex(0);
}

void TFilterBox::Append(const void* item) { FModel->Append(item); }

void TFilterBox::Remove(const void* item) { FModel->RemoveRowOf(item); }

bool TFilterBox::Contains(const void* item) const { return FModel->RowOf(item) >= 0; }

const void* TFilterBox::CurrentItem() const { return FModel->Item(currentIndex()); }

void TFilterBox::showPopup() {
  // At 2,000 entries or fewer the pop-up is measured from the real captions.
  if (count() <= MeasuredEntries) {
    QComboBox::showPopup();
    return;
  }
  // Captions read empty only during the base call; they show again once the list draws its visible
  // rows.
  FModel->SetUnmeasured(true);
  QComboBox::showPopup();
  FModel->SetUnmeasured(false);
}

void TFilterBox::Refresh() {
  // update repaints only the closed box; the pop-up's viewport is repainted separately so its
  // visible rows ask for their captions again.
  update();
  if (view()) view()->viewport()->update();
}

}  // namespace rizuzu
