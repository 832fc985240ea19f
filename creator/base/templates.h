#pragma once
// Ready texts for new questions, answers and help items, each bound to a shortcut. They
// belong to the author, not to a schema: the program reads them from the settings at
// start-up and the template manager writes them back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <Qt>

namespace rizuzu {

using TStrings = std::vector<std::string>;

// A shortcut code: the key in the low byte, the modifiers in the high byte.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scNone = 0;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// The code of a key press: the key's code (a digit or letter is its own character,
// other keys have fixed codes, keys without one count as 0xFF) with the held modifiers.
// A press of a modifier key alone carries the modifier key's own code.
TShortCut ShortCutFromKey(int key, Qt::KeyboardModifiers modifiers);
// The modifiers alone, as a hot key field shows them while no other key is down.
TShortCut ShortCutFromModifiers(Qt::KeyboardModifiers modifiers);
// "Ctrl+1", "Shift+Ctrl+F2", "Ctrl+" for Ctrl alone; empty for scNone.
QString ShortCutText(TShortCut shortCut);
// What a template may be bound to: Ctrl alone or Ctrl+0 ... Ctrl+9 stay, everything else
// becomes scNone.
TShortCut TemplateHotKey(TShortCut shortCut);

enum class TTemplateType : int { ttQuestion = 0, ttAnsver = 1, ttHelpItem = 2 };

class TTemplate {
public:
  TTemplateType TType() const { return FTType; }
  void SetTType(TTemplateType value) { FTType = value; }
  const TStrings& Text() const { return FText; }
  void SetText(const TStrings& value) { FText = value; }
  // Used by question templates only.
  const TStrings& Grade() const { return FGrade; }
  void SetGrade(const TStrings& value) { FGrade = value; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value) { FShortCut = value; }

private:
  TTemplateType FTType = TTemplateType::ttQuestion;
  TStrings FText, FGrade;
  TShortCut FShortCut = scNone;
};

// The author's templates in their order. Items keep their address while they are in
// the collection.
class TTemplates {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TTemplate* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
  TTemplate* Add();
  void Delete(int index);
  void Clear() { FItems.clear(); }
  int IndexOf(const TTemplate* item) const;
  // Replaces the content with copies of other's templates.
  void Assign(const TTemplates& other);

  // Replaces the content with the templates stored in the settings; entries that do
  // not read are left out.
  void Read();
  // Replaces the stored templates with these, named by position from "0". Failures of
  // the settings store are not reported: the templates stay in memory for this run.
  void Write() const;

  // One stored entry: "type\1shortcut\1text\1grade" with the shortcut in four upper-case
  // hexadecimal digits and the lines of text and grade joined by CR LF.
  static QString EncodeEntry(const TTemplate& item);
  // False, leaving item alone, when the entry has other than 3 or 4 fields, a type that
  // is not 0, 1 or 2, or a shortcut that is not a 16-bit hexadecimal number.
  static bool DecodeEntry(const QString& entry, TTemplate& item);

private:
  std::vector<std::unique_ptr<TTemplate>> FItems;
};

}  // namespace rizuzu
