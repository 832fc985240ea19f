#pragma once
// What a page gives back for a text written into its body as inner HTML: the body's
// inner text (what the candidate reads) or its inner HTML, worked out in C++ with an
// HTML5 parser instead of a page. A page takes milliseconds per batch of texts and a
// large bank has hundreds of thousands of them; the parser takes microseconds.
//
// Only markup whose reading is certain without a layout engine is worked out: plain
// text, the common inline and block elements, line breaks, hidden scripts, and style
// attributes that only hide an element, change its case or its look. Anything else
// (tables, forms, pictures, other styles, markup the parser has to repair, ...) gives
// no answer, and the caller asks the page, so the results never differ from the page's.

#include <optional>

#include <QString>

#include "findsearch.h"

namespace rizuzu {

std::optional<QString> CandidateText(const QString& html, TFindView view);

}  // namespace rizuzu
