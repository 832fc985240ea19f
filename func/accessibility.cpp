/*
 * Accessibility helpers for Qt widgets and for start-up. They give controls accessible names from
 * label and tab captions, hand out Alt letters to dialog buttons, and ask the D-Bus accessibility
 * bus whether to add Chromium's renderer flag. They also compute WCAG contrast and detect and
 * apply a desktop high-contrast mode. The high-contrast state lives in two file-level flags:
 * ApplyDesktopContrast sets them from GTK_THEME and the desktop portal, and HighContrast() and
 * HighContrastDark() report them afterwards.
 */
#include "accessibility.h"

#include "contraststyle.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QApplication>
#include <QVariant>
#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QMessageBox>
#include <QSet>

namespace rizuzu {

namespace {

// Returns the lowered character after the first single '&', skipping each "&&" pair, or a null
// QChar when there is none or the '&' is last; "Save &As" gives 'a', "A&&B" gives null.
QChar MnemonicOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
    ++i;
  }
  return {};
}

// The letters already taken in the window of the buttons: by its other buttons, and
// by its labels that lead to a field.
void GiveMnemonics(const QList<QAbstractButton*>& buttons) {
  if (buttons.isEmpty()) return;
  // Letters are stored lowered, so an 'O' taken by one control also blocks 'o' in another.
  QSet<QChar> taken;
  // The first button's window stands for all of them; the box's own buttons are among its
  // children, so letters they already carry count as taken.
  QWidget* window = buttons.front()->window();
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (const QChar letter = MnemonicOf(button->text()); !letter.isNull()) taken.insert(letter);
  for (QLabel* label : window->findChildren<QLabel*>())
    if (const QChar letter = MnemonicOf(label->text()); label->buddy() && !letter.isNull()) taken.insert(letter);
  for (QAbstractButton* button : buttons) {
    const QString text = button->text();
    // A caption that is empty, already has an Alt letter, or holds any '&' at all (an escaped "&&"
    // included) is left as it stands.
    if (text.isEmpty() || !MnemonicOf(text).isNull() || text.contains(QLatin1Char('&'))) continue;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar letter = text[i].toLower();
      // Spaces, punctuation and letters in use are passed over, so "OK" next to a control holding
      // &O becomes "O&K"; a caption whose every letter is taken gets none.
      if (!letter.isLetterOrNumber() || taken.contains(letter)) continue;
      taken.insert(letter);
      // The '&' goes before the original character, keeping its case: "Cancel" becomes "&Cancel".
      button->setText(text.left(i) + QLatin1Char('&') + text.mid(i));
      break;
    }
  }
}

bool BusProperty(const char* name) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // A plain call with a short bound: a desktop without the accessibility bus answers
  // at once, and a bus that hangs must not hold up the program's start.
  QDBusMessage get = QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  // Properties.Get takes the interface name and then the property name; the answer is a variant
  // holding the boolean.
  get << QStringLiteral("org.a11y.Status") << QString::fromLatin1(name);
  const QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, 2000);
  // An error reply, a timeout or a value that is not true all count as false.
  return reply.isValid() && reply.value().variant().toBool();
}

}  // namespace

// Each '&' drops out and the character after it is kept as is, so "&&" yields one '&' and "Save
// &as" yields "Save as"; a trailing '&' is kept because nothing follows it.
QString PlainCaption(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

void NameByCaptions(QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    QWidget* buddy = label->buddy();
    // Only empty names are filled, so a name set by hand or by an earlier call stays, and calling
    // again names just the controls added since.
    if (buddy && buddy->accessibleName().isEmpty() && !label->text().isEmpty())
      buddy->setAccessibleName(PlainCaption(label->text()));
  }
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i) {
      QWidget* page = tabs->widget(i);
      // A page that is one control (a text field, a list, a page view) is named by its
      // tab; a page of several controls names each of them otherwise.
      const bool control = qobject_cast<QAbstractScrollArea*>(page) || page->focusPolicy() != Qt::NoFocus;
      if (control && page->accessibleName().isEmpty())
        page->setAccessibleName(PlainCaption(tabs->tabText(i)));
    }
}

void SetButtonMnemonics(QDialogButtonBox* box) { GiveMnemonics(box->buttons()); }

void SetButtonMnemonics(QMessageBox* box) { GiveMnemonics(box->buttons()); }

bool AccessibilityBusActive() {
  // Any non-empty value other than "0" counts as on without asking the bus.
  const QByteArray always = qgetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  if (!always.isEmpty() && always != "0") return true;
  // At most two round trips, each bounded by two seconds; ScreenReaderEnabled is asked only when
  // IsEnabled is false.
  return BusProperty("IsEnabled") || BusProperty("ScreenReaderEnabled");
}

void EnableWebAccessibility() {
  static const QByteArray flag = "--force-renderer-accessibility";
  if (!AccessibilityBusActive()) return;
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  // When the flag is already there, whether from the user or an earlier call, the variable is left
  // untouched so it is never doubled.
  if (flags.contains(flag)) return;
  if (!flags.isEmpty()) flags += ' ';
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + flag);
}

