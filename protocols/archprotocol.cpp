#include "archprotocol.h"

#include <QBuffer>
#include <QString>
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

}  // namespace

void TArchProtocol::requestStarted(QWebEngineUrlRequestJob* job) {
  if (FromWebPage(job)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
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
