#pragma once
// The sizes a schema and the files it links to may have. The writer refuses anything
// above them and every reader checks them before it reads, so that no file we write
// loses data when read back, and no damaged or hostile file can make a program take
// more memory than these allow.
//
//   schema file                 2 GiB   the whole file
//   one element of a schema   512 MiB   its text as stored (base64 of a protected field)
//   embedded file              64 MiB   one binary item, decoded
//   icon                        4 MiB   the schema's icon, decoded
//   picture                    64 MiB   a picture file a question links to
//   archive entry              64 MiB   one entry of a ZIP archive, uncompressed
//
// A file whose size is exactly a limit is accepted; one byte more is refused.
//
// What one import (text, GIFT, Aiken, QTI) may add to a schema. A schema's items take
// far more memory than the lines they come from, and a small file of tiny questions
// would otherwise grow without bound; these keep the largest import and its save
// within a few hundred megabytes:
//
//   questions               100,000
//   answers                 500,000
//   texts                    64 MiB   of questions, answers, grades and titles
//   embedded files          256 MiB   decoded, all files together
//
// Exactly a limit is accepted; one more is refused before it is made.

#include <cstdint>
#include <string>
#include <string_view>

namespace rizuzu {

inline constexpr std::uint64_t MaxSchemaFileSize = std::uint64_t(1) << 31;
inline constexpr std::uint64_t MaxElementSize = std::uint64_t(1) << 29;
inline constexpr std::uint64_t MaxEmbeddedFileSize = std::uint64_t(64) << 20;
inline constexpr std::uint64_t MaxIconSize = std::uint64_t(4) << 20;
inline constexpr std::uint64_t MaxPictureFileSize = std::uint64_t(64) << 20;
inline constexpr std::uint64_t MaxArchiveEntrySize = std::uint64_t(64) << 20;
inline constexpr std::uint64_t MaxImportedQuestions = 100000;
inline constexpr std::uint64_t MaxImportedAnswers = 500000;
inline constexpr std::uint64_t MaxImportedTextSize = std::uint64_t(64) << 20;
inline constexpr std::uint64_t MaxImportedFilesSize = std::uint64_t(256) << 20;

// What an import has added so far, against the limits above. Each call counts one
// item and throws std::runtime_error with a message for the user (which names no file)
// when the item would pass a limit; the item is not counted then.
class TImportBudget {
public:
  void AddQuestion(std::uint64_t textBytes);
  void AddAnswer(std::uint64_t textBytes);
  // Titles of categories and tests, names of embedded files.
  void AddText(std::uint64_t textBytes);
  void AddFile(std::uint64_t bytes);

private:
  std::uint64_t FQuestions = 0, FAnswers = 0, FText = 0, FFiles = 0;
};

// The number of bytes the base64 text of an embedded file or icon decodes to, counted
// without decoding it (the decoder skips every character outside the alphabet).
std::uint64_t DecodedSize(std::string_view base64Text);

// "67108864 bytes (64 MiB)": a limit as messages show it.
std::string SizeText(std::uint64_t bytes);

}  // namespace rizuzu
