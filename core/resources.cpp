/*
 * Finds named resources first in the core's compiled table, then in the tables programs
 * registered, or only in the table a named shared library exports. One mutex guards both the
 * registered list and the cache of loaded libraries; the core table is searched before taking it.
 * Each library's table, or null when it has none, is cached by file name, so a library is opened
 * at most once.
 */
#include "resources.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <vector>

namespace rizuzu {

namespace {

std::mutex& TablesLock() {
  static std::mutex lock;
  return lock;
}

std::vector<const EmbeddedFile*>& ExtraTables() {
  static std::vector<const EmbeddedFile*> tables;
  return tables;
}

// A library's table, by the library's file name; null when it has none. Libraries stay
// loaded: their tables are handed out as plain pointers.
const EmbeddedFile* LibraryTable(const std::string& library) {
  static std::map<std::string, const EmbeddedFile*> loaded;
  std::lock_guard<std::mutex> guard(TablesLock());
  auto it = loaded.find(library);
  if (it != loaded.end()) return it->second;
  const EmbeddedFile* table = nullptr;
  // RTLD_LOCAL keeps the library's symbols out of the global scope; the handle is never closed,
  // since handed-out pointers point into the library.
  if (void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL))
    table = static_cast<const EmbeddedFile*>(::dlsym(handle, "rizuzu_resource_table"));
  loaded.emplace(library, table);
  return table;
}

std::string TextOf(const EmbeddedFile* entry) {
  if (!entry) return {};
  std::string_view bytes = entry->bytes();
  // Stops at the first zero byte; an entry without one is kept whole.
  return std::string(bytes.substr(0, bytes.find('\0')));
}

}  // namespace

const EmbeddedFile* FindResource(std::string_view name) {
  if (const EmbeddedFile* entry = FindEmbedded(core_pages, name)) return entry;
  std::lock_guard<std::mutex> guard(TablesLock());
  for (const EmbeddedFile* table : ExtraTables())
    if (const EmbeddedFile* entry = FindEmbedded(table, name)) return entry;
  return nullptr;
}

void RegisterResourceTable(const EmbeddedFile* table) {
  if (!table) return;
  std::lock_guard<std::mutex> guard(TablesLock());
  for (const EmbeddedFile* known : ExtraTables())
    if (known == table) return;
  ExtraTables().push_back(table);
}

std::string LoadHtmlResource(const std::string& name, const std::string& library) {
  if (library.empty()) return TextOf(FindResource(name));
  return TextOf(FindEmbedded(LibraryTable(library), name));
}

}  // namespace rizuzu
