/*
 * Compares the running web engine's version with a minimum major.minor version. When the engine is
 * older, it shows an error box and answers false so the caller can stop.
 */
#include "browsercheck.h"

#include <QVersionNumber>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include "messagebox.h"
#include "messages.h"
#include "messagetr.h"

namespace rizuzu {

bool WebEngineVersionSupported(const QString& version) {
  const QVersionNumber number = QVersionNumber::fromString(version.trimmed());
  // Nothing readable counts as version 0, which the check lets through.
  if (number.isNull() || number.normalized().isNull()) return true;
  // A version at or above the minimum passes; for example, a major version above MinWebEngineMajor
  // passes whatever its minor version.
  return QVersionNumber::compare(number, QVersionNumber(MinWebEngineMajor, MinWebEngineMinor)) >= 0;
}

bool CheckWebEngineVersion(QWidget* owner) {
  if (WebEngineVersionSupported(QString::fromLatin1(qWebEngineVersion()))) return true;
  InstallMessageTranslation();
  ShowMessageBox(QString::fromUtf8(FormatMessage(1006)), QString::fromUtf8(FormatMessage(1005)),
                 mbOK | mbIconError, owner);
  return false;
}

}  // namespace rizuzu
