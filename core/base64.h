#pragma once
// Base64 in the two line layouts schema files use.

#include <string>
#include <string_view>

namespace rizuzu::base64 {

// Standard alphabet with "=" padding, lines of lineLength characters separated by
// CR LF, no line break after the last line (0: one line).
std::string Encode(std::string_view bytes, std::size_t lineLength = 76);
// Writes the (bytes.size() + 2) / 3 * 4 characters of one unbroken line to out.
void EncodeTo(std::string_view bytes, char* out);
// Skips every character outside the alphabet; a final group of two or three
// characters gives one or two bytes, a lone final character is dropped.
std::string Decode(std::string_view text);
// Appends the decoded bytes of text to out.
void DecodeAppend(std::string_view text, std::string& out);
// Room DecodeTo needs for text, a little more than the bytes it can give.
inline std::size_t DecodedCapacity(std::size_t textSize) { return textSize / 4 * 3 + 4; }
// Writes the decoded bytes of text to out, which holds DecodedCapacity(text.size())
// bytes; returns how many it wrote.
std::size_t DecodeTo(std::string_view text, char* out);

}  // namespace rizuzu::base64
