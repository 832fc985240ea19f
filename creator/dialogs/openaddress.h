#pragma once
// The addresses of a schema that the author may open from the advanced options: a web
// page in the desktop's browser, an e-mail address in its mail program. Anything else
// (files, programs, scripts, mail links that carry headers or attachments) is refused,
// since the texts come from a schema that may be someone else's.

#include <QUrl>

class QString;

namespace rizuzu {

// The http or https address the text names ("example.com" is read as
// "http://example.com"); an empty URL when it names anything else.
QUrl WebAddressUrl(const QString& text);
// "mailto:" with the address the text names (a leading "mailto:" is allowed); an empty
// URL for a text that is no plain address, such as one with "?", blanks or no "@".
QUrl EmailAddressUrl(const QString& text);

}  // namespace rizuzu
