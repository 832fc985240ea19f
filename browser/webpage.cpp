/*
 * Forwards the page's events to its browser. Navigation requests are decided by the browser.
 * Console messages carrying the status prefix become StatusTextChange, and those with the loaded
 * prefix go to OnPageLoaded. Once detached, the page falls back to the plain page's behaviour.
 */
#include "webpage.h"

#include "pagescripts.h"
#include "webbrowser.h"

namespace rizuzu {

TWebPage::TWebPage(QWebEngineProfile* profile, TWebBrowser* browser)
    : QWebEnginePage(profile, browser), FBrowser(browser) {}

bool TWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (!FBrowser) return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  return FBrowser->OnNavigationRequest(url, type, isMainFrame);
}

void TWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                        int lineNumber, const QString& sourceID) {
  if (FBrowser && message.startsWith(StatusMessagePrefix)) {
    emit FBrowser->StatusTextChange(message.mid(StatusMessagePrefix.size()));
    return;
  }
  // The loaded report settles a load whose end the engine reported as a failure without a cause.
  if (FBrowser && message.startsWith(LoadedMessagePrefix)) {
    FBrowser->OnPageLoaded(QUrl(message.mid(LoadedMessagePrefix.size())));
    return;
  }
  QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

}  // namespace rizuzu
