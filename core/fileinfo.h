#pragma once
// The version block that the build puts into every program and library of ours (an ELF
// section of "key=value" texts), read from a file or from the running program.

#include <array>
#include <cstdint>
#include <string>

namespace rizuzu {

// Name of the ELF section that holds the block.
inline constexpr const char* VersionSectionName = ".rizuzu_version";

// The numbers of the file and product versions ("1.2.3.4" gives 1, 2, 3, 4).
struct TFixedFileInfo {
  std::array<std::uint16_t, 4> FileVersion{};
  std::array<std::uint16_t, 4> ProductVersion{};
};

class TFileVersionInfo {
public:
  // The running program.
  TFileVersionInfo();
  explicit TFileVersionInfo(const std::string& fileName);

  const std::string& FileName() const { return FFileName; }
  // False for a file without a version block; every text is empty then.
  bool HasVersionInfo() const { return FHasVersionInfo; }
  const TFixedFileInfo& FixedFileInfo() const { return FFixed; }
  // Language and code page as 8 upper-case hex digits, "040904E4".
  const std::string& Translation() const { return FTranslation; }
  const std::string& CompanyName() const { return FCompanyName; }
  const std::string& FileDescription() const { return FFileDescription; }
  const std::string& FileVersion() const { return FFileVersion; }
  const std::string& InternalName() const { return FInternalName; }
  const std::string& LegalCopyright() const { return FLegalCopyright; }
  const std::string& LegalTradeMarks() const { return FLegalTradeMarks; }
  const std::string& OriginalFilename() const { return FOriginalFilename; }
  const std::string& ProductName() const { return FProductName; }
  const std::string& ProductVersion() const { return FProductVersion; }
  const std::string& Comments() const { return FComments; }

private:
  void Read();
  void Parse(const std::string& block);

  std::string FFileName;
  bool FHasVersionInfo = false;
  TFixedFileInfo FFixed;
  std::string FTranslation, FCompanyName, FFileDescription, FFileVersion, FInternalName,
      FLegalCopyright, FLegalTradeMarks, FOriginalFilename, FProductName, FProductVersion,
      FComments;
};

}  // namespace rizuzu
