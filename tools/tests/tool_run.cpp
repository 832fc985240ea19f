/*
 * Starts the program under test as a child process, with standard input from /dev/null and
 * standard output and error sent to files in a given folder, then waits for it and returns its
 * exit status with both captured texts. RunTool puts the program's path in front of the arguments,
 * and RunShell runs a shell script from inside the folder. TTempDir makes a private temporary
 * folder and removes it again, and WriteFile and ReadFile move whole files as raw bytes.
 */
#include "tool_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace pxstool::test {

namespace {

// argv is taken by value so that data() yields the writable char pointers posix_spawn wants; they
// stay valid until return. Each run truncates dir/.stdout and dir/.stderr.
TRun Spawn(std::vector<std::string> argv, const std::filesystem::path& dir) {
  const std::string outFile = (dir / ".stdout").string(), errFile = (dir / ".stderr").string();
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the child before exec; with /dev/null as stdin a program that reads input
  // sees end of file at once instead of waiting.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // cargv[0] is used as a path, without any PATH search; a nonzero rc is an error number.
  const int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  // Retries only when a signal interrupted the wait.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  TRun run;
  // A child killed by a signal gives -1, not a shell-style 128+n.
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadFile(outFile);
  run.Err = ReadFile(errFile);
  return run;
}

}  // namespace

TRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& dir) {
  std::vector<std::string> argv = {PXSTOOL_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return Spawn(argv, dir);
}

TRun RunShell(const std::string& script, const std::filesystem::path& dir) {
  ::setenv("PXSTOOL", PXSTOOL_PATH, 1);
  // "sh" becomes $0 and the folder becomes $1, so the folder name is passed as an argument and not
  // spliced into the script. If cd fails, the script does not run.
  return Spawn({"/bin/sh", "-c", "cd \"$1\" && " + script, "sh", dir.string()}, dir);
}

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pxstool-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place and creates the folder with mode 0700.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  FPath = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  // Adds owner rights on the folder itself so remove_all can list it. Errors go to ec, so the
  // destructor never throws.
  std::filesystem::permissions(FPath, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(FPath, ec);
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  // A missing or empty file gives an empty string; nothing is thrown.
  s << in.rdbuf();
  return s.str();
}

}  // namespace pxstool::test
