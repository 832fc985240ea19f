#pragma once
// The tags of the page templates, in the order substitution walks them. A tag is found
// by its exact text, brackets included.

#include <string_view>

namespace rizuzu {

inline constexpr int PageTagCount = 53;
extern const std::string_view PageTags[PageTagCount];

// The entry that stands for the answer references "{ANSWER:ID=12}"; its own text is
// the pattern "{ANSWER:ID=%d}".
inline constexpr int AnswerReferenceTag = 45;

}  // namespace rizuzu
