// The six exports of the exchange plug-in.
#include <QWidget>
#include <set>

#include "pxoexchangepage.h"
#include "rizuzu_plugin.h"

using rizuzu::exchange::ActionCount;
using rizuzu::exchange::TAction;
using rizuzu::exchange::TPXOExchangePage;

namespace {

// The pages alive now: a handle the host hands back is used only when it is one of them.
std::set<QWidget*>& Pages() {
  static std::set<QWidget*> pages;
  return pages;
}

TPXOExchangePage* Find(void* handle) {
  auto* widget = static_cast<QWidget*>(handle);
  return Pages().count(widget) ? static_cast<TPXOExchangePage*>(widget) : nullptr;
}

// Strings 100-109 (a name and a description an action); icon 400 imports, 401 exports.
const TExtInfo kInfo[ActionCount] = {
    {100, 101, 400}, {102, 103, 400}, {104, 105, 401}, {106, 107, 400}, {108, 109, 401},
};

}  // namespace

extern "C" {

int32_t GetExtCount(void) { return ActionCount; }

void GetExtInfo(TExtInfo* Info, int32_t Index) {
  if (!Info) return;
  *Info = Index >= 0 && Index < ActionCount ? kInfo[Index] : TExtInfo{0, 0, 0};
}

void* CreatePageExt(void* Parent, int32_t Index, void* Exam, TExtCallback CallbackCode,
                    void* CallbackData) {
  if (Index < 0 || Index >= ActionCount || !Exam) return nullptr;
  auto* page = new TPXOExchangePage(static_cast<QWidget*>(Parent), static_cast<TAction>(Index),
                                    static_cast<rizuzu::TExam*>(Exam), CallbackCode, CallbackData);
  Pages().insert(page);
  return page;
}

void* GetPageExt(void* Page) { return Find(Page); }

void ExtStart(void* Page) {
  if (TPXOExchangePage* page = Find(Page)) page->Start();
}

void DestroyPageExt(void* Page) {
  if (TPXOExchangePage* page = Find(Page)) {
    Pages().erase(page);
    delete page;
  }
}

}  // extern "C"
