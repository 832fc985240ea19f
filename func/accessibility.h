#pragma once
// Help for candidates and authors who work by keyboard alone or with a screen reader.

#include <QString>

class QDialogButtonBox;
class QMessageBox;
class QWidget;

namespace rizuzu {

// The caption as it shows, without its Alt letter marker ("&&" is one "&"): the
// accessible name of a control that shows the caption elsewhere.
QString PlainCaption(const QString& caption);

// Gives every button of the box that has no Alt letter the first letter of its caption
// not taken by another button of the box ("OK" becomes "&OK"). The caption's text
// stays the same.
void SetButtonMnemonics(QDialogButtonBox* box);
void SetButtonMnemonics(QMessageBox* box);

// True when a screen reader or other assistive technology listens: the desktop's
// accessibility bus says it is enabled, or Qt's accessibility is switched on by
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON.
bool AccessibilityBusActive();

// Chromium builds the tree of a page's content for assistive technology only when it is
// asked to from the start; this asks it when AccessibilityBusActive(). To be called
// before the first web page is made.
void EnableWebAccessibility();

}  // namespace rizuzu
