#pragma once
// What every window and page test program does before its application object exists:
// settings, the private temporary folder, the web engine's data and caches all go to
// a folder of the test run, the platform is offscreen unless the caller chose one, and
// the browser's schemes are declared.

#include <QString>

namespace rizuzu {

void IsolateTestProcess(const QString& folder);

}  // namespace rizuzu
