/*
 * Edits one template's hot key, text and, for question templates, grade, and decides when OK may
 * close. Every edit runs UpdateButtons, which enables OK only with a hot key and some text. accept
 * then walks the manager's working list and refuses a shortcut already held by another template of
 * the same type. After Execute returns true, the caller reads the values through HotKey, Text and
 * Grade.
 */
#include "formaddtemplate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "dialogtexts.h"
#include "hotkeyedit.h"

namespace rizuzu {

TFAddTemplate::TFAddTemplate(QWidget* parent, const TTemplates& working, TTemplateType type,
                             const TTemplate* item)
    : TFormEx(parent), FWorking(working), FType(type), FItem(item) {
  setObjectName(QStringLiteral("FAddTemplate"));
  SetHelpContext(this, hcTemplateEditor);
  setWindowTitle(item ? tr("Edit template") : tr("Add template"));
  resize(460, 340);
  auto* layout = new QVBoxLayout(this);

  auto* keyRow = new QHBoxLayout;
  hkHotKey = new THotKeyEdit(this);
  hkHotKey->setObjectName(QStringLiteral("hkHotKey"));
  auto* label = new QLabel(tr("&Hot key:"), this);
  label->setBuddy(hkHotKey);
  keyRow->addWidget(label);
  keyRow->addWidget(hkHotKey, 1);
  layout->addLayout(keyRow);

  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  mText = new QPlainTextEdit(pcMain);
  mText->setObjectName(QStringLiteral("mText"));
  pcMain->addTab(mText, tr("Text"));
  mGrade = new QPlainTextEdit(pcMain);
  mGrade->setObjectName(QStringLiteral("mGrade"));
  // mGrade is made for every type so its signal can be connected below; only questions get the
  // tab, the other types keep it hidden and Grade() ignores it.
  if (type == TTemplateType::ttQuestion)
    pcMain->addTab(mGrade, tr("Grade"));
  else
    mGrade->hide();
  layout->addWidget(pcMain, 1);
  btnOK = AddDialogButtons(this, layout);

  if (item) {
    hkHotKey->SetHotKey(item->ShortCut());
    SetMemoLines(mText, item->Text());
    if (type == TTemplateType::ttQuestion) SetMemoLines(mGrade, item->Grade());
  }
  connect(hkHotKey, &THotKeyEdit::HotKeyChanged, this, &TFAddTemplate::HotKeyChanged);
  connect(mText, &QPlainTextEdit::textChanged, this, &TFAddTemplate::UpdateButtons);
  connect(mGrade, &QPlainTextEdit::textChanged, this, &TFAddTemplate::UpdateButtons);
  UpdateButtons();
  hkHotKey->setFocus();
}

bool TFAddTemplate::Execute() { return exec() == QDialog::Accepted; }

TShortCut TFAddTemplate::HotKey() const { return hkHotKey->HotKey(); }

TStrings TFAddTemplate::Text() const { return MemoLines(mText); }

TStrings TFAddTemplate::Grade() const {
  return FType == TTemplateType::ttQuestion ? MemoLines(mGrade) : TStrings();
}

// The typed key goes through TemplateHotKey before it is put back into the field, so HotKey() and
// the OK check see the kept value, not the raw one.
void TFAddTemplate::HotKeyChanged(TShortCut value) {
  // Setting the kept value raises the change once more, with nothing left to change.
  hkHotKey->SetHotKey(TemplateHotKey(value));
  UpdateButtons();
}

void TFAddTemplate::UpdateButtons() {
  bool texts = !mText->toPlainText().isEmpty();
  // For questions either memo is enough: an empty text with the grade "x" still enables OK.
  if (FType == TTemplateType::ttQuestion) texts = texts || !mGrade->toPlainText().isEmpty();
  btnOK->setEnabled(HotKey() != scNone && texts);
}

void TFAddTemplate::accept() {
  // Holds the same rule as the OK button when accept is called while that button is disabled.
  if (!btnOK->isEnabled()) return;
  for (int i = 0; i < FWorking.Count(); ++i) {
    const TTemplate* other = FWorking.Items(i);
    // Skips the edited template itself and templates of other types; only a match in both type and
    // shortcut keeps the dialog open.
    if (other == FItem || other->TType() != FType || other->ShortCut() != HotKey()) continue;
    ShowError(this, DialogText(dtShortcutInUse).arg(ShortCutText(HotKey())));
    return;
  }
  TFormEx::accept();
}

}  // namespace rizuzu
