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

// A new empty page file in the private folder, "~px<process id>_XXXXXX.html": a page
// holds decoded texts, and the process id in its name lets a later start tell the
// pages of programs that have ended (killed, say) from those still shown.
std::string TempHtmlFileName();

// A new empty file in the private folder for a copy of a schema's or an archive's item
// that a page shows, "~pxc<process id>_XXXXXX.<extension>": like a page, it holds
// decoded content, and its name tells whose it is. (A style sheet's copy gets a folder
// named the same way, swept the same way.)
std::string TempShownCopyName(const std::string& extension);

// Removes the page files and shown copies (named as by TempHtmlFileName and
// TempShownCopyName) whose process no longer runs; returns how many went. Those of
// running processes, this one's included, stay.
// Throws std::runtime_error when the private folder cannot be had.
int RemoveStalePages();

}  // namespace rizuzu
