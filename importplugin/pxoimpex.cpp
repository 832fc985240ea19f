// The six exports of the plug-in. Pages are known by their window; a handle that is
// none of the live pages is ignored, and no exception leaves the library: a failed job
// ends with its message as the final report.
#include <algorithm>
#include <new>
#include <exception>
#include <vector>
#include <QCoreApplication>
#include <QObject>

#include "impexstrings.h"
#include "pxoimportexamimpl.h"
#include "pxoimporttextimpl.h"
#include "rizuzu_plugin.h"

using namespace rizuzu;
using namespace rizuzu::impex;

namespace {

struct TPageInfo {
  TExtInfo Info;
};
constexpr TPageInfo kPages[] = {
    {{sImportTextName, sImportTextDescription, 400}},
    {{sImportExamName, sImportExamDescription, 400}},
};
constexpr int kPageCount = static_cast<int>(std::size(kPages));

std::vector<TPXOPage*>& Pages() {
  static std::vector<TPXOPage*> pages;
  return pages;
}

TPXOPage* FindPage(void* handle) {
  if (!handle) return nullptr;
  for (TPXOPage* page : Pages())
    if (static_cast<QWidget*>(page) == handle) return page;
  return nullptr;
}

}  // namespace

extern "C" {

RIZUZU_PLUGIN_EXPORT int32_t GetExtCount(void) { return kPageCount; }

RIZUZU_PLUGIN_EXPORT void GetExtInfo(TExtInfo* Info, int32_t Index) {
  if (!Info) return;
  *Info = Index >= 0 && Index < kPageCount ? kPages[Index].Info : TExtInfo{0, 0, 0};
}

RIZUZU_PLUGIN_EXPORT void* CreatePageExt(void* Parent, int32_t Index, void* Exam,
                                         TExtCallback CallbackCode, void* CallbackData) {
  if (!Exam) return nullptr;
  auto* parent = static_cast<QWidget*>(Parent);
  auto* exam = static_cast<TExam*>(Exam);
  TPXOPage* page = nullptr;
  try {
    if (Index == 0)
      page = new TPXOImportText(parent, exam, CallbackCode, CallbackData);
    else if (Index == 1)
      page = new TPXOImportExam(parent, exam, CallbackCode, CallbackData);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (!page) return nullptr;
  Pages().push_back(page);
  // A page its parent destroys first is no longer one of ours.
  QObject::connect(page, &QObject::destroyed, [page] {
    auto& pages = Pages();
    pages.erase(std::remove(pages.begin(), pages.end(), page), pages.end());
  });
  page->setWindowFlags(Qt::Widget);
  page->show();
  return static_cast<QWidget*>(page);
}

RIZUZU_PLUGIN_EXPORT void* GetPageExt(void* Page) {
  TPXOPage* page = FindPage(Page);
  return page ? static_cast<QWidget*>(page) : nullptr;
}

RIZUZU_PLUGIN_EXPORT void ExtStart(void* Page) {
  TPXOPage* page = FindPage(Page);
  if (!page) return;
  try {
    page->Start();
  } catch (const std::bad_alloc&) {
    // The import works on a copy: the open schema is as it was.
    page->NotifyText(5, FormatStr(sImportFailed, {QCoreApplication::translate("pxoimpex", "not enough memory").toStdString()}));
  } catch (const std::exception& e) {
    page->NotifyText(5, FormatStr(sImportFailed, {e.what()}));
  } catch (...) {
    page->NotifyText(5, FormatStr(sImportFailed, {QCoreApplication::translate("pxoimpex", "unknown error").toStdString()}));
  }
}

RIZUZU_PLUGIN_EXPORT void DestroyPageExt(void* Page) {
  if (TPXOPage* page = FindPage(Page)) delete page;
}

}  // extern "C"
