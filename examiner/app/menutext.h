#pragma once
// Menu captions made from the authors' texts.

#include <QString>

class QMenu;

namespace rizuzu {

// The caption of a menu item for text, taken literally (an "&" is a character, not an
// accelerator) and elided at the right to fit within half the width of the screen the
// menu shows on, so that a long test title cannot make the menu wider than the screen.
QString MenuCaption(const QMenu& menu, const QString& text);

}  // namespace rizuzu
