#include "stringtable.h"

#include <map>

namespace rizuzu {

namespace {

// The texts are the program's own, typing slips included: authors know them as they
// stand.
const std::map<int, const char*>& Table() {
  static const std::map<int, const char*> table = {
      {1000, "Provex Creator"},
      {1001, "Do you want to save changes?"},
      {1002, "Can't open %s."},
      {1003, "%s - Provex Creator"},
      {1004, "%s/%d"},
      {1005, "Icon file '%s' is corrupted."},
      {1006, "Can't delete question.\nThis question is member of a adaptive test."},
      {1007, "[ All questions ]"},
      {1008, "[ Undefined questions ]"},
      {1009, "[ All answers ]"},
      {1010, "[ Undefined answers ]"},
      {1011, "[none]"},
      {1012, "<new variable>"},
      {1013, "Error"},
      {1014, "%d kb"},
      {1077, "The program was ended while %s had unsaved changes. They were saved to %s."},
      {1078, "a new schema"},
      {1090, "Can't open %s.\nThe password is wrong."},
  };
  return table;
}

}  // namespace

QString LoadStr(int id) {
  const auto it = Table().find(id);
  return it == Table().end() ? QString() : QString::fromUtf8(it->second);
}

QString FormatStr(int id, std::initializer_list<TMessageArg> args) {
  const auto it = Table().find(id);
  if (it == Table().end()) return {};
  return QString::fromStdString(FormatText(it->second, args));
}

}  // namespace rizuzu
