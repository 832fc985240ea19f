#include "archprotocol.h"

#include <QBuffer>
#include <QMap>
#include <QString>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>

#include "archproto.h"

namespace rizuzu {

namespace {

// The scheme flags already keep web pages away; a request that still arrives from one
// is refused here too, so that no setting elsewhere can open the files to the web.
bool FromWebPage(const QWebEngineUrlRequestJob* job) {
  const QString scheme = job->initiator().scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

const QString FreshKey = QStringLiteral("rizuzu-fresh");

// Frames ask for documents with this Accept header; pictures, style sheets and scripts
// ask with others.
bool IsDocumentRequest(const QWebEngineUrlRequestJob* job) {
  return job->requestHeaders().value(QByteArrayLiteral("Accept")).startsWith("text/html");
}

// The engine keeps what a page loaded from a scheme of its own for as long as the
// renderer lives, so a changed item would go on showing its old content. A picture,
// style sheet or script is therefore sent on to a one-time address first: the engine
// does not reuse an answer that came through a redirect, and the one-time address is
// never asked for twice. Documents are not kept that way and keep their address.
bool SendToFreshAddress(QWebEngineUrlRequestJob* job) {
  QUrl url = job->requestUrl();
  QUrlQuery query(url);
  if (query.hasQueryItem(FreshKey) || IsDocumentRequest(job)) return false;
  static quint64 requests = 0;
  query.addQueryItem(FreshKey, QString::number(++requests));
  url.setQuery(query);
  job->redirect(url);
  return true;
}

}  // namespace

void TArchProtocol::requestStarted(QWebEngineUrlRequestJob* job) {
  if (FromWebPage(job)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  if (SendToFreshAddress(job)) return;
  {
    std::string bytes, name;
    bool found = false;
    try {
      found = FetchDirect(job->requestUrl(), bytes, name);
    } catch (...) {
      found = false;
    }
    if (found) {
      auto* buffer = new QBuffer(job);
      buffer->setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
      job->reply(MimeTypeForName(QString::fromStdString(name)), buffer);
      return;
    }
  }
  TArchLink link;
  if (!ParseArchUrl(job->requestUrl(), link)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  std::string bytes;
  TFetchResult result = TFetchResult::NotFound;
  try {
    result = Fetch(link.FilePath, link.ItemName, bytes);
  } catch (...) {
    // A damaged file or an allocation failure must not take the program down.
    result = TFetchResult::NotFound;
  }
  if (result == TFetchResult::Found && bytes.empty()) result = TFetchResult::NoBytes;
  switch (result) {
    case TFetchResult::NotFound:
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    case TFetchResult::NoBytes:
      job->fail(QWebEngineUrlRequestJob::RequestFailed);
      return;
    case TFetchResult::Found:
      break;
  }
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  job->reply(MimeTypeForName(QString::fromStdString(link.ItemName)), buffer);
}

}  // namespace rizuzu
