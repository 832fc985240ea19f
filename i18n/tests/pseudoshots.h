#pragma once
// Pictures of windows under a language, for looking at: written to the folder named by
// RIZUZU_SHOTS_DIR, nothing when it is not set.

#include <QString>

class QWidget;

namespace pseudoshots {

void Save(QWidget* window, const QString& name);

}  // namespace pseudoshots
