/*
 * Lists embedded items in one four-column QStandardItemModel, shown by either a QTreeView report
 * or an icon-mode QListView drawn by a thumbnail delegate, stacked so one is visible. The list
 * view uses the report's selection model, so the selection is the same in both. Each row stores
 * its caller's item pointer as an integer in the Name cell, and every lookup (RowOf, Select,
 * RemoveRow, SetRow) scans the rows comparing that pointer. A fill can pass sort = false to SetRow
 * and call Sort once at its end.
 */
#include "bindatalist.h"

#include <algorithm>
#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "glyphs.h"

namespace rizuzu {

namespace {

// Draws a row of the thumbnail view: the row's bounds filled, the thumbnail (or the
// default one) centred in the picture cell, the caption below it, and a focus
// rectangle on the focused row or a frame in the button colour on the others.
class TThumbnailDelegate : public QStyledItemDelegate {
public:
  // The default thumbnail is made at side - margin, the largest picture the cell shows.
  TThumbnailDelegate(int side, int margin, QObject* parent)
      : QStyledItemDelegate(parent), FSide(side), FMargin(margin), FDefault(DefaultThumbnail(side - margin)) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // For example, side 96 and a font height of 15 give an item of 104 by 132: the cell, room for
    // two caption lines and a few pixels of spacing.
    return {FSide + 8, FSide + option.fontMetrics.height() * 2 + 6};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QPalette& palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    p->fillRect(option.rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    const QRect cell(option.rect.left() + (option.rect.width() - FSide) / 2, option.rect.top(),
                     FSide, FSide);
    QPixmap picture = index.data(TBinDataList::ThumbnailRole).value<QPixmap>();
    if (picture.isNull()) picture = FDefault;
    // The device-independent size is used, so a high-DPI pixmap is placed by its logical size.
    const QSize size = picture.deviceIndependentSize().toSize();
    // Centres the picture inside the cell less FMargin. With side 96, margin 10 and a 60 by 40
    // picture, the offsets are 5 + 13 = 18 and 5 + 23 = 28.
    const QPoint at(cell.left() + FMargin / 2 + (FSide - FMargin - size.width()) / 2,
                    cell.top() + FMargin / 2 + (FSide - FMargin - size.height()) / 2);
    p->drawPixmap(at, picture);
    const QRect label(option.rect.left() + 2, cell.bottom() + 2, option.rect.width() - 4,
                      option.rect.bottom() - cell.bottom() - 3);
    p->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // Over-long names are cut with an ellipsis at the label's width instead of spilling into the
    // next item.
    const QString caption = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                          Qt::ElideRight, label.width());
    p->drawText(label, Qt::AlignHCenter | Qt::AlignTop, caption);
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      // Shrinking by one pixel keeps the frame's right and bottom edges inside the item's
      // rectangle.
      focus.rect = option.rect.adjusted(0, 0, -1, -1);
      focus.palette = palette;
      focus.state = option.state;
      QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p);
    } else {
      p->setPen(palette.color(QPalette::Button));
      p->setBrush(Qt::NoBrush);
      p->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    // Undoes the pen and brush changes, so the next item starts from the painter's earlier state.
    p->restore();
  }

private:
  int FSide, FMargin;
  QPixmap FDefault;
};

}  // namespace

TBinDataList::TBinDataList(int side, QWidget* parent)
    : QStackedWidget(parent), FSide(side), FModel(new QStandardItemModel(0, 4, this)) {
  FModel->setHorizontalHeaderLabels({tr("Name"), tr("Type"), tr("Size"), tr("Encoded")});
  // Sort orders by the Name column's text.
  FModel->setSortRole(Qt::DisplayRole);

  FReport = new QTreeView(this);
  FReport->setObjectName(QStringLiteral("lvBinDataReport"));
  FReport->setModel(FModel);
  FReport->setRootIsDecorated(false);
  FReport->setUniformRowHeights(true);
  FReport->setItemsExpandable(false);
  FReport->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FReport->setSelectionMode(QAbstractItemView::SingleSelection);
  FReport->setSelectionBehavior(QAbstractItemView::SelectRows);
  FReport->setIconSize(QSize(16, 16));
  // Columns 1 to 3 get fixed widths from FitColumns, and column 0 takes the rest.
  FReport->header()->setStretchLastSection(false);
  FReport->header()->setSectionsClickable(false);

  FIcons = new QListView(this);
  FIcons->setObjectName(QStringLiteral("lvBinDataIcons"));
  FIcons->setModel(FModel);
  // Sharing this model is why SelectedItem and the connection below only consult the report.
  FIcons->setSelectionModel(FReport->selectionModel());
  FIcons->setViewMode(QListView::IconMode);
  FIcons->setResizeMode(QListView::Adjust);
  FIcons->setMovement(QListView::Static);
  FIcons->setUniformItemSizes(true);
  FIcons->setSpacing(4);
  FIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FIcons->setSelectionMode(QAbstractItemView::SingleSelection);
  FIcons->setItemDelegate(new TThumbnailDelegate(FSide, Margin(), FIcons));

  addWidget(FReport);
  addWidget(FIcons);
  setCurrentWidget(FReport);

  connect(FReport->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TBinDataList::SelectionChanged);
  connect(FReport, &QAbstractItemView::doubleClicked, this, &TBinDataList::Activated);
  connect(FIcons, &QAbstractItemView::doubleClicked, this, &TBinDataList::Activated);
}

