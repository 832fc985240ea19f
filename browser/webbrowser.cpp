#include "webbrowser.h"

#include <signal.h>

#include <algorithm>

#include <QChildEvent>
#include <QDir>
#include <QFontDatabase>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include "accessibility.h"
#include "archproto.h"
#include "objectpicture.h"
#include "pageguard.h"
#include "pagescheme.h"
#include "pagescripts.h"
#include "renderwatch.h"
#include "resscheme.h"
#include "webpage.h"

namespace rizuzu {

namespace {

const QByteArray ResScheme = QByteArrayLiteral("res");

// Longest wait for the engine to report the end of a render process we ended.
constexpr int ProcessEndLimit = 1000;

void RegisterLocalScheme(const QByteArray& name) {
  if (QWebEngineUrlScheme::schemeByName(name).name() == name) return;
  QWebEngineUrlScheme scheme(name);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  // Local: our own pages may use it, a page from the web may not.
  scheme.setFlags(QWebEngineUrlScheme::LocalScheme);
  QWebEngineUrlScheme::registerScheme(scheme);
}

// The page style of a high-contrast desktop, in its light or dark form.
QString HighContrastScript(bool dark) {
  const QString ground = dark ? QStringLiteral("#000") : QStringLiteral("#fff");
  const QString ink = dark ? QStringLiteral("#fff") : QStringLiteral("#000");
  const QString link = dark ? QStringLiteral("#0ff") : QStringLiteral("#0000c0");
  const QString mark = dark ? QStringLiteral("#ff0") : QStringLiteral("#0000a0");
  const QString markText = dark ? QStringLiteral("#000") : QStringLiteral("#fff");
  return QStringLiteral(
             "(function () { var style = document.createElement('style');"
             " style.id = 'rizuzu-contrast';"
             " style.textContent = 'html, body, body * { background-color: %1 !important;"
             " color: %2 !important; border-color: %2 !important; }"
             " body, body *:not(img) { background-image: none !important; }"
             " a, a * { color: %3 !important; }"
             " ::selection { background-color: %4 !important; color: %5 !important; }"
             " :focus { outline: 3px solid %4 !important; }"
             " input, select, textarea, button { accent-color: %4; }';"
             " (document.head || document.documentElement).appendChild(style); })();")
      .arg(ground, ink, link, mark, markText);
}

QWebEngineScript PageScript(const QString& name, const QString& source,
                            QWebEngineScript::InjectionPoint point, quint32 world) {
  QWebEngineScript script;
  script.setName(name);
  script.setSourceCode(source);
  script.setInjectionPoint(point);
  script.setWorldId(world);
  script.setRunsOnSubFrames(false);
  return script;
}

QUrl UrlOfTarget(const QString& target) {
  // A scheme has at least two letters, so "C:..." is never taken for one.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (scheme.match(target).hasMatch()) return QUrl(target, QUrl::TolerantMode);
  return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

}  // namespace

// One blocking call in progress: the loop to leave and what it waited for. Shared with
// the callbacks, which may arrive after the call gave up or the browser is gone.
struct TWebBrowser::TWait {
  QEventLoop* Loop = nullptr;
  bool Done = false;
  QVariant Result;
};

bool TWebBrowser::event(QEvent* event) {
  if (event->type() == QEvent::ChildPolished) {
    // Without a name of its own the browser is named by its window's title.
    const QString name = accessibleName().isEmpty() ? window()->windowTitle() : accessibleName();
    if (auto* inner = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
      if (inner->accessibleName().isEmpty() && !name.isEmpty()) inner->setAccessibleName(name);
  }
  return QWebEngineView::event(event);
}

TWebBrowser::TWebBrowser(QWidget* parent) : QWebEngineView(parent) {
  QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
  InstallSchemeHandlers(profile);
  FPage = new TWebPage(profile, this);
  TPageGuard::GuardPage(FPage);
  // Our pages carry no charset; their texts are UTF-8.
  FPage->settings()->setDefaultTextEncoding(QStringLiteral("UTF-8"));
  // Pages name a font ("Tahoma" unless the candidate chose another) that a Linux
  // desktop rarely has; the engine then falls back to its standard font, which should
  // be the desktop's own sans-serif rather than a serif one.
  FPage->settings()->setFontFamily(QWebEngineSettings::StandardFont,
                                   QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  FPage->scripts().insert(PageScript(QStringLiteral("rizuzu-hooks"), PageHookScript(),
                                     QWebEngineScript::DocumentCreation,
                                     QWebEngineScript::MainWorld));
  FPage->scripts().insert(PageScript(QStringLiteral("rizuzu-objects"), ObjectReplacementScript(),
                                     QWebEngineScript::DocumentReady,
                                     QWebEngineScript::ApplicationWorld));
  // A high-contrast desktop: every page (a schema's, whatever colours its author chose,
  // and our own) in the colours of the windows around it. Pictures keep their own.
  if (HighContrast())
    FPage->scripts().insert(PageScript(QStringLiteral("rizuzu-contrast"),
                                       HighContrastScript(HighContrastDark()),
                                       QWebEngineScript::DocumentReady,
                                       QWebEngineScript::ApplicationWorld));
  connect(FPage, &QWebEnginePage::loadingChanged, this, &TWebBrowser::OnLoadingChanged);
  connect(FPage, &QWebEnginePage::renderProcessTerminated, this,
          &TWebBrowser::OnRenderProcessTerminated);
  FWatch = new TRenderWatch(FPage, DefaultResponseLimit, this);
  connect(FWatch, &TRenderWatch::Stopped, this, &TWebBrowser::EndStoppedPage);
  setPage(FPage);
}

TWebBrowser::~TWebBrowser() {
  // The page outlives this part of us by a little: nothing it reports may reach us now.
  disconnect(FPage, nullptr, this, nullptr);
  FPage->Detach();
  // A blocking call still waiting (from a handler that deleted us) leaves its loop and
  // finds us gone.
  for (const auto& wait : FWaits)
    if (wait->Loop) wait->Loop->quit();
  for (const auto& run : FRuns)
    if (run->Loop) run->Loop->quit();
}

void TWebBrowser::RegisterSchemes() {
  TPageGuard::SetUpEngine();
  const QByteArray pages(TPageSchemeHandler::Scheme);
  if (QWebEngineUrlScheme::schemeByName(pages).name() != pages) {
    QWebEngineUrlScheme scheme(pages);
    // A host of its own for every page shown: an origin of its own.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Not local itself, but its pages may show what the local schemes serve.
    scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
  }
  RegisterLocalScheme(ResScheme);
  RegisterLocalScheme(QByteArray(TObjectPictureHandler::Scheme));
  RegisterArchSchemes();
}

void TWebBrowser::InstallSchemeHandlers(QWebEngineProfile* profile) {
  if (!profile) return;
  if (!profile->urlSchemeHandler(ResScheme))
    profile->installUrlSchemeHandler(ResScheme, new TResSchemeHandler(profile));
  const QByteArray pages(TPageSchemeHandler::Scheme);
  if (!profile->urlSchemeHandler(pages))
    profile->installUrlSchemeHandler(pages, new TPageSchemeHandler(profile));
  const QByteArray pictures(TObjectPictureHandler::Scheme);
  if (!profile->urlSchemeHandler(pictures))
    profile->installUrlSchemeHandler(pictures, new TObjectPictureHandler(profile));
  InstallArchHandlers(profile);
  // A profile that serves our pages shows schema content: it gets the guard as well.
  TPageGuard::GuardProfile(profile);
}

// ------------------------------------------------------------------ navigation

void TWebBrowser::Navigate(const QString& target) {
  QUrl url = UrlOfTarget(target);
  if (url.isLocalFile()) url = PageAddressOf(url);
  FPageStopped = false;
  FLoaded = false;
  FReportedUrl.clear();
  FReportWanted.clear();
  // about: pages are shown without a navigation request.
  if (url.scheme() == QLatin1String("about")) {
    FAwaitingRequest = false;
    FPendingUrl = url;
  } else {
    FAwaitingRequest = true;
    FPendingUrl.clear();
  }
  // The engine carries out a cancellation a little later; a navigation begun before
  // that would be stopped with the cancelled one. It waits until the engine is done.
  if (FCancelled.isEmpty()) {
    FPage->load(url);
    return;
  }
  FDeferredUrl = url;
  QTimer::singleShot(DeferLimit, this, &TWebBrowser::LoadDeferred);
}

void TWebBrowser::LoadDeferred() {
  if (FDeferredUrl.isEmpty()) return;
  const QUrl url = FDeferredUrl;
  FDeferredUrl.clear();
  FPage->load(url);
}

bool TWebBrowser::NavigateAndWait(const QString& target) {
  Navigate(target);
  return WaitForDocument() && FLoaded;
}

bool TWebBrowser::WaitForDocument() {
  if (!Busy()) return true;
  auto wait = std::make_shared<TWait>();
  QEventLoop loop;
  wait->Loop = &loop;
  QTimer::singleShot(FTimeout, &loop, [wait] {
    wait->Done = true;  // out of time
    if (wait->Loop) wait->Loop->quit();
  });
  FWaits.append(wait);
  QPointer<TWebBrowser> self(this);
  while (self && Busy() && !wait->Done) loop.exec(QEventLoop::ExcludeUserInputEvents);
  wait->Loop = nullptr;
  if (!self) return false;
  FWaits.removeOne(wait);
  return !Busy();
}

QString TWebBrowser::LocationURL() const {
  return FileAddressOf(QString::fromLatin1(FPage->url().toEncoded()));
}

bool TWebBrowser::OnNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type,
                                      bool isMainFrame) {
  bool cancel = false;
  emit BeforeNavigate(FileAddressOf(QString::fromLatin1(url.toEncoded())), &cancel);
  // The owner saw it (and may hand a web link to the desktop); the page itself goes
  // nowhere we do not serve.
  if (!TPageGuard::MayNavigate(url)) cancel = true;
  if (!isMainFrame) return !cancel;
  // A cancelled navigation still makes the engine report a start and a stop; that
  // stop is not the end of a document.
  if (cancel) FCancelled.append(url);
  if (FAwaitingRequest && type == QWebEnginePage::NavigationTypeTyped) {
    FAwaitingRequest = false;
    if (!cancel) FPendingUrl = url;
    if (!Busy()) SetIdle();
  }
  return !cancel;
}

void TWebBrowser::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
  // These follow the engine's loading state, not single navigations: one begun while
  // the state is already "loading" (say, by the echo of a cancelled form) reports no
  // start of its own, only the common end.
  if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
    FBusy = true;
    FReportedUrl.clear();
    return;
  }
  const QUrl url = info.url();
  // The engine has stopped loading: every cancelled navigation is over.
  const bool echo = FCancelled.contains(url);
  FCancelled.clear();
  FBusy = false;
  // Not from inside the engine's own report.
  if (!FDeferredUrl.isEmpty())
    QMetaObject::invokeMethod(this, &TWebBrowser::LoadDeferred, Qt::QueuedConnection);
  // An end that comes before our own navigation was taken, or the echo of a cancelled
  // one while ours is still to come, is not the end of our document.
  if (FAwaitingRequest) return;
  if (echo) {
    if (!FPendingUrl.isEmpty() && url != FPendingUrl) return;
    FPendingUrl.clear();
    SetIdle();
    return;
  }
  // Right after a cancelled navigation the engine may report a failure without a
  // cause while the new page goes on loading; the page's own load event decides then.
  const bool noCause = info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                       info.errorCode() == 0 && !info.isErrorPage();
  if (noCause && FReportedUrl != url) {
    FReportWanted = url;
    return;
  }
  Finish(url, info.status() == QWebEngineLoadingInfo::LoadSucceededStatus || noCause,
         info.status() != QWebEngineLoadingInfo::LoadStoppedStatus);
}

void TWebBrowser::OnPageLoaded(const QUrl& url) {
  FReportedUrl = url;
  if (!FReportWanted.isEmpty() && url == FReportWanted) Finish(url, true, true);
}

void TWebBrowser::Finish(const QUrl& url, bool loaded, bool complete) {
  FPendingUrl.clear();
  FReportWanted.clear();
  FLoaded = loaded;
  if (complete) emit DocumentComplete(FileAddressOf(QString::fromLatin1(url.toEncoded())));
  SetIdle();
}

void TWebBrowser::SetIdle() {
  for (const auto& wait : FWaits)
    if (wait->Loop) wait->Loop->quit();
}

// ------------------------------------------------------------------ a page that stops

int TWebBrowser::ResponseLimit() const { return FWatch->Limit(); }

void TWebBrowser::SetResponseLimit(int milliseconds) { FWatch->SetLimit(milliseconds); }

void TWebBrowser::EndStoppedPage() {
  const qint64 pid = FPage->renderProcessPid();
  if (FEndingProcess || pid <= 0) return;
  FEndingProcess = true;
  FLostUrl = FPage->url();
  AbandonDocument();
  // The process runs our pages only. A script that loops takes no softer request: it
  // never returns to listen for one.
  if (::kill(static_cast<pid_t>(pid), SIGKILL) == 0) ++FEndedProcesses;
  // The engine reports the end, but at times only a minute later: the page is replaced
  // soon all the same, and that report, when it comes, changes nothing.
  QTimer::singleShot(ProcessEndLimit, this, [this] {
    if (!FEndingProcess) return;
    FEndingProcess = false;
    ReplaceLostPage();
  });
}

void TWebBrowser::OnRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status) {
  if (FEndedProcesses > 0 && status != QWebEnginePage::NormalTerminationStatus) {
    --FEndedProcesses;
    if (FEndingProcess) {
      FEndingProcess = false;
      ReplaceLostPage();
    }
    return;
  }
  // A process that crashed (out of memory, say) took its page with it.
  if (status == QWebEnginePage::NormalTerminationStatus) return;
  FLostUrl = FPage->url();
  AbandonDocument();
  ReplaceLostPage();
}

