#pragma once
// res: URLs, "res://" + program path + "/" + name: the pages' templates and pictures
// compiled into the program. Names match without regard to case.

#include <QWebEngineUrlSchemeHandler>

namespace rizuzu {

class TResSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;

  // The resource name a res: URL asks for: its last path segment, decoded.
  static QString ResourceName(const QUrl& url);
};

}  // namespace rizuzu
