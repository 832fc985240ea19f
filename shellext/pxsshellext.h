/* The schema's properties for file-manager extensions written in C (GNOME Files):
 * a plain C face over the GUI-free core. Every function is safe on any file and never
 * throws; a file that is not a readable schema gives no object. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct PxsSchema PxsSchema;

/* Reads the header of file_name; NULL for anything that is not a readable schema. */
PxsSchema* pxs_schema_open(const char* file_name);
void pxs_schema_close(PxsSchema* schema);

/* The property page's fields: seven, each with its label ("Manufacturer:" ...) and
 * its value as UTF-8 text. Out of range: "". */
int pxs_schema_property_count(void);
const char* pxs_schema_property_label(int index);
const char* pxs_schema_property_value(const PxsSchema* schema, int index);

/* "Autor: ...\nTitle: ...\nVersion: created/version". */
const char* pxs_schema_info_tip(const PxsSchema* schema);

/* One of the extension's own words ("Schema", the columns' descriptions) in the user's
 * language, by its English text; the English text when there is no translation. */
const char* pxs_text(const char* english);

#ifdef __cplusplus
}
#endif
