#include "pxsshellext.h"

#include "schemaproperties.h"
#include "shelltext.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

// The words the GNOME Files extension shows besides the labels; it asks for them by
// their English text through pxs_text. lupdate reads them here.
[[maybe_unused]] const char* const ColumnTexts[] = {
    QT_TRANSLATE_NOOP("SchemaProperties", "Schema"),
    QT_TRANSLATE_NOOP("SchemaProperties", "Author, title and version of a schema"),
    QT_TRANSLATE_NOOP("SchemaProperties", "%s of a schema"),
};

}  // namespace

struct PxsSchema {
  rizuzu::TSchemaProperties Properties;
};

// Nothing may leave through the C face: the file manager is a C program.
PxsSchema* pxs_schema_open(const char* file_name) {
  if (!file_name) return nullptr;
  try {
    auto* schema = new PxsSchema;
    if (rizuzu::ReadSchemaProperties(file_name, schema->Properties)) return schema;
    delete schema;
  } catch (...) {
  }
  return nullptr;
}

void pxs_schema_close(PxsSchema* schema) { delete schema; }

int pxs_schema_property_count(void) { return rizuzu::SchemaPropertyCount; }

const char* pxs_schema_property_label(int index) { return rizuzu::SchemaPropertyLabel(index); }

const char* pxs_schema_property_value(const PxsSchema* schema, int index) {
  if (!schema || index < 0 || index >= rizuzu::SchemaPropertyCount) return "";
  return schema->Properties.Values[static_cast<std::size_t>(index)].c_str();
}

const char* pxs_schema_info_tip(const PxsSchema* schema) {
  return schema ? schema->Properties.InfoTip.c_str() : "";
}

const char* pxs_text(const char* english) { return rizuzu::ShellText(english); }
