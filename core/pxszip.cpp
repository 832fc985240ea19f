#include "pxszip.h"

#include <unistd.h>
#include <zip.h>

#include <cstdint>

#include "func.h"
#include "safefile.h"

namespace rizuzu {

TArchiveEntryList::~TArchiveEntryList() { Close(); }

void TArchiveEntryList::Close() {
  if (FArchive) zip_discard(FArchive);
  FArchive = nullptr;
  FFileName.clear();
  FEntries.clear();
}

bool TArchiveEntryList::Open(const std::string& fileName) {
  Close();
  int error = 0;
  // No ZIP_CHECKCONS: it reads every local header on each open (zip: links open the
  // archive once per request) and refuses archives that other tools read fine. A
  // damaged entry still fails its CRC check in Extract.
  // The archive is opened here, not by the library, so that a FIFO or a device named
  // by a link cannot block or feed the reader for ever.
  const int fd = OpenRegularFile(fileName, UINT64_MAX);
  if (fd < 0) return false;
  zip_t* archive = zip_fdopen(fd, 0, &error);
  if (!archive) {
    ::close(fd);
    return false;
  }
  zip_int64_t count = zip_get_num_entries(archive, 0);
  std::vector<std::string> entries;
  for (zip_int64_t i = 0; i < count; ++i) {
    // Names without the UTF-8 flag are taken as code page 437 and converted.
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) {
      zip_discard(archive);
      return false;
    }
    entries.emplace_back(name);
  }
  FArchive = archive;
  FFileName = fileName;
  FEntries = std::move(entries);
  return true;
}

int TArchiveEntryList::IndexOf(const std::string& name, bool ignoreCase) const {
  const std::string wanted = ignoreCase ? LowerCase(name) : name;
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    if ((ignoreCase ? LowerCase(FEntries[i]) : FEntries[i]) == wanted) return static_cast<int>(i);
  }
  return -1;
}

bool TArchiveEntryList::Extract(int index, std::string& bytes) const {
  if (!FArchive || index < 0 || static_cast<std::size_t>(index) >= FEntries.size()) return false;
  const auto i = static_cast<zip_uint64_t>(index);
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(FArchive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
  if (st.size > MaxEntrySize) return false;

  zip_file_t* file = zip_fopen_index(FArchive, i, 0);
  if (!file) return false;
  std::string out;
  out.resize(static_cast<std::size_t>(st.size));
  std::size_t total = 0;
  bool ok = true;
  // Read one byte past the announced size: an entry that inflates to more than its
  // directory says is damaged (or hostile) and must not grow without bound.
  for (;;) {
    if (total == out.size()) {
      if (total > st.size) {
        ok = false;
        break;
      }
      out.resize(total + 1);
    }
    zip_int64_t n = zip_fread(file, out.data() + total, out.size() - total);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  if (zip_fclose(file) != 0) ok = false;
  if (!ok || total != st.size) return false;
  out.resize(total);
  bytes = std::move(out);
  return true;
}

}  // namespace rizuzu
