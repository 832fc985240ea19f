#include <iostream>

#include "commands.h"
#include "exam.h"
#include "options.h"

namespace pxstool {

namespace {

// The header and the binary items are what a file manager shows of a schema; both are
// readable without its password.
bool OpenHeader(rizuzu::TExam& exam, const std::string& file) {
  if (!CheckSchemaFile(file)) return false;
  if (!exam.LoadHeader(file)) {
    std::cerr << "pxstool: " << file << ": not a schema file or damaged header\n";
    return false;
  }
  if (!exam.LoadBinaries(file)) {
    std::cerr << "pxstool: " << file << ": damaged file\n";
    return false;
  }
  return true;
}

}  // namespace

int CmdInfo(const Args& given) {
  const std::string file = OnlyPositional(given, "FILE");
  rizuzu::TExam exam;
  if (!OpenHeader(exam, file)) return 1;
  std::cout << "Title: " << exam.Title() << "\n"
            << "Manufacturer: " << exam.Manufacturer() << "\n"
            << "Copyright: " << exam.Copyright() << "\n"
            << "Created/Version: " << exam.Created() << "/" << exam.Version() << "\n"
            << "GUID: " << exam.Guid() << "\n"
            << "Binary items: " << exam.BinariesData()->Count() << "\n";
  return 0;
}

}  // namespace pxstool
