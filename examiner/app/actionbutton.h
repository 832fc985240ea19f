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

protected:
  // Return and Enter press the focused button, as Space does; outside a dialog a push
  // button would leave them alone.
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Update();

  QPointer<QAction> FAction;
  QMetaObject::Connection FChanged;
};

}  // namespace rizuzu
