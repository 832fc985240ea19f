#pragma once
// The page templates and pictures compiled into the binaries. The renderer and the
// res: URL handler of the programs both look names up here, so a page and the pictures
// it links to always come from the same table.

#include <string>
#include <string_view>

#include "embedded.h"

namespace rizuzu {

// The core's page table: the templates and the six small pictures of the pages.
extern const EmbeddedFile core_pages[];

// The entry of that name, without regard to ASCII case, from the core's page table or
// from a table a program registered; none when no table has it.
const EmbeddedFile* FindResource(std::string_view name);

// Adds a program's own entries (the examiner's start page and logo, for example).
// Tables are searched after the core's, in the order they were registered; a table
// registered twice counts once. The table must live as long as the program.
void RegisterResourceTable(const EmbeddedFile* table);

// The text of a template, up to its first zero byte; the empty text when there is none
// of that name. With a library, the name is looked up in the table that the shared
// library exports as rizuzu_resource_table (the library is loaded once and kept).
std::string LoadHtmlResource(const std::string& name, const std::string& library = {});

}  // namespace rizuzu
