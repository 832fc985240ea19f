#pragma once
// The pictures of the authoring program, drawn here so that they stay sharp: the glyph
// strip of the tool bar, menus and editor buttons (16-pixel cells), the list icons and
// the default thumbnail of the Binary Data list.

#include <QIcon>
#include <QPixmap>

namespace rizuzu {

// Cells of the glyph strip.
enum TGlyph : int {
  glNew = 0,
  glOpen = 1,
  glSave = 2,
  glFind = 3,
  glTemplates = 4,
  glImportExport = 5,
  glAnalize = 6,
  glContent = 7,
  glAbout = 8,
  glUp = 9,
  glDown = 10,
  glAdd = 11,
  glDelete = 12,
  glProperties = 13,
  glThumbnails = 14,
  GlyphCount = 15,
};

// The whole strip at scale (1: 16 pixels a cell), cells side by side.
QPixmap GlyphStrip(int scale = 1);
// One cell as an icon (16 and 32 pixels); a null icon for a cell the strip lacks.
QIcon Glyph(int index);

// List icons by their numbers: answers 200 (cost 0) and 201; questions 300 + type and,
// with a grade text, 350 + type. A null icon for any other number. Each is painted once
// and shared by every caller after.
QIcon ListIcon(int number);
QPixmap ListIconPixmap(int number, int size = 16);

// The picture drawn for a binary data item that is no picture, size x size pixels.
QPixmap DefaultThumbnail(int size);

}  // namespace rizuzu
