#include "dialogtexts.h"

namespace rizuzu {

QString DialogText(TDialogText id) {
  switch (id) {
    case dtShortcutInUse: return QStringLiteral("Shortcut \"%1\" already in use.");
    case dtPasswordNotIdentical: return QStringLiteral("Confirmation password is not identical.");
    case dtNotWebAddress:
      return QStringLiteral("\"%1\" is not a web address.\nOnly http and https addresses are opened.");
    case dtNotEmailAddress: return QStringLiteral("\"%1\" is not an e-mail address.");
    case dtCannotOpenAddress: return QStringLiteral("No program could open \"%1\".");
  }
  return {};
}

}  // namespace rizuzu
