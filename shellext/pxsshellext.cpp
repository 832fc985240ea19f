#include "pxsshellext.h"

#include "schemaproperties.h"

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
