#include "pageguard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "archproto.h"
#include "objectpicture.h"
#include "pagescheme.h"
#include "tempfile.h"

namespace rizuzu {

namespace {

using TInfo = QWebEngineUrlRequestInfo;

const char GuardedProperty[] = "rizuzuPageGuard";

// Schemes answered inside the process: ours, the program's compiled-in Qt resources
// (the About box), and the engine's own that carry their content in the URL or in
// memory.
bool IsServedScheme(const QString& scheme) {
  static const QStringList served = {
      QStringLiteral("res"),  QStringLiteral("sch"),  QStringLiteral("zip"),
      QString::fromLatin1(TObjectPictureHandler::Scheme), QStringLiteral("file"),
      QString::fromLatin1(TPageSchemeHandler::Scheme),
      QStringLiteral("qrc"),  QStringLiteral("data"), QStringLiteral("blob"),
      QStringLiteral("about")};
  return served.contains(scheme.toLower());
}

// What a page may take from a plain file: what it shows. A file as the target of
// fetch, XMLHttpRequest, a worker or a frame would hand its bytes to the page's
// script. Pages use scripts from beside the schema; those of another origin tell their
// errors to no page. A file is no page of its own either: pages are shown under their
// own addresses (pagescheme.h), where what they ask for comes by the same rules.
bool FileResourceShown(TInfo::ResourceType type) {
  switch (type) {
    case TInfo::ResourceTypeImage:
    case TInfo::ResourceTypeStylesheet:
    case TInfo::ResourceTypeScript:
    case TInfo::ResourceTypeFontResource:
    case TInfo::ResourceTypeMedia:
      return true;
    default:
      return false;
  }
}

// What a page may take from inside a schema or an archive: what it shows, nothing that
// hands bytes to script (XMLHttpRequest, fetch, modules, workers, frames, scripts: a
// link may name any archive on the disk). None of our pages puts a frame on these
// schemes; the browser itself may still show such an item as its page.
bool ArchiveResourceShown(TInfo::ResourceType type) {
  switch (type) {
    case TInfo::ResourceTypeMainFrame:
    case TInfo::ResourceTypeImage:
    case TInfo::ResourceTypeStylesheet:
    case TInfo::ResourceTypeFontResource:
    case TInfo::ResourceTypeMedia:
      return true;
    default:
      return false;
  }
}

const char FlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
// The engine's flags as they were before SetUpEngine; put back once the engine has read
// ours, so that programs we start (a desktop browser, say) do not inherit them.
QByteArray SavedFlags;
bool FlagsWereSet = false;
bool FlagsPending = false;

// A port on 127.0.0.1 that is ours and on which nobody listens: every connection to it
// is refused at once. Held open for the life of the process.
int DeadEndPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  sockaddr_in address {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return 0;
  }
  return ntohs(address.sin_port);
}

void RestoreFlags() {
  if (!FlagsPending) return;
  FlagsPending = false;
  if (FlagsWereSet)
    qputenv(FlagsVariable, SavedFlags);
  else
    qunsetenv(FlagsVariable);
}

}  // namespace

bool TPageGuard::Allows(const QUrl& url, TInfo::ResourceType type) {
  const QString scheme = url.scheme().toLower();
  if (!IsServedScheme(scheme)) return false;
  if (scheme == QLatin1String("file")) return FileResourceShown(type);
  if (scheme == QLatin1String(TPageSchemeHandler::Scheme))
    return type == TInfo::ResourceTypeMainFrame || FileResourceShown(type);
  if (scheme == QLatin1String("sch") || scheme == QLatin1String("zip"))
    return ArchiveResourceShown(type);
  return true;
}

bool TPageGuard::MayNavigate(const QUrl& url) { return IsServedScheme(url.scheme()); }

void TPageGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (!Allows(info.requestUrl(), info.resourceType())) {
    info.block(true);
    return;
  }
  // What a style sheet of a schema or an archive names beside itself comes from there.
  if (const QUrl link = ArchLinkOfCopy(info.requestUrl()); !link.isEmpty()) {
    info.redirect(link);
    return;
  }
  // A page's own picture, style sheet or script from a file goes past the check for
  // CORS first (pagescheme.h). Fonts are always asked for with CORS and hand nothing to
  // a script: they go straight to the file, also those named beside the page.
  if (info.resourceType() == TInfo::ResourceTypeFontResource) {
    if (const QUrl file = CheckedFileAddressOf(info.requestUrl()); !file.isEmpty())
      info.redirect(file);
    return;
  }
  switch (info.resourceType()) {
    case TInfo::ResourceTypeImage:
    case TInfo::ResourceTypeStylesheet:
    case TInfo::ResourceTypeScript:
    case TInfo::ResourceTypeMedia:
      if (const QUrl checked = PageResourceAddress(info.requestUrl(), info.initiator());
          !checked.isEmpty())
        info.redirect(checked);
      break;
    default:
      break;
  }
}

void TPageGuard::GuardProfile(QWebEngineProfile* profile) {
  if (!profile || profile->property(GuardedProperty).toBool()) return;
  profile->setProperty(GuardedProperty, true);
  profile->setUrlRequestInterceptor(new TPageGuard(profile));
  // Having a profile, the engine has started and read its flags.
  RestoreFlags();
  // Each page file holds a decoded text; those of programs that were killed go now.
  static const bool swept = [] {
    try {
      RemoveStalePages();
    } catch (...) {
      // No private folder: then there is nothing of ours to clear either.
    }
    return true;
  }();
  (void)swept;
}

void TPageGuard::SetUpEngine() {
  if (FlagsPending) return;
  // Peer connections (and the engine's guesses at what a page will load next) open
  // sockets of their own, outside every request the guard sees. They are sent through
  // a proxy that refuses everything, loopback included, and may not use UDP at all
  // without one.
  const int port = DeadEndPort();
  if (port == 0) return;
  FlagsWereSet = qEnvironmentVariableIsSet(FlagsVariable);
  SavedFlags = qgetenv(FlagsVariable);
  QByteArray flags = SavedFlags;
  if (!flags.isEmpty()) flags += ' ';
  flags += "--proxy-server=socks5://127.0.0.1:" + QByteArray::number(port) +
           " --proxy-bypass-list=<-loopback>"
           " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
           // A JSON or CSS module is fetched as a script but hands its content to the
           // page's script; with import assertions off neither kind exists, and a file
           // imported as a plain module must be JavaScript by its type.
           " --js-flags=--no-harmony-import-assertions";
  qputenv(FlagsVariable, flags);
  FlagsPending = true;
}

void TPageGuard::GuardPage(QWebEnginePage* page) {
  if (!page) return;
  QWebEngineSettings* settings = page->settings();
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  // No schema page is shown as a file (pagescheme.h). Our own pages of res: show its
  // pictures beside them, which needs this.
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
  settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
  settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
  settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
}

}  // namespace rizuzu
