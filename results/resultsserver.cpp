/*
 * Turns a results server address into a TResultsServer and back into a password-free form for
 * messages, and reads a password from a file only its owner may read. ParseResultsServer fills a
 * local copy and assigns the caller's server only once every part has passed, so a refused address
 * leaves it unchanged. Query options are kept only from a fixed list, already quoted for the
 * driver's option string.
 */
#include "resultsserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>
#include <unistd.h>

namespace rizuzu {

namespace {

// Options a results address may carry. Others (service files, passfile, options that
// run commands on the server) are left to the administrator's own configuration.
const char* const AllowedOptions[] = {
    "sslmode", "sslrootcert", "sslcert", "sslkey", "sslcrl", "sslcompression",
    "connect_timeout", "application_name", "target_session_attrs", "keepalives",
    "keepalives_idle", "keepalives_interval", "keepalives_count", "tcp_user_timeout",
    "gssencmode", "channel_binding",
};

// Backslashes are doubled before quotes are escaped, or the escaping backslash would itself be
// doubled: a'b\c becomes 'a\'b\\c'.
QString Quoted(QString value) {
  value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  value.replace(QLatin1Char('\''), QLatin1String("\\'"));
  return QLatin1Char('\'') + value + QLatin1Char('\'');
}

}  // namespace

QString TResultsServer::Display() const {
  QString text = QStringLiteral("postgresql://");
  if (!User.isEmpty()) text += User + QLatin1Char('@');
  text += Host.contains(QLatin1Char('/')) ? QString() : Host;
  if (Port > 0) text += QLatin1Char(':') + QString::number(Port);
  text += QLatin1Char('/') + Database;
  if (Host.contains(QLatin1Char('/'))) text += QStringLiteral("?host=") + Host;
  return text;
}

bool ParseResultsServer(const QString& text, TResultsServer& server, QString* error) {
  auto fail = [error](const QString& message) {
    if (error) *error = message;
    return false;
  };
  // Strict mode makes Qt reject malformed text instead of repairing it; both the long and the
  // short scheme are taken.
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") &&
                         url.scheme() != QLatin1String("postgres")))
    return fail(QCoreApplication::translate("TResultsServer", "\"%1\" is not a results server address of the form "
                               "postgresql://user@host:port/database.")
                    .arg(url.toDisplayString(QUrl::RemovePassword)));
  if (!url.password().isEmpty())
    return fail(QCoreApplication::translate("TResultsServer", "The address carries a password. Keep the password in the "
                               "keyring, a password file or PGPASSFILE instead."));
  TResultsServer s;
  s.Host = url.host();
  // -1 when the address names no port, which Display and the store read as libpq's default.
  s.Port = url.port(-1);
  s.User = url.userName();
  // Drops the path's leading '/'; an address without a path leaves Database empty until a dbname
  // option or the final check.
  s.Database = url.path().mid(1);
  if (s.Database.contains(QLatin1Char('/')))
    return fail(QCoreApplication::translate("TResultsServer", "\"%1\" is not a database name.").arg(s.Database));
  const QUrlQuery query(url);
  // Query items are read in order and override the parts of the address, so a later host or port
  // wins over an earlier one.
  for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
    // Qt's driver turns ';' into blanks between options, so a value may not hold one.
    if (value.contains(QLatin1Char(';')) || value.contains(QChar(0)))
      return fail(QCoreApplication::translate("TResultsServer", "The value of %1 may not contain \";\".").arg(key));
    if (key == QLatin1String("host")) {
      s.Host = value;
    } else if (key == QLatin1String("port")) {
      bool ok = false;
      s.Port = value.toInt(&ok);
      // toInt fails on text such as 54a, and 0, negative numbers and values above 65535 are
      // refused as well.
      if (!ok || s.Port <= 0 || s.Port > 65535)
        return fail(QCoreApplication::translate("TResultsServer", "\"%1\" is not a port number.").arg(value));
    } else if (key == QLatin1String("user")) {
      s.User = value;
    } else if (key == QLatin1String("dbname")) {
      s.Database = value;
    } else if (key == QLatin1String("password")) {
      return fail(QCoreApplication::translate("TResultsServer", "The address carries a password. Keep the password in the "
                                 "keyring, a password file or PGPASSFILE instead."));
    } else if (std::find_if(std::begin(AllowedOptions), std::end(AllowedOptions),
                            [&key](const char* name) { return key == QLatin1String(name); }) !=
               std::end(AllowedOptions)) {
      // Kept as key='value' so that a blank or a quote in the value stays inside this one option.
      s.Options.append(key + QLatin1Char('=') + Quoted(value));
    } else {
      return fail(QCoreApplication::translate("TResultsServer", "The option \"%1\" is not taken from a results server "
                                 "address.").arg(key));
    }
  }
  // Checked last, since dbname in the query may still supply the name the path lacked.
  if (s.Database.isEmpty()) return fail(QCoreApplication::translate("TResultsServer", "The address names no database."));
  server = s;
  return true;
}

bool ReadPasswordFile(const QString& path, QString& password, QString* error) {
  auto fail = [error, &path](const QString& why) {
    if (error) *error = QCoreApplication::translate("TResultsServer", "Password file %1: %2").arg(path, why);
    return false;
  };
  const QFileInfo info(path);
  if (!info.exists()) return fail(QCoreApplication::translate("TResultsServer", "it does not exist."));
  if (!info.isFile()) return fail(QCoreApplication::translate("TResultsServer", "it is not a regular file."));
  if (info.size() > 4096) return fail(QCoreApplication::translate("TResultsServer", "it is larger than 4 KiB."));
  // Compared with the effective user ID, the identity under which the process reads the file.
  if (info.ownerId() != ::geteuid()) return fail(QCoreApplication::translate("TResultsServer", "it belongs to another user."));
  // Any group or other bit refuses the file, even execute alone; modes 0600 and 0400 pass.
  if (info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther))
    return fail(QCoreApplication::translate("TResultsServer", "others may read it; allow only its owner (chmod 600)."));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  // One byte more than the size limit is read; only the text before the first newline becomes the
  // password.
  const QByteArray bytes = file.read(4097);
  password = QString::fromUtf8(bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n')));
  // A file saved with CRLF line ends would otherwise keep a carriage return at the end of the
  // password.
  if (password.endsWith(QLatin1Char('\r'))) password.chop(1);
  if (password.isEmpty()) return fail(QCoreApplication::translate("TResultsServer", "its first line is empty."));
  return true;
}

}  // namespace rizuzu
