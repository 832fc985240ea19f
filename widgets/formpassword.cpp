/*
 * Asks for the password of a protected file. It shows the file name, a masked edit, a "Save
 * password" box that starts disabled, and OK and Cancel buttons wired to accept and reject. The
 * accessors read and write the widgets directly, so no separate state is kept. The save-password
 * setters and getter enforce the rule that a disabled box is never ticked.
 */
#include "formpassword.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessibility.h"

namespace rizuzu {

TFFormPassword::TFFormPassword(QWidget* parent) : TFormEx(parent) {
  setObjectName(QStringLiteral("FormPassword"));
  setWindowTitle(tr("Password"));

  auto* prompt = new QLabel(tr("Enter password to open file:"), this);
  lblFile = new QLabel(this);
  lblFile->setObjectName(QStringLiteral("lblFile"));
  // Plain text, so a file name containing "<" or "&" shows exactly as written.
  lblFile->setTextFormat(Qt::PlainText);
  lblFile->setWordWrap(true);
  ebPass = new QLineEdit(this);
  ebPass->setObjectName(QStringLiteral("ebPass"));
  prompt->setBuddy(ebPass);
  ebPass->setEchoMode(QLineEdit::Password);
  // One "*" per character, whatever the style's own mask character is.
  ebPass->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  cbSavePassword = new QCheckBox(tr("Save password"), this);
  cbSavePassword->setObjectName(QStringLiteral("cbSavePassword"));
  cbSavePassword->setEnabled(false);

  FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  FButtons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  FButtons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
  FButtons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  SetButtonMnemonics(FButtons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(lblFile);
  layout->addWidget(ebPass);
  layout->addWidget(cbSavePassword);
  layout->addWidget(FButtons);
  setMinimumWidth(320);
  // Puts the focus on the password edit, so typing can begin as soon as the dialog opens.
  ebPass->setFocus();
}

QString TFFormPassword::FileName() const {
  return lblFile->text();
}

void TFFormPassword::SetFileName(const QString& value) {
  lblFile->setText(value);
}

QString TFFormPassword::Password() const {
  return ebPass->text();
}

void TFFormPassword::SetPassword(const QString& value) {
  ebPass->setText(value);
}

bool TFFormPassword::SavePasswordEnabled() const {
  return cbSavePassword->isEnabled();
}

void TFFormPassword::SetSavePasswordEnabled(bool value) {
  cbSavePassword->setEnabled(value);
  // Unticks the box on disabling, so enabling it again later starts unticked.
  if (!value) cbSavePassword->setChecked(false);
}

bool TFFormPassword::SavePassword() const {
  // A tick counts only while the box is enabled.
  return cbSavePassword->isEnabled() && cbSavePassword->isChecked();
}

void TFFormPassword::SetSavePassword(bool value) {
  // A request to tick a disabled box leaves it unticked.
  cbSavePassword->setChecked(value && cbSavePassword->isEnabled());
}

}  // namespace rizuzu
