#pragma once
// What libpxscommon.so exports by name. The programs bind these at load time; the
// caller owns every object it passes, the library only appends to the lists.

#include "exam.h"

#define PXSCOMMON_EXPORT __attribute__((visibility("default")))

extern "C" {

// Validates Exam; see rizuzu::CheckErrors. Errors and Warnings may be null.
PXSCOMMON_EXPORT int CheckErrors(rizuzu::TStrings* Errors, rizuzu::TStrings* Warnings,
                                 rizuzu::TExam* Exam);

}  // extern "C"

// The type of the CheckErrors export, for callers that look it up with dlsym.
using TCheckErrorsProc = int (*)(rizuzu::TStrings* Errors, rizuzu::TStrings* Warnings,
                                 rizuzu::TExam* Exam);
