/*
 * Serves sch: items in one of two ways. The first is a memory source that the program installs
 * with SetSchemaMemorySource, keyed by the URL's decoded path. The second loads the schema file's
 * embedded files and searches them. Both ways refuse bytes larger than the archive entry limit.
 */
#include "schprotocol.h"

#include <QUrl>

#include "archproto.h"
#include "exam.h"
#include "func.h"
#include "pxszip.h"

namespace rizuzu {

namespace {

// A function-local static, so it exists at its first use; it starts empty, which makes FetchDirect
// decline until a source is set.
TSchemaMemorySource& MemorySource() {
  static TSchemaMemorySource source;
  return source;
}

}  // namespace

void SetSchemaMemorySource(TSchemaMemorySource source) { MemorySource() = std::move(source); }

bool TSCHProtocol::FetchDirect(const QUrl& url, std::string& bytes, std::string& name) {
  if (!MemorySource()) return false;
  // The whole decoded path, file and item together, is what the memory source is asked for.
  const std::string path = url.path(QUrl::FullyDecoded).toStdString();
  if (!MemorySource()(path, bytes)) return false;
  // The same limit as for the file's items.
  if (bytes.empty() || bytes.size() > TArchiveEntryList::MaxEntrySize) return false;
  const auto slash = path.rfind('/');
  // Keeps the part after the last slash: "/s/a.sch/logo.gif" gives "logo.gif", and a path without
  // a slash is used whole.
  name = slash == std::string::npos ? path : path.substr(slash + 1);
  return true;
}

TArchProtocol::TFetchResult TSCHProtocol::Fetch(const std::string& filePath,
                                                const std::string& itemName, std::string& bytes) {
  TExam schema;
  // A schema that cannot be loaded is reported the same way as one that lacks the item.
  if (!schema.LoadBinaries(filePath)) return TFetchResult::NotFound;
  const std::string wanted = LowerCase(itemName);
  TBinariesData* items = schema.BinariesData();
  for (int i = 0; i < items->Count(); ++i) {
    const TBinaryData* item = items->Items(i);
    // Both sides are lowercased, and the loop stops at the first hit, so of two items that differ
    // only in case the earlier one is served.
    if (LowerCase(item->Text()) != wanted) continue;
    bytes = TExam::DecodeToStream(item->Data());
    // The same limit as for archive entries; a larger item is not handed to a page.
    if (bytes.size() > TArchiveEntryList::MaxEntrySize) return TFetchResult::NoBytes;
    return TFetchResult::Found;
  }
  return TFetchResult::NotFound;
}

}  // namespace rizuzu