void TWebBrowser::AbandonDocument() {
  ++FLostPages;
  FBusy = false;
  FAwaitingRequest = false;
  FPendingUrl.clear();
  FDeferredUrl.clear();
  FCancelled.clear();
  FReportedUrl.clear();
  FReportWanted.clear();
  FLoaded = false;
  SetIdle();
  for (const auto& run : FRuns)
    if (run->Loop) run->Loop->quit();
}

void TWebBrowser::ReplaceLostPage() {
  Navigate(QStringLiteral("about:blank"));
  FPageStopped = true;
  emit PageStoppedAnswering(FileAddressOf(QString::fromLatin1(FLostUrl.toEncoded())));
}

// ------------------------------------------------------------------ document

QVariant TWebBrowser::Evaluate(const QString& script, bool* ok) {
  return Run(script, FTimeout, ok);
}

QVariant TWebBrowser::Run(const QString& script, int timeout, bool* ok) {
  // A page whose process is being ended answers nothing more.
  if (FEndingProcess) {
    if (ok) *ok = false;
    return {};
  }
  auto wait = std::make_shared<TWait>();
  FPage->runJavaScript(script, QWebEngineScript::ApplicationWorld, [wait](const QVariant& result) {
    wait->Result = result;
    wait->Done = true;
    if (wait->Loop) wait->Loop->quit();
  });
  if (!wait->Done) {
    QEventLoop loop;
    wait->Loop = &loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    FRuns.append(wait);
    QPointer<TWebBrowser> self(this);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    wait->Loop = nullptr;
    if (self) FRuns.removeOne(wait);
  }
  if (ok) *ok = wait->Done;
  return wait->Done ? wait->Result : QVariant();
}

