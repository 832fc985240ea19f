#pragma once
// The picture of the point-on-picture dialog: shows an image at its own size and
// reports where any mouse button went down on it.

#include <QImage>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

namespace rizuzu {

class TInteractiveImage : public QWidget {
  Q_OBJECT
public:
  explicit TInteractiveImage(QWidget* parent = nullptr);

  const QImage& Picture() const { return FPicture; }
  // Shows a copy of picture (kept as 32-bit RGB so marks can be combined with it) and
  // takes its size.
  void SetPicture(const QImage& picture);
  // The shown image, to draw on; call update() after drawing.
  QImage& Canvas() { return FPicture; }

  QSize sizeHint() const override;

signals:
  void Clicked(int x, int y);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  QImage FPicture;
};

}  // namespace rizuzu
