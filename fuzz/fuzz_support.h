#pragma once
// What several fuzz targets share: a scratch folder in memory, whole-file reads and
// writes, and a stop that libFuzzer reports as a crash with its input.

#include <string>

namespace fuzzing {

// A folder of this process for the files a target writes and reads back: in /dev/shm
// where there is one, so that a write (and the fsync of a save) costs no disk time.
// Made on first use; ends with "/".
const std::string& ScratchFolder();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// A broken promise of the code under test: prints what and aborts.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzzing
