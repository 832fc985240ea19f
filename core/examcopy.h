#pragma once
// Deep copies of a schema, for work that must be all or nothing.

#include "exam.h"

namespace rizuzu {

// A deep copy of a schema (header, options, every collection with the same IDs, binaries),
// for work that must be all or nothing: import into the copy, then target.TakeLoaded(copy)
// (core/exam.h), or keep a copy to roll back to. FileName and Modified of `to` are set to those of `from`;
// `from` is left exactly as it was (no file name or Modified change). Throws std::runtime_error on failure.
void CopyExam(const TExam& from, TExam& to);

}  // namespace rizuzu
