/*
 * Edits a simple test's caption and its ordered list of questions, held by a TQuestionList. The
 * constructor loads an existing test's question IDs into the list, and OK is enabled only while
 * the caption is non-empty. After OK, Execute writes the caption into the item or a newly added
 * test and replaces its question entries.
 */
#include "formaddtest.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editorparts.h"
#include "exam.h"
#include "helpcontext.h"
#include "questionlist.h"

namespace rizuzu {

TFAddTest::TFAddTest(QWidget* parent, const TEditorContext& context, TSimpleTest* item)
    : TFormEx(parent), FContext(context), FItem(item) {
  setObjectName(QStringLiteral("FAddTest"));
  setWindowTitle(item ? tr("Edit simple test") : tr("Add simple test"));
  resize(520, 400);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  ebText = new QLineEdit(this);
  ebText->setObjectName(QStringLiteral("ebText"));
  form->addRow(tr("Caption:"), ebText);
  FQuestions = new TQuestionList(this, context.Exam, true);
  layout->addWidget(FQuestions, 1);
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  SetHelpContext(this, hcCaptionOrValue, hcSimpleTestEditor);
  SetHelpContext(ebText, hcCaptionOrValue, hcSimpleTestEditor);
  SetHelpContext(FQuestions, hcTestQuestions);
  btnOK = AddDialogButtons(this, layout);

  if (item) {
    ebText->setText(QString::fromStdString(item->Text()));
    std::vector<int> ids;
    for (TSimpleTestQuestion* entry : *item->Questions()) ids.push_back(entry->QuestionID());
    FQuestions->SetQuestionIDs(ids);
  }
  connect(ebText, &QLineEdit::textChanged, this, &TFAddTest::UpdateButtons);
  UpdateButtons();
}

void TFAddTest::UpdateButtons() { btnOK->setEnabled(!ebText->text().isEmpty()); }

TSimpleTest* TFAddTest::Execute() {
  if (exec() != QDialog::Accepted) return nullptr;
  // A new test is added to the schema only after OK, so Cancel leaves the schema as it was.
  TSimpleTest* item = FItem ? FItem : FContext.Exam->SimpleTests()->Add();
  item->SetText(ebText->text().toStdString());
  TSimpleTestQuestions* entries = item->Questions();
  while (entries->Count() > 0) entries->Delete(entries->Count() - 1);
  // The old entries were deleted from the last one down. The IDs are re-added in list order, so
  // the test keeps the order shown in the editor.
  for (int id : FQuestions->QuestionIDs()) entries->Add()->SetQuestionID(id);
  return item;
}

}  // namespace rizuzu
