#pragma once
// Schema texts are HTML as browsers read it (unclosed tags, named entities, attributes
// without quotes). A QTI package must hold XHTML, and only the elements and attributes the
// QTI content model allows, or other players show raw markup or refuse the item. This is
// the one conversion, done with an HTML5 parser (gumbo) so that the result is what a
// browser would have shown.

#include <functional>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace rizuzu::exchange {

// Given a link (img src, a href) as the text has it, gives the link to write.
using TLinkRewrite = std::function<std::string(const std::string&)>;

// Appends html under parent, an element that takes flow content (div, a choice, a
// feedback body). Named entities become characters; elements QTI has no place for are
// unwrapped (their text kept), scripts, styles, forms and embedded objects are dropped.
// Input nested deeper than the parser handles in reasonable time is written as plain
// text; false then.
bool AppendXhtml(pugi::xml_node parent, const std::string& html, const TLinkRewrite& link = {});

// text with every character XML 1.0 cannot hold (controls, broken UTF-8) as U+FFFD.
std::string XmlChars(std::string_view text);

}  // namespace rizuzu::exchange
