#pragma once
// A push button bound to an action: it shows the action's caption and enabled state
// and runs the action when clicked. The binding can change (End Test runs acEndTest
// while the test runs and acCloseTest once it has ended).

#include <QPointer>
#include <QPushButton>

class QAction;

namespace rizuzu {

class TActionButton : public QPushButton {
  Q_OBJECT
public:
  explicit TActionButton(QWidget* parent = nullptr);

  QAction* Action() const { return FAction; }
  void SetAction(QAction* action);

private:
  void Update();

  QPointer<QAction> FAction;
  QMetaObject::Connection FChanged;
};

}  // namespace rizuzu
