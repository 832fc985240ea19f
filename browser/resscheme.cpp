#include "resscheme.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

#include "archproto.h"
#include "requesturls.h"
#include "resources.h"

namespace rizuzu {

QString TResSchemeHandler::ResourceName(const QUrl& url) { return ResourceNameOf(url); }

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
