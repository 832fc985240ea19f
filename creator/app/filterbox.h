#pragma once
// The filter boxes of the Questions and Answers tabs: two fixed entries, then one entry
// per schema item. An item's entry keeps the item itself and asks it for its caption
// whenever it is drawn, so a renamed item shows its new caption without a refill.

#include <functional>
#include <vector>
#include <QAbstractListModel>
#include <QComboBox>
#include <QStringList>

namespace rizuzu {

class TFilterModel : public QAbstractListModel {
  Q_OBJECT
public:
  using TCaption = std::function<QString(const void* item)>;
  TFilterModel(TCaption caption, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void Reset(const QStringList& fixed);
  void Append(const void* item);
  // The row of item, or -1.
  int RowOf(const void* item) const;
  void RemoveRowOf(const void* item);
  // The item of a row; null for a fixed entry.
  const void* Item(int row) const;
  // While set, the items' entries read as empty: the combo box measures every entry
  // before it opens its pop-up, which takes most of a second at 100,000 entries.
  void SetUnmeasured(bool on) { FUnmeasured = on; }

private:
  struct TEntry {
    QString Fixed;
    const void* Item = nullptr;
  };
  TCaption FCaption;
  std::vector<TEntry> FEntries;
  bool FUnmeasured = false;
};

class TFilterBox : public QComboBox {
  Q_OBJECT
public:
  TFilterBox(TFilterModel::TCaption caption, QWidget* parent = nullptr);

  // Two fixed entries, the first selected.
  void Reset(const QString& all, const QString& undefined);
  void Append(const void* item);
  void Remove(const void* item);
  bool Contains(const void* item) const;
  // The item of the selected entry; null for a fixed one.
  const void* CurrentItem() const;
  // Redraws the entries after an item changed its caption.
  void Refresh();
  // A box of more entries than this opens its pop-up at its own width instead of the
  // widest entry's; an entry cut short shows whole in its tool tip.
  static constexpr int MeasuredEntries = 2000;
  void showPopup() override;

private:
  TFilterModel* FModel;
};

}  // namespace rizuzu
