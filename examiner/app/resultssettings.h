#pragma once
// Where the examiner sends finished tests: the results server's address and login. The
// room's administrator may set them for every user of the computer in the system-wide
// settings file (/etc/xdg/Provex Software/Rizuzu.conf, group [1.0] keys Results\url
// and Results\user); what that file sets wins over the user's own settings, and the
// Options dialog then shows it without letting it be changed. The password is never in
// either file: it is kept in the keyring (or libpq's own ~/.pgpass / PGPASSFILE).

#include <QString>

namespace rizuzu {

struct TResultsSettings {
  QString Url;   // empty: results stay on this computer
  QString User;  // the login; empty: the address's own, or libpq's default
  bool FromSystem = false;  // set by the system-wide file

  bool Active() const { return !Url.isEmpty(); }
  // The key of the password in the keyring: one per login and server.
  QString PasswordKey() const;
};

TResultsSettings ReadResultsSettings();
// The user's own values; the system-wide file is never written.
void WriteResultsSettings(const QString& url, const QString& user);

}  // namespace rizuzu
