#pragma once
// Pictures of point-on-picture questions, from a file or from a link into a schema or
// a ZIP archive.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rizuzu {

class TExam;

// A decoded JPEG picture: the file's bytes and its pixels (RGB, 3 bytes a pixel).
struct TPicture {
  std::string Bytes;
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
};

// Substitutes the page tags of the model in link, then loads a JPEG picture from the
// file of that name, or from an "sch://" or "zip://" link to an item inside a schema
// or an archive. Never throws; false when no JPEG picture could be loaded. picture is
// changed only on success and may be null to just test the link.
bool LoadPictureLink(const std::string& link, TPicture* picture, TExam* model);

// Decodes JPEG bytes into picture (which keeps the bytes). False for anything else.
bool DecodeJPEG(const std::string& bytes, TPicture& picture);

// Limits of a link's path: a file path the system could open, and a ZIP entry name.
inline constexpr std::size_t MaxFilePathLength = 4096;
inline constexpr std::size_t MaxLinkPathLength = MaxFilePathLength + 1 + 65535;

// Splits the part of an sch:// or zip:// link after "://" into the file and the item
// inside it. Absolute Linux paths hold "/" themselves, so the file is the first prefix
// ending before a "/" that names an existing regular file, and the item is everything
// after that "/". False when no prefix names a file, or the path is longer than
// MaxLinkPathLength or its file part than MaxFilePathLength. Takes time linear in the
// length of rest.
bool SplitLinkPath(const std::string& rest, std::string& filePath, std::string& item);

}  // namespace rizuzu
