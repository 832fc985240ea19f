// Feeds arbitrary bytes to the schema readers as a file: none may crash, hang or leak.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "exam.h"

namespace {
std::string TempPath() {
  static const std::string path = "/tmp/rizuzu-fuzz-" + std::to_string(::getpid()) + ".sch";
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = TempPath();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  rizuzu::TExam exam;
  exam.OnNeedPassword = [](rizuzu::TExam*, const std::string&, std::string& pass, bool& cancel) {
    pass = "guess";
    cancel = false;
  };
  exam.LoadHeader(path);
  exam.LoadBinaries(path);
  exam.LoadFromFile(path, "", true);
  exam.GetIcon();
  return 0;
}
