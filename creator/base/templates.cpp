/*
 * Turns key presses into 16-bit shortcut codes and display texts, and keeps the author's templates
 * in an owning vector that is saved through QSettings. Read opens the store, sorts the entry names
 * by number and decodes each entry with DecodeEntry; Write removes the whole group and encodes
 * every template under its index, so the stored names follow the positions. EncodeEntry and
 * DecodeEntry share the field separator and the CR LF line joins, so an entry written by one reads
 * back with the other.
 */
#include "templates.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

namespace rizuzu {

namespace {

// KeyMask keeps the key byte of a code. UnknownKey has the same value, so a key without a code of
// its own becomes 0xFF.
constexpr TShortCut KeyMask = 0x00FF;
// The code of a key that has none of its own: it matches no stored shortcut.
constexpr TShortCut UnknownKey = 0x00FF;

struct TKeyName {
  int Key;
  TShortCut Code;
  const char* Name;
};

// Keys other than digits, letters and function keys, with their codes and names; the
// names are shown in the user's language, as the keyboard labels them.
constexpr TKeyName KeyNames[] = {
    {Qt::Key_Backspace, 0x08, QT_TRANSLATE_NOOP("ShortCutText", "BkSp")},
    {Qt::Key_Tab, 0x09, QT_TRANSLATE_NOOP("ShortCutText", "Tab")},
    {Qt::Key_Return, 0x0D, QT_TRANSLATE_NOOP("ShortCutText", "Enter")},
    {Qt::Key_Enter, 0x0D, QT_TRANSLATE_NOOP("ShortCutText", "Enter")},
    {Qt::Key_Shift, 0x10, nullptr},
    {Qt::Key_Control, 0x11, nullptr},
    {Qt::Key_Alt, 0x12, nullptr},
    {Qt::Key_Escape, 0x1B, QT_TRANSLATE_NOOP("ShortCutText", "Esc")},
    {Qt::Key_Space, 0x20, QT_TRANSLATE_NOOP("ShortCutText", "Space")},
    {Qt::Key_PageUp, 0x21, QT_TRANSLATE_NOOP("ShortCutText", "PgUp")},
    {Qt::Key_PageDown, 0x22, QT_TRANSLATE_NOOP("ShortCutText", "PgDn")},
    {Qt::Key_End, 0x23, QT_TRANSLATE_NOOP("ShortCutText", "End")},
    {Qt::Key_Home, 0x24, QT_TRANSLATE_NOOP("ShortCutText", "Home")},
    {Qt::Key_Left, 0x25, QT_TRANSLATE_NOOP("ShortCutText", "Left")},
    {Qt::Key_Up, 0x26, QT_TRANSLATE_NOOP("ShortCutText", "Up")},
    {Qt::Key_Right, 0x27, QT_TRANSLATE_NOOP("ShortCutText", "Right")},
    {Qt::Key_Down, 0x28, QT_TRANSLATE_NOOP("ShortCutText", "Down")},
    {Qt::Key_Insert, 0x2D, QT_TRANSLATE_NOOP("ShortCutText", "Ins")},
    {Qt::Key_Delete, 0x2E, QT_TRANSLATE_NOOP("ShortCutText", "Del")},
};

// The separator of the stored fields; it never survives inside a text, or the entry
// would no longer read.
constexpr QChar FieldSeparator(0x0001);

QString JoinLines(const TStrings& lines) {
  QStringList parts;
  // The separator is removed from each line, so a text can never split an entry into extra fields
  // when it is read back.
  for (const std::string& line : lines) parts << QString::fromStdString(line).remove(FieldSeparator);
  return parts.join(QStringLiteral("\r\n"));
}

// An empty field is no lines at all, as an empty memo is.
TStrings SplitLines(const QString& field) {
  TStrings lines;
  // Without this check, splitting "" would give one empty line instead of none.
  if (field.isEmpty()) return lines;
  for (const QString& line : field.split(QStringLiteral("\r\n"))) lines.push_back(line.toStdString());
  return lines;
}

std::unique_ptr<QSettings> OpenStore() {
  auto settings = std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Provex Software"),
                                              QStringLiteral("Rizuzu"));
  // With fallbacks off, only the user-scope entries of this application are read, never the
  // organisation-wide or system ones. The "1.0" group encloses every stored key.
  settings->setFallbacksEnabled(false);
  settings->beginGroup(QStringLiteral("1.0"));
  return settings;
}

const QString TemplatesGroup = QStringLiteral("Templates");

}  // namespace

TShortCut ShortCutFromModifiers(Qt::KeyboardModifiers modifiers) {
  TShortCut code = scNone;
  // Each modifier sets its own bit: Shift with Ctrl gives 0x6000.
  if (modifiers & Qt::ShiftModifier) code |= scShift;
  if (modifiers & Qt::ControlModifier) code |= scCtrl;
  if (modifiers & Qt::AltModifier) code |= scAlt;
  return code;
}

TShortCut ShortCutFromKey(int key, Qt::KeyboardModifiers modifiers) {
  TShortCut code = UnknownKey;
  // For 0-9 and A-Z the Qt key value equals the character code ('1' is 0x31), so the code is the
  // character itself. F1 to F24 map to 0x70 to 0x87.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    code = static_cast<TShortCut>(key);
  else if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    code = static_cast<TShortCut>(0x70 + (key - Qt::Key_F1));
  else
    for (const TKeyName& name : KeyNames)
      if (name.Key == key) code = name.Code;
  // Example: Ctrl+1 gives 0x31 | 0x4000 = 0x4031; an unknown key with Ctrl gives 0x40FF.
  return code | ShortCutFromModifiers(modifiers);
}

