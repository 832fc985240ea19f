#include "archprotocol.h"

#include <QBuffer>
#include <QMap>
#include <QString>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>

#include "archproto.h"
#include "showncopies.h"

namespace rizuzu {

namespace {

// The scheme flags already keep web pages away; a request that still arrives from one
// is refused here too, so that no setting elsewhere can open the files to the web.
bool FromWebPage(const QWebEngineUrlRequestJob* job) {
  const QString scheme = job->initiator().scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

const QString FreshKey = QStringLiteral("rizuzu-fresh");

// Frames ask for documents with this Accept header, style sheets with the next one;
// pictures, media and fonts ask with others.
bool IsDocumentRequest(const QWebEngineUrlRequestJob* job) {
  return job->requestHeaders().value(QByteArrayLiteral("Accept")).startsWith("text/html");
}
bool IsStyleSheetRequest(const QWebEngineUrlRequestJob* job) {
  return job->requestHeaders().value(QByteArrayLiteral("Accept")).startsWith("text/css");
}

// A picture asked for with CORS (an img with crossorigin, which carries an Origin
// header) is handed to the page as readable whatever comes back, a private file
// included; no page of ours asks for one that way. Fonts are always asked for with
// CORS, and their bytes never reach a script: they stay.
bool IsCorsPictureRequest(const QWebEngineUrlRequestJob* job) {
  const QMap<QByteArray, QByteArray> headers = job->requestHeaders();
  return headers.contains(QByteArrayLiteral("Origin")) &&
         headers.value(QByteArrayLiteral("Accept")).startsWith("image/");
}

// The engine keeps what a page loaded from a scheme of its own for as long as the
// renderer lives, so a changed style sheet would go on showing its old content. It is
// therefore sent on to a one-time address first: the engine does not reuse an answer
// that came through a redirect, and the one-time address is never asked for twice. A
// style sheet stays on our scheme so that the pictures it names beside itself are
// found there.
bool SendToFreshAddress(QWebEngineUrlRequestJob* job) {
  QUrl url = job->requestUrl();
  QUrlQuery query(url);
  if (query.hasQueryItem(FreshKey)) return false;
  static quint64 requests = 0;
  query.addQueryItem(FreshKey, QString::number(++requests));
  url.setQuery(query);
  job->redirect(url);
  return true;
}

// Pictures and media are handed over as private files (showncopies.h): the page shows
// them as another origin's and cannot read their pixels or samples. A copy is named by
// its content, so a changed item comes under a new address and is never taken from the
// engine's memory.
void Answer(QWebEngineUrlRequestJob* job, const std::string& bytes, const std::string& name) {
  if (!IsDocumentRequest(job) && !IsStyleSheetRequest(job)) {
    const std::string copy = ShownCopyOf(bytes, name);
    if (copy.empty())
      job->fail(QWebEngineUrlRequestJob::RequestFailed);
    else
      job->redirect(QUrl::fromLocalFile(QString::fromStdString(copy)));
    return;
  }
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  job->reply(MimeTypeForName(QString::fromStdString(name)), buffer);
}

}  // namespace

void TArchProtocol::requestStarted(QWebEngineUrlRequestJob* job) {
  if (FromWebPage(job)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  if (IsCorsPictureRequest(job)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  if (IsStyleSheetRequest(job) && SendToFreshAddress(job)) return;
  {
    std::string bytes, name;
    bool found = false;
    try {
      found = FetchDirect(job->requestUrl(), bytes, name);
    } catch (...) {
      found = false;
    }
    if (found) {
      Answer(job, bytes, name);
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
  Answer(job, bytes, link.ItemName);
}

}  // namespace rizuzu
