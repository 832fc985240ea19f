#pragma once
// What the file manager shows of a schema: the seven fields of its property page and
// its info text. Only the header is read, and nothing here needs a window system, so
// the file manager's extension (a GLib process) and the tests use it alike.

#include <array>
#include <string>

namespace rizuzu {

class TExam;

constexpr int SchemaPropertyCount = 7;

struct TSchemaProperties {
  // In the page's order: Manufacturer, Title, Copyright, Web, Created, Version,
  // Description (its lines joined with line breaks).
  std::array<std::string, SchemaPropertyCount> Values;
  std::string InfoTip;
};

// The page's label of field index ("Manufacturer:" ...); empty outside 0..6.
const char* SchemaPropertyLabel(int index);

// The info text of a loaded header: "Autor: ", "Title: " and "Version: " lines, the
// first two cut to 64 characters and "..." when longer.
std::string SchemaInfoTip(const TExam& exam);

// LoadHeader for the desktop: a large file is read only when its first megabytes end
// a header, so a file manager showing a folder of big files of another kind never
// reads them whole. False, with exam reset, for anything that is no schema.
bool LoadSchemaHeader(const std::string& fileName, TExam& exam);

// Reads the header of fileName; false, leaving properties as they were, for anything
// that is not a readable schema (a folder, a FIFO, another kind of file).
bool ReadSchemaProperties(const std::string& fileName, TSchemaProperties& properties);

}  // namespace rizuzu
