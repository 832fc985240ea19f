#pragma once
// The string table of the validation in the user's language: Qt's translation of each
// text under the context "Messages", installed into the Qt-free table.

namespace rizuzu {

// Installs the translation; the texts then follow the translators the program has
// installed (English when none). Safe to call more than once.
void InstallMessageTranslation();

}  // namespace rizuzu
