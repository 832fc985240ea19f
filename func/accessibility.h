#pragma once
// Help for candidates and authors who work by keyboard alone or with a screen reader.

#include <QColor>
#include <QPalette>
#include <QString>

class QDialogButtonBox;
class QMessageBox;
class QWidget;

namespace rizuzu {

// The caption as it shows, without its Alt letter marker ("&&" is one "&"): the
// accessible name of a control that shows the caption elsewhere.
QString PlainCaption(const QString& caption);

// Names the controls of window that have no accessible name yet by what a sighted
// user reads for them: the caption of the label whose buddy a control is, the caption
// of the tab a control fills. Called again after controls were added.
void NameByCaptions(QWidget* window);

// Gives every button of the box that has no Alt letter the first letter of its caption
// not taken by another button or label of its window ("OK" becomes "&OK"). The
// caption's text stays the same. Called once the window's other controls exist.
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

// WCAG 2.1's contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// Text colour for a custom-drawn background: preferred (the palette's own partner of
// that background) when it reaches 4.5:1 on it, as WCAG AA asks of text; otherwise
// black or white, whichever stands out more. Some styles pair their highlight with a
// text colour below that (white on Fusion's blue is 3.7:1).
QColor ReadableInk(const QColor& back, const QColor& preferred);

// True when the desktop asks for high contrast. Qt 6.4 on Debian passes no such request
// on (its GTK theme gives no palette, and there is no Qt 6 theme of KDE's), so it is
// read where the desktops keep it: GTK_THEME naming a high-contrast theme (GTK's own
// override, which GNOME sets for the session too), then the desktop portal: its
// appearance "contrast" (1: higher) and GNOME's
// org.gnome.desktop.a11y.interface high-contrast.
bool DesktopWantsHighContrast();

// Whether the high contrast asked for is light text on dark ground: GTK's inverse
// high-contrast theme or a dark variant of it. GNOME's own high contrast is dark text on
// light ground.
bool DesktopContrastIsDark();

// The palette for a high-contrast desktop. Dark: white on black, yellow highlight with
// black text, links cyan. Light: black on white, navy highlight with white text, links
// blue. Disabled text grey at 7:1 in both.
QPalette HighContrastPalette(bool dark = true);

// At start-up, before the first window: the application takes HighContrastPalette()
// (dark as DesktopContrastIsDark() says) when DesktopWantsHighContrast(). Our custom-drawn controls use palette roles, so they
// follow it; pages made afterwards get the high-contrast page style.
void ApplyDesktopContrast();

// Whether the programs show high contrast, and in which of the two (set by
// ApplyDesktopContrast; tests set it).
bool HighContrast();
bool HighContrastDark();
void SetHighContrast(bool on, bool dark = true);

}  // namespace rizuzu
