#include <iostream>

#include "commands.h"
#include "exam.h"
#include "options.h"

namespace pxstool {

namespace {

// The header and the binary items are what a file manager shows of a schema; both are
// readable without its password.
bool OpenHeader(rizuzu::TExam& exam, const std::string& file, int& binaries) {
  if (!CheckSchemaFile(file)) return false;
  if (!exam.LoadHeader(file)) {
    std::cerr << "pxstool: " << file << ": not a schema file or damaged header\n";
    return false;
  }
  // Counted from the file's tags: decoding 50 MB of pictures to print one number
  // would cost as much as opening the schema.
  binaries = rizuzu::TExam::CountBinaries(file);
  if (binaries < 0) {
    std::cerr << "pxstool: " << file << ": damaged file\n";
    return false;
  }
  return true;
}

}  // namespace

int CmdInfo(const Args& given) {
  const std::string file = OnlyPositional(given, "FILE");
  rizuzu::TExam exam;
  int binaries = 0;
  if (!OpenHeader(exam, file, binaries)) return 1;
  std::cout << "Title: " << exam.Title() << "\n"
            << "Manufacturer: " << exam.Manufacturer() << "\n"
            << "Copyright: " << exam.Copyright() << "\n"
            << "Created/Version: " << exam.Created() << "/" << exam.Version() << "\n"
            << "GUID: " << exam.Guid() << "\n"
            << "Binary items: " << binaries << "\n";
  return 0;
}

}  // namespace pxstool
