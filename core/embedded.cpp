/*
 * Scans a table ending at the first null name for an entry equal to name up to ASCII case,
 * comparing lengths first; a null table gives null.
 */
#include "embedded.h"

#include <cctype>

namespace rizuzu {

const EmbeddedFile* FindEmbedded(const EmbeddedFile* table, std::string_view name) {
  for (; table && table->name; ++table) {
    std::string_view n(table->name);
    if (n.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < n.size() && same; ++i)
      same = std::toupper(static_cast<unsigned char>(n[i])) ==
             std::toupper(static_cast<unsigned char>(name[i]));
    if (same) return table;
  }
  return nullptr;
}

}  // namespace rizuzu
