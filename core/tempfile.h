#pragma once
// Temporary files of the programs (pages for the browser, icons for the file manager).
// They live in a folder only this user can enter, under names nobody can guess, and
// each is created by the call that names it, so no other process can slip a file or a
// link in under that name first.

#include <string>

namespace rizuzu {

// The user's private temporary folder, with its trailing "/": $XDG_RUNTIME_DIR/rizuzu
// when the session has a runtime folder, else $TMPDIR/rizuzu-<uid> (or /tmp). It is
// made on first use with mode 0700; one that exists must be a real folder of this user
// that nobody else may enter, otherwise a fresh folder with a random name is made
// instead. Throws std::runtime_error when no folder can be had.
std::string PrivateTempFolder();

// Creates a new empty file "~pxXXXXXX.<extension>" (random letters) in the private
// folder and returns its full path. Throws std::runtime_error when it cannot.
std::string TempFileName(const std::string& extension);

// TempFileName("html").
std::string TempHtmlFileName();

}  // namespace rizuzu
