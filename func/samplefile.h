#pragma once
// Where the programs find the sample schema: share/rizuzu/samples/sample.sch beside
// their bin folder once installed under any prefix, samples/sample.sch at the top of a
// build tree (a folder with CMakeCache.txt) above them.

#include <QString>

namespace rizuzu {

// The sample schema of the running program; empty when there is none.
QString SampleSchema();

// The sample schema of a program in programFolder; empty when there is none.
QString SampleSchemaOf(const QString& programFolder);

}  // namespace rizuzu
