#pragma once
// Thumbnails of schema files for the desktop's thumbnail cache. Only the header is
// read; the picture comes from the file its ImageFile names (the default schema picture
// when that is no usable GIF or JPEG); a schema that names none shows its own icon, or
// the default picture. No file is ever written here.

#include <string>

#include <QByteArray>
#include <QImage>

namespace rizuzu {

// A JPEG picture or the first frame of a GIF; null for any other bytes.
QImage PictureFromBytes(const QByteArray& bytes);

// The largest image of an icon file as its directory lists them, decoded alone; null
// when the bytes hold none.
QImage IconFromBytes(const QByteArray& bytes);

// The schema document picture, drawn at size x size.
QImage DefaultThumbnail(int size);

// The thumbnail of fileName, scaled to fit size x size with its longer side at size.
// Never null: anything that is no schema gets the default picture.
QImage SchemaThumbnail(const std::string& fileName, int size);

}  // namespace rizuzu
