/*
 * Edits a category's caption and question count. The constructor fills the fields from an existing
 * item, and UpdateButtons enables OK only while the caption is non-empty. After OK, Execute writes
 * both fields into that item or into a newly added category; on Cancel it returns nullptr.
 */
#include "formaddcategory.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editorparts.h"
#include "exam.h"
#include "helpcontext.h"

namespace rizuzu {

TFAddCategory::TFAddCategory(QWidget* parent, const TEditorContext& context, TCategory* item)
    : TFormEx(parent), FContext(context), FItem(item) {
  setObjectName(QStringLiteral("FAddCategory"));
  setWindowTitle(item ? tr("Edit category") : tr("Add category"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  ebText = new QLineEdit(this);
  ebText->setObjectName(QStringLiteral("ebText"));
  ebText->setMinimumWidth(300);
  udQuestions = new QSpinBox(this);
  udQuestions->setObjectName(QStringLiteral("udQuestions"));
  // The count field takes 0 to 32767; a stored value outside that range is clamped by the spin box
  // when it is loaded below.
  udQuestions->setRange(0, 32767);
  form->addRow(tr("Caption:"), ebText);
  form->addRow(tr("Questions:"), udQuestions);
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  SetHelpContext(this, hcCategoryEditor);
  SetHelpContext(ebText, hcCategoryCaption);
  SetHelpContext(udQuestions, hcCategoryQuestions);
  layout->addStretch(1);
  btnOK = AddDialogButtons(this, layout);

  if (item) {
    ebText->setText(QString::fromStdString(item->Text()));
    udQuestions->setValue(item->Questions());
  }
  connect(ebText, &QLineEdit::textChanged, this, &TFAddCategory::UpdateButtons);
  UpdateButtons();
}

void TFAddCategory::UpdateButtons() { btnOK->setEnabled(!ebText->text().isEmpty()); }

TCategory* TFAddCategory::Execute() {
  if (exec() != QDialog::Accepted) return nullptr;
  // A new category is added to the schema only after OK, so Cancel adds nothing.
  TCategory* item = FItem ? FItem : FContext.Exam->Categories()->Add();
  item->SetText(ebText->text().toStdString());
  item->SetQuestions(udQuestions->value());
  return item;
}

}  // namespace rizuzu