namespace {

double Luminance(const QColor& color) {
  auto channel = [](double c) {
    // Linearises one sRGB channel for relative luminance; 0.5 gives (0.555/1.055)^2.4 ≈ 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // toRgb lets colours given as HSV or another spec be measured the same way.
  const QColor rgb = color.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 terms keep the ratio finite for black: white on black is (1+0.05)/(0+0.05) = 21, and
  // equal colours give 1; swapping a and b changes nothing.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(const QColor& back, const QColor& preferred) {
  if (ContrastRatio(back, preferred) >= 4.5) return preferred;
  const QColor black(Qt::black), white(Qt::white);
  // Ties go to black. On grey 128 (luminance about 0.216), black gives 5.3:1 and white 3.95:1, so
  // black is chosen.
  return ContrastRatio(back, black) >= ContrastRatio(back, white) ? black : white;
}

namespace {

// One key of the desktop portal's settings; an invalid QVariant when there is no portal
// or no such key.
QVariant PortalSetting(const QString& space, const QString& key) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return {};
  QDBusMessage read = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  read << space << key;
  // A portal that does not answer at once must not hold up the start.
  const QDBusMessage reply = bus.call(read, QDBus::Block, 500);
  // Error replies and timeouts after 500 ms arrive here as other message types, and all of them
  // become an invalid QVariant.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  QVariant value = reply.arguments().first();
  // Read answers a variant, which older portals wrap in another one.
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  return value;
}

}  // namespace

bool DesktopWantsHighContrast() {
  const QString gtkTheme = qEnvironmentVariable("GTK_THEME");
  // A set GTK_THEME decides alone; the portal is not asked even when the theme name lacks
  // HighContrast.
  if (!gtkTheme.isEmpty()) return gtkTheme.contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive);
  const QVariant contrast = PortalSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"));
  // Values other than 1 (0 means no preference) fall through to GNOME's key.
  if (contrast.isValid() && contrast.toUInt() == 1) return true;
  const QVariant gnome =
      PortalSetting(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast"));
  return gnome.isValid() && gnome.toBool();
}

bool DesktopContrastIsDark() {
  const QString gtkTheme = qEnvironmentVariable("GTK_THEME");
  // An unset GTK_THEME gives false, so contrast asked for through the portal alone is shown light.
  return gtkTheme.contains(QStringLiteral("Inverse"), Qt::CaseInsensitive) ||
         gtkTheme.endsWith(QStringLiteral(":dark"), Qt::CaseInsensitive);
}

QPalette HighContrastPalette(bool dark) {
  const QColor ground = dark ? QColor(Qt::black) : QColor(Qt::white);
  const QColor ink = dark ? QColor(Qt::white) : QColor(Qt::black);
  // Grey 160 on black measures about 8:1, and grey 89 on white about 7.0:1.
  const QColor grey = dark ? QColor(160, 160, 160) : QColor(89, 89, 89);
  // windowText, button, light, dark, mid, text, brightText, base, window
  QPalette palette(ink, ground, dark ? ink : QColor(Qt::white), grey, grey, ink, ink, ground, ground);
  palette.setColor(QPalette::ButtonText, ink);
  palette.setColor(QPalette::Highlight, dark ? QColor(255, 255, 0) : QColor(0, 0, 160));
  palette.setColor(QPalette::HighlightedText, dark ? QColor(Qt::black) : QColor(Qt::white));
  palette.setColor(QPalette::Link, dark ? QColor(0, 255, 255) : QColor(0, 0, 192));
  palette.setColor(QPalette::LinkVisited, dark ? QColor(255, 128, 255) : QColor(96, 0, 128));
  palette.setColor(QPalette::ToolTipBase, ground);
  palette.setColor(QPalette::ToolTipText, ink);
  palette.setColor(QPalette::PlaceholderText, grey);
  palette.setColor(QPalette::AlternateBase, dark ? QColor(32, 32, 32) : QColor(240, 240, 240));
  // Every kind of disabled text takes the same grey, so it stays readable yet differs from enabled
  // ink.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, grey);
  return palette;
}

namespace {

bool HighContrastOn = false;
// Defaults to dark, matching SetHighContrast's default; it matters only once HighContrastOn is
// true.
bool HighContrastDarkOn = true;

}  // namespace

bool HighContrast() { return HighContrastOn; }

bool HighContrastDark() { return HighContrastDarkOn; }

void SetHighContrast(bool on, bool dark) {
  HighContrastOn = on;
  HighContrastDarkOn = dark;
}

void ApplyDesktopContrast() {
  SetHighContrast(DesktopWantsHighContrast(), DesktopContrastIsDark());
  // When the desktop asks for nothing, style and palette stay as Qt chose them and only the flags
  // are reset.
  if (!HighContrast()) return;
  // The style first: a new style brings its own palette, ours goes over it.
  if (!dynamic_cast<TContrastStyle*>(QApplication::style()))
    QApplication::setStyle(new TContrastStyle(QApplication::style()->name()));
  QApplication::setPalette(HighContrastPalette(HighContrastDark()));
}

}  // namespace rizuzu
