/*
 * Maps the error report's message numbers to texts translated in the "ErrorReport" context.
 */
#include "errormessages.h"

#include <QCoreApplication>

namespace rizuzu {

QString ErrorReportMessage(int id) {
  switch (id) {
    case 10000: return QCoreApplication::translate("ErrorReport", "Error");
    case 10001: return QCoreApplication::translate("ErrorReport", "Can't send error report. Try again?");
    case 10002: return QCoreApplication::translate("ErrorReport", "Error report");
    case 10003: return QCoreApplication::translate("ErrorReport", "Report has been send, thanks.");
    // Any other number yields an empty string, not an error.
    default: return {};
  }
}

}  // namespace rizuzu
