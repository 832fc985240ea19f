#pragma once
// The shell extension's few words in the user's language. The file manager that loads
// it is no Qt program, so Qt's translators are not there: the German and Spanish texts
// are taken from the translation sources (context "SchemaProperties") when the library
// is built, and the language is the one gettext would choose from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG.

#include <string>

namespace rizuzu {

// The language code of the user's messages ("de", "es", "en" ...); "en" for the C locale.
std::string ShellLanguage();

// english in the user's language; english itself when there is no translation.
const char* ShellText(const char* english);

}  // namespace rizuzu
