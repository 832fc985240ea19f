#pragma once
// The rows of a list tab as a model over the open schema: one pointer per row to the
// schema's own item. Captions, tool tips and icons are asked of the item whenever a row
// is drawn, so a list of 100,000 questions costs a pointer per row, a renamed item shows
// its new caption without a refill, and the icons are painted once per kind.

#include <functional>
#include <vector>
#include <QAbstractListModel>
#include <QString>

namespace rizuzu {

class TItemListModel : public QAbstractListModel {
  Q_OBJECT
public:
  // The schema item of a row (a pointer) and the number of its list icon (-1: none).
  static constexpr int ItemRole = Qt::UserRole;
  static constexpr int IconRole = Qt::UserRole + 1;

  struct TRow {
    QString Caption;
    QString ToolTip;
    int Icon = -1;
  };
  using TDescribe = std::function<TRow(const void* item)>;
  // Writes a row's new text into its item; false refuses it (the row keeps the item's).
  using TWrite = std::function<bool(void* item, const QString& text)>;

  TItemListModel(TDescribe describe, QObject* parent);
  // Rows edited in place write through this.
  void SetWriter(TWrite write) { FWrite = std::move(write); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  void Reset(std::vector<void*> items);
  void Clear() { Reset({}); }
  // Adds a row at the end; answers its index.
  QModelIndex Append(void* item);
  // The row of item, or -1.
  int RowOf(const void* item) const;
  void* Item(int row) const;
  void RemoveRow(int row);
  // Redraws a row after its item changed.
  void RowChanged(int row);

private:
  TDescribe FDescribe;
  TWrite FWrite;
  std::vector<void*> FItems;
};

}  // namespace rizuzu
