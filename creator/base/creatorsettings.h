#pragma once
// The authoring program's settings under the programs' key (current user).

#include <QString>

namespace rizuzu {

// "thumbhailssize": the side of the Binary Data thumbnails in pixels; a value outside
// 64...256 (or none) gives 120.
int ThumbnailSizeSetting();
// "maxbinfilesize": the size limit of an embedded file in bytes; 0 or none gives 102400.
int MaxBinFileSizeSetting();
// "editor": the program that edits long texts; empty when none is set.
QString EditorSetting();

}  // namespace rizuzu
