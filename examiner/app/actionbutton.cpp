/*
 * A push button that follows one bound action: the action's changed signal refreshes caption and
 * enabled state, a click triggers the action only while it is enabled, and rebinding drops the
 * former connection first, so only the current action drives the button.
 */
#include "actionbutton.h"

#include <QAction>
#include <QKeyEvent>

namespace rizuzu {

TActionButton::TActionButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (FAction && FAction->isEnabled()) FAction->trigger();
  });
}

void TActionButton::keyPressEvent(QKeyEvent* event) {
  // Masking out KeypadModifier lets keypad Enter count as plain Enter, while Return with Shift or
  // Ctrl goes on to QPushButton.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TActionButton::SetAction(QAction* action) {
  if (action == FAction) return;
  disconnect(FChanged);
  FAction = action;
  if (action) FChanged = connect(action, &QAction::changed, this, &TActionButton::Update);
  Update();
}

void TActionButton::Update() {
  if (!FAction) {
    setEnabled(false);
    return;
  }
  setText(FAction->text());
  setEnabled(FAction->isEnabled());
}

}  // namespace rizuzu
