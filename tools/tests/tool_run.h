#pragma once
// Runs the pxstool program the way a user does, and gives each test its own folder.

#include <filesystem>
#include <string>
#include <vector>

namespace pxstool::test {

struct TRun {
  int Status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string Out, Err;
};

// Runs pxstool with the arguments; stdout and stderr are captured in dir.
TRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& dir);

// Runs a /bin/sh script in dir, as a shell user types it; "$PXSTOOL" names the program.
// Status is the script's.
TRun RunShell(const std::string& script, const std::filesystem::path& dir);

// A fresh private folder, removed with the object.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return FPath; }
  std::string operator/(const std::string& name) const { return (FPath / name).string(); }

private:
  std::filesystem::path FPath;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace pxstool::test
