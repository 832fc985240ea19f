/*
 * Lists the attempts at one schema from a history store in a sortable table, charts them and shows
 * the categories of the current attempt. Reload reads the store into the attempts model, then Fill
 * hands the same list to the chart and selects the first shown row. A change of current row drives
 * ShowCategories, which asks the store for that attempt's categories. DeleteSelected, reached by
 * the button or by the Delete key, removes the selected attempts through the store and reloads.
 * Rows map to attempts only through the model's AttemptAt, because sorting reorders the rows.
 */
#include "formhistory.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "accessibility.h"
#include "attemptsmodel.h"
#include "historystore.h"
#include "messagebox.h"
#include "scorechart.h"
#include "sortarrowstyle.h"

namespace rizuzu {

QString TFHistory::Caption() { return tr("Score History"); }

TFHistory::TFHistory(THistoryStore& store, const QString& schemaGuid, const QString& schemaTitle,
                     QWidget* parent)
    : TFormEx(parent), FStore(store), FSchemaGuid(schemaGuid) {
  setObjectName(QStringLiteral("FHistory"));
  // With a schema title, the caption is "Score History - " followed by that title.
  setWindowTitle(schemaTitle.isEmpty() ? Caption() : tr("%1 - %2").arg(Caption(), schemaTitle));
  resize(820, 600);

  FModel = new TAttemptsModel(this);

  lvAttempts = new QTableView(this);
  lvAttempts->setObjectName(QStringLiteral("lvAttempts"));
  lvAttempts->setModel(FModel);
  lvAttempts->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvAttempts->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvAttempts->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvAttempts->setTabKeyNavigation(false);
  lvAttempts->setAlternatingRowColors(true);
  lvAttempts->verticalHeader()->hide();
  // Fixed row heights and column widths: measuring thousands of rows would make the
  // window slow to open.
  lvAttempts->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows get a fixed height of the font's line plus 6 px, for example 22 px for a 16 px font.
  lvAttempts->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  QHeaderView* header = lvAttempts->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(true);
  const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int widths[TAttemptsModel::colCount] = {18, 22, 18, 8, 7, 9};
  // A heading longer in the language chosen widens its column (room for the arrow).
  for (int c = 0; c < TAttemptsModel::colCount; ++c) {
    const QString heading = FModel->headerData(c, Qt::Horizontal).toString();
    lvAttempts->setColumnWidth(
        c, std::max(widths[c] * digit + 12, fontMetrics().horizontalAdvance(heading) + 32));
  }
  // The arrow agrees with "newest first" above the list.
  auto* arrows = new TSortArrowStyle;
  // QWidget::setStyle does not take ownership, so making the header the parent ensures the style
  // is deleted.
  arrows->setParent(header);
  header->setStyle(arrows);
  header->setSortIndicator(TAttemptsModel::colDate, Qt::DescendingOrder);
  // Turning sorting on sorts the model by the indicator already set, newest date first; later
  // clicks on the header call the model's sort.
  lvAttempts->setSortingEnabled(true);
  // Lets eventFilter see the list's key presses.
  lvAttempts->installEventFilter(this);

  chScores = new TScoreChart(this);
  chScores->setObjectName(QStringLiteral("chScores"));
  chScores->setFocusPolicy(Qt::NoFocus);

  auto* categories = new QWidget(this);
  auto* categoriesLayout = new QVBoxLayout(categories);
  categoriesLayout->setContentsMargins(0, 0, 0, 0);
  lblCategories = new QLabel(tr("Ca&tegories of the selected attempt:"), categories);
  lvCategories = new QTableWidget(0, 4, categories);
  lvCategories->setObjectName(QStringLiteral("lvCategories"));
  lvCategories->setHorizontalHeaderLabels({tr("Category"), tr("Questions"),
                                           tr("Correct"), tr("Percent")});
  lvCategories->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvCategories->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvCategories->setTabKeyNavigation(false);
  lvCategories->verticalHeader()->hide();
  lvCategories->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 4; ++c)
    lvCategories->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  lblCategories->setBuddy(lvCategories);
  categoriesLayout->addWidget(lblCategories);
  categoriesLayout->addWidget(lvCategories);

  auto* lower = new QSplitter(Qt::Horizontal, this);
  lower->addWidget(chScores);
  lower->addWidget(categories);
  lower->setStretchFactor(0, 3);
  lower->setStretchFactor(1, 2);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(lvAttempts);
  split->addWidget(lower);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);

  auto* buttons = new QDialogButtonBox(this);
  btnDelete = buttons->addButton(tr("&Delete..."), QDialogButtonBox::ActionRole);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  btnClose = buttons->addButton(QDialogButtonBox::Close);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setText(tr("&Close"));
  connect(btnDelete, &QPushButton::clicked, this, &TFHistory::DeleteSelected);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  SetButtonMnemonics(buttons);

  auto* attemptsLabel = new QLabel(tr("&Attempts, newest first:"), this);
  attemptsLabel->setBuddy(lvAttempts);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(attemptsLabel);
  layout->addWidget(split, 1);
  layout->addWidget(buttons);

  connect(lvAttempts->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TFHistory::ShowCategories);
  connect(lvAttempts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { btnDelete->setEnabled(lvAttempts->selectionModel()->hasSelection()); });
  QWidget::setTabOrder(lvAttempts, lvCategories);
  QWidget::setTabOrder(lvCategories, btnDelete);
  QWidget::setTabOrder(btnDelete, btnClose);

  // Fills the window from the store before it is first shown; a failed read shows its message and
  // leaves the list empty.
  Reload();
}

