#pragma once
// What a keyboard or screen reader user meets in a window, checked the way they meet
// it: every control Tab can reach must tell its name to assistive technology, and the
// Alt letters of the window (its buttons, labels, tabs and menu bar) and of each of its
// menus must each lead to one place only.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStringList>

class QMenu;
class QWidget;

namespace a11yaudit {

// The mnemonic letter of a caption in lower case, or a null QChar when it has none
// ("&&" is a plain ampersand).
QChar Mnemonic(const QString& caption);

// The caption as shown, without its mnemonic marker.
QString Plain(const QString& caption);

// The problems of the window's visible controls: focusable controls without an
// accessible name, push buttons without a mnemonic, letters used twice.
QStringList AuditWindow(QWidget* window);

// The problems of a menu and its submenus: items without a mnemonic, letters used
// twice. Items whose caption is an author's text (taken literally) are passed over
// when literal is given.
QStringList AuditMenu(const QMenu* menu, const QStringList& literal = {});

// The visible captions of the window that do not fit their control: labels, buttons,
// check boxes, radio buttons and group box titles narrower or lower than their text
// needs. Run with a larger application font to see that windows grow with it.
QStringList CutOffCaptions(QWidget* window);

// Saves a picture of the window as <name>.png in the folder RIZUZU_SHOTS_DIR names, for
// looking at; does nothing without it.
void Shot(QWidget* window, const QString& name);

// WCAG 2.1's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The contrast of the text in one cell of a grab: the cell's most frequent colour is
// its background, the pixel that stands out most from it is the text's colour. A cell
// of one colour gives 21 (nothing to read, nothing unreadable).
double TextContrast(const QImage& grab, const QRect& cell);

// A palette as a desktop's high-contrast theme gives it: white on black, yellow
// highlight with black text, every colour group alike.
QPalette HighContrastPalette();

}  // namespace a11yaudit
