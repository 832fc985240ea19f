#pragma once
// The Binary Data list: one row per embedded file, sorted by name, shown either as a
// report (Name, Type, Size, Encoded) or as thumbnails. Both views share one model and
// one selection, so switching keeps the selected row.

#include <QIcon>
#include <QPixmap>
#include <QStackedWidget>
#include <QStringList>

class QListView;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace rizuzu {

// What a row shows.
struct TBinDataRow {
  QString Name, Type, Size, Encoded;
  QIcon SmallIcon;
  // Null when the data is no picture: the default thumbnail is drawn instead.
  QPixmap Thumbnail;
};

class TBinDataList : public QStackedWidget {
  Q_OBJECT
public:
  // Roles of the Name column's items.
  enum { ItemRole = Qt::UserRole + 1, ThumbnailRole, HasThumbnailRole };

  // side: the thumbnails' cell (the picture is at most side - margin); margin 10.
  TBinDataList(int side, QWidget* parent = nullptr);

  void Clear();
  int Count() const;
  // Adds the row of item, or replaces every column of the row it has; keeps the order
  // unless told not to (a fill sorts once at its end).
  void SetRow(const void* item, const TBinDataRow& row, bool sort = true);
  void Sort();
  void RemoveRow(const void* item);
  const void* Item(int row) const;
  int RowOf(const void* item) const;
  const void* SelectedItem() const;
  void Select(const void* item);
  // The columns of a row as shown, and whether it has a thumbnail of its own.
  QStringList Columns(int row) const;
  bool HasThumbnail(int row) const;

  bool ThumbnailView() const;
  void SetThumbnailView(bool on);
  int Side() const { return FSide; }
  int Margin() const { return 10; }
  QTreeView* ReportView() const { return FReport; }
  QListView* IconView() const { return FIcons; }
  // The report's Name column takes what the other columns leave.
  void FitColumns();

signals:
  void SelectionChanged();
  void Activated();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QStandardItem* NameItem(const void* item) const;

  int FSide;
  QStandardItemModel* FModel;
  QTreeView* FReport;
  QListView* FIcons;
};

}  // namespace rizuzu
