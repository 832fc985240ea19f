#pragma once
// The question editor: tabs Common, Text, Grade and Answers.

#include <Qt>

#include "editors.h"
#include "formex.h"
#include "schemapictures.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QMenu;

namespace rizuzu {

class TFAddQuestion : public TFormEx {
  Q_OBJECT
public:
  // The tab shown first follows the keys held while the editor opens: Text with Ctrl,
  // Grade with Alt (Alt wins), Common otherwise. A new question from the context's
  // template opens on Common with the template's text and grade.
  TFAddQuestion(QWidget* parent, const TEditorContext& context, TQuestion* item,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Shows the dialog; on OK writes into the model (a new question for an Add) and
  // answers the item written, on Cancel nullptr.
  TQuestion* Execute();
  ~TFAddQuestion() override;

  enum TTab { tsCommon, tsText, tsGrade, tsAnswers };

  // Opens the area picker on the value's picture, or says why it cannot.
  void ShowAreaPicker();

private:
  void ApplyTypeRules();
  void CheckValue();
  void UpdateButtons();
  void TabChanged();

  TEditorContext FContext;
  TQuestion* FItem;
  // Pictures chosen from files, stored in the schema on OK.
  TNewPictures FPictures;
  const TNewPictures* FServedBefore = nullptr;
  QTabWidget* pcMain = nullptr;
  QComboBox* cbType = nullptr;
  QComboBox* cbCategories = nullptr;
  QLineEdit* ebID = nullptr;
  QSpinBox* udAnswers = nullptr;
  QCheckBox* cbAllAnswersMustBeCorrect = nullptr;
  QLineEdit* ceValue = nullptr;
  QToolButton* btnValue = nullptr;
  QToolButton* btnPicture = nullptr;
  QPlainTextEdit* mText = nullptr;
  QPlainTextEdit* mGrade = nullptr;
  QListWidget* lvAnswers = nullptr;
  QToolButton* sbExEditor = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
