#include "formex.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "accessibility.h"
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
  if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      (key->modifiers() & Qt::ControlModifier))
    return PressDefaultButton();
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
    return MultiLineTab(QApplication::focusWidget(), key->modifiers());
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

bool TKeyPreview::PressDefaultButton() {
  // Ctrl+Return accepts from any field, a multi-line one included, where Return alone
  // starts a new line. It goes through the default button so that the dialog checks
  // its fields as it does for a click.
  if (!qobject_cast<QDialog*>(FWindow)) return false;
  for (QPushButton* button : FWindow->findChildren<QPushButton*>())
    if (button->isDefault() && button->window() == FWindow && button->isVisible()) {
      if (button->isEnabled()) button->click();
      return true;
    }
  return false;
}

bool TKeyPreview::MultiLineTab(QWidget* focus, Qt::KeyboardModifiers modifiers) {
  // Tab leaves a multi-line field like any other, so that nobody is trapped in it by
  // keyboard; Ctrl+Tab types the tab character instead.
  const auto insert = [](auto* memo) {
    if (memo->isReadOnly()) return false;
    memo->insertPlainText(QStringLiteral("\t"));
    return true;
  };
  auto* plain = qobject_cast<QPlainTextEdit*>(focus);
  auto* rich = qobject_cast<QTextEdit*>(focus);
  if (!plain && !rich) return false;
  if (modifiers & Qt::ControlModifier) return plain ? insert(plain) : insert(rich);
  if (plain) plain->setTabChangesFocus(true);
  if (rich) rich->setTabChangesFocus(true);
  return false;
}

TFormEx::TFormEx(QWidget* parent) : QDialog(parent), FKeyPreview(new TKeyPreview(this)) {}

void TFormEx::showEvent(QShowEvent* event) {
  // Controls made after the constructor (pages of a wizard, rows of a list) are named
  // too: the names are given each time the dialog shows.
  NameByCaptions(this);
  QDialog::showEvent(event);
}

}  // namespace rizuzu
