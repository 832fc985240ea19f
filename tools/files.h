#pragma once
// Files named on the command line where "-" stands for standard input or output. The
// core's readers and writers open files by name, and a schema is read with seeks, so a
// stream goes through a private temporary file of this user.

#include <cstdint>
#include <string>

namespace pxstool {

class TInputFile {
public:
  // For "-", reads standard input (at most maxSize bytes) into a temporary file with
  // the extension; throws a Failure or, when standard input was taken already, a
  // UsageError. Any other name is used as it stands.
  TInputFile(const std::string& name, std::uint64_t maxSize, const std::string& extension = "tmp");
  ~TInputFile();
  TInputFile(const TInputFile&) = delete;
  TInputFile& operator=(const TInputFile&) = delete;

  const std::string& Path() const { return FPath; }  // the file to open
  std::string Name() const;                          // the file as messages call it
  bool FromStdin() const { return FTemporary; }

private:
  std::string FName, FPath;
  bool FTemporary = false;
};

class TOutputFile {
public:
  // For "-" or /dev/stdout, a temporary file with the extension that Finish copies to
  // standard output; any other name is used as it stands.
  TOutputFile(const std::string& name, const std::string& extension);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  const std::string& Path() const { return FPath; }  // the file to write
  std::string Name() const;                          // the file as messages call it
  bool ToStdout() const { return FTemporary; }
  // Copies a temporary file to standard output, every byte checked; throws a Failure.
  void Finish();

private:
  std::string FName, FPath;
  bool FTemporary = false;
};

// Sends std::cout through a buffer that keeps the reason of a failed write; called once
// by main before anything is written.
void CheckStdoutWrites();

// Flushes standard output; a write that failed at any time throws a Failure (a full
// disk, a closed pipe) so that the command does not exit 0 with its output lost.
void FlushStdout();

}  // namespace pxstool
