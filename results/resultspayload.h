#pragma once
// A finished test as it travels to the results server: one JSON document, which the
// server's recording function takes apart in a single call. The score history's outbox
// keeps this document, so what is sent later is exactly what was recorded.

#include <QByteArray>

#include "attempt.h"

namespace rizuzu {

QByteArray AttemptPayload(const TAttempt& attempt);
// The attempt's UUID in a payload; empty when it is not one.
QString PayloadUuid(const QByteArray& payload);

}  // namespace rizuzu
