#include "archproto.h"

#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include "schprotocol.h"
#include "zipprotocol.h"

namespace rizuzu {

namespace {

const QByteArray SchScheme = QByteArrayLiteral("sch");
const QByteArray ZipScheme = QByteArrayLiteral("zip");

void RegisterLocalScheme(const QByteArray& name) {
  if (QWebEngineUrlScheme::schemeByName(name).name() == name) return;
  QWebEngineUrlScheme scheme(name);
  // The path holds a file path and an item name; there is no host and no port.
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  // Local: file pages may load from it, web pages may not.
  scheme.setFlags(QWebEngineUrlScheme::LocalScheme);
  QWebEngineUrlScheme::registerScheme(scheme);
}

}  // namespace

void RegisterArchSchemes() {
  RegisterLocalScheme(SchScheme);
  RegisterLocalScheme(ZipScheme);
}

void InstallArchHandlers(QWebEngineProfile* profile) {
  if (!profile) return;
  if (!profile->urlSchemeHandler(SchScheme))
    profile->installUrlSchemeHandler(SchScheme, new TSCHProtocol(profile));
  if (!profile->urlSchemeHandler(ZipScheme))
    profile->installUrlSchemeHandler(ZipScheme, new TZIPProtocol(profile));
}

}  // namespace rizuzu
