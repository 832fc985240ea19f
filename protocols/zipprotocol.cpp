#include "zipprotocol.h"

#include <algorithm>

#include "func.h"
#include "pxszip.h"

namespace rizuzu {

namespace {

// Archives made on Windows may store "\" between folder names; a link always uses "/".
std::string ComparableName(const std::string& name) {
  std::string result = LowerCase(name);
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

}  // namespace

TArchProtocol::TFetchResult TZIPProtocol::Fetch(const std::string& filePath,
                                                const std::string& itemName, std::string& bytes) {
  TArchiveEntryList archive;
  if (!archive.Open(filePath)) return TFetchResult::NotFound;
  const std::string wanted = ComparableName(itemName);
  const auto& entries = archive.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (ComparableName(entries[i]) != wanted) continue;
    // Entries above the size limit and damaged data come back as no bytes.
    return archive.Extract(static_cast<int>(i), bytes) ? TFetchResult::Found
                                                       : TFetchResult::NoBytes;
  }
  return TFetchResult::NotFound;
}

}  // namespace rizuzu
