/*
 * Lets commands treat "-" as standard input or output by going through temporary files. TInputFile
 * copies standard input into one temporary file that the static StdinCopy removes at exit, so a
 * second "-" in the same run is refused. TOutputFile hands out a temporary path for a
 * standard-output name; Finish copies it to std::cout and the destructor unlinks it.
 * CheckStdoutWrites swaps cout's buffer for one that writes with write(2) and keeps the first
 * failure, which FlushStdout, also called by Finish, turns into a Failure; failures are seen only
 * after CheckStdoutWrites has run.
 */
#include "files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "options.h"
#include "tempfile.h"
#include "translate.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

namespace {

// Standard input is read once, into a file that lives until the program ends: a model
// may go back to its file after loading (embedded pictures, the schema's folder).
struct TStdinCopy {
  // Empty until standard input has been copied; a non-empty path both marks stdin as used and
  // names the file to unlink.
  std::string Path;
  ~TStdinCopy() {
    if (!Path.empty()) ::unlink(Path.c_str());
  }
} StdinCopy;

// Turns any exception from TempFileName into a Failure with the access exit status and no file
// name.
std::string NewTempFile(const std::string& extension) {
  try {
    return rizuzu::TempFileName(extension);
  } catch (const std::exception& e) {
    throw Failure{kExitAccess, "", e.what()};
  }
}

}  // namespace

TInputFile::TInputFile(const std::string& name, std::uint64_t maxSize,
                       const std::string& extension)
    : FName(name), FPath(name) {
  // Only "-" is copied; any other name is used as given and FTemporary stays false.
  if (name != "-") return;
  if (!StdinCopy.Path.empty()) throw UsageError{translate("pxstool", "standard input can be read only once")};
  FPath = StdinCopy.Path = NewTempFile(extension);
  FTemporary = true;
  // Opened without O_CREAT, so this relies on TempFileName having created the file already;
  // otherwise open fails and FailAccess reports it.
  const int fd = ::open(FPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) FailAccess(FPath, std::strerror(errno));
  std::uint64_t total = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      FailAccess(translate("pxstool", "standard input"), std::strerror(err));
    }
    total += static_cast<std::uint64_t>(got);
    // The size is checked before a chunk is written, so with maxSize 100000 and 65536-byte reads,
    // the second read (total 131072) fails before its bytes reach the file.
    if (total > maxSize) {
      ::close(fd);
      FailAccess(translate("pxstool", "standard input"),
                 Format(translate("pxstool", "too large: more than %1 bytes, at most %1"),
                        {rizuzu::LocaleNumber(maxSize)}));
    }
    // write may take fewer bytes than asked, so this loops until the whole chunk is in the file,
    // retrying after EINTR.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(fd, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) {
        const int err = errno;
        ::close(fd);
        FailAccess(FPath, std::strerror(err));
      }
      done += put;
    }
  }
  if (::close(fd) != 0) FailAccess(FPath, std::strerror(errno));
}

TInputFile::~TInputFile() = default;

std::string TInputFile::Name() const { return DisplayName(FName); }

// Names IsStdout accepts get a temporary file; the caller writes to Path and later calls Finish.
TOutputFile::TOutputFile(const std::string& name, const std::string& extension)
    : FName(name), FPath(name) {
  if (!IsStdout(name)) return;
  FPath = NewTempFile(extension);
  FTemporary = true;
}

TOutputFile::~TOutputFile() {
  if (FTemporary) ::unlink(FPath.c_str());
}

std::string TOutputFile::Name() const { return DisplayName(FName, true); }

// Does nothing for real files; for standard output it streams the temporary file to std::cout in
// 64 KiB blocks, then flushes so that a failed write surfaces as a Failure here.
void TOutputFile::Finish() {
  if (!FTemporary) return;
  std::FILE* in = std::fopen(FPath.c_str(), "rbe");
  if (!in) FailAccess(FPath, std::strerror(errno));
  char buffer[1 << 16];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
    std::cout.write(buffer, static_cast<std::streamsize>(got));
  const bool readError = std::ferror(in);
  std::fclose(in);
  if (readError) FailAccess(FPath, translate("pxstool", "read error"));
  FlushStdout();
}

namespace {

// Standard output written with write(2) directly, so that the first failure keeps its
// reason (a full disk, a closed pipe) however much comes after it; after a failure the
// rest is dropped.
class TCheckedStdout : public std::streambuf {
public:
  TCheckedStdout() { setp(FBuffer, FBuffer + sizeof FBuffer); }
  int Error() const { return FError; }
  bool Failed() const { return FFailed; }

protected:
  // Called when the buffer is full: drains it, then keeps c as the first byte of the emptied
  // buffer; eof here makes cout set badbit.
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

private:
  // A write that returns 0 counts as a failure with FError 0, which FlushStdout reports as a plain
  // write error. The buffer is reset even after a failure, so later output is dropped.
  bool Drain() {
    const char* from = pbase();
    const char* const end = pptr();
    while (!FFailed && from < end) {
      const ssize_t put = ::write(STDOUT_FILENO, from, static_cast<std::size_t>(end - from));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        FFailed = true;
        FError = put < 0 ? errno : 0;
        break;
      }
      from += put;
    }
    setp(FBuffer, FBuffer + sizeof FBuffer);
    return !FFailed;
  }

  char FBuffer[1 << 16];
  bool FFailed = false;
  int FError = 0;
};

TCheckedStdout* CheckedStdout = nullptr;

}  // namespace

// The buffer is static and lives until exit; cout keeps it for the rest of the run, and only
// output written after this call is checked.
void CheckStdoutWrites() {
  static TCheckedStdout buffer;
  CheckedStdout = &buffer;
  std::cout.rdbuf(&buffer);
}

// Throws only when the checked buffer is installed and has failed; otherwise a flush is all it
// does.
void FlushStdout() {
  std::cout.flush();
  if (!CheckedStdout || !CheckedStdout->Failed()) return;
  const int err = CheckedStdout->Error();
  throw Failure{kExitAccess, translate("pxstool", "standard output"),
                err ? std::string(std::strerror(err)) : translate("pxstool", "write error")};
}

}  // namespace pxstool
