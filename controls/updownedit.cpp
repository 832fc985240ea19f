/*
 * A spin box over free text: validate accepts anything typed, while the arrows read the field as
 * an integer, step it, and clamp it to the bounds given at construction, starting from the minimum
 * when the field holds no integer.
 */
#include "updownedit.h"

#include <QLineEdit>

#include <algorithm>

namespace rizuzu {

TUpDownEdit::TUpDownEdit(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), FMinimum(minimum), FMaximum(maximum) {
  setAccelerated(true);
}

QString TUpDownEdit::Text() const {
  return lineEdit()->text();
}

void TUpDownEdit::SetText(const QString& value) {
  lineEdit()->setText(value);
}

QValidator::State TUpDownEdit::validate(QString&, int&) const {
  return QValidator::Acceptable;
}

void TUpDownEdit::stepBy(int steps) {
  bool ok = false;
  // In 64 bits, current + steps cannot leave the int range before the clamp; "12" with a maximum
  // of 10 and one step up becomes "10".
  const qint64 current = Text().trimmed().toInt(&ok);
  // The arrows start from the low end when the field holds no number.
  const qint64 next = ok ? current + steps : FMinimum;
  SetText(QString::number(std::clamp<qint64>(next, FMinimum, FMaximum)));
}

QAbstractSpinBox::StepEnabled TUpDownEdit::stepEnabled() const {
  bool ok = false;
  const int current = Text().trimmed().toInt(&ok);
  // Both arrows stay on for text that is no number, so a step can reset it to the minimum.
  if (!ok)
    return StepUpEnabled | StepDownEnabled;
  StepEnabled enabled = StepNone;
  if (current < FMaximum)
    enabled |= StepUpEnabled;
  if (current > FMinimum)
    enabled |= StepDownEnabled;
  return enabled;
}

}  // namespace rizuzu
