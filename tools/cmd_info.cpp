#include <iostream>

#include "commands.h"
#include "exam.h"
#include "files.h"
#include "options.h"
#include "schemalimits.h"
#include "translate.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

namespace {

// The header and the binary items are what a file manager shows of a schema; both are
// readable without its password.
void OpenHeader(rizuzu::TExam& exam, const std::string& file, int& binaries) {
  TInputFile input(file, rizuzu::MaxSchemaFileSize, "sch");
  CheckSchemaFile(input.Path());
  if (!exam.LoadHeader(input.Path()))
    FailContent(input.Name(), translate("pxstool", "not a schema file or damaged header"));
  // Counted from the file's tags: decoding 50 MB of pictures to print one number
  // would cost as much as opening the schema.
  binaries = rizuzu::TExam::CountBinaries(input.Path());
  if (binaries < 0) FailContent(input.Name(), translate("pxstool", "damaged file"));
}

}  // namespace

int CmdInfo(const Args& given) {
  const std::string file = OnlyPositional(given, "FILE");
  rizuzu::TExam exam;
  int binaries = 0;
  OpenHeader(exam, file, binaries);
  // The date is the file's own text, shown as the authoring program shows it.
  std::cout << Format(translate("pxstool", "Title: %1"), {exam.Title()}) << "\n"
            << Format(translate("pxstool", "Manufacturer: %1"), {exam.Manufacturer()}) << "\n"
            << Format(translate("pxstool", "Copyright: %1"), {exam.Copyright()}) << "\n"
            << Format(translate("pxstool", "Created/Version: %1/%2"),
                      {exam.Created(), rizuzu::LocaleNumber(exam.Version())})
            << "\n"
            << Format(translate("pxstool", "GUID: %1"), {exam.Guid()}) << "\n"
            << Format(translate("pxstool", "Binary items: %1"), {rizuzu::LocaleNumber(binaries)})
            << "\n";
  return 0;
}

}  // namespace pxstool
