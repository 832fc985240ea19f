// The templates and their shortcuts, the advanced options and the licence text.
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QTabWidget>

#include "formadvansed.h"
#include "formeulaedit.h"
#include "formmain.h"
#include "formtemplates.h"

namespace rizuzu {

namespace {

// Hands the window every key pressed in it before its controls see it; the key goes on
// to the control. The application's filter, as the window's key preview: a filter on
// the window alone would miss what a focused control keeps. The editor opens once the
// key has been delivered, not inside its delivery, so the control gets the key as it
// was pressed and the editor's own loop starts from the window's.
class TTemplateKeys : public QObject {
public:
  explicit TTemplateKeys(TFMain* window) : QObject(window), FWindow(window) {
    qApp->installEventFilter(this);
  }
  ~TTemplateKeys() override {
    if (qApp) qApp->removeEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != FWindow) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key that its control leaves goes on to the control's parents, and this filter
    // sees it once for each: only its first receiver counts.
    const bool passedOn = key == FLastKey && key->timestamp() == FLastTime && FLastReceiver &&
                          widget->isAncestorOf(FLastReceiver);
    FLastKey = key;
    FLastTime = key->timestamp();
    FLastReceiver = widget;
    if (passedOn || key->isAutoRepeat()) return false;
    const TShortCut shortCut = ShortCutFromKey(key->key(), key->modifiers());
    QMetaObject::invokeMethod(
        FWindow, [window = FWindow, shortCut] { window->InsertTemplate(shortCut); }, Qt::QueuedConnection);
    return false;
  }

private:
  TFMain* FWindow;
  const QKeyEvent* FLastKey = nullptr;
  quint64 FLastTime = 0;
  QPointer<QWidget> FLastReceiver;
};

}  // namespace

void TFMain::SetUpTemplates() {
  FTemplates.Read();
  new TTemplateKeys(this);
}

void TFMain::InsertTemplate(TShortCut shortCut) {
  if (shortCut == scNone) return;
  QWidget* page = pcMain->currentWidget();
  auto shown = [page](QWidget* list) { return page && page->isAncestorOf(list); };
  int tag = -1;
  TTemplateType type = TTemplateType::ttQuestion;
  if (shown(FLists[tagQuestions])) {
    tag = tagQuestions;
  } else if (shown(FLists[tagAnswers])) {
    tag = tagAnswers;
    type = TTemplateType::ttAnsver;
  } else if (shown(FLists[tagHelpItems])) {
    tag = tagHelpItems;
    type = TTemplateType::ttHelpItem;
  }
  if (tag < 0) return;
  // By position: an editor runs modally in between, and the collection is only ever
  // replaced from the template manager, which cannot open meanwhile.
  for (int i = 0; i < FTemplates.Count(); ++i) {
    const TTemplate* item = FTemplates.Items(i);
    if (item->ShortCut() == shortCut && item->TType() == type) AddItem(tag, item);
  }
}

void TFMain::ShowTemplates() {
  TFTemplates dialog(this, FTemplates);
  dialog.Execute();
}

void TFMain::ShowAdvansed() {
  TFAdvansed dialog(this, FExam, FPassword);
  if (!dialog.Execute()) return;
  // The password is the window's, not the schema's: it takes effect at the next save.
  std::string password = FPassword;
  dialog.WriteTo(FExam, password);
  SetPassword(password);
}

void TFMain::ShowEula() {
  authoring::TFEula dialog(this, FExam);
  dialog.Execute();
}

}  // namespace rizuzu
