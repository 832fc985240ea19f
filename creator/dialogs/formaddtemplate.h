#pragma once
// The template editor: the hot key (Ctrl+0 ... Ctrl+9) and the texts of one template,
// checked against the other templates of its kind before it closes with OK. It writes
// nothing itself: the template manager takes the values after OK.

#include "editorparts.h"
#include "formex.h"
#include "templates.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace rizuzu {

class THotKeyEdit;

class TFAddTemplate : public TFormEx {
  Q_OBJECT
public:
  // working: the manager's templates, for the check of the shortcut; item: the template
  // edited (null for a new one), never compared with itself. The Grade tab is there for
  // question templates only.
  TFAddTemplate(QWidget* parent, const TTemplates& working, TTemplateType type,
                const TTemplate* item);

  // exec(), true on OK.
  bool Execute();

  TShortCut HotKey() const;
  TStrings Text() const;
  // Empty for answer and help item templates.
  TStrings Grade() const;

  enum TTab { tsText, tsGrade };

  // OK is refused while another template of the kind has the same shortcut.
  void accept() override;

private:
  void HotKeyChanged(TShortCut value);
  void UpdateButtons();

  const TTemplates& FWorking;
  TTemplateType FType;
  const TTemplate* FItem;
  THotKeyEdit* hkHotKey = nullptr;
  QTabWidget* pcMain = nullptr;
  QPlainTextEdit* mText = nullptr;
  QPlainTextEdit* mGrade = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
