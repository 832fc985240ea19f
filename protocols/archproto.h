#pragma once
// The sch: and zip: URL schemes: pages load files stored inside a schema or a ZIP
// archive, "sch://" + schema path + "/" + item name, "zip://" + archive path + "/" +
// entry name. Each program registers the schemes before its QApplication exists and
// installs the handlers on the web profile its browsers use.

#include <QtCore/qglobal.h>

#include <functional>
#include <string>

#if defined(ARCHPROTO_LIBRARY)
#define ARCHPROTO_EXPORT Q_DECL_EXPORT
#else
#define ARCHPROTO_EXPORT Q_DECL_IMPORT
#endif

class QByteArray;
class QString;
class QUrl;
class QWebEngineProfile;

namespace rizuzu {

// Declares sch: and zip: as local schemes, so that local pages may use them and pages
// from the web may not. Must run before the QApplication is created; repeated calls
// do nothing.
ARCHPROTO_EXPORT void RegisterArchSchemes();

// Installs the sch: and zip: handlers on profile unless it has them already. The
// profile owns them.
ARCHPROTO_EXPORT void InstallArchHandlers(QWebEngineProfile* profile);

// The MIME type for the extension of a file or item name; "application/octet-stream"
// when the extension is unknown.
ARCHPROTO_EXPORT QByteArray MimeTypeForName(const QString& name);

// A program that holds a schema in memory answers sch: requests for it before the file
// on the disk is read: the author sees pictures added since the last save, and those of
// a schema never saved ("sch:///" + item name). The source is given the link's decoded
// path (what follows "sch://", without the query) and fills bytes; false lets the file
// answer. An empty function removes it. Called on the thread of the web profile.
using TSchemaMemorySource = std::function<bool(const std::string& path, std::string& bytes)>;
ARCHPROTO_EXPORT void SetSchemaMemorySource(TSchemaMemorySource source);

// A style sheet from a schema or an archive reaches the page as a private file in a
// folder of its own (showncopies.h); the names it gives beside itself then point into
// that folder. For such a file: URL, the sch: or zip: link it stands for; an empty URL
// for any other.
ARCHPROTO_EXPORT QUrl ArchLinkOfCopy(const QUrl& url);

// A link split into the file it names and the item inside that file.
struct TArchLink {
  std::string FilePath;
  std::string ItemName;
};

// Splits an sch: or zip: URL: escapes decoded, the scheme and "//" removed, everything
// from the first "?" cut, a trailing "/" dropped; then the file path is the first
// prefix ending before a "/" that names an existing regular file and the item name is
// what follows that "/". False when no file is named or the item part is empty.
ARCHPROTO_EXPORT bool ParseArchUrl(const QUrl& url, TArchLink& link);

}  // namespace rizuzu
