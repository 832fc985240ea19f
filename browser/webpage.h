#pragma once
// The page behind TWebBrowser: hands navigation requests and the status text messages
// of the page to the browser.

#include <QWebEnginePage>

namespace rizuzu {

class TWebBrowser;

class TWebPage : public QWebEnginePage {
  Q_OBJECT
public:
  TWebPage(QWebEngineProfile* profile, TWebBrowser* browser);
  // From now on the page answers as a plain page.
  void Detach() { FBrowser = nullptr; }

protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                int lineNumber, const QString& sourceID) override;

private:
  TWebBrowser* FBrowser;
};

}  // namespace rizuzu
