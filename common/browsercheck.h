#pragma once
// The start-up check of the web engine: our pages rely on what Qt WebEngine 6.4 does
// (custom local schemes, the loading states, the scripts we inject).

#include <QString>

class QWidget;

namespace rizuzu {

inline constexpr int MinWebEngineMajor = 6;
inline constexpr int MinWebEngineMinor = 4;

// Whether an engine of that version ("6.4", "6.4.2", "6.10.0") may show our pages:
// false only for a readable version below the minimum. A version that cannot be read
// (empty, no number) passes, as the check has nothing to go on.
bool WebEngineVersionSupported(const QString& version);

// Runs the check on the engine the program runs with; on failure shows message 1006
// (caption 1005, error icon) owned by owner and answers false.
bool CheckWebEngineVersion(QWidget* owner);

}  // namespace rizuzu
