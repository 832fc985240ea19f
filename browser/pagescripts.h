#pragma once
// Scripts the browser puts into every page it shows.

#include <QString>

namespace rizuzu {

// Prefixes of the console messages that carry a window.status assignment and the
// end of a document's loading (with its address) to C++.
extern const QString StatusMessagePrefix;
extern const QString LoadedMessagePrefix;

// text as a JavaScript string literal, quotes included.
QString JsString(const QString& text);

// Main world, at document creation: window.status assignments are forwarded as console
// messages, also those made while the page is still being parsed, and so is the
// document's load event; document.bgColor answers the page's background colour, and
// Ctrl+A in a text field selects the field's text.
QString PageHookScript();

// Isolated world, once the document is parsed: object elements of the two bar
// controls become pictures served by TObjectPictureHandler. Defines
// window.__rizuzuReplaceObjects for content written later.
QString ObjectReplacementScript();

}  // namespace rizuzu
