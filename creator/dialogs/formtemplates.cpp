/*
 * Manages the template lists, one tab each for question, answer and help item templates. All edits
 * go to a working copy, so nothing reaches the stored templates before OK. Each row keeps a
 * pointer to its template in that copy; Add, Delete and Properties change the copy and the row
 * together. A single button panel follows the tab shown.
 */
#include "formtemplates.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "editorparts.h"
#include "formaddtemplate.h"
#include "glyphs.h"

namespace rizuzu {

namespace {

// A row shows a template's lines run together.
QString RowText(const TStrings& lines) {
  // Lines are joined with no separator: {"ab", "cd"} shows as "abcd".
  std::string joined;
  for (const std::string& line : lines) joined += line;
  return QString::fromStdString(joined);
}

}  // namespace

TFTemplates::TFTemplates(QWidget* parent, TTemplates& templates)
    : TFormEx(parent), FTemplates(templates) {
  setObjectName(QStringLiteral("FTemplates"));
  SetHelpContext(this, hcTemplates);
  setWindowTitle(tr("Templates"));
  resize(560, 380);
  // Every edit goes to FWorking; FTemplates is touched only in Execute, after OK.
  FWorking.Assign(templates);

  auto* layout = new QVBoxLayout(this);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  layout->addWidget(pcMain, 1);
  const char* names[] = {"lvQuestions", "lvAnswers", "lvHelpItems"};
  const QString captions[] = {tr("Questions"), tr("Answers"),
                              tr("Help Items")};
  // Tab index and template type share one numbering, which CurrentType and CurrentList rely on;
  // only the question list gets a Grade column.
  for (int type = 0; type < 3; ++type) {
    auto* page = new QWidget(pcMain);
    auto* row = new QHBoxLayout(page);
    FLists[type] = NewList(names[type], type == static_cast<int>(TTemplateType::ttQuestion));
    FLists[type]->setAccessibleName(captions[type]);
    row->addWidget(FLists[type], 1);
    pcMain->addTab(page, captions[type]);
  }

  pnlButtons = new QWidget(this);
  pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
  auto* buttons = new QVBoxLayout(pnlButtons);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto button = [&](const char* name, const QString& text, int glyph) {
    auto* b = new QPushButton(Glyph(glyph), text, pnlButtons);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
    return b;
  };
  btnAdd = button("btnAdd", tr("&Add..."), glAdd);
  btnDelete = button("btnDelete", tr("&Delete"), glDelete);
  btnProperties = button("btnProperties", tr("&Properties..."), glProperties);
  buttons->addStretch(1);
  connect(btnAdd, &QPushButton::clicked, this, &TFTemplates::AddTemplate);
  connect(btnDelete, &QPushButton::clicked, this, &TFTemplates::DeleteTemplate);
  connect(btnProperties, &QPushButton::clicked, this, &TFTemplates::EditTemplate);

  AddDialogButtons(this, layout);

  for (int i = 0; i < FWorking.Count(); ++i) {
    TTemplate* item = FWorking.Items(i);
    const int type = static_cast<int>(item->TType());
    // Templates whose type is outside the three tabs stay in the copy but get no row.
    if (type < 0 || type > 2) continue;
    FillRow(new QTreeWidgetItem(FLists[type]), item);
  }
  connect(pcMain, &QTabWidget::currentChanged, this, &TFTemplates::TabChanged);
  // The signal was connected after the tabs were added, so the first tab is set up here by hand.
  TabChanged(pcMain->currentIndex());
}

QTreeWidget* TFTemplates::NewList(const char* name, bool grade) {
  auto* list = new QTreeWidget(this);
  list->setObjectName(QString::fromLatin1(name));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setAllColumnsShowFocus(true);
  QStringList headers = {tr("Hot key"), tr("Text")};
  if (grade) headers << tr("Grade");
  list->setHeaderLabels(headers);
  list->header()->setSectionsMovable(false);
  list->setColumnWidth(0, 80);
  // Without the Grade column the text column takes the freed width.
  list->setColumnWidth(1, grade ? 200 : 320);
  connect(list, &QTreeWidget::itemSelectionChanged, this, &TFTemplates::UpdateButtons);
  connect(list, &QTreeWidget::itemDoubleClicked, this, &TFTemplates::EditTemplate);
  return list;
}

bool TFTemplates::Execute() {
  if (exec() != QDialog::Accepted) return false;
  // Assign copies the working set back before Write stores it; on Cancel the copy is dropped and
  // the templates stay as they were.
  FTemplates.Assign(FWorking);
  FTemplates.Write();
  return true;
}

QTreeWidget* TFTemplates::CurrentList() const { return FLists[pcMain->currentIndex()]; }

TTemplateType TFTemplates::CurrentType() const {
  return static_cast<TTemplateType>(pcMain->currentIndex());
}

TTemplate* TFTemplates::RowTemplate(const QTreeWidgetItem* row) const {
  // The row's UserRole holds the template's address as an integer, set in FillRow; a null row
  // gives null.
  return row ? reinterpret_cast<TTemplate*>(row->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void TFTemplates::FillRow(QTreeWidgetItem* row, TTemplate* item) {
  // The address is stored so a row leads back to its template in FWorking.
  row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
  row->setText(0, ShortCutText(item->ShortCut()));
  row->setText(1, RowText(item->Text()));
  if (item->TType() == TTemplateType::ttQuestion) row->setText(2, RowText(item->Grade()));
}

void TFTemplates::TabChanged(int index) {
  // One set of buttons serves the three tabs: it goes to the page shown.
  QWidget* page = pcMain->widget(index);
  if (!page) return;
  // addWidget takes the panel from the previous page's layout, so it shows only beside the list in
  // view.
  static_cast<QHBoxLayout*>(page->layout())->addWidget(pnlButtons);
  pnlButtons->show();
  UpdateButtons();
}

void TFTemplates::UpdateButtons() {
  const bool selected = !CurrentList()->selectedItems().isEmpty();
  btnDelete->setEnabled(selected);
  btnProperties->setEnabled(selected);
}

void TFTemplates::AddTemplate() {
  const TTemplateType type = CurrentType();
  // The editor gets FWorking for its shortcut check and null as the item, so every template of
  // this type counts against the new one.
  TFAddTemplate editor(this, FWorking, type, nullptr);
  if (!editor.Execute()) return;
  // The template is created in the copy only after OK; its row is then added to the current list
  // and selected.
  TTemplate* item = FWorking.Add();
  item->SetTType(type);
  item->SetShortCut(editor.HotKey());
  item->SetText(editor.Text());
  item->SetGrade(editor.Grade());
  auto* row = new QTreeWidgetItem(CurrentList());
  FillRow(row, item);
  CurrentList()->setCurrentItem(row);
}

void TFTemplates::EditTemplate() {
  const QList<QTreeWidgetItem*> rows = CurrentList()->selectedItems();
  if (rows.isEmpty()) return;
  TTemplate* item = RowTemplate(rows.front());
  const TTemplateType type = CurrentType();
  // Passing the item keeps the editor from comparing the template with itself.
  TFAddTemplate editor(this, FWorking, type, item);
  if (!editor.Execute()) return;
  item->SetTType(type);
  item->SetShortCut(editor.HotKey());
  item->SetText(editor.Text());
  item->SetGrade(editor.Grade());
  FillRow(rows.front(), item);
}

void TFTemplates::DeleteTemplate() {
  const QList<QTreeWidgetItem*> rows = CurrentList()->selectedItems();
  if (rows.isEmpty()) return;
  // The template is removed from the copy before its row is deleted; UpdateButtons then follows
  // whatever selection is left.
  FWorking.Delete(FWorking.IndexOf(RowTemplate(rows.front())));
  delete rows.front();
  UpdateButtons();
}

}  // namespace rizuzu
