/* GNOME Files (Nautilus 43) extension for schema files: their info text and fields as
 * list-view columns, and a "Schema" section in the properties of one schema. Only the
 * header is read, through the GUI-free core; files that are not schemas get nothing. */
#include <nautilus-extension.h>
#include <string.h>

#include "pxsshellext.h"

#define PXS_MIME_TYPE "application/x-rizuzu-schema"
#define PXS_EXPORT __attribute__((visibility("default")))

/* Attribute names of the columns, in the order of the property page's fields. */
static const char* const field_attributes[] = {
    "rizuzu_schema_manufacturer", "rizuzu_schema_title",   "rizuzu_schema_copyright",
    "rizuzu_schema_web",          "rizuzu_schema_created", "rizuzu_schema_version",
    "rizuzu_schema_description"};
#define INFO_ATTRIBUTE "rizuzu_schema_info"

typedef struct {
  GObject parent;
} PxsExtension;

typedef struct {
  GObjectClass parent;
} PxsExtensionClass;

static GType pxs_extension_type = 0;

/* A schema by its type or, where the type database does not know ours yet, its name.
 * Remote files are left alone: the header would be read in the window's thread. */
static PxsSchema* open_schema(NautilusFileInfo* file) {
  if (nautilus_file_info_is_directory(file)) return NULL;
  gboolean candidate = nautilus_file_info_is_mime_type(file, PXS_MIME_TYPE);
  if (!candidate) {
    char* name = nautilus_file_info_get_name(file);
    candidate = name && g_str_has_suffix(name, ".sch");
    g_free(name);
  }
  if (!candidate) return NULL;
  GFile* location = nautilus_file_info_get_location(file);
  if (!location) return NULL;
  PxsSchema* schema = NULL;
  if (g_file_is_native(location)) {
    char* path = g_file_get_path(location);
    if (path) schema = pxs_schema_open(path);
    g_free(path);
  }
  g_object_unref(location);
  return schema;
}

/* Texts of a schema are the author's: anything that is not UTF-8 is shown mended
 * rather than handed to GTK, which refuses it. */
static char* valid_text(const char* text) { return g_utf8_make_valid(text, -1); }

static NautilusOperationResult update_file_info(NautilusInfoProvider* provider,
                                                NautilusFileInfo* file, GClosure* update_complete,
                                                NautilusOperationHandle** handle) {
  (void)provider;
  (void)update_complete;
  (void)handle;
  PxsSchema* schema = open_schema(file);
  if (!schema) return NAUTILUS_OPERATION_COMPLETE;
  for (int i = 0; i < pxs_schema_property_count(); ++i) {
    char* value = valid_text(pxs_schema_property_value(schema, i));
    nautilus_file_info_add_string_attribute(file, field_attributes[i], value);
    g_free(value);
  }
  char* info = valid_text(pxs_schema_info_tip(schema));
  nautilus_file_info_add_string_attribute(file, INFO_ATTRIBUTE, info);
  g_free(info);
  pxs_schema_close(schema);
  return NAUTILUS_OPERATION_COMPLETE;
}

static GList* get_columns(NautilusColumnProvider* provider) {
  (void)provider;
  GList* columns = NULL;
  columns = g_list_append(columns, nautilus_column_new("RizuzuSchema::info", INFO_ATTRIBUTE,
                                                       pxs_text("Schema"),
                                                       pxs_text("Author, title and version of a schema")));
  for (int i = 0; i < pxs_schema_property_count(); ++i) {
    /* The column's name is the page's label without its colon. */
    char* label = g_strdup(pxs_schema_property_label(i));
    label[strcspn(label, ":")] = '\0';
    char* name = g_strconcat("RizuzuSchema::", field_attributes[i], NULL);
    /* The translation keeps the one %s; it comes from our own table. */
    char* description = g_strdup_printf(pxs_text("%s of a schema"), label);
    columns = g_list_append(columns, nautilus_column_new(name, field_attributes[i], label, description));
    g_free(description);
    g_free(name);
    g_free(label);
  }
  return columns;
}

/* One schema selected: its fields. Several files at once get no section. */
static GList* get_models(NautilusPropertiesModelProvider* provider, GList* files) {
  (void)provider;
  if (!files || files->next) return NULL;
  PxsSchema* schema = open_schema(NAUTILUS_FILE_INFO(files->data));
  if (!schema) return NULL;
  GListStore* items = g_list_store_new(NAUTILUS_TYPE_PROPERTIES_ITEM);
  for (int i = 0; i < pxs_schema_property_count(); ++i) {
    char* value = valid_text(pxs_schema_property_value(schema, i));
    NautilusPropertiesItem* item = nautilus_properties_item_new(pxs_schema_property_label(i), value);
    g_list_store_append(items, item);
    g_object_unref(item);
    g_free(value);
  }
  pxs_schema_close(schema);
  NautilusPropertiesModel* model = nautilus_properties_model_new(pxs_text("Schema"), G_LIST_MODEL(items));
  g_object_unref(items);
  return g_list_append(NULL, model);
}

static void info_provider_init(gpointer iface, gpointer data) {
  (void)data;
  ((NautilusInfoProviderInterface*)iface)->update_file_info = update_file_info;
}

static void column_provider_init(gpointer iface, gpointer data) {
  (void)data;
  ((NautilusColumnProviderInterface*)iface)->get_columns = get_columns;
}

static void properties_provider_init(gpointer iface, gpointer data) {
  (void)data;
  ((NautilusPropertiesModelProviderInterface*)iface)->get_models = get_models;
}

static void class_init(gpointer klass, gpointer data) {
  (void)klass;
  (void)data;
}

static void instance_init(GTypeInstance* instance, gpointer klass) {
  (void)instance;
  (void)klass;
}

PXS_EXPORT void nautilus_module_initialize(GTypeModule* module) {
  static const GTypeInfo info = {sizeof(PxsExtensionClass), NULL, NULL, class_init, NULL, NULL,
                                 sizeof(PxsExtension), 0, instance_init, NULL};
  pxs_extension_type = g_type_module_register_type(module, G_TYPE_OBJECT, "PxsSchemaExtension", &info, 0);
  static const GInterfaceInfo info_provider = {info_provider_init, NULL, NULL};
  static const GInterfaceInfo column_provider = {column_provider_init, NULL, NULL};
  static const GInterfaceInfo properties_provider = {properties_provider_init, NULL, NULL};
  g_type_module_add_interface(module, pxs_extension_type, NAUTILUS_TYPE_INFO_PROVIDER, &info_provider);
  g_type_module_add_interface(module, pxs_extension_type, NAUTILUS_TYPE_COLUMN_PROVIDER, &column_provider);
  g_type_module_add_interface(module, pxs_extension_type, NAUTILUS_TYPE_PROPERTIES_MODEL_PROVIDER,
                              &properties_provider);
}

PXS_EXPORT void nautilus_module_shutdown(void) {}

PXS_EXPORT void nautilus_module_list_types(const GType** types, int* num_types) {
  *types = &pxs_extension_type;
  *num_types = 1;
}
