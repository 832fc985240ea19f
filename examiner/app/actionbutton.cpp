#include "actionbutton.h"

#include <QAction>

namespace rizuzu {

TActionButton::TActionButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (FAction && FAction->isEnabled()) FAction->trigger();
  });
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
