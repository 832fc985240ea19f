/*
 * Works out thumbnail and default-picture geometry and draws the pixmaps the thumbnail list keeps.
 * RoundHalfEven rounds every computed side. ThumbnailSize feeds ThumbnailPicture, which the list's
 * Add calls with its width less its margin. DefaultPictureRect places the default picture inside
 * the full width x height cell. Both size functions report bad sizes by throwing
 * std::invalid_argument; ThumbnailPicture turns that into a null pixmap.
 */
#include "thumbs.h"

#include <cmath>
#include <stdexcept>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace rizuzu {

namespace {

QColor WindowColour() { return QGuiApplication::palette().color(QPalette::Base); }

}  // namespace

int RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double rest = value - floor;
  if (rest > 0.5) return static_cast<int>(floor) + 1;
  if (rest < 0.5) return static_cast<int>(floor);
  // Exactly half: an even floor is kept, an odd one goes up. 27.5 has floor 27, so 28; -1.5 has
  // floor -2, and fmod gives -0, which equals 0, so -2.
  return static_cast<int>(std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1);
}

QSize ThumbnailSize(const QSize& picture, int side) {
  if (side < 1 || picture.width() < 1 || picture.height() < 1)
    throw std::invalid_argument("Invalid Size");
  // side * h / w in one division: the ratio first would round twice and miss halves.
  const double w = picture.width(), h = picture.height();
  // A square picture takes the second branch and gets side for both sides. 400x100 with side 110
  // gives 110*100/400 = 27.5, so 110x28.
  const QSize size = w > h ? QSize(side, RoundHalfEven(side * h / w))
                           : QSize(RoundHalfEven(side * w / h), side);
  // A very thin picture can round its short side to 0, e.g. 1000x1 at side 110 gives 0.11, which
  // rounds to 0; that is rejected here, after the computation.
  if (size.width() < 1 || size.height() < 1) throw std::invalid_argument("Invalid Size");
  return size;
}

QRect DefaultPictureRect(const QSize& bitmap, int width, int height) {
  // The width is checked before the height and the bitmap, so a cell with several bad inputs
  // reports Invalid Width first.
  if (width < 1) throw std::invalid_argument("Invalid Width");
  if (height < 1) throw std::invalid_argument("Invalid Height");
  if (bitmap.width() < 1 || bitmap.height() < 1) throw std::invalid_argument("Invalid Size");
  const double w = bitmap.width(), h = bitmap.height();
  QSize size = w > h ? QSize(width, RoundHalfEven(width * h / w))
                     : QSize(RoundHalfEven(height * w / h), height);
  // In a cell that is not square the rule above can overflow the other side; the
  // picture is then fitted to that side instead.
  if (size.height() > height) size = QSize(RoundHalfEven(height * w / h), height);
  if (size.width() > width) size = QSize(width, RoundHalfEven(width * h / w));
  // Keeps both sides at least 1 after rounding.
  size = size.expandedTo(QSize(1, 1));
  // The leftover space is split by integer division, so an odd remainder leaves one pixel more on
  // the right or bottom: 64x32 in 120x120 gives 120x60 at 0,30.
  return QRect(QPoint((width - size.width()) / 2, (height - size.height()) / 2), size);
}

QPixmap ThumbnailPicture(const QImage& picture, int side) {
  try {
    const QSize size = ThumbnailSize(picture.size(), side);
    QImage thumbnail(size, QImage::Format_RGB32);
    // A failed image allocation also gives a null result rather than a crash when drawing.
    if (thumbnail.isNull()) return {};
    thumbnail.fill(WindowColour());
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is scaled into exactly the computed size, stretching small pictures up as well
    // as shrinking large ones.
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    painter.end();
    return QPixmap::fromImage(thumbnail);
  } catch (const std::invalid_argument&) {
    return {};
  }
}

void TThumbHailsImageList::SetDefaultPicture(const QImage& bitmap) {
  // Throws before anything is changed, so a rejected bitmap leaves the previous default in place.
  const QRect place = DefaultPictureRect(bitmap.size(), FWidth, FHeight);
  QImage picture(FWidth, FHeight, QImage::Format_RGB32);
  picture.fill(WindowColour());
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(place, bitmap);
  painter.end();
  FDefault = QPixmap::fromImage(picture);
}

int TThumbHailsImageList::Add(const QImage& picture) {
  // Only the width less the margin sets the thumbnail side; the height plays no part here.
  const QPixmap thumbnail = ThumbnailPicture(picture, FWidth - FMargin);
  if (thumbnail.isNull()) return -1;
  FThumbnails.push_back(thumbnail);
  return Count() - 1;
}

QPixmap TThumbHailsImageList::Picture(int index) const {
  // Every negative index returns the default, which is a null pixmap until SetDefaultPicture has
  // succeeded; Clear leaves it in place.
  if (index < 0) return FDefault;
  if (index >= Count()) return {};
  return FThumbnails[static_cast<std::size_t>(index)];
}

}  // namespace rizuzu
