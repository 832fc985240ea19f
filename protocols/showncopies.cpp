#include "showncopies.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <QByteArrayView>
#include <QCryptographicHash>

#include "tempfile.h"

namespace rizuzu {

namespace {

// The extension the copy is named with: letters and digits of the item's own, so that
// nothing in an item's name can reach the file's.
std::string ExtensionOf(const std::string& itemName) {
  const std::size_t slash = itemName.find_last_of("/\\");
  const std::size_t dot = itemName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension;
  for (std::size_t i = dot + 1; i < itemName.size() && extension.size() < 10; ++i) {
    const char c = itemName[i];
    if (c >= 'A' && c <= 'Z')
      extension += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      extension += c;
    else
      return {};
  }
  return extension;
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  return ::close(fd) == 0 && done == bytes.size();
}

// Still the file we wrote: the private folder is ours alone, but a copy may have been
// removed (a sweep by hand, a full disk).
bool StillThere(const std::string& path, std::uint64_t size) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         static_cast<std::uint64_t>(st.st_size) == size;
}

// A new folder "~pxc<process id>_XXXXXX" in the private folder; empty when none.
std::string NewSheetFolder() {
  std::string pattern;
  try {
    pattern = PrivateTempFolder() + "~pxc" + std::to_string(::getpid()) + "_XXXXXX";
  } catch (...) {
    return {};
  }
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  return ::mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}

class TShownCopies {
public:
  ~TShownCopies() { RemoveAll(); }

  // A sheet is kept by its base too: the same bytes under another link name other
  // neighbours.
  std::string CopyOf(const std::string& bytes, const std::string& itemName,
                     const std::string* sheetBase = nullptr) {
    const std::string extension = ExtensionOf(itemName);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Blake2b_256);
    const std::string key =
        (sheetBase ? *sheetBase + '\n' : std::string()) + extension + ':' + digest.toStdString();
    std::lock_guard<std::mutex> guard(FLock);
    if (auto found = FCopies.find(key); found != FCopies.end()) {
      if (StillThere(found->second.Path, bytes.size())) {
        FOrder.splice(FOrder.end(), FOrder, found->second.Place);
        return found->second.Path;
      }
      Remove(found);
    }
    std::string path, folder;
    if (sheetBase) {
      folder = NewSheetFolder();
      if (folder.empty()) return {};
      path = folder + "/sheet" + (extension.empty() ? std::string() : "." + extension);
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0 || ::close(fd) != 0) {
        ::rmdir(folder.c_str());
        return {};
      }
    } else {
      try {
        path = TempShownCopyName(extension);
      } catch (...) {
        return {};
      }
    }
    if (!WriteWhole(path, bytes)) {
      ::unlink(path.c_str());
      if (!folder.empty()) ::rmdir(folder.c_str());
      return {};
    }
    FOrder.push_back(key);
    FCopies.emplace(key, TCopy{path, bytes.size(), std::prev(FOrder.end()), folder,
                               sheetBase ? *sheetBase : std::string()});
    FBytes += bytes.size();
    // The newest copy stays even alone above the limit: its page is waiting for it.
    while (FBytes > MaxShownCopyBytes && FOrder.size() > 1) Remove(FCopies.find(FOrder.front()));
    return path;
  }

  bool LinkOf(const std::string& path, std::string& base, std::string& rest) {
    std::lock_guard<std::mutex> guard(FLock);
    for (const auto& [key, copy] : FCopies) {
      if (copy.Folder.empty() || path.size() <= copy.Folder.size() + 1 ||
          path.compare(0, copy.Folder.size(), copy.Folder) != 0 || path[copy.Folder.size()] != '/' ||
          path == copy.Path)
        continue;
      base = copy.Base;
      rest = path.substr(copy.Folder.size() + 1);
      return true;
    }
    return false;
  }

  void RemoveAll() {
    std::lock_guard<std::mutex> guard(FLock);
    while (!FOrder.empty()) Remove(FCopies.find(FOrder.front()));
  }

private:
  struct TCopy {
    std::string Path;
    std::uint64_t Size = 0;
    std::list<std::string>::iterator Place;
    // A style sheet's own folder and the link its neighbours resolve against.
    std::string Folder, Base;
  };
  using TCopies = std::unordered_map<std::string, TCopy>;

  void Remove(TCopies::iterator copy) {
    ::unlink(copy->second.Path.c_str());
    if (!copy->second.Folder.empty()) ::rmdir(copy->second.Folder.c_str());
    FBytes -= copy->second.Size;
    FOrder.erase(copy->second.Place);
    FCopies.erase(copy);
  }

  std::mutex FLock;
  TCopies FCopies;
  // Keys from the least recently asked for to the most.
  std::list<std::string> FOrder;
  std::uint64_t FBytes = 0;
};

TShownCopies& Copies() {
  static TShownCopies copies;
  return copies;
}

}  // namespace

std::string ShownCopyOf(const std::string& bytes, const std::string& itemName) {
  return Copies().CopyOf(bytes, itemName);
}

std::string ShownSheetCopyOf(const std::string& bytes, const std::string& itemName,
                             const std::string& base) {
  return Copies().CopyOf(bytes, itemName, &base);
}

bool LinkOfSheetNeighbour(const std::string& path, std::string& base, std::string& rest) {
  return Copies().LinkOf(path, base, rest);
}

void RemoveShownCopies() { Copies().RemoveAll(); }

}  // namespace rizuzu
