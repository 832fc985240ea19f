#pragma once
// A number field with up and down arrows that still takes any text: the property pages
// hand their fields to the control as typed, and the control's conversion judges them.

#include "pxscontrols_global.h"

#include <QAbstractSpinBox>

namespace rizuzu {

class PXSCONTROLS_EXPORT TUpDownEdit : public QAbstractSpinBox {
  Q_OBJECT

public:
  TUpDownEdit(int minimum, int maximum, QWidget* parent = nullptr);

  QString Text() const;
  void SetText(const QString& value);

  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;

protected:
  StepEnabled stepEnabled() const override;

private:
  int FMinimum;
  int FMaximum;
};

}  // namespace rizuzu
