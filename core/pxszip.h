#pragma once
// Reading ZIP archives (PKWARE APPNOTE): the names of their entries and the bytes of one
// entry, for zip: links.

#include <cstdint>
#include <string>
#include <vector>

#include "schemalimits.h"

struct zip;

namespace rizuzu {

class TArchiveEntryList {
public:
  // Entries larger than this are never extracted into memory.
  static constexpr std::uint64_t MaxEntrySize = MaxArchiveEntrySize;

  TArchiveEntryList() = default;
  ~TArchiveEntryList();
  TArchiveEntryList(const TArchiveEntryList&) = delete;
  TArchiveEntryList& operator=(const TArchiveEntryList&) = delete;

  // Opens the archive and collects the name of every entry of its directory (UTF-8).
  // A missing, unreadable or damaged archive gives false and no entries.
  bool Open(const std::string& fileName);
  void Close();

  const std::string& FileName() const { return FFileName; }
  const std::vector<std::string>& Entries() const { return FEntries; }
  // Index of the first entry of that name, or -1; ignoreCase compares the Unicode
  // lower-case forms.
  int IndexOf(const std::string& name, bool ignoreCase = false) const;
  // The entry's uncompressed bytes. False for a bad index, an entry above MaxEntrySize,
  // or data that does not decompress or fails its check.
  bool Extract(int index, std::string& bytes) const;

private:
  zip* FArchive = nullptr;
  std::string FFileName;
  std::vector<std::string> FEntries;
};

}  // namespace rizuzu
