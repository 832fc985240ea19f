#include "errormessages.h"

namespace rizuzu {

QString ErrorReportMessage(int id) {
  switch (id) {
    case 10000: return QStringLiteral("Error");
    case 10001: return QStringLiteral("Can't send error report. Try again?");
    case 10002: return QStringLiteral("Error report");
    case 10003: return QStringLiteral("Report has been send, thanks.");
    default: return {};
  }
}

}  // namespace rizuzu
