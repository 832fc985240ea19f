#pragma once
// The dialog base most windows of both programs share: the window sees every key press
// before its controls, Escape cancels a dialog, Ctrl+A selects the whole text of the
// focused text field, Ctrl+Return accepts and Tab never stays in a field.

#include <QDialog>
#include <QObject>

class QEvent;
class QShowEvent;
class QWidget;

namespace rizuzu {

// The keyboard behaviour on its own, for a window that cannot derive from TFormEx (a
// main window): Escape rejects the window when it is a QDialog and does nothing else;
// Ctrl+A selects all in a focused QLineEdit, QTextEdit or QPlainTextEdit; Ctrl+Return
// presses a dialog's default button from any field; Tab leaves a multi-line field and
// Ctrl+Tab types a tab character in it. It watches
// the application's events, so it sees a key before any control of the window does,
// the browser's inner widgets included; keys of other windows (a drop-down list, a
// message box on top) are left alone. Lives as a child of the window it serves.
class TKeyPreview : public QObject {
  Q_OBJECT
public:
  explicit TKeyPreview(QWidget* window);
  ~TKeyPreview() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool PressDefaultButton();
  static bool MultiLineTab(QWidget* focus, Qt::KeyboardModifiers modifiers);

  QWidget* FWindow;
};

class TFormEx : public QDialog {
  Q_OBJECT
public:
  explicit TFormEx(QWidget* parent = nullptr);

protected:
  // Names the controls for screen readers by their labels and tabs.
  void showEvent(QShowEvent* event) override;

private:
  TKeyPreview* FKeyPreview;
};

}  // namespace rizuzu