// The engine now and then runs a script and never delivers its result (seen about once
// in a few hundred calls under load). The document's own questions can safely be asked
// twice, so they are asked again in slices until the time bound is spent.
QVariant TWebBrowser::Query(const QString& script, bool* ok) {
  const int slice = std::max(1000, FTimeout / 5);
  QElapsedTimer clock;
  clock.start();
  bool done = false;
  QVariant answer;
  const int lost = FLostPages;
  QPointer<TWebBrowser> self(this);
  do {
    const int left = FTimeout - static_cast<int>(clock.elapsed());
    answer = Run(script, std::max(1, std::min(slice, left)), &done);
  } while (!done && self && FLostPages == lost && !FEndingProcess &&
           clock.elapsed() < FTimeout);
  if (ok) *ok = done;
  return answer;
}

namespace {

// Document scripts answer [true, value] when what they looked for exists, so that a
// missing element is told apart from an empty value.
QVariant Found(const QVariant& answer, bool* ok) {
  const QVariantList list = answer.toList();
  const bool found = list.size() == 2 && list[0].toBool();
  if (ok) *ok = found;
  return found ? list[1] : QVariant();
}

int CountOf(const QVariant& answer, bool ran) {
  bool number = false;
  const int count = answer.toInt(&number);
  return ran && number ? count : -1;
}

}  // namespace

