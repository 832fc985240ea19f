/*
 * Edits one answer: the question it belongs to, a cost from 0 to 100, and its text, with pictures
 * kept in a store owned by the dialog. The constructor makes that store the one pictures are
 * served from, and the destructor restores the previous one, so the store is served only while the
 * dialog exists. Execute writes to the model only after OK. It commits the pictures for the final
 * text, creates the answer for an Add, and sets its question, cost and lines.
 */
#include "formaddanswer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "editorparts.h"
#include "exam.h"
#include "exeditor.h"
#include "helpcontext.h"
#include "itemcaption.h"
#include "templates.h"
#include "texteditpanel.h"

namespace rizuzu {

TFAddAnswer::TFAddAnswer(QWidget* parent, const TEditorContext& context, TAnswer* item)
    : TFormEx(parent), FContext(context), FItem(item), FPictures(context.Exam) {
  FServedBefore = ServePicturesFromMemory(&FPictures);
  setObjectName(QStringLiteral("FAddAnswer"));
  setWindowTitle(item ? tr("Edit answer") : tr("Add answer"));
  SetHelpContext(this, hcAnswerEditor);
  resize(640, 380);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  cbQuestions = new QComboBox(this);
  cbQuestions->setObjectName(QStringLiteral("cbQuestions"));
  // Each entry keeps its question's id as item data, so the choice is read back as an id rather
  // than a position.
  for (TQuestion* question : *context.Exam->Questions())
    cbQuestions->addItem(ItemCaption(question, EditorCaptionLimit), question->ID());
  udCost = new QSpinBox(this);
  udCost->setObjectName(QStringLiteral("udCost"));
  udCost->setRange(0, 100);
  form->addRow(tr("Question:"), cbQuestions);
  form->addRow(tr("Cost:"), udCost);
  auto* textLabel = new QLabel(tr("Text:"), this);
  layout->addWidget(textLabel);
  mText = new QPlainTextEdit(this);
  mText->setObjectName(QStringLiteral("mText"));
  textLabel->setBuddy(mText);
  auto* textPanel = new TTextEditPanel(this, mText, &FPictures);
  textPanel->setObjectName(QStringLiteral("pnlText"));
  layout->addWidget(textPanel, 1);
  sbExEditor = CreateExEditorButton(this);
  // The result of the outside edit is ignored. When the program cannot run, the memo simply stays
  // as it was.
  connect(sbExEditor, &QToolButton::clicked, this,
          [this] { EditWithExternalEditor(ExternalEditor().Program, mText); });
  AddDialogButtons(this, layout, sbExEditor);

  // Example: with no filter the id is -1 and the box shows no choice. An id missing from the list
  // also makes findData answer -1.
  const int questionID = item ? item->QuestionID() : context.FilterQuestionID;
  // A question that does not exist leaves the box without a choice: -1 on OK.
  cbQuestions->setCurrentIndex(questionID < 0 ? -1 : cbQuestions->findData(questionID));
  if (item) {
    udCost->setValue(item->Cost());
    SetMemoLines(mText, item->Text());
  } else if (context.Template) {
    // A template fills only the text of a new answer, and the cost stays at the spin box's
    // starting 0.
    SetMemoLines(mText, context.Template->Text());
  }
}

TFAddAnswer::~TFAddAnswer() { ServePicturesFromMemory(FServedBefore); }

TAnswer* TFAddAnswer::Execute() {
  if (exec() != QDialog::Accepted) return nullptr;
  // Pictures are committed before the answer is written, from the text as confirmed.
  FPictures.Commit({mText->toPlainText()});
  TAnswer* item = FItem ? FItem : FContext.Exam->Answers()->Add();
  const int entry = cbQuestions->currentIndex();
  // An empty choice stores -1 as the question id.
  item->SetQuestionID(entry < 0 ? -1 : cbQuestions->itemData(entry).toInt());
  item->SetCost(udCost->value());
  item->SetText(MemoLines(mText));
  return item;
}

}  // namespace rizuzu
