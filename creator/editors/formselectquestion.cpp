/*
 * Shows the exam's questions in a list filtered by a category box and returns the ones the author
 * selects. The constructor fills the box with two fixed entries and then one entry per category,
 * each carrying its ID as item data. ApplyFilter rebuilds the list whenever the box changes.
 * UpdateButtons enables OK only while a row is selected, and SelectedQuestions turns the selected
 * rows back into questions once the dialog has closed.
 */
#include "formselectquestion.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editorparts.h"
#include "exam.h"
#include "helpcontext.h"
#include "itemcaption.h"

namespace rizuzu {

namespace {

// Category box entries before the categories; the others carry the category's ID.
constexpr int AllQuestions = 0;
// These indices hold only because the two fixed entries are added before any category.
constexpr int UndefinedQuestions = 1;

}  // namespace

TFSelectQuestion::TFSelectQuestion(QWidget* parent, TExam* exam, bool multiSelect)
    : TFormEx(parent), FExam(exam) {
  setObjectName(QStringLiteral("FSelectQuestion"));
  setWindowTitle(tr("Select question"));
  SetHelpContext(this, hcSelectQuestion);
  resize(480, 400);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("Category:"), this);
  cbCategory = new QComboBox(this);
  cbCategory->setObjectName(QStringLiteral("cbCategory"));
  label->setBuddy(cbCategory);
  cbCategory->addItem(tr("[ All questions ]"));
  cbCategory->addItem(tr("[ Undefined questions ]"));
  // Category entries start at index 2, and ApplyFilter compares their item data with each
  // question's CategoryID.
  for (TCategory* category : *exam->Categories())
    cbCategory->addItem(ItemCaption(*category, FilterCaptionLimit), category->ID());
  layout->addWidget(label);
  layout->addWidget(cbCategory);

  lvQuestions = new QListWidget(this);
  lvQuestions->setObjectName(QStringLiteral("lvQuestions"));
  lvQuestions->setAccessibleName(windowTitle());
  lvQuestions->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
  layout->addWidget(lvQuestions, 1);
  btnOK = AddDialogButtons(this, layout);

  connect(cbCategory, &QComboBox::currentIndexChanged, this, &TFSelectQuestion::ApplyFilter);
  connect(lvQuestions, &QListWidget::itemSelectionChanged, this,
          &TFSelectQuestion::UpdateButtons);
  // The dialog is accepted only when a row is selected, so a double-click never closes it with an
  // empty choice.
  connect(lvQuestions, &QListWidget::itemDoubleClicked, this, [this] {
    if (!lvQuestions->selectedItems().isEmpty()) accept();
  });
  // The box already stands at index 0 after the first addItem, so this emits no signal; the direct
  // call below fills the list.
  cbCategory->setCurrentIndex(AllQuestions);
  ApplyFilter();
}

void TFSelectQuestion::ApplyFilter() {
  lvQuestions->clear();
  const int entry = cbCategory->currentIndex();
  // "Undefined" lets through the questions whose CategoryID is -1.
  const int categoryID = entry > UndefinedQuestions ? cbCategory->itemData(entry).toInt() : -1;
  for (TQuestion* question : *FExam->Questions()) {
    if (entry != AllQuestions && question->CategoryID() != categoryID) continue;
    AddQuestionRow(lvQuestions, FExam, question->ID());
  }
  UpdateButtons();
}

void TFSelectQuestion::UpdateButtons() {
  btnOK->setEnabled(!lvQuestions->selectedItems().isEmpty());
}

std::vector<TQuestion*> TFSelectQuestion::SelectedQuestions() const {
  std::vector<TQuestion*> questions;
  for (int i = 0; i < lvQuestions->count(); ++i) {
    QListWidgetItem* row = lvQuestions->item(i);
    if (!row->isSelected()) continue;
    // A row whose ID finds no question is left out, so the result can be shorter than the
    // selection.
    if (TQuestion* question = FExam->Questions()->FindByID(RowQuestionID(row)))
      questions.push_back(question);
  }
  return questions;
}

}  // namespace rizuzu
