/*
 * Edits an ordered list of question IDs shown as list rows. SetQuestionIDs fills the list,
 * QuestionIDs reads it back in row order, and the Add, Delete and optional Up and Down buttons
 * change it in between. UpdateButtons runs after each change and on every selection change, and it
 * enables a button only where its action can take effect. Up and Down exist only for an ordered
 * list, and the null checks let the same code serve both kinds of list.
 */
#include "questionlist.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editoricons.h"
#include "editorparts.h"
#include "exam.h"
#include "formselectquestion.h"

namespace rizuzu {

TQuestionList::TQuestionList(QWidget* parent, TExam* exam, bool ordered)
    : QWidget(parent), FExam(exam) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("Questions:"), this);
  layout->addWidget(label);
  auto* row = new QHBoxLayout;
  layout->addLayout(row, 1);
  lvQuestions = new QListWidget(this);
  lvQuestions->setObjectName(QStringLiteral("lvQuestions"));
  lvQuestions->setSelectionMode(QAbstractItemView::SingleSelection);
  label->setBuddy(lvQuestions);
  row->addWidget(lvQuestions, 1);

  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  btnAdd = CreateGlyphButton(this, "btnAdd", tr("Add..."), giAdd);
  btnDelete = CreateGlyphButton(this, "btnDelete", tr("Delete"), giDelete);
  buttons->addWidget(btnAdd);
  buttons->addWidget(btnDelete);
  if (ordered) {
    btnUp = CreateGlyphButton(this, "btnUp", tr("Up"), giUp);
    btnDown = CreateGlyphButton(this, "btnDown", tr("Down"), giDown);
    buttons->addWidget(btnUp);
    buttons->addWidget(btnDown);
    connect(btnUp, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    connect(btnDown, &QToolButton::clicked, this, [this] { MoveSelected(1); });
  }
  buttons->addStretch(1);

  connect(btnAdd, &QToolButton::clicked, this, &TQuestionList::AddQuestions);
  connect(btnDelete, &QToolButton::clicked, this, &TQuestionList::DeleteSelected);
  connect(lvQuestions, &QListWidget::itemSelectionChanged, this, &TQuestionList::UpdateButtons);
  UpdateButtons();
}

void TQuestionList::SetQuestionIDs(const std::vector<int>& ids) {
  lvQuestions->clear();
  // No duplicate check is made here; only AddQuestions skips IDs that are already listed.
  for (int id : ids) AddQuestionRow(lvQuestions, FExam, id);
  UpdateButtons();
}

std::vector<int> TQuestionList::QuestionIDs() const {
  std::vector<int> ids;
  for (int i = 0; i < lvQuestions->count(); ++i) ids.push_back(RowQuestionID(lvQuestions->item(i)));
  return ids;
}

void TQuestionList::AddQuestions() {
  // The picker allows several questions to be selected, and it is destroyed when this method
  // returns.
  TFSelectQuestion picker(window(), FExam, true);
  if (picker.exec() != QDialog::Accepted) return;
  std::vector<int> listed = QuestionIDs();
  for (TQuestion* question : picker.SelectedQuestions()) {
    if (std::find(listed.begin(), listed.end(), question->ID()) != listed.end()) continue;
    AddQuestionRow(lvQuestions, FExam, question->ID());
    // Recording each appended ID also drops any duplicates within the picker's own selection.
    listed.push_back(question->ID());
  }
  UpdateButtons();
}

int TQuestionList::SelectedRow() const {
  const QList<QListWidgetItem*> selected = lvQuestions->selectedItems();
  // Single selection mode allows at most one selected item, and -1 means that none is selected.
  return selected.isEmpty() ? -1 : lvQuestions->row(selected.front());
}

void TQuestionList::DeleteSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  delete lvQuestions->takeItem(row);
  UpdateButtons();
}

void TQuestionList::MoveSelected(int by) {
  const int row = SelectedRow();
  const int target = row + by;
  // Example: with three rows, moving row 2 by +1 gives target 3, which is out of range, so nothing
  // happens.
  if (row < 0 || target < 0 || target >= lvQuestions->count()) return;
  QListWidgetItem* item = lvQuestions->takeItem(row);
  lvQuestions->insertItem(target, item);
  // The moved item is made current and selected again, so repeated clicks keep moving the same
  // question.
  lvQuestions->setCurrentItem(item);
  item->setSelected(true);
  lvQuestions->scrollToItem(item);
  UpdateButtons();
}

void TQuestionList::UpdateButtons() {
  const int row = SelectedRow();
  btnDelete->setEnabled(row >= 0);
  if (btnUp) btnUp->setEnabled(row > 0);
  // Down needs a row below the selected one: with four rows, it is enabled for rows 0 to 2.
  if (btnDown) btnDown->setEnabled(row >= 0 && row < lvQuestions->count() - 1);
}

}  // namespace rizuzu
