#pragma once
// A schema's texts are HTML written by somebody else, and our pages show them with
// scripts enabled. Every page we show is therefore fenced in: no request leaves the
// process (the network, WebSockets, schemes a desktop handler would take over), and
// script reads no file. Pictures and the pages' own resources come, as ever, from our
// schemes and from plain files named in the page.

#include <QWebEngineUrlRequestInterceptor>

class QUrl;
class QWebEnginePage;
class QWebEngineProfile;

namespace rizuzu {

class TPageGuard : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

  // Whether a page may ask for url as a resource of that type.
  static bool Allows(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type);
  // Whether a page may navigate to url at all; the schemes we serve and nothing else.
  static bool MayNavigate(const QUrl& url);

  // Gives the web engine the flags that close what no request guard can see; call
  // before the engine starts (TWebBrowser::RegisterSchemes does).
  static void SetUpEngine();
  // Puts the guard on profile, once; the profile owns it. Also clears, once per
  // process, the pages that programs which have ended left behind.
  static void GuardProfile(QWebEngineProfile* profile);
  // The settings that keep a page's content from the network and from files; for
  // every page shown.
  static void GuardPage(QWebEnginePage* page);
};

}  // namespace rizuzu
