#pragma once
// Markdown texts of item banks ("[markdown]" in GIFT) as the HTML the pages show, through
// the CommonMark reference library (cmark). Raw HTML inside the Markdown and links of
// unsafe schemes ("javascript:") are left out, as cmark does by default.

#include <string>
#include <string_view>

namespace rizuzu::exchange {

// The HTML of text; with inlineOnly a text of a single paragraph loses its <p> (an
// answer is one line, not a paragraph of its own).
std::string MarkdownToHtml(std::string_view text, bool inlineOnly = false);

}  // namespace rizuzu::exchange
