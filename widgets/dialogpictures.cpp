#include "dialogpictures.h"

#include <QPixmap>

#include "embedded.h"

namespace rizuzu {

extern const EmbeddedFile dialog_pictures[];

namespace {

QImage EmbeddedImage(const char* name) {
  QImage image;
  if (const EmbeddedFile* file = FindEmbedded(dialog_pictures, name))
    image.loadFromData(reinterpret_cast<const uchar*>(file->data), static_cast<int>(file->size),
                       "PNG");
  return image;
}

}  // namespace

QImage Picture404() {
  return EmbeddedImage("404.PNG");
}

QCursor InteractiveCursor() {
  // The mark is drawn from the clicked point down and to the right, so the hot spot
  // sits at the top-left corner of the mark's box inside the picture.
  static const QPixmap pixmap = QPixmap::fromImage(EmbeddedImage("INTERACTIVE.PNG"));
  if (pixmap.isNull()) return QCursor(Qt::CrossCursor);
  return QCursor(pixmap, 2, 2);
}

}  // namespace rizuzu
