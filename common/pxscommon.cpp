/*
 * Gives the validation a C-linkage entry point, bound by name, that passes its arguments unchanged
 * to rizuzu::CheckErrors.
 */
#include "pxscommon.h"

#include "validation.h"

extern "C" int CheckErrors(rizuzu::TStrings* Errors, rizuzu::TStrings* Warnings,
                           rizuzu::TExam* Exam) {
  return rizuzu::CheckErrors(Errors, Warnings, Exam);
}
