#pragma once
// What the sch: and zip: handlers share: the URL is split into a file and an item, the
// item's bytes are read afresh for every request and handed over in one piece (all but
// the browser's own page as a private file, see showncopies.h), or the request fails so
// the page shows a broken picture.

#include <QWebEngineUrlSchemeHandler>
#include <string>

class QUrl;

namespace rizuzu {

class TArchProtocol : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;

protected:
  enum class TFetchResult { Found, NotFound, NoBytes };
  // Reads the item named itemName from the file at filePath into bytes. NotFound when
  // the file cannot be read or holds no such item, NoBytes when the item is there but
  // yields nothing (empty, undecodable or too large).
  // Answers the request from elsewhere than the file (the sch: handler asks the
  // program's schema in memory); false when that has nothing for it.
  virtual bool FetchDirect(const QUrl& /*url*/, std::string& /*bytes*/, std::string& /*name*/) {
    return false;
  }
  virtual TFetchResult Fetch(const std::string& filePath, const std::string& itemName,
                             std::string& bytes) = 0;
};

}  // namespace rizuzu
