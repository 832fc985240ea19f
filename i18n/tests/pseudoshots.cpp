/*
 * Saves a widget's picture as PNG under the given name in the folder RIZUZU_SHOTS_DIR names,
 * creating it first.
 */
#include "pseudoshots.h"

#include <QDir>
#include <QWidget>

namespace pseudoshots {

void Save(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("RIZUZU_SHOTS_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace pseudoshots