void TBinDataList::Clear() { FModel->removeRows(0, FModel->rowCount()); }

int TBinDataList::Count() const { return FModel->rowCount(); }

QStandardItem* TBinDataList::NameItem(const void* item) const {
  const int row = RowOf(item);
  return row < 0 ? nullptr : FModel->item(row, 0);
}

void TBinDataList::SetRow(const void* item, const TBinDataRow& values, bool sort) {
  QStandardItem* name = NameItem(item);
  int row = name ? name->row() : -1;
  // A new row gets four read-only cells appended at the end, and row then points at it.
  if (!name) {
    QList<QStandardItem*> items;
    for (int i = 0; i < 4; ++i) {
      auto* cell = new QStandardItem;
      cell->setEditable(false);
      items << cell;
    }
    FModel->appendRow(items);
    row = FModel->rowCount() - 1;
    name = items.front();
  }
  name->setText(values.Name);
  name->setIcon(values.SmallIcon);
  // Only the pointer's value is kept, as an identity that Item turns back into a pointer. The list
  // does not own the item.
  name->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)), ItemRole);
  name->setData(QVariant::fromValue(values.Thumbnail), ThumbnailRole);
  // The delegate draws a default picture for a null thumbnail, so whether the row has one of its
  // own is kept separately.
  name->setData(!values.Thumbnail.isNull(), HasThumbnailRole);
  FModel->item(row, 1)->setText(values.Type);
  FModel->item(row, 2)->setText(values.Size);
  FModel->item(row, 3)->setText(values.Encoded);
  for (int column : {2, 3})
    FModel->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Sorting can move the row, so a row index taken before the call may no longer match.
  if (sort) Sort();
}

void TBinDataList::Sort() { FModel->sort(0); }

void TBinDataList::RemoveRow(const void* item) {
  const int row = RowOf(item);
  if (row >= 0) FModel->removeRow(row);
}

const void* TBinDataList::Item(int row) const {
  // A row out of range gives a null cell and so a null item.
  QStandardItem* name = FModel->item(row, 0);
  return name ? reinterpret_cast<const void*>(name->data(ItemRole).value<quintptr>()) : nullptr;
}

int TBinDataList::RowOf(const void* item) const {
  for (int row = 0; row < FModel->rowCount(); ++row)
    if (Item(row) == item) return row;
  return -1;
}

const void* TBinDataList::SelectedItem() const {
  const QModelIndexList rows = FReport->selectionModel()->selectedRows();
  return rows.isEmpty() ? nullptr : Item(rows.front().row());
}

void TBinDataList::Select(const void* item) {
  const int row = RowOf(item);
  if (row < 0) return;
  const QModelIndex index = FModel->index(row, 0);
  // Makes the row current and selects the whole row, clearing any other selection; the shared
  // model carries this to both views.
  FReport->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QAbstractItemView* view = ThumbnailView() ? static_cast<QAbstractItemView*>(FIcons) : FReport;
  view->scrollTo(index);
  // Focus goes to the visible view only while it can take input.
  if (view->isEnabled()) view->setFocus();
}

QStringList TBinDataList::Columns(int row) const {
  QStringList columns;
  // Assumes row exists; a missing cell would be dereferenced.
  for (int column = 0; column < 4; ++column) columns << FModel->item(row, column)->text();
  return columns;
}

bool TBinDataList::HasThumbnail(int row) const {
  return FModel->item(row, 0)->data(HasThumbnailRole).toBool();
}

bool TBinDataList::ThumbnailView() const { return currentWidget() == FIcons; }

void TBinDataList::SetThumbnailView(bool on) { setCurrentWidget(on ? static_cast<QWidget*>(FIcons) : FReport); }

void TBinDataList::FitColumns() {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The fixed widths grow where a translated heading needs more.
  const QHeaderView* header = FReport->header();
  // Minimum widths of 140, 70 and 70 are raised to what each translated heading needs.
  const int widths[] = {std::max(140, header->sectionSizeHint(1)), std::max(70, header->sectionSizeHint(2)),
                        std::max(70, header->sectionSizeHint(3))};
  for (int column = 1; column <= 3; ++column) FReport->setColumnWidth(column, widths[column - 1]);
  const int other = widths[0] + widths[1] + widths[2];
  // The Name column gets what is left after two scroll bar widths, but at least 80. For example, a
  // width of 600, a bar of 16 and others totalling 280 give 288.
  FReport->setColumnWidth(0, std::max(80, FReport->width() - other - 2 * bar));
}

void TBinDataList::resizeEvent(QResizeEvent* event) {
  QStackedWidget::resizeEvent(event);
  // Refits on every resize, so the Name column follows the width.
  FitColumns();
}

}  // namespace rizuzu
