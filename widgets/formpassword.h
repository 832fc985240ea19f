#pragma once
// The password prompt for a protected schema.

#include <QString>

#include "formex.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace rizuzu {

class TFFormPassword : public TFormEx {
  Q_OBJECT
public:
  explicit TFFormPassword(QWidget* parent = nullptr);

  // exec() answers Accepted for OK, Rejected for Cancel and Escape.

  // The file the password is for, shown in lblFile.
  QString FileName() const;
  void SetFileName(const QString& value);
  // The typed password (ebPass).
  QString Password() const;
  void SetPassword(const QString& value);
  // "Save password": disabled until the caller enables it; a disabled box is never
  // ticked.
  bool SavePasswordEnabled() const;
  void SetSavePasswordEnabled(bool value);
  bool SavePassword() const;
  void SetSavePassword(bool value);

private:
  QLabel* lblFile = nullptr;
  QLineEdit* ebPass = nullptr;
  QCheckBox* cbSavePassword = nullptr;
  QDialogButtonBox* FButtons = nullptr;
};

}  // namespace rizuzu
