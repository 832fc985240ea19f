#pragma once
// The fixed words of the examiner's page templates (the score page's labels, the
// question pages' tab) in the language chosen. The templates stay English, as the
// authoring program and the manual show them; the examiner translates its own copy of
// a page once it has been written.

#include <QByteArray>
#include <QString>

namespace rizuzu {

// The page's text with each fixed word in the language chosen. Only a word in its
// template's own markup is replaced, never the same word in a schema's text.
QByteArray TranslatePageWords(QByteArray page);

// Translates the page written to fileName in place; false when it could not be read or
// written back (the page then stays as written, in English).
bool TranslatePageFile(const QString& fileName);

}  // namespace rizuzu
