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

// The number of bytes the base64 text of an embedded file or icon decodes to, counted
// without decoding it (the decoder skips every character outside the alphabet).
std::uint64_t DecodedSize(std::string_view base64Text);

// "67108864 bytes (64 MiB)": a limit as messages show it.
std::string SizeText(std::uint64_t bytes);

}  // namespace rizuzu
