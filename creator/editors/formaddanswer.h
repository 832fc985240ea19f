#pragma once
// The answer editor.

#include "editors.h"
#include "formex.h"
#include "schemapictures.h"

class QComboBox;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

namespace rizuzu {

class TFAddAnswer : public TFormEx {
  Q_OBJECT
public:
  TFAddAnswer(QWidget* parent, const TEditorContext& context, TAnswer* item);
  ~TFAddAnswer() override;
  // Shows the dialog; on OK writes into the model (a new answer for an Add) and answers
  // the item written, on Cancel nullptr.
  TAnswer* Execute();

private:
  TEditorContext FContext;
  TAnswer* FItem;
  TNewPictures FPictures;
  const TNewPictures* FServedBefore = nullptr;
  QComboBox* cbQuestions = nullptr;
  QSpinBox* udCost = nullptr;
  QPlainTextEdit* mText = nullptr;
  QToolButton* sbExEditor = nullptr;
};

}  // namespace rizuzu
