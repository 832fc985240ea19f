#include "tempfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace rizuzu {

namespace {

std::runtime_error SystemError(const std::string& what, const std::string& path) {
  return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

// A folder we may keep private files in: a real folder (not a link), ours, closed to
// everybody else.
bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

bool MakePrivateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return IsPrivateFolder(path);
}

std::string AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string PrivateTempFolder() {
  // A folder made by mkdtemp when the usual one was taken; kept for the whole run.
  static std::mutex lock;
  static std::string fallback;
  std::lock_guard<std::mutex> guard(lock);

  std::string runtime = AbsoluteEnv("XDG_RUNTIME_DIR");
  if (!runtime.empty()) {
    std::string folder = WithoutTrailingSlashes(runtime) + "/rizuzu";
    if (MakePrivateFolder(folder)) return folder + "/";
  }
  std::string base = AbsoluteEnv("TMPDIR");
  struct stat st {};
  if (base.empty() || ::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) base = "/tmp";
  base = WithoutTrailingSlashes(base);
  std::string folder = base + "/rizuzu-" + std::to_string(::geteuid());
  if (MakePrivateFolder(folder)) return folder + "/";
  // Somebody else holds that name, or it is open to others: never use it.
  if (!fallback.empty() && IsPrivateFolder(fallback)) return fallback + "/";
  std::string pattern = base + "/rizuzu-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw SystemError("cannot create the temporary folder in", base);
  fallback = name.data();
  return fallback + "/";
}

std::string TempFileName(const std::string& extension) {
  if (extension.find('/') != std::string::npos)
    throw std::invalid_argument("a file extension cannot hold a folder: " + extension);
  std::string suffix = extension.empty() ? std::string() : "." + extension;
  std::string pattern = PrivateTempFolder() + "~pxXXXXXX" + suffix;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (fd < 0) throw SystemError("cannot create a temporary file like", pattern);
  ::close(fd);
  return name.data();
}

std::string TempHtmlFileName() { return TempFileName("html"); }

}  // namespace rizuzu
