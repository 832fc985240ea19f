/*
 * Reads a version block from an ELF file, either the running program through /proc/self/exe or a
 * named file, and fills the string fields from it. The constructor sets FFileName and calls Read.
 * Read calls ReadElfSection, and Parse splits the section's NUL-separated key=value texts into
 * fields and derives FFixed from the two version texts. On any failure, including an exception, no
 * fields are set and FHasVersionInfo stays false.
 */
#include "fileinfo.h"

#include <elf.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "integer.h"

namespace rizuzu {

namespace {

// The block is a few hundred bytes; anything far larger is not ours.
constexpr std::uint64_t MaxBlockSize = 64 * 1024;
// The section name table is read whole into memory, so a larger table makes the search fail rather
// than allocate.
constexpr std::uint64_t MaxSectionNames = 1024 * 1024;

bool ReadAt(std::ifstream& in, std::uint64_t offset, void* buffer, std::uint64_t size,
            std::uint64_t fileSize) {
  // The check is written as size > fileSize - offset so offset + size cannot overflow: with
  // fileSize 100, offset 90 and size 20, 20 > 10 gives false.
  if (offset > fileSize || size > fileSize - offset) return false;
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
  return static_cast<std::uint64_t>(in.gcount()) == size;
}

// The bytes of the named section of a 64-bit little-endian ELF file.
bool ReadElfSection(const std::string& fileName, const char* sectionName, std::string& bytes) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const auto end = in.tellg();
  // An empty file or a failed tellg (-1) ends the search.
  if (end <= 0) return false;
  const auto fileSize = static_cast<std::uint64_t>(end);

  Elf64_Ehdr eh;
  if (!ReadAt(in, 0, &eh, sizeof eh, fileSize)) return false;
  // Each header read takes sizeof(Elf64_Shdr) bytes at a stride of e_shentsize, so a smaller entry
  // size would overlap the next entry.
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_ident[EI_DATA] != ELFDATA2LSB || eh.e_shoff == 0 ||
      eh.e_shentsize < sizeof(Elf64_Shdr))
    return false;

  auto header = [&](std::uint64_t index, Elf64_Shdr& sh) {
    return ReadAt(in, eh.e_shoff + index * eh.e_shentsize, &sh, sizeof sh, fileSize);
  };
  // Files with very many sections keep the real count and string table index in
  // section 0.
  std::uint64_t count = eh.e_shnum;
  std::uint64_t namesIndex = eh.e_shstrndx;
  if (count == 0 || namesIndex == SHN_XINDEX) {
    Elf64_Shdr first;
    if (!header(0, first)) return false;
    if (count == 0) count = first.sh_size;
    if (namesIndex == SHN_XINDEX) namesIndex = first.sh_link;
  }
  // A count larger than the file could hold as headers is rejected, which also bounds the loop
  // below.
  if (count == 0 || namesIndex >= count || count > fileSize / eh.e_shentsize) return false;

  Elf64_Shdr namesHeader;
  if (!header(namesIndex, namesHeader) || namesHeader.sh_size > MaxSectionNames) return false;
  std::string names(namesHeader.sh_size, '\0');
  if (!ReadAt(in, namesHeader.sh_offset, names.data(), names.size(), fileSize)) return false;

  for (std::uint64_t i = 0; i < count; ++i) {
    Elf64_Shdr sh;
    if (!header(i, sh)) return false;
    // A name offset outside the table skips that section instead of reading past it.
    if (sh.sh_name >= names.size()) continue;
    // c_str() ends the table with a NUL even when the file's copy does not.
    if (std::strcmp(names.c_str() + sh.sh_name, sectionName) != 0) continue;
    // The first section with the name decides: SHT_NOBITS has no bytes in the file, and either
    // that or an oversized section gives false without searching further.
    if (sh.sh_type == SHT_NOBITS || sh.sh_size > MaxBlockSize) return false;
    bytes.assign(sh.sh_size, '\0');
    return ReadAt(in, sh.sh_offset, bytes.data(), bytes.size(), fileSize);
  }
  return false;
}

// "1.2.3.4" into its four numbers; missing or bad parts stay 0.
std::array<std::uint16_t, 4> VersionNumbers(const std::string& text) {
  std::array<std::uint16_t, 4> numbers{};
  const std::string_view all(text);
  std::size_t start = 0;
  // "1.2" gives 1, 2, 0, 0; "1.x.3" gives 1, 0, 3, 0; a part over 65535 stays 0.
  for (std::size_t part = 0; part < numbers.size() && start <= all.size(); ++part) {
    std::size_t dot = all.find('.', start);
    if (dot == std::string_view::npos) dot = all.size();
    std::int32_t value = 0;
    if (ParseInt(all.substr(start, dot - start), value) && value >= 0 && value <= 0xFFFF)
      numbers[part] = static_cast<std::uint16_t>(value);
    start = dot + 1;
  }
  return numbers;
}

}  // namespace

TFileVersionInfo::TFileVersionInfo() {
  char path[4096];
  // readlink adds no NUL, so the string is built from n bytes; on failure the link path itself is
  // kept and opened.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  FFileName = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "/proc/self/exe";
  Read();
}

TFileVersionInfo::TFileVersionInfo(const std::string& fileName) : FFileName(fileName) { Read(); }

void TFileVersionInfo::Read() {
  std::string block;
  try {
    if (ReadElfSection(FFileName, VersionSectionName, block)) Parse(block);
  } catch (...) {
    // An unreadable file is a file without a version block.
  }
}

void TFileVersionInfo::Parse(const std::string& block) {
  struct TField {
    const char* Key;
    // A pointer to the member that receives the value, assigned through this->* below.
    std::string TFileVersionInfo::*Value;
  };
  static const TField fields[] = {
      {"Translation", &TFileVersionInfo::FTranslation},
      {"CompanyName", &TFileVersionInfo::FCompanyName},
      {"FileDescription", &TFileVersionInfo::FFileDescription},
      {"FileVersion", &TFileVersionInfo::FFileVersion},
      {"InternalName", &TFileVersionInfo::FInternalName},
      {"LegalCopyright", &TFileVersionInfo::FLegalCopyright},
      {"LegalTradeMarks", &TFileVersionInfo::FLegalTradeMarks},
      {"OriginalFilename", &TFileVersionInfo::FOriginalFilename},
      {"ProductName", &TFileVersionInfo::FProductName},
      {"ProductVersion", &TFileVersionInfo::FProductVersion},
      {"Comments", &TFileVersionInfo::FComments},
  };
  bool seen[std::size(fields)] = {};
  std::size_t start = 0;
  while (start < block.size()) {
    auto end = block.find('\0', start);
    if (end == std::string::npos) end = block.size();
    const std::string pair = block.substr(start, end - start);
    start = end + 1;
    const auto eq = pair.find('=');
    // A text without "=" is skipped; an unknown key is ignored.
    if (eq == std::string::npos) continue;
    const std::string key = pair.substr(0, eq);
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      // The first block wins when a file happens to carry two.
      if (!seen[i] && key == fields[i].Key) {
        this->*fields[i].Value = pair.substr(eq + 1);
        seen[i] = true;
        // Set only when a known key is found, so a block of unknown keys still counts as no
        // version info.
        FHasVersionInfo = true;
      }
    }
  }
  // Computed even when a text is empty, which gives all zeros.
  FFixed.FileVersion = VersionNumbers(FFileVersion);
  FFixed.ProductVersion = VersionNumbers(FProductVersion);
}

}  // namespace rizuzu
