#include "samplefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rizuzu {

QString SampleSchema() { return SampleSchemaOf(QCoreApplication::applicationDirPath()); }

QString SampleSchemaOf(const QString& programFolder) {
  QDir folder(programFolder);
  const QString installed = folder.filePath(QStringLiteral("../share/rizuzu/samples/sample.sch"));
  if (QFileInfo(installed).isFile()) return QDir::cleanPath(installed);
  // Programs and tests sit a few folders below the top of a build tree.
  for (int up = 0; up < 4; ++up) {
    if (QFileInfo(folder.filePath(QStringLiteral("CMakeCache.txt"))).isFile()) {
      const QString built = folder.filePath(QStringLiteral("samples/sample.sch"));
      return QFileInfo(built).isFile() ? QDir::cleanPath(built) : QString();
    }
    if (!folder.cdUp()) break;
  }
  return QString();
}

}  // namespace rizuzu
