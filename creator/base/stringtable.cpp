#include "stringtable.h"

#include <map>

#include <QCoreApplication>

namespace rizuzu {

namespace {

// The texts are the program's own, typing slips included: authors know them as they
// stand. They are looked up in the user's language when they are shown.
const std::map<int, const char*>& Table() {
  static const std::map<int, const char*> table = {
      {1000, QT_TRANSLATE_NOOP("CreatorStrings", "Provex Creator")},
      {1001, QT_TRANSLATE_NOOP("CreatorStrings", "Do you want to save changes?")},
      {1002, QT_TRANSLATE_NOOP("CreatorStrings", "Can't open %s.")},
      {1003, QT_TRANSLATE_NOOP("CreatorStrings", "%s - Provex Creator")},
      {1004, QT_TRANSLATE_NOOP("CreatorStrings", "%s/%d")},
      {1005, QT_TRANSLATE_NOOP("CreatorStrings", "Icon file '%s' is corrupted.")},
      {1006, QT_TRANSLATE_NOOP("CreatorStrings",
                         "Can't delete question.\nThis question is member of a adaptive test.")},
      {1007, QT_TRANSLATE_NOOP("CreatorStrings", "[ All questions ]")},
      {1008, QT_TRANSLATE_NOOP("CreatorStrings", "[ Undefined questions ]")},
      {1009, QT_TRANSLATE_NOOP("CreatorStrings", "[ All answers ]")},
      {1010, QT_TRANSLATE_NOOP("CreatorStrings", "[ Undefined answers ]")},
      {1011, QT_TRANSLATE_NOOP("CreatorStrings", "[none]")},
      {1012, QT_TRANSLATE_NOOP("CreatorStrings", "<new variable>")},
      {1013, QT_TRANSLATE_NOOP("CreatorStrings", "Error")},
      {1014, QT_TRANSLATE_NOOP("CreatorStrings", "%d kb")},
      {1077, QT_TRANSLATE_NOOP("CreatorStrings",
                         "The program was ended while %s had unsaved changes. They were saved to %s.")},
      {1078, QT_TRANSLATE_NOOP("CreatorStrings", "a new schema")},
      {1090, QT_TRANSLATE_NOOP("CreatorStrings", "Can't open %s.\nThe password is wrong.")},
  };
  return table;
}

}  // namespace

QString LoadStr(int id) {
  const auto it = Table().find(id);
  return it == Table().end() ? QString() : QCoreApplication::translate("CreatorStrings", it->second);
}

QString FormatStr(int id, std::initializer_list<TMessageArg> args) {
  const auto it = Table().find(id);
  if (it == Table().end()) return {};
  // The translation keeps the entry's %s and %d, which are filled as in the source.
  return QString::fromStdString(
      FormatText(QCoreApplication::translate("CreatorStrings", it->second).toStdString(), args));
}

}  // namespace rizuzu
