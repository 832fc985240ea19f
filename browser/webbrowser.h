#pragma once
// The embedded browser of both programs: navigation with a cancellable before-navigate
// notification, the status text, document complete, and the document operations the
// programs use (forms, element attributes, body text and HTML, images) as blocking
// calls with a time bound.

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineProfile;

namespace rizuzu {

class TRenderWatch;
class TWebPage;

// One picture of the document.
struct TWebImage {
  QString Source;         // the resolved URL
  bool Complete = false;  // the picture loaded and has a size
};

class TWebBrowser : public QWebEngineView {
  Q_OBJECT
public:
  // Time bound of the blocking calls unless SetTimeout says otherwise.
  static constexpr int DefaultTimeout = 10000;
  // A page that has not answered for this long has stopped answering: its render
  // process is ended and an empty page shown in its place. Long enough that a healthy
  // page on a machine busy with other work is not taken for a stopped one.
  static constexpr int DefaultResponseLimit = 10000;

  explicit TWebBrowser(QWidget* parent = nullptr);
  ~TWebBrowser() override;

  // Declares res:, sch:, zip: and the control picture scheme, and sets up the engine
  // so that pages reach no network; call once in main() before the QApplication is
  // created.
  static void RegisterSchemes();
  // Installs the handlers of those schemes on profile unless it has them already, and
  // the guard that keeps its pages from the network and from files; the constructor
  // does this for the profile the browser uses.
  static void InstallSchemeHandlers(QWebEngineProfile* profile);

  int Timeout() const { return FTimeout; }
  void SetTimeout(int milliseconds) { FTimeout = milliseconds; }

  // A local file path (absolute or relative to the current folder), "about:blank", a
  // "res://" + program path + "/" + name URL, an sch: or zip: link, or any other URL.
  void Navigate(const QString& target);
  // Navigate, then WaitForDocument: true when the page loaded. False when it failed,
  // was cancelled in BeforeNavigate or did not finish in time.
  bool NavigateAndWait(const QString& target);
  // Waits until no navigation is under way; false when the time ran out. A navigation
  // cancelled in BeforeNavigate counts as finished.
  bool WaitForDocument();
  // A navigation started by Navigate or by the page is still loading.
  bool Busy() const { return FBusy || FAwaitingRequest || !FPendingUrl.isEmpty(); }
  // The last navigation that finished ended with its page loaded.
  bool DocumentLoaded() const { return FLoaded; }
  // The URL of the document shown, fully encoded.
  QString LocationURL() const;
  // The last page navigated to stopped answering (or its render process ended) and was
  // replaced by an empty page; false again with the next Navigate.
  bool PageStopped() const { return FPageStopped; }
  int ResponseLimit() const;
  void SetResponseLimit(int milliseconds);

  // Forms of the document, in document order. Counts are -1 when the document could
  // not be asked (no document yet, time ran out).
  int FormCount();
  // Index of the first form with that name, or -1.
  int FormIndex(const QString& name);
  int FormElementCount(int form);
  // An attribute of element index of the form. "value" is the element's current value
  // (what the user typed or a script set); any other name reads the attribute as the
  // page wrote it. ok (if given) tells whether the element and the attribute exist.
  QString ElementAttribute(int form, int index, const QString& name, bool* ok = nullptr);
  // "value" sets the current value; any other name sets the attribute.
  bool SetElementAttribute(int form, int index, const QString& name, const QString& value);
  // Submits the form as a script would: no submit button counts as pressed. With GET
  // the navigation to page URL + "?" + fields raises BeforeNavigate.
  bool SubmitForm(int form);

  QString BodyInnerText();
  QString BodyInnerHTML();
  // Replaces the content of the page's body.
  bool SetBodyInnerHTML(const QString& html);
  QList<TWebImage> Images();

  // Runs script in a world of its own beside the page's scripts and waits for its
  // value; ok tells whether it ran and answered in time.
  QVariant Evaluate(const QString& script, bool* ok = nullptr);

signals:
  // Raised for every navigation of the page or one of its frames, form submissions
  // included, before it starts (the engine shows about:blank without asking); setting
  // *cancel to true stops it. url is fully encoded: a submitted form's query arrives
  // exactly as the browser encoded it.
  void BeforeNavigate(const QString& url, bool* cancel);
  // A script assigned text to window.status; every assignment, in order, shortly after
  // it was made (also those made while the page was parsed).
  void StatusTextChange(const QString& text);
  // A page finished loading (also the browser's error page for one that failed).
  void DocumentComplete(const QString& url);
  // The page at url stopped answering, or its render process ended, and an empty page
  // now stands in its place. Every blocking call that waited on it has returned.
  // Owners that tell the user connect queued: this comes from inside such waits.
  void PageStoppedAnswering(const QString& url);

protected:
  // The engine draws the page in an inner widget that takes the keyboard; it gets the
  // browser's accessible name, so that a screen reader names the page it is in.
  bool event(QEvent* event) override;

private:
  friend class TWebPage;
  struct TWait;

  // One run of a script, waiting at most timeout milliseconds for its value.
  QVariant Run(const QString& script, int timeout, bool* ok);
  // A script that may run twice: asked again when its value does not come.
  QVariant Query(const QString& script, bool* ok = nullptr);
  bool OnNavigationRequest(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame);
  void OnLoadingChanged(const QWebEngineLoadingInfo& info);
  void OnPageLoaded(const QUrl& url);
  void Finish(const QUrl& url, bool loaded, bool complete);
  void SetIdle();
  void LoadDeferred();
  // The page does not answer: its render process is ended.
  void EndStoppedPage();
  void OnRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status);
  // What was shown is gone: waits end, and an empty page takes its place.
  void ReplaceLostPage();
  // Our navigation and the waits on it end: the document will not come.
  void AbandonDocument();

  // Longest wait for the engine to finish a cancellation before a navigation starts.
  static constexpr int DeferLimit = 1000;

  TWebPage* FPage = nullptr;
  int FTimeout = DefaultTimeout;
  // The engine is loading.
  bool FBusy = false;
  // Navigate was called and the engine has not yet asked about that navigation.
  bool FAwaitingRequest = false;
  // Our own navigation, taken by the engine and not yet finished.
  QUrl FPendingUrl;
  bool FLoaded = false;
  // Navigations cancelled since the engine last stopped loading.
  QList<QUrl> FCancelled;
  // A navigation waiting for the engine to finish a cancellation.
  QUrl FDeferredUrl;
  // The document whose load event came last, and the one whose load event is awaited
  // because the engine reported its end without a cause.
  QUrl FReportedUrl;
  QUrl FReportWanted;
  QList<std::shared_ptr<TWait>> FWaits;
  // Scripts run by the blocking calls, waiting for their values.
  QList<std::shared_ptr<TWait>> FRuns;
  TRenderWatch* FWatch = nullptr;
  // The render process was ended by us and its end is awaited.
  bool FEndingProcess = false;
  // Render processes we ended whose end the engine has not reported yet.
  int FEndedProcesses = 0;
  bool FPageStopped = false;
  QUrl FLostUrl;
  // Counts the pages lost, so that a question asked again and again gives up.
  int FLostPages = 0;
};

}  // namespace rizuzu
