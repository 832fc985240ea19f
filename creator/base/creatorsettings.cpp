/*
 * Reads three authoring settings from the current user's program key and replaces absent or
 * unusable values with fixed defaults.
 */
#include "creatorsettings.h"

#include "registry.h"

namespace rizuzu {

int ThumbnailSizeSetting() {
  const int size = RegReadInteger(TRegRoot::CurrentUser, ProgramKey, QStringLiteral("thumbhailssize"));
  // Both ends count: 64 and 256 stay, while a stored 300 gives 120.
  return size >= 64 && size <= 256 ? size : 120;
}

int MaxBinFileSizeSetting() {
  const int size = RegReadInteger(TRegRoot::CurrentUser, ProgramKey, QStringLiteral("maxbinfilesize"));
  return size == 0 ? 102400 : size;
}

QString EditorSetting() {
  return RegReadString(TRegRoot::CurrentUser, ProgramKey, QStringLiteral("editor"), QString());
}

}  // namespace rizuzu
