#include "tempfile.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <vector>
#include "translate.h"

namespace rizuzu {

namespace {

std::runtime_error SystemError(const std::string& what, const std::string& path) {
  return std::runtime_error(Format(what, {path, std::strerror(errno)}));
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
  if (!::mkdtemp(name.data()))
    throw SystemError(translate("TempFile", "cannot create the temporary folder in %1: %2"), base);
  fallback = name.data();
  return fallback + "/";
}

namespace {

const std::string PagePrefix = "~px";
const std::string PageSuffix = ".html";
const std::string CopyPrefix = "~pxc";

std::string CreateTempFile(const std::string& stem, const std::string& extension) {
  if (extension.find('/') != std::string::npos)
    throw std::invalid_argument("a file extension cannot hold a folder: " + extension);
  std::string suffix = extension.empty() ? std::string() : "." + extension;
  std::string pattern = PrivateTempFolder() + stem + "XXXXXX" + suffix;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (fd < 0)
    throw SystemError(translate("TempFile", "cannot create a temporary file like %1: %2"), pattern);
  ::close(fd);
  return name.data();
}

// The process id that follows prefix in name up to a "_"; 0 when there is none.
pid_t OwnerAfter(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0) return 0;
  const std::size_t mark = name.find('_', prefix.size());
  if (mark == std::string::npos || mark == prefix.size() || mark - prefix.size() > 9) return 0;
  pid_t pid = 0;
  for (std::size_t i = prefix.size(); i < mark; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// The process that made a page file or a shown copy, from its name; 0 when the name
// is neither's.
pid_t PageOwner(const std::string& name) {
  if (const pid_t copyOwner = OwnerAfter(name, CopyPrefix)) return copyOwner;
  if (name.size() <= PagePrefix.size() + PageSuffix.size() ||
      name.compare(name.size() - PageSuffix.size(), PageSuffix.size(), PageSuffix) != 0)
    return 0;
  return OwnerAfter(name, PagePrefix);
}

bool ProcessEnded(pid_t pid) {
  // Only "no such process" counts: a process we may not signal still runs.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string TempFileName(const std::string& extension) {
  return CreateTempFile(PagePrefix, extension);
}

std::string TempHtmlFileName() {
  return CreateTempFile(PagePrefix + std::to_string(::getpid()) + "_", "html");
}

std::string TempShownCopyName(const std::string& extension) {
  return CreateTempFile(CopyPrefix + std::to_string(::getpid()) + "_", extension);
}

int RemoveStalePages() {
  const std::string folder = PrivateTempFolder();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) throw SystemError(translate("TempFile", "cannot read the temporary folder %1: %2"), folder);
  int removed = 0;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const pid_t owner = PageOwner(name);
    if (owner <= 0 || owner == self || !ProcessEnded(owner)) continue;
    // A style sheet's copy lives in a folder of its own.
    std::error_code error;
    if (::unlink((folder + name).c_str()) == 0 ||
        (errno == EISDIR && std::filesystem::remove_all(folder + name, error) > 0))
      ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace rizuzu