QString ShortCutText(TShortCut shortCut) {
  // Ctrl alone (0x4000) passes this check, but its key byte 0 matches no branch, so it reads
  // "Ctrl+".
  if (shortCut == scNone) return {};
  QString text;
  if (shortCut & scShift) text += QCoreApplication::translate("ShortCutText", "Shift+");
  if (shortCut & scCtrl) text += QCoreApplication::translate("ShortCutText", "Ctrl+");
  if (shortCut & scAlt) text += QCoreApplication::translate("ShortCutText", "Alt+");
  const TShortCut key = shortCut & KeyMask;
  // These ranges mirror ShortCutFromKey: 0x7B gives "F12". Table entries without a name (Shift,
  // Ctrl, Alt) and UnknownKey add no key text. For 0x0D the first match is Return, named "Enter".
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
    text += QChar(key);
  else if (key >= 0x70 && key <= 0x87)
    text += QStringLiteral("F%1").arg(key - 0x70 + 1);
  else
    for (const TKeyName& name : KeyNames)
      if (name.Code == key && name.Name) {
        text += QCoreApplication::translate("ShortCutText", name.Name);
        break;
      }
  return text;
}

TShortCut TemplateHotKey(TShortCut shortCut) {
  if (shortCut == scCtrl) return shortCut;
  // The range covers 0x4030 to 0x4039. Shift+Ctrl+1 (0x6031) and Ctrl+A (0x4041) fall outside it
  // and become scNone.
  if (shortCut >= (scCtrl | '0') && shortCut <= (scCtrl | '9')) return shortCut;
  return scNone;
}

// ------------------------------------------------------------------ collection

TTemplate* TTemplates::Add() {
  // Each item lives in its own heap block, so growing the vector never moves an item that a caller
  // holds a pointer to.
  FItems.push_back(std::make_unique<TTemplate>());
  return FItems.back().get();
}

void TTemplates::Delete(int index) {
  // An out-of-range index is ignored rather than reported.
  if (index < 0 || index >= Count()) return;
  FItems.erase(FItems.begin() + index);
}

int TTemplates::IndexOf(const TTemplate* item) const {
  // The search compares addresses, not contents, and gives -1 for an item that is not held.
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)].get() == item) return i;
  return -1;
}

void TTemplates::Assign(const TTemplates& other) {
  // The guard is needed because Clear would destroy other's items before they were copied.
  if (&other == this) return;
  Clear();
  for (int i = 0; i < other.Count(); ++i) *Add() = *other.Items(i);
}

// ------------------------------------------------------------------ stored form

QString TTemplates::EncodeEntry(const TTemplate& item) {
  // Example: a question bound to Ctrl+1 with text {"a", "b"} and grade {"g"} gives "0", "4031",
  // "a\r\nb" and "g" joined by the separator. Other types end with an empty fourth field.
  const bool question = item.TType() == TTemplateType::ttQuestion;
  return QString::number(static_cast<int>(item.TType())) + FieldSeparator +
         QStringLiteral("%1").arg(item.ShortCut(), 4, 16, QLatin1Char('0')).toUpper() +
         FieldSeparator + JoinLines(item.Text()) + FieldSeparator +
         (question ? JoinLines(item.Grade()) : QString());
}

bool TTemplates::DecodeEntry(const QString& entry, TTemplate& item) {
  QStringList fields = entry.split(FieldSeparator);
  // Removing the trailing empty field makes non-question entries, and questions with no grade,
  // read as 3 fields.
  if (!fields.isEmpty() && fields.back().isEmpty()) fields.removeLast();
  if (fields.size() != 3 && fields.size() != 4) return false;
  bool ok = false;
  const int type = fields[0].toInt(&ok, 10);
  // The manager has no list for another type: such an entry could only be lost later.
  if (!ok || type < 0 || type > 2) return false;
  // The field is read in base 16, so "4031" gives 0x4031. Anything above 0xFFFF would not fit a
  // TShortCut.
  const uint shortCut = fields[1].toUInt(&ok, 16);
  if (!ok || shortCut > 0xFFFF) return false;
  // item is changed only once every check has passed, so it stays untouched when the entry is
  // rejected.
  item.SetTType(static_cast<TTemplateType>(type));
  item.SetShortCut(static_cast<TShortCut>(shortCut));
  item.SetText(SplitLines(fields[2]));
  item.SetGrade(fields.size() == 4 ? SplitLines(fields[3]) : TStrings());
  return true;
}

void TTemplates::Read() {
  // The old content is dropped even when the store holds no entries.
  Clear();
  auto settings = OpenStore();
  settings->beginGroup(TemplatesGroup);
  QStringList names = settings->childKeys();
  // Entries are named by position; the store lists names as text ("10" before "2").
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    bool aNumber = false, bNumber = false;
    const qlonglong x = a.toLongLong(&aNumber), y = b.toLongLong(&bNumber);
    if (aNumber != bNumber) return aNumber;
    return aNumber ? x < y : a < b;
  });
  for (const QString& name : names) {
    const QVariant value = settings->value(name);
    // Values that are neither text nor bytes are skipped rather than converted.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) continue;
    TTemplate item;
    if (DecodeEntry(value.toString(), item)) *Add() = item;
  }
}

void TTemplates::Write() const {
  auto settings = OpenStore();
  // Removing the whole group first keeps stale entries, such as "4" after shrinking to three
  // templates, from being read back later.
  settings->remove(TemplatesGroup);
  settings->beginGroup(TemplatesGroup);
  for (int i = 0; i < Count(); ++i) settings->setValue(QString::number(i), EncodeEntry(*Items(i)));
  settings->endGroup();
  // sync writes the store now; its status is not checked.
  settings->sync();
}

}  // namespace rizuzu
