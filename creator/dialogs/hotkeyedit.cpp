/*
 * Implements the hot key field as a widget that draws itself like a line edit and turns key
 * presses into TShortCut values. keyPressEvent maps each press to a value, including presses of
 * modifiers alone, through ShortCutFromModifiers or ShortCutFromKey. It then hands the value to
 * SetHotKey, which repaints and emits HotKeyChanged. keyReleaseEvent clears a value that holds
 * only modifiers. event claims every ShortcutOverride, and paintEvent draws Text inside the
 * style's line edit frame.
 */
#include "hotkeyedit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace rizuzu {

namespace {

// True for the keys that are modifiers themselves; their presses go through ShortCutFromModifiers
// instead of ShortCutFromKey.
bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// Some platforms report a modifier key's own press without its modifier set.
Qt::KeyboardModifiers WithOwnModifier(int key, Qt::KeyboardModifiers modifiers) {
  // Meta and AltGr get no flag added here, so their own press counts only with the modifiers the
  // event already carries.
  if (key == Qt::Key_Shift) modifiers |= Qt::ShiftModifier;
  if (key == Qt::Key_Control) modifiers |= Qt::ControlModifier;
  if (key == Qt::Key_Alt) modifiers |= Qt::AltModifier;
  return modifiers;
}

}  // namespace

// Strong focus lets both Tab and a click give the field focus; with input methods off, the widget
// gets the raw key events rather than composed text.
THotKeyEdit::THotKeyEdit(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::IBeamCursor);
}

// The equality check keeps a repeated press of the same combination from repainting and emitting
// HotKeyChanged again.
void THotKeyEdit::SetHotKey(TShortCut value) {
  if (value == FHotKey) return;
  FHotKey = value;
  update();
  emit HotKeyChanged(FHotKey);
}

QString THotKeyEdit::Text() const {
  return FHotKey == scNone ? tr("None") : ShortCutText(FHotKey);
}

// Room for 17 'x' characters plus 4 pixels, and one text line plus 2 pixels, grown by the style's
// line edit frame. With an 'x' 7 pixels wide, that is 123 pixels of text width before the frame.
QSize THotKeyEdit::sizeHint() const {
  QStyleOptionFrame option;
  option.initFrom(this);
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  const QFontMetrics metrics(font());
  const QSize text(metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 4, metrics.height() + 2);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

// The field never asks for less than its preferred size.
QSize THotKeyEdit::minimumSizeHint() const { return sizeHint(); }

bool THotKeyEdit::event(QEvent* event) {
  // Every combination belongs to the field, not to a shortcut of the window.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // The keypad flag is dropped, so a digit from the keypad gives the same value as one from the
  // main row.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  // Plain Return or Enter is ignored so that it reaches the dialog's default button; with any
  // modifier held, it becomes a value like any other key.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    event->ignore();
    return;
  }
  if (IsModifierKey(key))
    SetHotKey(ShortCutFromModifiers(WithOwnModifier(key, modifiers)));
  else
    SetHotKey(ShortCutFromKey(key, modifiers));
  // Accepting keeps the press from reaching the dialog, so keys such as Escape become the value
  // instead of closing it.
  event->accept();
}

// Releasing a key that is not a modifier never changes the value.
void THotKeyEdit::keyReleaseEvent(QKeyEvent* event) {
  // Modifiers let go before any other key came: nothing was chosen.
  if (IsModifierKey(event->key()) && FHotKey != scNone && (FHotKey & 0x00FF) == 0)
    SetHotKey(scNone);
  event->accept();
}

// Draws the style's sunken line edit panel, then the text. The text sits 2 pixels in from each
// side of the style's contents rectangle, is centred vertically and uses the disabled colour when
// the field is disabled.
void THotKeyEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame option;
  option.initFrom(this);
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(contents, Qt::AlignLeft | Qt::AlignVCenter, Text());
}

// Repainting on each focus change lets the frame follow the focused state that initFrom reads.
void THotKeyEdit::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void THotKeyEdit::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace rizuzu
