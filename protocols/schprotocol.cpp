#include "schprotocol.h"

#include "exam.h"
#include "func.h"
#include "pxszip.h"

namespace rizuzu {

TArchProtocol::TFetchResult TSCHProtocol::Fetch(const std::string& filePath,
                                                const std::string& itemName, std::string& bytes) {
  TExam schema;
  if (!schema.LoadBinaries(filePath)) return TFetchResult::NotFound;
  const std::string wanted = LowerCase(itemName);
  TBinariesData* items = schema.BinariesData();
  for (int i = 0; i < items->Count(); ++i) {
    const TBinaryData* item = items->Items(i);
    if (LowerCase(item->Text()) != wanted) continue;
    bytes = TExam::DecodeToStream(item->Data());
    // The same limit as for archive entries; a larger item is not handed to a page.
    if (bytes.size() > TArchiveEntryList::MaxEntrySize) return TFetchResult::NoBytes;
    return TFetchResult::Found;
  }
  return TFetchResult::NotFound;
}

}  // namespace rizuzu
