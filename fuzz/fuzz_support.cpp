/*
 * Gives the fuzz targets a scratch folder for this process, whole-file binary reads and writes,
 * and a stop for broken checks. ScratchFolder makes the folder once with mkdtemp and has it
 * removed at exit; both that and WriteFile end through Fail, so a target never goes on with a
 * folder or file it could not make.
 */
#include "fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fuzzing {

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    struct stat st {};
    const std::string base = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    std::string name = base + "/rizuzu-fuzz-XXXXXX";
    if (!::mkdtemp(name.data())) Fail("cannot make a scratch folder under " + base);
    // A static, because the atexit lambda captures nothing and can only reach the name this way;
    // remove_all reports through ec, so a failed cleanup at exit cannot throw.
    static std::string made;
    made = name;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return name + "/";
  }();
  return folder;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + path);
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzzing
