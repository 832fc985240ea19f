#pragma once
// The error report's messages, 10000-10003, which both programs show.

#include <QString>

namespace rizuzu {

// The text of one of the report's message numbers; empty for any other number.
QString ErrorReportMessage(int id);

}  // namespace rizuzu
