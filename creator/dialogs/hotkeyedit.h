#pragma once
// A hot key field: it takes the key combination typed into it rather than text and
// shows it ("Ctrl+1"), "None" when it holds none. While only modifiers are down it
// shows them; letting them go without another key leaves it at none. Tab moves on,
// Enter is left to the dialog; every other key becomes the field's value.

#include <QWidget>

#include "templates.h"

namespace rizuzu {

class THotKeyEdit : public QWidget {
  Q_OBJECT
public:
  explicit THotKeyEdit(QWidget* parent = nullptr);

  TShortCut HotKey() const { return FHotKey; }
  // Sets the value; HotKeyChanged follows when it differs.
  void SetHotKey(TShortCut value);
  // What the field shows.
  QString Text() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

signals:
  void HotKeyChanged(TShortCut value);

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  TShortCut FHotKey = scNone;
};

}  // namespace rizuzu
