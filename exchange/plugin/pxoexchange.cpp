// The six exports of the exchange plug-in.
#include <QCoreApplication>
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

// The wizard reads the names and descriptions from resources/strings.txt and shows
// them translated under the plug-in's name as context; lupdate finds them here. A new
// entry of strings.txt belongs here too.
[[maybe_unused]] const char* const kStringSources[] = {
    QT_TRANSLATE_NOOP("pxoexchange", "Import GIFT"),  // 100
    QT_TRANSLATE_NOOP("pxoexchange", "Import questions from a GIFT text file: choices, short answers, true/false, categories and feedback."),  // 101
    QT_TRANSLATE_NOOP("pxoexchange", "Import Aiken"),  // 102
    QT_TRANSLATE_NOOP("pxoexchange", "Import single-choice questions from an Aiken text file."),  // 103
    QT_TRANSLATE_NOOP("pxoexchange", "Export GIFT"),  // 104
    QT_TRANSLATE_NOOP("pxoexchange", "Write every question GIFT can hold to a GIFT text file."),  // 105
    QT_TRANSLATE_NOOP("pxoexchange", "Import QTI 3.0 content package"),  // 106
    QT_TRANSLATE_NOOP("pxoexchange", "Import assessment items, pictures and tests from a QTI 3.0 content package (ZIP)."),  // 107
    QT_TRANSLATE_NOOP("pxoexchange", "Export QTI 3.0 content package"),  // 108
    QT_TRANSLATE_NOOP("pxoexchange", "Write every question, its pictures and the simple tests as a QTI 3.0 content package (ZIP)."),  // 109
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
