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
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "helpcontext.h"

namespace rizuzu {

// The picture at full size with the rectangle being dragged over it. Without a mouse,
// the arrow keys move a cursor (Shift: ten pixels), Space or Return fixes one corner
// where it stands, the arrows then stretch the rectangle, and Space or Return again
// ends it.
class TAreaPicture : public QWidget {
public:
  TAreaPicture(QWidget* parent, const QImage& picture, std::function<void(const QRect&)> changed,
               std::function<void()> moved)
      : QWidget(parent), FPicture(picture), FChanged(std::move(changed)), FMoved(std::move(moved)) {
    setObjectName(QStringLiteral("imgPicture"));
    setFixedSize(picture.size());
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    FCursor = Clamp({picture.width() / 2, picture.height() / 2});
  }

  QPoint KeyCursor() const { return FCursor; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, FPicture);
    if (FDragging || !FRect.isNull()) {
      // White under black dots: the frame shows on light and dark pictures alike.
      const QRect frame = FRect.adjusted(0, 0, -1, -1);
      p.setPen(QPen(Qt::white, 1));
      p.drawRect(frame);
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawRect(frame);
    }
    if (!hasFocus()) return;
    // Focus shows as the style's focus frame round the picture and a cross at the
    // keyboard cursor, in the palette's highlight under its text colour's dots.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    for (const auto& pen : {QPen(palette().color(QPalette::Highlight), 1),
                            QPen(palette().color(QPalette::HighlightedText), 1, Qt::DotLine)}) {
      p.setPen(pen);
      p.drawLine(FCursor + QPoint(-7, 0), FCursor + QPoint(7, 0));
      p.drawLine(FCursor + QPoint(0, -7), FCursor + QPoint(0, 7));
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    const int step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
      case Qt::Key_Left: MoveCursor(FCursor + QPoint(-step, 0)); break;
      case Qt::Key_Right: MoveCursor(FCursor + QPoint(step, 0)); break;
      case Qt::Key_Up: MoveCursor(FCursor + QPoint(0, -step)); break;
      case Qt::Key_Down: MoveCursor(FCursor + QPoint(0, step)); break;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        FKeyStretching = !FKeyStretching;
        if (FKeyStretching) {
          FStart = FCursor;
          Stretch(FCursor);
        }
        break;
      default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        event->modifiers() != Qt::NoModifier)
      return;
    FDragging = true;
    FKeyStretching = false;
    FStart = Clamp(event->position().toPoint());
    FCursor = FStart;
    Stretch(FStart);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (FDragging && (event->buttons() & Qt::LeftButton)) {
      FCursor = Clamp(event->position().toPoint());
      Stretch(FCursor);
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) FDragging = false;
  }

private:
  QPoint Clamp(QPoint point) const {
    return {std::clamp(point.x(), 0, std::max(0, FPicture.width() - 1)),
            std::clamp(point.y(), 0, std::max(0, FPicture.height() - 1))};
  }

  void MoveCursor(QPoint to) {
    FCursor = Clamp(to);
    if (FKeyStretching) Stretch(FCursor);
    update();
    FMoved();
  }

  void Stretch(QPoint end) {
    FRect = QRect(QPoint(std::min(FStart.x(), end.x()), std::min(FStart.y(), end.y())),
                  QPoint(std::max(FStart.x(), end.x()), std::max(FStart.y(), end.y())));
    update();
    FChanged(FRect);
  }

  QImage FPicture;
  std::function<void(const QRect&)> FChanged;
  std::function<void()> FMoved;
  bool FDragging = false;
  bool FKeyStretching = false;
  QPoint FCursor;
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
  imgPicture = new TAreaPicture(
      sbPicture, picture, [this](const QRect& r) { SetArea(r); },
      [this] {
        sbPicture->ensureVisible(imgPicture->KeyCursor().x(), imgPicture->KeyCursor().y(), 20, 20);
        Describe();
      });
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
  Describe();
  // The arrow keys work on the picture as soon as the window opens.
  imgPicture->setFocus();
}

QWidget* TFHelpPointAnswer::PictureControl() const { return imgPicture; }

void TFHelpPointAnswer::SetArea(const QRect& area) {
  FArea = area;
  ebValue->setText(QStringLiteral("%1.%2:%3.%4")
                       .arg(area.left())
                       .arg(area.top())
                       .arg(area.right())
                       .arg(area.bottom()));
  Describe();
}

// The picture tells a screen reader where the keyboard cursor stands and the area drawn
// on it, as its field shows it.
void TFHelpPointAnswer::Describe() {
  const QPoint at = imgPicture->KeyCursor();
  QString text = tr("Cursor at %1, %2.").arg(at.x()).arg(at.y());
  if (!FArea.isNull())
    text += QLatin1Char(' ') + tr("From %1, %2 to %3, %4")
                                   .arg(FArea.left())
                                   .arg(FArea.top())
                                   .arg(FArea.right())
                                   .arg(FArea.bottom());
  imgPicture->setAccessibleDescription(text);
}

}  // namespace rizuzu
