#include "formex.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace rizuzu {

TKeyPreview::TKeyPreview(QWidget* window) : QObject(window), FWindow(window) {
  // The application's filter runs before the focused control's own handling, whatever
  // the control is; a filter on the window alone would see only what its controls
  // leave unhandled.
  qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() {
  if (qApp) qApp->removeEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != FWindow) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    // A window that is no dialog has no result to set: its controls keep the key.
    auto* dialog = qobject_cast<QDialog*>(FWindow);
    if (!dialog) return false;
    dialog->reject();
    return true;
  }
  if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
      edit->selectAll();
      return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
      memo->selectAll();
      return true;
    }
    if (auto* memo = qobject_cast<QTextEdit*>(focus)) {
      memo->selectAll();
      return true;
    }
  }
  return false;
}

TFormEx::TFormEx(QWidget* parent) : QDialog(parent), FKeyPreview(new TKeyPreview(this)) {}

}  // namespace rizuzu
