#include "collection.h"

#include <stdexcept>

#include "exam.h"

namespace rizuzu {

TCollectionItem::TCollectionItem(TCollectionBase* collection)
    : FCollection(collection) {
  FSeqNo = collection->FSeqCounter++;
}

TExam* TCollectionItem::Exam() const { return FCollection ? FCollection->Exam() : nullptr; }

void TCollectionItem::Changed() const {
  if (FCollection) FCollection->SetModified();
}

void TCollectionItem::ValuesChanged() const {
  if (FCollection) FCollection->ItemsChanged();
}

void TCollectionBase::SetModified() const {
  if (TExam* exam = Exam()) exam->SetModified(true);
}

TCollectionItem* TCollectionBase::ItemAt(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("collection index out of range");
  return FItems[static_cast<std::size_t>(index)].get();
}

TCollectionItem* TCollectionBase::Append(std::unique_ptr<TCollectionItem> item) {
  item->FIndex = Count();
  FItems.push_back(std::move(item));
  ItemsChanged();
  SetModified();
  return FItems.back().get();
}

void TCollectionBase::Clear() {
  // Items are destroyed one by one from the end, so that an item's destructor still
  // sees a consistent collection (a question updates the simple tests as it goes).
  while (!FItems.empty()) {
    std::unique_ptr<TCollectionItem> last = std::move(FItems.back());
    FItems.pop_back();
    last.reset();
  }
  ItemsChanged();
}

void TCollectionBase::Delete(int index) {
  ItemAt(index);  // range check
  SetModified();
  auto pos = FItems.begin() + index;
  std::unique_ptr<TCollectionItem> victim = std::move(*pos);
  FItems.erase(pos);
  for (int i = index; i < Count(); ++i) FItems[static_cast<std::size_t>(i)]->FIndex = i;
  ItemsChanged();
  victim.reset();
}

}  // namespace rizuzu
