#include "schemalimits.h"

namespace rizuzu {

std::uint64_t DecodedSize(std::string_view base64Text) {
  std::uint64_t chars = 0;
  for (char c : base64Text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
        c == '/')
      ++chars;
  // A final group of two or three characters gives one or two bytes; a lone one none.
  const std::uint64_t rest = chars % 4;
  return chars / 4 * 3 + (rest > 1 ? rest - 1 : 0);
}

std::string SizeText(std::uint64_t bytes) {
  std::string text = std::to_string(bytes) + " bytes";
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
    text += " (" + std::to_string(bytes >> 20) + " MiB)";
  return text;
}

}  // namespace rizuzu
