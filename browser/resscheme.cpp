#include "resscheme.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

#include "archproto.h"
#include "resources.h"

namespace rizuzu {

QString TResSchemeHandler::ResourceName(const QUrl& url) {
  // Every compiled-in resource of the process is one name space, so the program path
  // in front of the name only serves to resolve a page's relative links.
  const QString path = url.path(QUrl::FullyDecoded);
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void TResSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QString name = ResourceName(job->requestUrl());
  const std::string key = name.toStdString();
  const EmbeddedFile* entry = name.isEmpty() ? nullptr : FindResource(key);
  if (!entry) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray::fromRawData(reinterpret_cast<const char*>(entry->data),
                                          static_cast<qsizetype>(entry->size)));
  job->reply(MimeTypeForName(name), buffer);
}

}  // namespace rizuzu
