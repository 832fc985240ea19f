#pragma once
// Where the results server is: an address in the usual "postgresql://" form, turned
// into what Qt SQL's PostgreSQL driver takes. A password never travels in the address
// (it would sit in shell histories and process lists): it comes from the keyring, a
// password file, or libpq's own PGPASSFILE.

#include <QString>
#include <QStringList>

namespace rizuzu {

struct TResultsServer {
  QString Host;       // a name, an address or a socket folder; empty: libpq's default
  int Port = -1;      // -1: libpq's default
  QString Database;
  QString User;
  QString Password;   // empty: libpq looks in PGPASSFILE or ~/.pgpass
  // libpq options that may come with the address (sslmode and its files, timeouts,
  // application_name), already in "key='value'" form.
  QStringList Options;

  // The address again, without password, for messages.
  QString Display() const;
};

// Reads "postgresql://[user@]host[:port][/database][?key=value&...]" (or "postgres://").
// False with a message for anything else: another scheme, a password in the address,
// an option libpq does not take from us.
bool ParseResultsServer(const QString& url, TResultsServer& server, QString* error);

// A password file: a regular file of at most 4 KiB, owned by the user and readable by
// nobody else (as libpq asks of .pgpass); its first line is the password.
bool ReadPasswordFile(const QString& path, QString& password, QString* error);

}  // namespace rizuzu
