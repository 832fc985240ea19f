#include <iostream>

#include "commands.h"
#include "exam.h"
#include "files.h"
#include "options.h"
#include "schemalimits.h"

namespace pxstool {

namespace {

// The header and the binary items are what a file manager shows of a schema; both are
// readable without its password.
void OpenHeader(rizuzu::TExam& exam, const std::string& file, int& binaries) {
  TInputFile input(file, rizuzu::MaxSchemaFileSize, "sch");
  CheckSchemaFile(input.Path());
  if (!exam.LoadHeader(input.Path()))
    FailContent(input.Name(), "not a schema file or damaged header");
  // Counted from the file's tags: decoding 50 MB of pictures to print one number
  // would cost as much as opening the schema.
  binaries = rizuzu::TExam::CountBinaries(input.Path());
  if (binaries < 0) FailContent(input.Name(), "damaged file");
}

}  // namespace

int CmdInfo(const Args& given) {
  const std::string file = OnlyPositional(given, "FILE");
  rizuzu::TExam exam;
  int binaries = 0;
  OpenHeader(exam, file, binaries);
  std::cout << "Title: " << exam.Title() << "\n"
            << "Manufacturer: " << exam.Manufacturer() << "\n"
            << "Copyright: " << exam.Copyright() << "\n"
            << "Created/Version: " << exam.Created() << "/" << exam.Version() << "\n"
            << "GUID: " << exam.Guid() << "\n"
            << "Binary items: " << binaries << "\n";
  return 0;
}

}  // namespace pxstool
