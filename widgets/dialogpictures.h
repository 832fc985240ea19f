#pragma once
// Pictures compiled into the dialogs' library.

#include <QCursor>
#include <QImage>

namespace rizuzu {

// The "404" picture shown when a point-on-picture question's picture cannot be loaded.
QImage Picture404();
// The cursor over the picture of the point-on-picture windows. Its hot spot is the
// top-left corner of the mark a click leaves, which it outlines.
QCursor InteractiveCursor();

}  // namespace rizuzu
