#pragma once
// Opening files whose names come from outside: a user, a command line, a link in a
// schema. Only regular files are opened, and the open itself cannot block: a FIFO
// waits for a writer for ever and a device may never end, so both are refused before
// anything is read, as is a file larger than the caller can take.

#include <cstdint>
#include <string>

namespace rizuzu {

// Opens fileName for reading and returns its descriptor (close-on-exec, blocking
// reads), or -1 with the reason in *reason: "no such file", "not a regular file"
// (a folder, FIFO, device or socket), "too large: N bytes, at most M", or the system's
// own ("Permission denied"). *size gets the file's size.
int OpenRegularFile(const std::string& fileName, std::uint64_t maxSize,
                    std::string* reason = nullptr, std::uint64_t* size = nullptr);

// Reads from fd to its end into bytes, which gets a buffer of exactly expectedSize
// bytes when the file still has that size. False, with the reason, on a read error or
// when more than maxSize bytes come; bytes is then empty.
bool ReadToEnd(int fd, std::uint64_t expectedSize, std::uint64_t maxSize, std::string& bytes,
               std::string* reason = nullptr);

// OpenRegularFile and ReadToEnd: the whole of a regular file of at most maxSize bytes.
bool ReadRegularFile(const std::string& fileName, std::uint64_t maxSize, std::string& bytes,
                     std::string* reason = nullptr);

// True when fileName names a regular file (after symbolic links); opens nothing.
bool IsRegularFile(const std::string& fileName);

}  // namespace rizuzu
