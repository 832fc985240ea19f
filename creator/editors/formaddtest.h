#pragma once
// The simple test editor: a caption and an ordered list of questions.

#include "editors.h"
#include "formex.h"

class QLineEdit;
class QPushButton;

namespace rizuzu {

class TQuestionList;

class TFAddTest : public TFormEx {
  Q_OBJECT
public:
  TFAddTest(QWidget* parent, const TEditorContext& context, TSimpleTest* item);
  // Shows the dialog; on OK writes into the model (a new test for an Add) and answers
  // the item written, on Cancel nullptr.
  TSimpleTest* Execute();
  TQuestionList* Questions() const { return FQuestions; }

private:
  void UpdateButtons();

  TEditorContext FContext;
  TSimpleTest* FItem;
  QLineEdit* ebText = nullptr;
  TQuestionList* FQuestions = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
