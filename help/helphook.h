#pragma once
// The help hook: created when a program starts and freed when it ends, it takes over
// the program's help requests. F1 opens the manual on the topic of the control with the
// focus (or of the window around it); Shift+F1 and the title bar's help button let the
// user point at a control to read its pop-up text.

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace rizuzu {

class TFHelp;

class THookHelpSystem : public QObject {
  Q_OBJECT
public:
  THookHelpSystem();
  ~THookHelpSystem() override;

  // The hook of the running program; null when none was made.
  static THookHelpSystem* Instance();

  // Opens the help window on the topic of a context number (the contents for a number
  // the manual does not know).
  void ShowContext(int context);
  // The help window; null until the manual was first opened.
  TFHelp* HelpWindow() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<TFHelp> FWindow;
};

// Opens the manual on a topic through the program's hook; does nothing without one.
void ShowHelpContext(int context);

}  // namespace rizuzu
