#include "archproto.h"

#include <QFile>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>

#include "schprotocol.h"
#include "showncopies.h"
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

QUrl ArchLinkOfCopy(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  std::string base, rest;
  if (!LinkOfSheetNeighbour(QFile::encodeName(url.toLocalFile()).toStdString(), base, rest)) return {};
  return QUrl::fromEncoded(QByteArray::fromStdString(base) +
                           QUrl::toPercentEncoding(QString::fromStdString(rest), "/"));
}

void InstallArchHandlers(QWebEngineProfile* profile) {
  if (!profile) return;
  if (!profile->urlSchemeHandler(SchScheme))
    profile->installUrlSchemeHandler(SchScheme, new TSCHProtocol(profile));
  if (!profile->urlSchemeHandler(ZipScheme))
    profile->installUrlSchemeHandler(ZipScheme, new TZIPProtocol(profile));
}

}  // namespace rizuzu
