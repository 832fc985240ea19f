/*
 * Gives a MIME type for an item's name from its extension alone. The extension is lowercased and
 * looked up first in the system's MIME database and then in the built-in table below. A name with
 * no extension, or with one neither source knows, gets application/octet-stream.
 */
#include <QByteArray>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QString>

#include "archproto.h"

namespace rizuzu {

namespace {

// Used when the system's MIME database does not know an extension (a minimal
// installation without shared-mime-info); covers what schema pages hold.
struct TMimeEntry {
  // Lowercase and without the dot, because it is compared with a suffix that has already been
  // lowercased.
  const char* Extension;
  const char* Type;
};
// clang-format off
constexpr TMimeEntry BuiltInTypes[] = {
    {"htm", "text/html"},        {"html", "text/html"},      {"css", "text/css"},
    {"js", "text/javascript"},   {"txt", "text/plain"},      {"xml", "text/xml"},
    {"gif", "image/gif"},        {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"},
    {"jpe", "image/jpeg"},       {"png", "image/png"},       {"bmp", "image/bmp"},
    {"ico", "image/x-icon"},     {"svg", "image/svg+xml"},   {"webp", "image/webp"},
    {"tif", "image/tiff"},       {"tiff", "image/tiff"},     {"wav", "audio/wav"},
    {"mp3", "audio/mpeg"},       {"mid", "audio/midi"},      {"midi", "audio/midi"},
    {"avi", "video/x-msvideo"},  {"mpg", "video/mpeg"},      {"mpeg", "video/mpeg"},
    {"mp4", "video/mp4"},        {"pdf", "application/pdf"}, {"json", "application/json"},
    {"zip", "application/zip"},
};
// clang-format on

}  // namespace

QByteArray MimeTypeForName(const QString& name) {
  // suffix() is the text after the last dot, so "img/Logo.GIF" gives "gif" and "a.tar.gz" gives
  // "gz"; folders in the name play no part.
  const QString extension = QFileInfo(name).suffix().toLower();
  if (extension.isEmpty()) return QByteArrayLiteral("application/octet-stream");
  // Built once, on the first call, and reused by every later call.
  static const QMimeDatabase database;
  // A made-up file name matched by extension only, so no real file and no content is looked at.
  const QMimeType type =
      database.mimeTypeForFile(QStringLiteral("item.") + extension, QMimeDatabase::MatchExtension);
  // The database answers its default type for an extension it does not know; that case falls
  // through to the table.
  if (type.isValid() && !type.isDefault()) return type.name().toLatin1();
  // Scanned in order; the first entry with an equal extension wins.
  for (const TMimeEntry& entry : BuiltInTypes) {
    if (extension == QLatin1String(entry.Extension)) return QByteArray(entry.Type);
  }
  return QByteArrayLiteral("application/octet-stream");
}

}  // namespace rizuzu
