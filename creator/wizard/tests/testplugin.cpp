// A plug-in for the wizard's tests. Action 0 ("Zebra import") has a page with a
// "Ready" box and a job that reports every code and adds a category; action 1 ("Alpha
// export") is ready at once and ends its job without a report; action 2 has no name.
#include <QCheckBox>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

#include "exam.h"
#include "rizuzu_plugin.h"

namespace {

struct TTestPage : QWidget {
  int Index = 0;
  rizuzu::TExam* Exam = nullptr;
  TExtCallback Callback = nullptr;
  void* Data = nullptr;
  void Send(int code, const void* data = nullptr) { Callback(Data, this, code, data); }
  void SendText(int code, const char* text) {
    char buffer[256] = {};
    std::strncpy(buffer, text, 255);
    Send(code, buffer);
  }
};

std::vector<TTestPage*> pages;

TTestPage* Find(void* handle) {
  auto it = std::find(pages.begin(), pages.end(), static_cast<QWidget*>(handle));
  return it == pages.end() ? nullptr : *it;
}

}  // namespace

extern "C" {

RIZUZU_PLUGIN_EXPORT int32_t GetExtCount(void) { return 3; }

RIZUZU_PLUGIN_EXPORT void GetExtInfo(TExtInfo* Info, int32_t Index) {
  static const TExtInfo infos[] = {{10, 11, 20}, {12, 13, 21}, {99, 98, 21}};
  *Info = Index >= 0 && Index < 3 ? infos[Index] : TExtInfo{0, 0, 0};
}

RIZUZU_PLUGIN_EXPORT void* CreatePageExt(void* Parent, int32_t Index, void* Exam,
                                         TExtCallback CallbackCode, void* CallbackData) {
  if (Index < 0 || Index > 1) return nullptr;
  auto* page = new TTestPage;
  page->setParent(static_cast<QWidget*>(Parent));
  page->setObjectName(QStringLiteral("TestPage%1").arg(Index));
  page->Index = Index;
  page->Exam = static_cast<rizuzu::TExam*>(Exam);
  page->Callback = CallbackCode;
  page->Data = CallbackData;
  auto* ready = new QCheckBox(QStringLiteral("Ready"), page);
  ready->setObjectName(QStringLiteral("cbReady"));
  (new QVBoxLayout(page))->addWidget(ready);
  QObject::connect(ready, &QCheckBox::toggled, page, [page](bool on) { page->Send(on ? 0 : 1); });
  pages.push_back(page);
  // A report now is out of place and must be ignored.
  page->SendText(5, "too early");
  if (Index == 1) page->Send(0);
  page->show();
  return static_cast<QWidget*>(page);
}

RIZUZU_PLUGIN_EXPORT void* GetPageExt(void* Page) { return Find(Page); }

RIZUZU_PLUGIN_EXPORT void ExtStart(void* Page) {
  TTestPage* page = Find(Page);
  if (!page) return;
  page->SendText(1, "Working");
  const int32_t max = 4;
  page->Send(2, &max);
  page->Send(1);  // no text: nothing to show
  for (int32_t i = 1; i <= max; ++i) page->Send(3, &i);
  if (page->Index == 1) return;
  page->Send(0);  // readiness during the job means nothing
  page->Exam->Categories()->Add()->SetText("From the test plug-in");
  page->Send(4);
  page->SendText(5, "Test action done.");
  page->SendText(5, "a second report is ignored");
}

RIZUZU_PLUGIN_EXPORT void DestroyPageExt(void* Page) {
  if (TTestPage* page = Find(Page)) {
    pages.erase(std::find(pages.begin(), pages.end(), page));
    delete page;
  }
}

}  // extern "C"
