#pragma once
// One attempt as a results report other systems read: a QTI 3.0 Results Reporting
// document (assessmentResult) with the test's score and pass, and each question's
// response and grade. Items are named "Q<ID>", as the QTI export names them, so a
// report lines up with the package the test came from.

#include <QByteArray>

#include "attempt.h"

namespace rizuzu {

// sourceId names the system the attempt was recorded by (a URI), for the session
// identifier; candidateId, when given, becomes the context's sourcedId where it is a
// valid identifier.
QByteArray AttemptToQtiResult(const TAttempt& attempt, const QString& sourceId,
                              const QString& candidateId = {});

}  // namespace rizuzu