bool TFHistory::Reload() {
  bool ok = false;
  QList<TAttempt> attempts = FStore.Attempts(FSchemaGuid, &ok);
  if (!ok) {
    ShowMessageBox(tr("The score history could not be read.\n") + FStore.Error(),
                   Caption(), mbOK | mbIconError, this);
    return false;
  }
  // The model is replaced only after a successful read; on failure the old rows stay.
  FModel->SetAttempts(std::move(attempts));
  Fill();
  return true;
}

void TFHistory::Fill() {
  // The chart gets the list in the order it was read, not in the table's sorted order.
  chScores->SetAttempts(FModel->Attempts());
  // Disabled first; selecting row 0 below enables it again through selectionChanged.
  btnDelete->setEnabled(false);
  if (FModel->rowCount() > 0) {
    // Making row 0 current fires currentRowChanged, which fills the categories; with no rows,
    // ShowCategories is called directly to empty them.
    lvAttempts->setCurrentIndex(FModel->index(0, 0));
    lvAttempts->selectRow(0);
  } else {
    ShowCategories();
  }
}

qint64 TFHistory::CurrentID() const {
  const QModelIndex current = lvAttempts->currentIndex();
  // 0 stands for no current row, which ShowCategories treats as nothing to show.
  if (!current.isValid()) return 0;
  return FModel->AttemptAt(current.row()).ID;
}

QList<qint64> TFHistory::ShownIDs() const {
  QList<qint64> ids;
  // Goes through AttemptAt, so the IDs come in the order shown, sorting included.
  for (int row = 0; row < FModel->rowCount(); ++row) ids.append(FModel->AttemptAt(row).ID);
  return ids;
}

void TFHistory::SelectAttempts(const QList<qint64>& ids) {
  QItemSelection selection;
  int first = -1;
  for (int row = 0; row < FModel->rowCount(); ++row)
    if (ids.contains(FModel->AttemptAt(row).ID)) {
      // Adds one range per matching row, spanning every column, to match whole-row selection.
      selection.select(FModel->index(row, 0), FModel->index(row, TAttemptsModel::colCount - 1));
      if (first < 0) first = row;
    }
  if (first >= 0)
    lvAttempts->selectionModel()->setCurrentIndex(FModel->index(first, 0),
                                                  QItemSelectionModel::NoUpdate);
  lvAttempts->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TFHistory::ShowCategories() {
  // Cleared first, so an attempt with no categories, or no current attempt, leaves the table
  // empty.
  lvCategories->setRowCount(0);
  const qint64 id = CurrentID();
  if (id <= 0) return;
  bool ok = false;
  const QList<TAttemptCategory> categories = FStore.Categories(id, &ok);
  lvCategories->setRowCount(int(categories.size()));
  for (int row = 0; row < categories.size(); ++row) {
    const TAttemptCategory& c = categories[row];
    const QLocale locale;
    const QString cells[] = {c.Name, locale.toString(c.Questions), locale.toString(c.Correct),
                             tr("%1%", "percent").arg(locale.toString(c.Percent))};
    for (int col = 0; col < 4; ++col) {
      auto* item = new QTableWidgetItem(cells[col]);
      if (col > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      lvCategories->setItem(row, col, item);
    }
  }
}

void TFHistory::DeleteSelected() {
  QList<qint64> ids;
  // selectedRows lists the rows whose every column is selected, which whole-row selection
  // provides.
  for (const QModelIndex& index : lvAttempts->selectionModel()->selectedRows())
    ids.append(FModel->AttemptAt(index.row()).ID);
  if (ids.isEmpty()) return;
  const QString question =
      ids.size() == 1
          ? tr("Delete the selected attempt from the score history?")
          : tr("Delete the %n selected attempts from the score history?", nullptr,
               int(ids.size()));
  // Only idYes goes on; any other answer keeps the attempts.
  if (ShowMessageBox(question, Caption(), mbYesNo | mbIconQuestion | mbDefButton2, this) != idYes)
    return;
  if (!FStore.Delete(ids)) {
    ShowMessageBox(tr("The attempts could not be deleted.\n") + FStore.Error(),
                   Caption(), mbOK | mbIconError, this);
    return;
  }
  // Reload refreshes the table, the chart and the categories, and selects the first row again.
  Reload();
  lvAttempts->setFocus();
}

bool TFHistory::eventFilter(QObject* watched, QEvent* event) {
  // The Delete key in the list does what the button does.
  if (watched == lvAttempts && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteSelected();
    // Returning true keeps the key from reaching the view.
    return true;
  }
  return TFormEx::eventFilter(watched, event);
}

}  // namespace rizuzu