int TWebBrowser::FormCount() {
  bool ok = false;
  const QVariant answer = Query(QStringLiteral("document.forms.length"), &ok);
  return CountOf(answer, ok);
}

int TWebBrowser::FormIndex(const QString& name) {
  bool ok = false;
  const QVariant answer =
      Query(QStringLiteral("Array.prototype.findIndex.call(document.forms,"
                              " function (f) { return f.getAttribute('name') === %1; })")
                   .arg(JsString(name)),
               &ok);
  return CountOf(answer, ok);
}

int TWebBrowser::FormElementCount(int form) {
  bool ok = false;
  const QVariant answer =
      Query(QStringLiteral("(function (f) { return f ? f.elements.length : -1; })"
                              "(document.forms[%1])")
                   .arg(form),
               &ok);
  return CountOf(answer, ok);
}

QString TWebBrowser::ElementAttribute(int form, int index, const QString& name, bool* ok) {
  const QVariant answer = Query(QStringLiteral(R"JS(
(function (f, i, name) {
  var e = f && f.elements[i];
  if (!e) return [false, null];
  if (name.toLowerCase() === 'value' && 'value' in e) return [true, String(e.value)];
  var value = e.getAttribute(name);
  return value === null ? [false, null] : [true, value];
})(document.forms[%1], %2, %3)
)JS")
                                       .arg(form)
                                       .arg(index)
                                       .arg(JsString(name)));
  return Found(answer, ok).toString();
}

