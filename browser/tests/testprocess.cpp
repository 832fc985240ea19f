/*
 * Sends the XDG config, data, cache and runtime folders and every QSettings path into subfolders
 * of the given test folder. It chooses the offscreen platform unless one is already set, turns off
 * the web engine sandbox, and registers the browser's schemes.
 */
#include "testprocess.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "webbrowser.h"

namespace rizuzu {

void IsolateTestProcess(const QString& folder) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + "/config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(folder + "/data"));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(folder + "/cache"));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder + "/runtime"));
  // Qt expects the runtime folder to exist and be open to its owner only (0700), so it is made and
  // restricted here.
  QDir().mkpath(folder + "/runtime");
  QFile::setPermissions(folder + "/runtime",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder + "/config");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + "/config");
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder + "/system");
  QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder + "/system");
  TWebBrowser::RegisterSchemes();
}

}  // namespace rizuzu
