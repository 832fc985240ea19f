#pragma once
// Replacing a file by a complete new one, so that a failed or killed save never costs
// the user the old file and leaves nothing behind.

#include <functional>
#include <string>

namespace rizuzu {

// Seconds after which a temporary file of an interrupted save counts as left over.
inline constexpr long kLeftoverAge = 60;

// Writes a new file through write (which gets the open descriptor and throws
// std::runtime_error on failure) and puts it in place of fileName once it is complete
// on disk.
//
// - A symbolic link is followed: the file it points to is replaced, the link stays.
// - An existing file must be one this process could write itself, and a regular file.
// - The new file keeps the old one's permission bits, and its owner and group where the
//   process may set them.
// - The new file has no name until it is complete (an unnamed file in the target's
//   folder); where the file system cannot make one, a named temporary file beside the
//   target is used and removed on failure.
// - Replacing an existing file gives the new one a temporary name (fileName.rzsave-XXXXXX)
//   just before the rename; a process killed in that moment leaves it. Every save
//   removes such leftovers of its own from the folder once they are kLeftoverAge seconds
//   old.
// - A hard link to the old file keeps the old contents: the name gets a new file.
//
// Throws std::runtime_error "Cannot create file "<fileName>". <reason>" (in the user's
// language: SaveFailureText) on failure;
// the old file is then unchanged.
void SaveFileAtomically(const std::string& fileName, const std::function<void(int fd)>& write);

// That message in the user's language, with %1 for the file and %2 for the reason.
std::string SaveFailureText();

}  // namespace rizuzu
