#pragma once
// The texts the authoring program's dialogs show in message boxes, kept together so
// that they read the same wherever they appear. Placeholders are %1, %2 ...

#include <QString>

namespace rizuzu {

enum TDialogText : int {
  dtShortcutInUse,
  dtPasswordNotIdentical,
  dtNotWebAddress,
  dtNotEmailAddress,
  dtCannotOpenAddress,
};

QString DialogText(TDialogText id);

}  // namespace rizuzu
