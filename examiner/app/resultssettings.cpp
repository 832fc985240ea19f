/*
 * Reads the results server's address and login, first from the system-wide file and, when it names
 * no address, from the user's own key. Only the user's values are ever written.
 */
#include "resultssettings.h"

#include <QFileInfo>
#include <QSettings>

#include "registry.h"

namespace rizuzu {

namespace {

const QString Key = QString::fromLatin1(ProgramKey) + QStringLiteral("Results");

}  // namespace

// For example, Url "u" and User "exam" give "results server u as exam".
QString TResultsSettings::PasswordKey() const {
  return QStringLiteral("results server %1 as %2").arg(Url, User);
}

TResultsSettings ReadResultsSettings() {
  TResultsSettings settings;
  {
    // Read only where the file is there: a reader must not make the system's file.
    QSettings system(QSettings::SystemScope, QStringLiteral("Provex Software"),
                     QStringLiteral("Rizuzu"));
    // Without fallbacks, only this program's system file is read.
    system.setFallbacksEnabled(false);
    if (QFileInfo(system.fileName()).isFile()) {
      system.beginGroup(QStringLiteral("1.0/Results"));
      settings.Url = system.value(QStringLiteral("url")).toString().trimmed();
      settings.User = system.value(QStringLiteral("user")).toString().trimmed();
      // A system file that names a login but no address counts for nothing, and the user's own
      // values apply.
      if (settings.Active()) {
        settings.FromSystem = true;
        return settings;
      }
      settings = {};
    }
  }
  settings.Url = RegReadString(TRegRoot::CurrentUser, Key, QStringLiteral("url"), {}).trimmed();
  settings.User = RegReadString(TRegRoot::CurrentUser, Key, QStringLiteral("user"), {}).trimmed();
  return settings;
}

void WriteResultsSettings(const QString& url, const QString& user) {
  RegWriteString(TRegRoot::CurrentUser, Key, QStringLiteral("url"), url.trimmed());
  RegWriteString(TRegRoot::CurrentUser, Key, QStringLiteral("user"), user.trimmed());
}

}  // namespace rizuzu
