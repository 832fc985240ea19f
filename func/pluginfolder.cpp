/*
 * Resolves the plug-in folder from a program folder: a "plugins" folder inside it wins; otherwise
 * the build-time RIZUZU_PLUGIN_DIR_FROM_BIN path relative to it is used, cleaned.
 */
#include "pluginfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rizuzu {

QString PluginFolder() { return PluginFolderOf(QCoreApplication::applicationDirPath()); }

QString PluginFolderOf(const QString& programFolder) {
  const QDir program(programFolder);
  const QString beside = program.filePath(QStringLiteral("plugins"));
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return QDir::cleanPath(program.filePath(QStringLiteral(RIZUZU_PLUGIN_DIR_FROM_BIN)));
}

}  // namespace rizuzu