bool TWebBrowser::SetElementAttribute(int form, int index, const QString& name,
                                      const QString& value) {
  const QVariant answer = Query(QStringLiteral(R"JS(
(function (f, i, name, value) {
  var e = f && f.elements[i];
  if (!e) return false;
  if (name.toLowerCase() === 'value' && 'value' in e) e.value = value;
  else e.setAttribute(name, value);
  return true;
})(document.forms[%1], %2, %3, %4)
)JS")
                                       .arg(form)
                                       .arg(index)
                                       .arg(JsString(name), JsString(value)));
  return answer.toBool();
}

bool TWebBrowser::SubmitForm(int form) {
  // Through the prototype: a field named "submit" hides the form's own method.
  const QVariant answer =
      Evaluate(QStringLiteral("(function (f) { if (!f) return false;"
                              " HTMLFormElement.prototype.submit.call(f); return true; })"
                              "(document.forms[%1])")
                   .arg(form));
  return answer.toBool();
}

QString TWebBrowser::BodyInnerText() {
  return Query(QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

QString TWebBrowser::BodyInnerHTML() {
  return Query(QStringLiteral("document.body ? document.body.innerHTML : ''")).toString();
}

bool TWebBrowser::SetBodyInnerHTML(const QString& html) {
  const QVariant answer = Query(QStringLiteral(R"JS(
(function (html) {
  if (!document.body) return false;
  document.body.innerHTML = html;
  if (window.__rizuzuReplaceObjects) window.__rizuzuReplaceObjects();
  return true;
})(%1)
)JS")
                                       .arg(JsString(html)));
  return answer.toBool();
}

QList<TWebImage> TWebBrowser::Images() {
  // A picture that failed still counts as complete; only a loaded one has a width.
  const QVariant answer =
      Query(QStringLiteral("Array.prototype.map.call(document.images, function (img) {"
                              " return [img.src, img.complete && img.naturalWidth > 0]; })"));
  QList<TWebImage> images;
  for (const QVariant& item : answer.toList()) {
    const QVariantList pair = item.toList();
    if (pair.size() != 2) continue;
    images.append({FileAddressOf(pair[0].toString()), pair[1].toBool()});
  }
  return images;
}

}  // namespace rizuzu
