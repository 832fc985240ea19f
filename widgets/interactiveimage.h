#pragma once
// The picture of the point-on-picture dialog: shows an image at its own size and
// reports where any mouse button went down on it. Without a mouse, the arrow keys move
// a cursor over the picture (Shift: larger steps), Space or Return places a point where
// it stands and Delete or Backspace takes the last one back.

#include <QImage>
#include <QPoint>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace rizuzu {

class TInteractiveImage : public QWidget {
  Q_OBJECT
public:
  explicit TInteractiveImage(QWidget* parent = nullptr);

  const QImage& Picture() const { return FPicture; }
  // Shows a copy of picture (kept as 32-bit RGB so marks can be combined with it) and
  // takes its size. A new size puts the keyboard cursor back in the middle.
  void SetPicture(const QImage& picture);
  // The shown image, to draw on; call update() after drawing.
  QImage& Canvas() { return FPicture; }

  // Where Space places a point: the same spot a click there reports.
  QPoint KeyCursor() const { return FCursor; }

  QSize sizeHint() const override;

  // Steps of the arrow keys, in picture pixels.
  static constexpr int SmallStep = 1;
  static constexpr int LargeStep = 10;

signals:
  void Clicked(int x, int y);
  void CursorMoved(int x, int y);
  void RemoveLast();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void MoveCursor(QPoint to);

  QImage FPicture;
  QPoint FCursor;
};

}  // namespace rizuzu
