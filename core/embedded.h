#pragma once
// Files compiled into a binary as a table from name to bytes (see EmbedFiles.cmake).

#include <cstddef>
#include <string_view>

namespace rizuzu {

struct EmbeddedFile {
  const char* name;
  const unsigned char* data;
  std::size_t size;
  std::string_view bytes() const {
    return {reinterpret_cast<const char*>(data), size};
  }
};

// The entry of a null-terminated table whose name matches without regard to ASCII case.
const EmbeddedFile* FindEmbedded(const EmbeddedFile* table, std::string_view name);

// The core's own files (the built-in schema icon).
extern const EmbeddedFile core_resources[];

}  // namespace rizuzu
