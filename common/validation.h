#pragma once
// Checks a loaded schema against the rules a usable schema must meet.

#include "exam.h"

namespace rizuzu {

// Runs every rule once, in a fixed order, and appends one line per finding: errors
// (the schema cannot be used for a test) to Errors, warnings (it lacks something a
// finished schema normally has) to Warnings. Either list may be null; neither is
// cleared. Returns the number of errors, whether or not Errors was given. Exam must not
// be null and is only read.
int CheckErrors(TStrings* Errors, TStrings* Warnings, TExam* Exam);

}  // namespace rizuzu
