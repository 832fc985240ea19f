#include "archprotocol.h"

#include <QBuffer>
#include <QMap>
#include <QString>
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

// What a page shows is handed over as a private file (showncopies.h): the page shows
// it as another origin's and cannot read its pixels, samples or style rules. A copy is
// named by its content, so a changed item comes under a new address and is never taken
// from the engine's memory. A style sheet's copy keeps the link its neighbours resolve
// against. Documents (the browser's own page) are answered as they are.
void Answer(QWebEngineUrlRequestJob* job, const std::string& bytes, const std::string& name) {
  if (!IsDocumentRequest(job)) {
    const std::string copy =
        IsStyleSheetRequest(job)
            ? ShownSheetCopyOf(bytes, name,
                               job->requestUrl()
                                   .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment |
                                             QUrl::RemoveFilename)
                                   .toEncoded()
                                   .toStdString())
            : ShownCopyOf(bytes, name);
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
