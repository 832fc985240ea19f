#pragma once
// The programs' message box: buttons and icon chosen by flags, owned by the active
// window of the application, answering the button pressed.

#include <QString>

class QWidget;

namespace rizuzu {

// One button set, one icon and the default button, or-ed together.
enum TMessageBoxFlag : unsigned {
  mbOK = 0x0,
  mbOKCancel = 0x1,
  mbAbortRetryIgnore = 0x2,
  mbYesNoCancel = 0x3,
  mbYesNo = 0x4,
  mbRetryCancel = 0x5,
  mbIconError = 0x10,
  mbIconQuestion = 0x20,
  mbIconWarning = 0x30,
  mbIconInformation = 0x40,
  mbDefButton1 = 0x000,
  mbDefButton2 = 0x100,
  mbDefButton3 = 0x200,
};

enum TMessageBoxResult : int {
  idNone = 0,
  idOK = 1,
  idCancel = 2,
  idAbort = 3,
  idRetry = 4,
  idIgnore = 5,
  idYes = 6,
  idNo = 7,
};

// Shows text (as plain text, never markup) with caption as the window title and waits
// for a button. Escape and the close button answer Cancel when the box has one, else
// OK, No or Abort, whichever it has. owner null: the active (modal) window, or else
// the visible main window.
TMessageBoxResult ShowMessageBox(const QString& text, const QString& caption, unsigned flags,
                                 QWidget* owner = nullptr);

}  // namespace rizuzu
