#pragma once
// The category editor.

#include "editors.h"
#include "formex.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace rizuzu {

class TFAddCategory : public TFormEx {
  Q_OBJECT
public:
  TFAddCategory(QWidget* parent, const TEditorContext& context, TCategory* item);
  // Shows the dialog; on OK writes into the model (a new category for an Add) and
  // answers the item written, on Cancel nullptr.
  TCategory* Execute();

private:
  void UpdateButtons();

  TEditorContext FContext;
  TCategory* FItem;
  QLineEdit* ebText = nullptr;
  QSpinBox* udQuestions = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
