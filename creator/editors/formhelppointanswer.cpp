#include "formhelppointanswer.h"

#include <algorithm>
#include <functional>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "helpcontext.h"

namespace rizuzu {

// The picture at full size with the rectangle being dragged over it.
class TAreaPicture : public QWidget {
public:
  TAreaPicture(QWidget* parent, const QImage& picture, std::function<void(const QRect&)> changed)
      : QWidget(parent), FPicture(picture), FChanged(std::move(changed)) {
    setObjectName(QStringLiteral("imgPicture"));
    setFixedSize(picture.size());
    setCursor(Qt::CrossCursor);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, FPicture);
    if (!FDragging && FRect.isNull()) return;
    // White under black dots: the frame shows on light and dark pictures alike.
    const QRect frame = FRect.adjusted(0, 0, -1, -1);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(frame);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(frame);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        event->modifiers() != Qt::NoModifier)
      return;
    FDragging = true;
    FStart = Clamp(event->position().toPoint());
    Stretch(FStart);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (FDragging && (event->buttons() & Qt::LeftButton)) Stretch(Clamp(event->position().toPoint()));
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) FDragging = false;
  }

private:
  QPoint Clamp(QPoint point) const {
    return {std::clamp(point.x(), 0, std::max(0, FPicture.width() - 1)),
            std::clamp(point.y(), 0, std::max(0, FPicture.height() - 1))};
  }

  void Stretch(QPoint end) {
    FRect = QRect(QPoint(std::min(FStart.x(), end.x()), std::min(FStart.y(), end.y())),
                  QPoint(std::max(FStart.x(), end.x()), std::max(FStart.y(), end.y())));
    update();
    FChanged(FRect);
  }

  QImage FPicture;
  std::function<void(const QRect&)> FChanged;
  bool FDragging = false;
  QPoint FStart;
  QRect FRect;
};

TFHelpPointAnswer::TFHelpPointAnswer(QWidget* parent, const QImage& picture) : TFormEx(parent) {
  setObjectName(QStringLiteral("FHelpPointAnswer"));
  setWindowTitle(tr("Point-On-Pictupe answers creator"));
  SetHelpContext(this, hcAreaPicker);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);

  auto* layout = new QVBoxLayout(this);
  sbPicture = new QScrollArea(this);
  sbPicture->setObjectName(QStringLiteral("sbPicture"));
  sbPicture->setAccessibleName(windowTitle());
  imgPicture = new TAreaPicture(sbPicture, picture, [this](const QRect& r) { SetArea(r); });
  imgPicture->setAccessibleName(windowTitle());
  sbPicture->setWidget(imgPicture);
  layout->addWidget(sbPicture, 1);

  auto* row = new QHBoxLayout;
  auto* valueLabel = new QLabel(tr("&Value:"), this);
  row->addWidget(valueLabel);
  ebValue = new QLineEdit(this);
  ebValue->setObjectName(QStringLiteral("ebValue"));
  valueLabel->setBuddy(ebValue);
  ebValue->setReadOnly(true);
  row->addWidget(ebValue, 1);
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  close->setDefault(true);
  row->addWidget(close);
  layout->addLayout(row);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // As large as the picture needs, within the screen.
  QSize wanted = picture.size() + QSize(40, 80);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
  resize(wanted.expandedTo(QSize(360, 240)));
}

QWidget* TFHelpPointAnswer::PictureControl() const { return imgPicture; }

void TFHelpPointAnswer::SetArea(const QRect& area) {
  FArea = area;
  ebValue->setText(QStringLiteral("%1.%2:%3.%4")
                       .arg(area.left())
                       .arg(area.top())
                       .arg(area.right())
                       .arg(area.bottom()));
  // The picture tells a screen reader the area drawn on it, as its field shows it.
  imgPicture->setAccessibleDescription(
      tr("From %1, %2 to %3, %4")
          .arg(area.left())
          .arg(area.top())
          .arg(area.right())
          .arg(area.bottom()));
}

}  // namespace rizuzu
