/*
 * Runs a dialog in which a fixed number of points are placed on a question's picture, with the
 * question's rendered page shown below it in a vertical splitter. SetQuestion drives the setup: it
 * sizes the point list from the question's answer count, renders the page into a temporary file
 * under a temporary tag handler, loads the picture, and replays any recorded points. The picture
 * widget's signals lead to PictureClicked, RemoveLastPoint and Describe. Mark and RemoveLastPoint
 * draw on the widget's canvas, and FClean, the unmarked picture, is restored whenever a new cycle
 * starts or a point is taken back.
 */
#include "forminteractive.h"

#include <algorithm>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QSplitter>
#include <QStringList>
#include <QVBoxLayout>

#include "checkimage.h"
#include "dialogpictures.h"
#include "helpcontext.h"
#include "interactiveimage.h"
#include "scope_exit.h"
#include "tempfile.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

// The side of a mark's box: the clicked point is its top-left corner.
constexpr int MarkSize = 15;

// Wraps the pixel buffer as rows of 3 bytes per pixel with no padding, without copying it; the
// conversion then yields an image that owns its pixels and so outlives picture.
QImage ToImage(const TPicture& picture) {
  const QImage view(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 3,
                    QImage::Format_RGB888);
  return view.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TFInteractive::TFInteractive(QWidget* parent)
    : QDialog(parent), FPageFileName(QString::fromStdString(TempHtmlFileName())) {
  setObjectName(QStringLiteral("FInteractive"));
  setWindowTitle(tr("Interactive Item"));
  SetHelpContext(this, hcInteractiveItem);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);

  imgImage = new TInteractiveImage;
  imgImage->setObjectName(QStringLiteral("imgImage"));
  imgImage->setCursor(InteractiveCursor());
  imgImage->setAccessibleName(tr("Picture"));
  connect(imgImage, &TInteractiveImage::Clicked, this, &TFInteractive::PictureClicked);
  connect(imgImage, &TInteractiveImage::RemoveLast, this, &TFInteractive::RemoveLastPoint);
  // Keeps the keyboard cursor scrolled into view with a 20-pixel margin and refreshes the screen
  // reader text on every cursor move.
  connect(imgImage, &TInteractiveImage::CursorMoved, this, [this](int x, int y) {
    FScrollBox->ensureVisible(x, y, 20, 20);
    Describe();
  });

  FScrollBox = new QScrollArea;
  FScrollBox->setObjectName(QStringLiteral("sbImage"));
  FScrollBox->setAccessibleName(windowTitle());
  FScrollBox->setBackgroundRole(QPalette::Window);
  FScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FScrollBox->setWidget(imgImage);

  wbQuestion = new TWebBrowser;
  wbQuestion->setObjectName(QStringLiteral("wbQuestion"));

  FSplitter = new QSplitter(Qt::Vertical, this);
  FSplitter->setObjectName(QStringLiteral("Splitter"));
  FSplitter->setChildrenCollapsible(false);
  FSplitter->addWidget(FScrollBox);
  FSplitter->addWidget(wbQuestion);
  FSplitter->setStretchFactor(0, 3);
  FSplitter->setStretchFactor(1, 1);

  btnOK = new QPushButton(tr("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(tr("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FSplitter, 1);
  layout->addLayout(buttons);
  resize(640, 560);
}

TFInteractive::~TFInteractive() {
  QFile::remove(FPageFileName);
}

void TFInteractive::SetQuestion(TQuestion* question, const std::vector<std::string>& recorded) {
  // One question per dialog: once a question is set, later calls return here, and a null question
  // is ignored.
  if (FQuestion || !question) return;
  FQuestion = question;
  // A negative count is clamped to 0, and every slot starts as (0, 0).
  FCount = std::max(0, question->CountCurrentAnswers());
  FPoints.assign(static_cast<std::size_t>(FCount), TPoint{});
  FPlaced = 0;
  // The picture has the focus: the arrow keys work at once.
  imgImage->setFocus();

  TExam* exam = question->Exam();
  if (exam) {
    // The page hides its own picture button here; every other tag renders as the
    // renderer alone makes it. The schema's handler is back as soon as the page is
    // written, also when writing fails.
    TOnTagEvent previous = std::move(exam->OnTag);
    ScopeExit restore([&] { exam->OnTag = std::move(previous); });
    exam->OnTag = [](TExam*, const std::string& tag, std::string& value) {
      if (tag == "[%HIDEINTERACTIVE%]") value = "none";
    };
    exam->RenderQuestion(question, FPageFileName.toStdString());
  }
  wbQuestion->Navigate(FPageFileName);

  LoadPicture(exam);

  // Replays each recorded value through Mark, so the cycle wraps as clicks would: with two places,
  // {"10.10", "garbage", "30.40", "60.70"} fills slot 0, skips "garbage", fills slot 1, then wraps
  // and overwrites slot 0, leaving {(60, 70), (30, 40)} with only the last mark shown.
  for (const std::string& value : recorded) {
    TPoint point;
    if (!TExam::ParsePoint(value, point)) continue;
    Mark(point.X, point.Y);
    // FPlaced stays 0 when FCount is 0 because Mark returns early, and this guard keeps the index
    // from becoming -1.
    if (FPlaced > 0) FPoints[static_cast<std::size_t>(FPlaced - 1)] = point;
  }
  Describe();
}

QImage TFInteractive::ShownPicture() const {
  return imgImage->Picture();
}

QWidget* TFInteractive::ImageControl() const {
  return imgImage;
}

void TFInteractive::LoadPicture(TExam* exam) {
  TPicture picture;
  // A failed load and a picture with a zero side both count as not loaded.
  FPictureLoaded = LoadPictureLink(FQuestion->Value(), &picture, exam) && picture.Width > 0 &&
                   picture.Height > 0;
  FClean = FPictureLoaded ? ToImage(picture) : Picture404();
  // Gives FClean the same format as the copy the widget keeps, so the shown and clean pictures can
  // be compared.
  FClean = FClean.convertToFormat(QImage::Format_RGB32);
  imgImage->SetPicture(FClean);
  FitToPicture();
}

// Opens large enough to show the whole picture with room for the question below it,
// within the screen.
void TFInteractive::FitToPicture() {
  const QSize picture = FClean.size();
  // Worked example: with a frame width of 1, a 200×150 picture and the 640×560 start size, wanted
  // stays 640×560, because 246 and 396 are both smaller.
  const int frame = 2 * FScrollBox->frameWidth() + 4;
  const int questionHeight = 160;
  QSize wanted(std::max(width(), picture.width() + frame + 40),
               std::max(height(), picture.height() + frame + questionHeight + 80));
  if (const QScreen* screen = this->screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(wanted);
  const int total = std::max(FSplitter->height(), wanted.height() - 80);
  // The picture pane gets the picture's height plus frame, but no more than leaves questionHeight
  // for the page: with total 480 and picture 150, the sizes are {156, 324}.
  const int top = std::min(picture.height() + frame, total - questionHeight);
  FSplitter->setSizes({std::max(top, 60), std::max(total - top, questionHeight)});
}

void TFInteractive::Mark(int x, int y) {
  // With no place to store a point a mark would show an answer that is not kept.
  if (FCount == 0) return;
  ++FPlaced;
  // Past the last place a new cycle begins: the clean picture is restored and slot 0 is reused,
  // while the later slots keep the values from the previous cycle until they are overwritten.
  if (FPlaced > FCount) {
    imgImage->SetPicture(FClean);
    FPlaced = 1;
  }
  // Paints straight into the widget's own image, which is why update() must follow.
  QPainter painter(&imgImage->Canvas());
  // The mask pen: red AND the picture, so a mark tints what lies under it; the circle's
  // inside is not painted at all.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.setPen(QPen(QColor(255, 0, 0), 1));
  painter.setBrush(Qt::NoBrush);
  // A 14-pixel rectangle with a 1-pixel pen covers 15 pixels, MarkSize; for a click at (10, 10)
  // the circle spans 10–24 and the cross runs along column 17 and row 17.
  const int last = MarkSize - 1;
  painter.drawEllipse(QRect(x, y, last, last));
  painter.drawLine(x + 7, y + 1, x + 7, y + last);
  painter.drawLine(x + 1, y + 7, x + last, y + 7);
  painter.end();
  imgImage->update();
}

void TFInteractive::PictureClicked(int x, int y) {
  Mark(x, y);
  // Without places, Mark did not advance FPlaced, so storing would index slot -1.
  if (FCount > 0) FPoints[static_cast<std::size_t>(FPlaced - 1)] = TPoint{x, y};
  Describe();
}

void TFInteractive::RemoveLastPoint() {
  // Clears the last slot, then redraws the remaining marks of the cycle from the clean picture,
  // leaving FPlaced equal to keep: with (70, 70) and (93, 140) placed, slot 1 becomes (0, 0) and
  // only (70, 70) is marked.
  if (FPlaced == 0) return;
  const int keep = FPlaced - 1;
  FPoints[static_cast<std::size_t>(keep)] = TPoint{};
  FPlaced = 0;
  imgImage->SetPicture(FClean);
  for (int i = 0; i < keep; ++i) Mark(FPoints[static_cast<std::size_t>(i)].X, FPoints[static_cast<std::size_t>(i)].Y);
  Describe();
}

void TFInteractive::Describe() {
  const QPoint at = imgImage->KeyCursor();
  // Produces text such as "Cursor at 70, 70. Placed 1 of 2: (70, 70)." and lists only the points
  // of the current cycle.
  QString text = tr("Cursor at %1, %2.").arg(at.x()).arg(at.y());
  QStringList placed;
  for (int i = 0; i < FPlaced; ++i) {
    const TPoint& p = FPoints[static_cast<std::size_t>(i)];
    placed << tr("(%1, %2)").arg(p.X).arg(p.Y);
  }
  text += QLatin1Char(' ');
  // The %n form lets translations choose the plural form from FCount.
  text += FPlaced == 0 ? tr("No point placed; %n to place.", nullptr, FCount)
                       : tr("Placed %1 of %2: %3.")
                             .arg(FPlaced)
                             .arg(FCount)
                             .arg(placed.join(QStringLiteral(", ")));
  imgImage->setAccessibleDescription(text);
}

}  // namespace rizuzu
