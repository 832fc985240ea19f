#pragma once
// The thumbnails of the Binary Data tab: pictures shrunk or stretched so that their
// longer side fills a square cell less a margin, in the list's own array, and a
// default picture for data that is no picture. Sides are rounded half to even.

#include <vector>

#include <QPixmap>
#include <QRect>
#include <QSize>

class QImage;

namespace rizuzu {

// Rounds to the nearest integer, halves to the even neighbour (27.5 -> 28, 26.5 -> 26).
int RoundHalfEven(double value);

// The size of the thumbnail of a picture for cells whose picture side is side (the
// list's width less its margin): the longer side becomes side, the other keeps the
// proportion. Throws std::invalid_argument("Invalid Size") when side or a side of the
// result is below 1, or the picture has no size.
QSize ThumbnailSize(const QSize& picture, int side);

// Where a default picture of that size is drawn in a width x height cell: wider than
// high, it takes the width and is centred in the height; otherwise it takes the height
// and is centred in the width; it is shrunk further when that would overflow the cell.
// Throws std::invalid_argument("Invalid Width") or ("Invalid Height") for a cell side
// below 1, ("Invalid Size") for a picture without size.
QRect DefaultPictureRect(const QSize& bitmap, int width, int height);

// The thumbnail of picture for that side (ThumbnailSize) on the window colour; null
// when the picture cannot be made one.
QPixmap ThumbnailPicture(const QImage& picture, int side);

class TThumbHailsImageList {
public:
  int Width() const { return FWidth; }
  void SetWidth(int value) { FWidth = value; }
  int Height() const { return FHeight; }
  void SetHeight(int value) { FHeight = value; }
  int Margin() const { return FMargin; }
  void SetMargin(int value) { FMargin = value; }

  // The default picture: bitmap fitted into Width x Height on the window colour
  // (DefaultPictureRect). Throws std::invalid_argument as that does.
  void SetDefaultPicture(const QImage& bitmap);
  const QPixmap& DefaultPicture() const { return FDefault; }

  // Appends the thumbnail of picture and answers its index; -1, with nothing added,
  // when it cannot be made.
  int Add(const QImage& picture);
  // A negative index gives the default picture; null for an index past the end.
  QPixmap Picture(int index) const;
  int Count() const { return static_cast<int>(FThumbnails.size()); }
  void Clear() { FThumbnails.clear(); }

private:
  int FWidth = 16;
  int FHeight = 16;
  int FMargin = 0;
  QPixmap FDefault;
  std::vector<QPixmap> FThumbnails;
};

}  // namespace rizuzu
