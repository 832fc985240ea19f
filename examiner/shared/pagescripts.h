#pragma once
// Scripts the browser puts into every page it shows.

#include <QString>

namespace rizuzu {

// Prefix of the console messages that carry a window.status assignment to C++.
extern const QString StatusMessagePrefix;

// text as a JavaScript string literal, quotes included.
QString JsString(const QString& text);

// Main world, at document creation: window.status assignments are forwarded as console
// messages, also those made while the page is still being parsed.
QString StatusHookScript();

// Isolated world, once the document is parsed: object elements of the two bar
// controls become pictures served by TObjectPictureHandler. Defines
// window.__rizuzuReplaceObjects for content written later.
QString ObjectReplacementScript();

}  // namespace rizuzu
