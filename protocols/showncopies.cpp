#include "showncopies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <list>
#include <mutex>
#include <unordered_map>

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

class TShownCopies {
public:
  ~TShownCopies() { RemoveAll(); }

  std::string CopyOf(const std::string& bytes, const std::string& itemName) {
    const std::string extension = ExtensionOf(itemName);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Blake2b_256);
    const std::string key = extension + ':' + digest.toStdString();
    std::lock_guard<std::mutex> guard(FLock);
    if (auto found = FCopies.find(key); found != FCopies.end()) {
      if (StillThere(found->second.Path, bytes.size())) {
        FOrder.splice(FOrder.end(), FOrder, found->second.Place);
        return found->second.Path;
      }
      Remove(found);
    }
    std::string path;
    try {
      path = TempShownCopyName(extension);
    } catch (...) {
      return {};
    }
    if (!WriteWhole(path, bytes)) {
      ::unlink(path.c_str());
      return {};
    }
    FOrder.push_back(key);
    FCopies.emplace(key, TCopy{path, bytes.size(), std::prev(FOrder.end())});
    FBytes += bytes.size();
    // The newest copy stays even alone above the limit: its page is waiting for it.
    while (FBytes > MaxShownCopyBytes && FOrder.size() > 1) Remove(FCopies.find(FOrder.front()));
    return path;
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
  };
  using TCopies = std::unordered_map<std::string, TCopy>;

  void Remove(TCopies::iterator copy) {
    ::unlink(copy->second.Path.c_str());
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

void RemoveShownCopies() { Copies().RemoveAll(); }

}  // namespace rizuzu
