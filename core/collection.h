#pragma once
// Owning, ordered collections of model items. Every item knows its collection, its
// position and the creation number (SeqNo) the collection gave it.

#include <cstddef>
#include <memory>
#include <vector>

namespace rizuzu {

class TExam;
class TCollectionBase;

class TCollectionItem {
public:
  virtual ~TCollectionItem() = default;
  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  TCollectionBase* Collection() const { return FCollection; }
  int Index() const { return FIndex; }
  int SeqNo() const { return FSeqNo; }
  TExam* Exam() const;

protected:
  explicit TCollectionItem(TCollectionBase* collection);
  void Changed() const;  // sets Modified of the owning exam
  // Lets the collection drop caches that depend on this item's values.
  void ValuesChanged() const;

private:
  friend class TCollectionBase;
  TCollectionBase* FCollection;
  int FIndex = -1;
  int FSeqNo = 0;
};

class TCollectionBase {
public:
  virtual ~TCollectionBase() = default;
  TCollectionBase(const TCollectionBase&) = delete;
  TCollectionBase& operator=(const TCollectionBase&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  // The exam this collection belongs to, directly or through its owning item.
  virtual TExam* Exam() const = 0;
  void SetModified() const;

  // Removes and destroys every item; does not touch Modified.
  void Clear();
  // Removes and destroys one item after setting Modified.
  void Delete(int index);

protected:
  TCollectionBase() = default;
  TCollectionItem* ItemAt(int index) const;
  TCollectionItem* Append(std::unique_ptr<TCollectionItem> item);
  // Lets derived collections drop caches that depend on membership.
  virtual void ItemsChanged() {}

  std::vector<std::unique_ptr<TCollectionItem>> FItems;

private:
  friend class TCollectionItem;
  int FSeqCounter = 0;
};

// Typed access over the base; T is the item class, TOwner what the collection reports.
template <class T>
class TTypedCollection : public TCollectionBase {
public:
  T* Items(int index) const { return static_cast<T*>(ItemAt(index)); }
  T* operator[](int index) const { return Items(index); }

  class iterator {
  public:
    using Inner = std::vector<std::unique_ptr<TCollectionItem>>::const_iterator;
    explicit iterator(Inner it) : FIt(it) {}
    T* operator*() const { return static_cast<T*>(FIt->get()); }
    iterator& operator++() { ++FIt; return *this; }
    bool operator!=(const iterator& o) const { return FIt != o.FIt; }
    bool operator==(const iterator& o) const { return FIt == o.FIt; }
  private:
    Inner FIt;
  };
  iterator begin() const { return iterator(FItems.begin()); }
  iterator end() const { return iterator(FItems.end()); }
};

}  // namespace rizuzu
