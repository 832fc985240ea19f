#pragma once
// Pictures, media, style sheets and fonts from inside a schema or an archive reach a
// page as private files. The engine takes whatever a scheme handler of ours answers as
// the asking page's own content, whatever the page's origin: a page's script could draw
// such a picture (or a video's frame) into a canvas and read its pixels back, or read a
// style sheet's rules. What comes from a file: address is another origin's for every
// page, so the page shows it but cannot read it.
//
// Each distinct content is written once, under a new name, in the private temporary
// folder; the same bytes asked for again get the same file, changed bytes a new one
// (so the engine never shows an old copy). The copies of a process go when it ends,
// the oldest earlier when they pass a total size, and those a killed program left are
// swept at the next start with the pages.

#include <cstdint>
#include <string>

namespace rizuzu {

// Total size of the copies kept at once; past it the oldest go (a page that has
// loaded a picture no longer needs its file).
inline constexpr std::uint64_t MaxShownCopyBytes = std::uint64_t(256) << 20;

// The path of a private file holding bytes, named with itemName's extension so that
// the engine takes it for the right type; empty when no file could be written.
std::string ShownCopyOf(const std::string& bytes, const std::string& itemName);

// A style sheet's copy: bytes in a private folder of its own, as the file of itemName's
// last name, so that the names the sheet gives beside itself ("img/back.png") resolve
// inside that folder; base is the link the sheet's own names resolve against (the
// sheet's link up to its last "/"). The path of the copy; empty when none was written.
std::string ShownSheetCopyOf(const std::string& bytes, const std::string& itemName,
                             const std::string& base);

// For a path inside the folder of a style sheet's copy, the link it stands for: base
// (as given) and the rest of the path after the folder. False for any other path, the
// copy itself included.
bool LinkOfSheetNeighbour(const std::string& path, std::string& base, std::string& rest);

// Removes every copy this process made (also done when the process ends).
void RemoveShownCopies();

}  // namespace rizuzu
