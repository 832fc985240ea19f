/*
 * Pairs a line edit with up and down arrow buttons that step an integer between a minimum and a
 * maximum. The buttons and the Up and Down keys in the edit call Step, which clamps the value and
 * writes it back into the edit. Text typed into the edit moves the position without being
 * rewritten. The position starts at the minimum, and the edit's text is not set here.
 */
#include "updown.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace rizuzu {

TUpDown::TUpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), FBuddy(buddy), FMinimum(minimum), FMaximum(maximum), FPosition(minimum) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FUp = new QToolButton(this);
  FUp->setArrowType(Qt::UpArrow);
  FUp->setAutoRepeat(true);
  FDown = new QToolButton(this);
  FDown->setArrowType(Qt::DownArrow);
  FDown->setAutoRepeat(true);
  // Each button gets half the edit's height, at least 10 px, so the stacked pair stands about as
  // tall as the edit.
  const int height = std::max(10, buddy->sizeHint().height() / 2);
  for (QToolButton* button : {FUp, FDown}) {
    button->setFixedSize(16, height);
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button);
  }
  connect(FUp, &QToolButton::clicked, this, [this] { Step(1); });
  connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
  connect(FBuddy, &QLineEdit::textChanged, this, &TUpDown::BuddyChanged);
  // The filter lets the arrow keys reach eventFilter before the edit handles them.
  FBuddy->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FBuddy && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::SetPosition(int value) {
  FPosition = std::clamp(value, FMinimum, FMaximum);
  // setText fires textChanged and so calls BuddyChanged, which parses the same clamped number and
  // leaves FPosition as it is.
  FBuddy->setText(QString::number(FPosition));
}

void TUpDown::Step(int delta) { SetPosition(FPosition + delta); }

void TUpDown::BuddyChanged(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  // The text is parsed as 64-bit and clamped before narrowing to int. So "99999999999" becomes
  // FMaximum, and text that is not a number leaves the position unchanged.
  if (ok) FPosition = static_cast<int>(std::clamp<qlonglong>(value, FMinimum, FMaximum));
}

}  // namespace rizuzu
