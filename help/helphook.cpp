#include "helphook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWhatsThis>

#include "formhelp.h"
#include "helpcontext.h"

namespace rizuzu {

namespace {

THookHelpSystem* Current = nullptr;

}  // namespace

THookHelpSystem::THookHelpSystem() {
  Current = this;
  // The application's filter sees F1 whatever control has the focus, the browsers'
  // inner widgets included.
  qApp->installEventFilter(this);
}

THookHelpSystem::~THookHelpSystem() {
  if (qApp) qApp->removeEventFilter(this);
  if (Current == this) Current = nullptr;
  delete FWindow;
}

THookHelpSystem* THookHelpSystem::Instance() { return Current; }

TFHelp* THookHelpSystem::HelpWindow() const { return FWindow; }

void THookHelpSystem::ShowContext(int context) {
  if (!FWindow) FWindow = new TFHelp;
  // While a dialog is modal every other window is closed to the user; the manual must
  // then be modal itself to be read at all, and is plain beside the windows otherwise.
  QWidget* modal = QApplication::activeModalWidget();
  Qt::WindowModality wanted = Qt::NonModal;
  if (modal == FWindow)
    wanted = FWindow->windowModality();
  else if (modal)
    wanted = Qt::ApplicationModal;
  if (FWindow->windowModality() != wanted) {
    FWindow->hide();
    FWindow->setWindowModality(wanted);
  }
  FWindow->ShowTopic(HelpTopicUrl(context));
  FWindow->show();
  FWindow->raise();
  FWindow->activateWindow();
}

bool THookHelpSystem::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1) return false;
  if (key->modifiers() == Qt::ShiftModifier) {
    QWhatsThis::enterWhatsThisMode();
    return true;
  }
  if (key->modifiers() != Qt::NoModifier) return false;
  // Keys go to the control with the focus: the one asked about.
  ShowContext(HelpContextOf(static_cast<QWidget*>(watched)));
  return true;
}

void ShowHelpContext(int context) {
  if (THookHelpSystem* hook = THookHelpSystem::Instance()) hook->ShowContext(context);
}

}  // namespace rizuzu
