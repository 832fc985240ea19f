#pragma once
// Local pages are not shown as file: documents. With the engine's file access, every
// file page is one origin with every local file and our schemes, so its script could
// read back the pixels, style rules, track cues and script errors of anything it
// shows; without it, a file page loads nothing local at all. A page file is therefore
// shown under an address of its own, "pxspage://p" + a number + the file's path, a new
// origin for every navigation. Its document comes from the file; everything else it
// asks for under that address is sent on to the file of the same path, which then
// shows as before but as another origin's, not to be read back.
//
// The engine hands a file asked for with CORS (crossorigin on an img, link or script)
// to the page as readable. What a page asks for from a file by its own file: address
// is therefore first sent back under the page's address (PageResourceAddress), where
// a request with CORS is refused; the address it is then sent on to carries a mark
// that lets it through (IsCheckedFileAddress).

#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace rizuzu {

class TPageSchemeHandler final : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TPageSchemeHandler)
public:
  static constexpr char Scheme[] = "pxspage";
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override;
};

// The address a local file's page is shown under: a new origin at every call; query
// and fragment kept.
QUrl PageAddressOf(const QUrl& fileUrl);
// The file: URL (fully encoded) a page address stands for, query and fragment exactly
// as the engine encoded them; any other URL unchanged.
QString FileAddressOf(const QString& url);

// For a page's request of a file: URL, the same path under the page's own address
// (initiator is the page's origin); an empty URL when the request needs no check: not
// from one of our pages, or already checked.
QUrl PageResourceAddress(const QUrl& fileUrl, const QUrl& initiator);
// Whether url is a file address our handler sent a checked request on to.
bool IsCheckedFileAddress(const QUrl& url);
// The checked file address a page address stands for; empty for any other URL.
QUrl CheckedFileAddressOf(const QUrl& pageUrl);

}  // namespace rizuzu
