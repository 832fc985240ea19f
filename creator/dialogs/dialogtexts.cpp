/*
 * Maps each dialog text id to its message, translated under the "DialogTexts" context at each
 * call, so a changed language shows at the next call; callers fill %1 with arg().
 */
#include "dialogtexts.h"

#include <QCoreApplication>

namespace rizuzu {

QString DialogText(TDialogText id) {
  switch (id) {
    case dtShortcutInUse:
      return QCoreApplication::translate("DialogTexts", "Shortcut \"%1\" already in use.");
    case dtPasswordNotIdentical:
      return QCoreApplication::translate("DialogTexts", "Confirmation password is not identical.");
    case dtNotWebAddress:
      return QCoreApplication::translate(
          "DialogTexts", "\"%1\" is not a web address.\nOnly http and https addresses are opened.");
    case dtNotEmailAddress:
      return QCoreApplication::translate("DialogTexts", "\"%1\" is not an e-mail address.");
    case dtCannotOpenAddress:
      return QCoreApplication::translate("DialogTexts", "No program could open \"%1\".");
  }
  // An id outside the enum yields an empty string.
  return {};
}

}  // namespace rizuzu
