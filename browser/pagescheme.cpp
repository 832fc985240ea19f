#include "pagescheme.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QWebEngineUrlRequestJob>

#include <string>

#include "archproto.h"
#include "safefile.h"
#include "schemalimits.h"

namespace rizuzu {

namespace {

const QString Prefix = QStringLiteral("pxspage://");

bool FromWebPage(const QWebEngineUrlRequestJob* job) {
  const QString scheme = job->initiator().scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Documents are asked for with this Accept header; pictures, style sheets and scripts
// with others.
bool IsDocumentRequest(const QWebEngineUrlRequestJob* job) {
  return job->requestHeaders().value(QByteArrayLiteral("Accept")).startsWith("text/html");
}

// A request with CORS carries the asking page's origin.
bool IsCorsRequest(const QWebEngineUrlRequestJob* job) {
  return job->requestHeaders().contains(QByteArrayLiteral("Origin"));
}

// The mark of a checked file address: a query no page can know, new in every process.
// The file itself is found by its path; the query does not change what is read.
const QString& PassQuery() {
  static const QString query = [] {
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QStringLiteral("pxs-pass=") + QString::number(words[0], 36) + QString::number(words[1], 36);
  }();
  return query;
}

}  // namespace

QUrl PageAddressOf(const QUrl& fileUrl) {
  static quint64 pages = 0;
  // "file://" + path: the path follows the (empty) host.
  const QByteArray encoded = fileUrl.toEncoded();
  return QUrl::fromEncoded(Prefix.toLatin1() + 'p' + QByteArray::number(++pages) +
                           encoded.mid(encoded.indexOf("//") + 2));
}

QString FileAddressOf(const QString& url) {
  if (!url.startsWith(Prefix, Qt::CaseInsensitive)) return url;
  const qsizetype path = url.indexOf(QLatin1Char('/'), Prefix.size());
  return QStringLiteral("file://") + (path < 0 ? QStringLiteral("/") : url.mid(path));
}

QUrl PageResourceAddress(const QUrl& fileUrl, const QUrl& initiator) {
  if (!fileUrl.isLocalFile() || initiator.scheme() != QLatin1String(TPageSchemeHandler::Scheme) ||
      initiator.host().isEmpty() || IsCheckedFileAddress(fileUrl))
    return {};
  QUrl url;
  url.setScheme(QString::fromLatin1(TPageSchemeHandler::Scheme));
  url.setHost(initiator.host());
  url.setPath(fileUrl.path(QUrl::FullyDecoded), QUrl::DecodedMode);
  return url;
}

bool IsCheckedFileAddress(const QUrl& url) {
  return url.isLocalFile() && url.query(QUrl::FullyEncoded) == PassQuery();
}

QUrl CheckedFileAddressOf(const QUrl& pageUrl) {
  if (pageUrl.scheme() != QLatin1String(TPageSchemeHandler::Scheme)) return {};
  QUrl file = QUrl::fromLocalFile(pageUrl.path(QUrl::FullyDecoded));
  file.setQuery(PassQuery());
  return file;
}

void TPageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  if (FromWebPage(job)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QString path = job->requestUrl().path(QUrl::FullyDecoded);
  if (!IsDocumentRequest(job)) {
    // No page of ours asks for its pictures, style sheets or scripts with CORS.
    if (IsCorsRequest(job)) {
      job->fail(QWebEngineUrlRequestJob::RequestDenied);
      return;
    }
    job->redirect(CheckedFileAddressOf(job->requestUrl()));
    return;
  }
  std::string bytes;
  if (!ReadRegularFile(QFile::encodeName(path).toStdString(), MaxSchemaFileSize, bytes)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  QByteArray type = MimeTypeForName(path);
  // Our page files are HTML whatever their name.
  if (type == "application/octet-stream") type = "text/html";
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  job->reply(type, buffer);
}

}  // namespace rizuzu
