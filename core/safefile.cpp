#include "safefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include "translate.h"

namespace rizuzu {

namespace {

void Say(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
}

std::string TooLarge(std::uint64_t size, std::uint64_t maxSize) {
  return Format(translate("SafeFile", "too large: %1 bytes, at most %2"),
                {LocaleNumber(size), LocaleNumber(maxSize)});
}

}  // namespace

int OpenRegularFile(const std::string& fileName, std::uint64_t maxSize, std::string* reason,
                    std::uint64_t* size) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, and some
  // devices wait for a carrier. It is cleared again once the file is known to be a
  // regular one.
  const int fd = fileName.empty() ? -1
                                  : ::open(fileName.c_str(),
                                           O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = fileName.empty() ? ENOENT : errno;
    Say(reason, err == ENOENT || err == ENOTDIR ? translate("SafeFile", "no such file")
                                                : std::string(std::strerror(err)));
    return -1;
  }
  struct stat st {};
  std::string problem;
  if (::fstat(fd, &st) != 0)
    problem = std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    problem = translate("SafeFile", "not a regular file");
  else if (static_cast<std::uint64_t>(st.st_size) > maxSize)
    problem = TooLarge(static_cast<std::uint64_t>(st.st_size), maxSize);
  else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    problem = std::strerror(errno);
  if (!problem.empty()) {
    ::close(fd);
    Say(reason, problem);
    return -1;
  }
  if (size) *size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

bool ReadToEnd(int fd, std::uint64_t expectedSize, std::uint64_t maxSize, std::string& bytes,
               std::string* reason) {
  bytes.clear();
  if (expectedSize > maxSize) {
    Say(reason, TooLarge(expectedSize, maxSize));
    return false;
  }
  // Exactly the announced size first, so that a file at the limit costs its size in
  // memory and no more; a file that grows meanwhile is read on in small steps.
  std::string out;
  out.resize(static_cast<std::size_t>(expectedSize));
  std::size_t total = 0;
  char probe[4096];
  for (;;) {
    char* into = total < out.size() ? out.data() + total : probe;
    const std::size_t want = total < out.size() ? out.size() - total : sizeof probe;
    const ssize_t got = ::read(fd, into, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Say(reason, std::strerror(errno));
      return false;
    }
    if (got == 0) break;
    if (into == probe) {
      if (total + static_cast<std::size_t>(got) > maxSize) {
        Say(reason, TooLarge(total + static_cast<std::size_t>(got), maxSize));
        return false;
      }
      out.append(probe, static_cast<std::size_t>(got));
    }
    total += static_cast<std::size_t>(got);
  }
  out.resize(total);
  bytes = std::move(out);
  return true;
}

bool ReadRegularFile(const std::string& fileName, std::uint64_t maxSize, std::string& bytes,
                     std::string* reason) {
  std::uint64_t size = 0;
  const int fd = OpenRegularFile(fileName, maxSize, reason, &size);
  if (fd < 0) {
    bytes.clear();
    return false;
  }
  const bool ok = ReadToEnd(fd, size, maxSize, bytes, reason);
  ::close(fd);
  return ok;
}

bool IsRegularFile(const std::string& fileName) {
  struct stat st {};
  return !fileName.empty() && ::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace rizuzu
