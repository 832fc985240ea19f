#pragma once
// Content packages: ZIP archives read within limits (no entry and no sum of entries may
// grow past what the caller allows, whatever the archive claims), paths that cannot leave
// the archive, and XML that never expands entities.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "schemalimits.h"

struct zip;

namespace pugi {
class xml_document;
}

namespace rizuzu::exchange {

// A whole file refused: not an archive, not a package, a path out of it, a bomb ...
class EExchangeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// What a package may hold. Readers refuse more; the writer refuses to make more, so that
// every package exported here imports again. An entry costs the reader a few hundred
// bytes of directory whether it is read or not, hence a count: five times a bank of
// 100,000 questions, each its own entry.
inline constexpr std::uint64_t MaxPackageEntries = 500000;
// All entries of one package together, uncompressed.
inline constexpr std::uint64_t MaxPackageTotalSize = std::uint64_t(512) << 20;

class TPackageReader {
public:
  static constexpr std::uint64_t MaxEntries = MaxPackageEntries;
  static constexpr std::uint64_t MaxTotalSize = MaxPackageTotalSize;

  // Throws EExchangeError for anything but a readable ZIP archive within the limits.
  explicit TPackageReader(const std::string& fileName);
  ~TPackageReader();
  TPackageReader(const TPackageReader&) = delete;
  TPackageReader& operator=(const TPackageReader&) = delete;

  bool Has(const std::string& path) const { return FEntries.count(path) != 0; }
  // The bytes of an entry. Throws EExchangeError when it is missing, damaged, larger
  // than maxSize, or would pass the package's total.
  std::string Read(const std::string& path, std::uint64_t maxSize = MaxArchiveEntrySize);

private:
  zip* FArchive = nullptr;
  std::map<std::string, std::uint64_t> FEntries;
  std::uint64_t FRead = 0;
};

// The archive path of href, taken relative to the folder base ("" or ending in "/"):
// percent escapes decoded, "." and ".." applied. Throws EExchangeError for a path that
// leaves the archive (through "..", or absolute) or names another place ("http:").
std::string ResolvePath(const std::string& base, const std::string& href);
// The folder part of an archive path, with its "/" ("" at the top).
std::string FolderOf(const std::string& path);

// Parses XML. Any document type declaration, whose entities could grow a small file
// without bound, throws EExchangeError naming what. A syntax error throws as well when
// error is null, else gives false with the message in *error.
bool ParseXml(pugi::xml_document& doc, const std::string& bytes, const std::string& what,
              std::string* error = nullptr);

// A new archive built in memory, within what TPackageReader reads.
class TPackageWriter {
public:
  TPackageWriter();
  ~TPackageWriter();
  TPackageWriter(const TPackageWriter&) = delete;
  TPackageWriter& operator=(const TPackageWriter&) = delete;
  // Throws EExchangeError, naming the limit, for an entry that would pass one.
  void Add(const std::string& path, std::string bytes);
  // The archive's bytes (never larger than a file the reader opens: the entries' total
  // keeps it far below); throws EExchangeError when libzip fails.
  std::string Finish();

private:
  std::vector<std::pair<std::string, std::string>> FFiles;
  std::uint64_t FTotal = 0;
};

}  // namespace rizuzu::exchange
