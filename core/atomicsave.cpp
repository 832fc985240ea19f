#include "atomicsave.h"
#include "translate.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <stdexcept>

namespace rizuzu {

namespace {

const char kTempInfix[] = ".rzsave-";

[[noreturn]] void Fail(const std::string& fileName, const std::string& reason) {
  throw std::runtime_error(Format(SaveFailureText(), {fileName, reason}));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save must change: fileName itself, or the end of its chain of symbolic
// links (which need not exist yet, as when writing through a link).
std::string FinalTarget(const std::string& fileName) {
  std::string path = fileName;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) Fail(fileName, std::strerror(errno));
    link.resize(static_cast<std::size_t>(n));
    path = link[0] == '/' || path.find('/') == std::string::npos
               ? link
               : FolderOf(path) + "/" + link;
  }
  Fail(fileName, std::strerror(ELOOP));
}

const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomSuffix() {
  std::random_device rd;
  std::string s = kTempInfix;
  for (int i = 0; i < 6; ++i) s += kLetters[rd() % (sizeof kLetters - 1)];
  return s;
}

// A name this code gives its temporary files: NAME.rzsave-XXXXXX (mkstemp's letters).
bool IsTemporaryName(const std::string& name) {
  const std::size_t infix = std::strlen(kTempInfix);
  if (name.size() <= infix + 6) return false;
  const std::size_t at = name.size() - 6 - infix;
  if (name.compare(at, infix, kTempInfix) != 0) return false;
  for (std::size_t i = name.size() - 6; i < name.size(); ++i)
    if (!std::strchr(kLetters, name[i]) || name[i] == '\0') return false;
  return true;
}

// A killed save can leave its complete new file under its temporary name: between
// giving the unnamed file that name and the rename over the target there is no way
// to make it vanish with the process. Saves in the folder clear such files of ours
// later. Only a file that the process owns, with one name, left alone for a while (so
// that another save caught in that short moment keeps its file) is removed.
void SweepLeftovers(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryName(name)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
    if (now - st.st_mtime < kLeftoverAge) continue;
    ::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}

// Gives the unnamed file of fd the name name; false with errno set when it cannot.
bool LinkUnnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

mode_t NewFileMode() {
  // Read where the kernel shows it: setting the mask to learn it would, for a moment,
  // give files that another thread creates meanwhile no mask at all (saves run on a
  // thread of their own in the authoring program).
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[128];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status))
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return 0666 & ~static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string SaveFailureText() { return translate("SchemaFile", "Cannot create file \"%1\". %2"); }

void SaveFileAtomically(const std::string& fileName, const std::function<void(int fd)>& write) {
  const std::string target = FinalTarget(fileName);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(fileName, std::strerror(errno));
  if (exists) {
    if (!S_ISREG(old.st_mode)) Fail(fileName, translate("SchemaFile", "Not a regular file"));
    // The new file replaces the old one by a rename, which needs only the folder to be
    // writable: ask as writing the file itself would, so that a read-only file stays so.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      Fail(fileName, std::strerror(errno));
  }

  SweepLeftovers(FolderOf(target));

  // An unnamed file first: a save killed at any moment leaves nothing behind.
  std::string named;  // the temporary name, while the new file has one
  bool createdTarget = false;
  // It gets its name through /proc (linking the descriptor itself needs a privilege).
  int fd = ::access("/proc/self/fd", X_OK) != 0
               ? -1
               : ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                        exists ? 0600 : 0666);
  if (fd < 0) {
    // The file system cannot make unnamed files: a named one beside the target.
    named = target + kTempInfix + "XXXXXX";
    fd = ::mkostemp(named.data(), O_CLOEXEC);
    if (fd < 0) Fail(fileName, std::strerror(errno));
  }
  try {
    write(fd);
    int err = 0;
    if (exists) {
      // Owner and group where the process may set them: root, or a group it is in.
      if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
          ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither: the file becomes the saver's own.
      }
      if (::fchmod(fd, old.st_mode & 07777) != 0) err = errno;
    } else if (!named.empty() && ::fchmod(fd, NewFileMode()) != 0) {
      err = errno;
    }
    if (!err && ::fsync(fd) != 0) err = errno;
    if (err) Fail(fileName, std::strerror(err));
    if (named.empty()) {
      // A new file can take its name at once; an existing one is replaced by a rename.
      bool linked = createdTarget = !exists && LinkUnnamed(fd, target);
      if (!linked && (exists || errno == EEXIST)) {
        for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
          named = target + RandomSuffix();
          linked = LinkUnnamed(fd, named);
          if (!linked && errno != EEXIST) break;
        }
      }
      if (!linked) {
        const int linkErr = errno;
        named.clear();
        Fail(fileName, std::strerror(linkErr));
      }
    }
    const int fdToClose = fd;
    fd = -1;
    if (::close(fdToClose) != 0) Fail(fileName, std::strerror(errno));
    if (!named.empty() && ::rename(named.c_str(), target.c_str()) != 0)
      Fail(fileName, std::strerror(errno));
  } catch (...) {
    if (fd >= 0) ::close(fd);
    if (!named.empty()) ::unlink(named.c_str());
    if (createdTarget) ::unlink(target.c_str());
    throw;
  }
  // The rename itself reaches the disk with the folder.
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

}  // namespace rizuzu
