#pragma once
// QTI 3.0 content packages: a ZIP archive with imsmanifest.xml, one assessment item a
// question (texts as XHTML), the pictures as package files, the simple tests and the
// schema as a whole as assessment tests, and the schema itself as an extension resource
// (qti_names.h) for what QTI has no place for.

#include <functional>
#include <string>

#include "exam.h"
#include "report.h"

namespace rizuzu::exchange {

// Called as items are read or written: done so far, and of how many.
using TProgress = std::function<void(int done, int total)>;

// Adds the questions, pictures and simple tests of a package to exam. Items of kinds a
// schema cannot hold are reported and left out. Throws EExchangeError (package.h) for a
// file that is no package, a manifest naming a place outside the archive, a package that
// unpacks past its limits, or XML declaring entities; exam may then hold part of the
// package, so callers import into a copy (exchange.h does).
void ImportQtiPackage(const std::string& fileName, TExam& exam, TReport& report,
                      const TProgress& progress = {});

// The package's bytes for every question of exam, its pictures and its simple tests.
std::string ExportQtiPackage(const TExam& exam, TReport& report, const TProgress& progress = {},
                             const TExportOptions& options = {});

}  // namespace rizuzu::exchange
