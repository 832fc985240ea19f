/* The GNOME Files extension, loaded as the file manager loads it and asked about fake
 * files (a GObject implementing NautilusFileInfo over a real path):
 *   nautilus_test MODULE SCHEMA
 * SCHEMA is a schema; the test makes its other files itself. */
#include <glib/gstdio.h>
#include <gmodule.h>
#include <nautilus-extension.h>
#include <string.h>

/* ---- a type module that only lends its name to the extension's types */

typedef struct {
  /* A do-nothing type module: it exists only so the extension has a GTypeModule to register its
     types with. */
  GTypeModule parent;
} TestModule;
typedef struct {
  GTypeModuleClass parent;
} TestModuleClass;

/* Must return TRUE: g_type_module_use calls load and fails when load returns FALSE. */
static gboolean test_module_load(GTypeModule* module) {
  (void)module;
  return TRUE;
}
static void test_module_unload(GTypeModule* module) { (void)module; }
static void test_module_class_init(TestModuleClass* klass) {
  G_TYPE_MODULE_CLASS(klass)->load = test_module_load;
  G_TYPE_MODULE_CLASS(klass)->unload = test_module_unload;
}
static void test_module_init(TestModule* module) { (void)module; }
G_DEFINE_TYPE(TestModule, test_module, G_TYPE_TYPE_MODULE)

/* ---- a file as the file manager shows it */

typedef struct {
  /* path is a real file, used for name, URI, location and the directory test; mime_type is
     reported exactly as given, never sniffed; attributes collects what the extension adds. */
  GObject parent;
  char* path;
  char* mime_type;
  GHashTable* attributes;
} FakeFile;
typedef struct {
  GObjectClass parent;
} FakeFileClass;

static void fake_file_iface_init(NautilusFileInfoInterface* iface);
G_DEFINE_TYPE_WITH_CODE(FakeFile, fake_file, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(NAUTILUS_TYPE_FILE_INFO, fake_file_iface_init))

static void fake_file_finalize(GObject* object) {
  /* Frees what fake_file_new and fake_file_init allocated, then chains up to GObject's finalize. */
  FakeFile* file = (FakeFile*)object;
  g_free(file->path);
  g_free(file->mime_type);
  g_hash_table_unref(file->attributes);
  G_OBJECT_CLASS(fake_file_parent_class)->finalize(object);
}
static void fake_file_class_init(FakeFileClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = fake_file_finalize;
}
static void fake_file_init(FakeFile* file) {
  /* The table owns and frees keys and values, matching the g_strdup copies made in
     ff_add_string_attribute. */
  file->attributes = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
}

/* Both strings are copied, so the caller keeps ownership of its own. */
static FakeFile* fake_file_new(const char* path, const char* mime_type) {
  FakeFile* file = g_object_new(fake_file_get_type(), NULL);
  file->path = g_strdup(path);
  file->mime_type = g_strdup(mime_type);
  return file;
}

static gboolean ff_is_gone(NautilusFileInfo* info) {
  (void)info;
  return FALSE;
}
static char* ff_get_name(NautilusFileInfo* info) { return g_path_get_basename(((FakeFile*)info)->path); }
static char* ff_get_uri(NautilusFileInfo* info) { return g_filename_to_uri(((FakeFile*)info)->path, NULL, NULL); }
static char* ff_get_uri_scheme(NautilusFileInfo* info) {
  (void)info;
  return g_strdup("file");
}
static char* ff_get_mime_type(NautilusFileInfo* info) { return g_strdup(((FakeFile*)info)->mime_type); }
/* A type hierarchy check, so asking about a parent type of mime_type also answers TRUE. */
static gboolean ff_is_mime_type(NautilusFileInfo* info, const char* mime_type) {
  return g_content_type_is_a(((FakeFile*)info)->mime_type, mime_type);
}
static gboolean ff_is_directory(NautilusFileInfo* info) {
  return g_file_test(((FakeFile*)info)->path, G_FILE_TEST_IS_DIR);
}
/* A new copy the caller frees, or NULL when the extension never set that name. */
static char* ff_get_string_attribute(NautilusFileInfo* info, const char* name) {
  return g_strdup(g_hash_table_lookup(((FakeFile*)info)->attributes, name));
}
static void ff_add_string_attribute(NautilusFileInfo* info, const char* name, const char* value) {
  g_hash_table_insert(((FakeFile*)info)->attributes, g_strdup(name), g_strdup(value));
}
static GFile* ff_get_location(NautilusFileInfo* info) { return g_file_new_for_path(((FakeFile*)info)->path); }
/* Only two answers: a FIFO or any other non-directory is reported as a regular file. */
static GFileType ff_get_file_type(NautilusFileInfo* info) {
  return ff_is_directory(info) ? G_FILE_TYPE_DIRECTORY : G_FILE_TYPE_REGULAR;
}
static gboolean ff_can_write(NautilusFileInfo* info) {
  (void)info;
  return FALSE;
}

/* These twelve entries are the only ones the fake file fills in. */
static void fake_file_iface_init(NautilusFileInfoInterface* iface) {
  iface->is_gone = ff_is_gone;
  iface->get_name = ff_get_name;
  iface->get_uri = ff_get_uri;
  iface->get_uri_scheme = ff_get_uri_scheme;
  iface->get_mime_type = ff_get_mime_type;
  iface->is_mime_type = ff_is_mime_type;
  iface->is_directory = ff_is_directory;
  iface->get_string_attribute = ff_get_string_attribute;
  iface->add_string_attribute = ff_add_string_attribute;
  iface->get_location = ff_get_location;
  iface->get_file_type = ff_get_file_type;
  iface->can_write = ff_can_write;
}

/* ---- the test */

static const char* module_path;
/* Both paths are taken from argv in main before any test runs. */
static const char* schema_path;
/* The one provider object made by load_extension, shared by all three tests. */
static GObject* extension;
/* A temporary folder for the files test_not_schemas makes; main removes it after the run. */
static char* folder;

static void load_extension(void) {
  /* G_MODULE_BIND_LOCAL keeps the module's symbols out of the global namespace, so only the
     lookups below reach them. */
  GModule* module = g_module_open(module_path, G_MODULE_BIND_LOCAL);
  g_assert_nonnull(module);
  void (*initialize)(GTypeModule*) = NULL;
  void (*list_types)(const GType**, int*) = NULL;
  g_assert_true(g_module_symbol(module, "nautilus_module_initialize", (gpointer*)&initialize));
  g_assert_true(g_module_symbol(module, "nautilus_module_list_types", (gpointer*)&list_types));
  /* The core inside stays hidden: only the module's own functions are seen. */
  gpointer hidden = NULL;
  /* If the C face were exported, this lookup would succeed and the test would fail. */
  g_assert_false(g_module_symbol(module, "pxs_schema_open", &hidden));
  GTypeModule* type_module = g_object_new(test_module_get_type(), NULL);
  /* The module is put in use before initialize registers the extension's types against it. */
  g_type_module_use(type_module);
  initialize(type_module);
  const GType* types = NULL;
  int count = 0;
  list_types(&types, &count);
  /* Exactly one type: types[0] is instantiated and must implement all three provider interfaces. */
  g_assert_cmpint(count, ==, 1);
  extension = g_object_new(types[0], NULL);
  g_assert_true(NAUTILUS_IS_INFO_PROVIDER(extension));
  g_assert_true(NAUTILUS_IS_COLUMN_PROVIDER(extension));
  g_assert_true(NAUTILUS_IS_PROPERTIES_MODEL_PROVIDER(extension));
}

/* Fires only if the extension completes later through the closure instead of returning COMPLETE at
   once. */
static void never_called(void) { g_assert_not_reached(); }

/* The extension answers at once: the header is small and read in one go. */
static FakeFile* updated(const char* path, const char* mime_type) {
  FakeFile* file = fake_file_new(path, mime_type);
  NautilusOperationHandle* handle = NULL;
  GClosure* complete = g_cclosure_new(G_CALLBACK(never_called), NULL, NULL);
  /* Ref then sink leaves one owned reference (floating 1, ref 2, sink 1), dropped by the unref
     below; an extension that keeps the closure must hold its own. */
  g_closure_ref(complete);
  g_closure_sink(complete);
  g_assert_cmpint(nautilus_info_provider_update_file_info(NAUTILUS_INFO_PROVIDER(extension),
                                                          NAUTILUS_FILE_INFO(file), complete, &handle),
                  ==, NAUTILUS_OPERATION_COMPLETE);
  g_closure_unref(complete);
  return file;
}

/* The list only borrows the files: g_list_free frees the links, not the objects; second NULL
   stands for a one-file selection. */
static GList* models(FakeFile* first, FakeFile* second) {
  GList* files = g_list_append(NULL, first);
  if (second) files = g_list_append(files, second);
  GList* result = nautilus_properties_model_provider_get_models(
      NAUTILUS_PROPERTIES_MODEL_PROVIDER(extension), files);
  g_list_free(files);
  return result;
}

static void test_schema(void) {
  FakeFile* file = updated(schema_path, "application/x-rizuzu-schema");
  const char* info = g_hash_table_lookup(file->attributes, "rizuzu_schema_info");
  g_assert_nonnull(info);
  /* Only prefix and suffix are checked because the Created date comes from the schema file given
     on the command line; "/1" is its version. */
  g_assert_true(g_str_has_prefix(info, "Autor: Provex Software\nTitle: Geography basics\nVersion: "));
  g_assert_true(g_str_has_suffix(info, "/1"));
  g_assert_cmpstr(g_hash_table_lookup(file->attributes, "rizuzu_schema_title"), ==, "Geography basics");
  g_assert_cmpstr(g_hash_table_lookup(file->attributes, "rizuzu_schema_version"), ==, "1");

  GList* list = models(file, NULL);
  g_assert_cmpuint(g_list_length(list), ==, 1);
  NautilusPropertiesModel* model = list->data;
  g_assert_cmpstr(nautilus_properties_model_get_title(model), ==, "Schema");
  GListModel* items = nautilus_properties_model_get_model(model);
  const char* labels[] = {"Manufacturer:", "Title:", "Copyright:", "Web:", "Created:", "Version:", "Description:"};
  g_assert_cmpuint(g_list_model_get_n_items(items), ==, 7);
  for (guint i = 0; i < 7; ++i) {
    NautilusPropertiesItem* item = g_list_model_get_item(items, i);
    g_assert_cmpstr(nautilus_properties_item_get_name(item), ==, labels[i]);
    g_object_unref(item);
  }
  /* Index 6 is Description; the line break shows its lines were joined, so the schema under test
     needs at least two description lines. */
  NautilusPropertiesItem* description = g_list_model_get_item(items, 6);
  g_assert_nonnull(strchr(nautilus_properties_item_get_value(description), '\n'));
  g_object_unref(description);
  g_list_free_full(list, g_object_unref);

  /* Two files at once: no section. */
  FakeFile* second = fake_file_new(schema_path, "application/x-rizuzu-schema");
  /* Even two files of the same schema give no section at all. */
  g_assert_null(models(file, second));
  g_object_unref(second);
  g_object_unref(file);
}

/* A text file, a text file named like a schema, a folder: nothing at all. */
static void test_not_schemas(void) {
  char* text = g_build_filename(folder, "notes.txt", NULL);
  char* named = g_build_filename(folder, "notes.sch", NULL);
  char* dir = g_build_filename(folder, "folder.sch", NULL);
  g_assert_true(g_file_set_contents(text, "Autor: nobody\n", -1, NULL));
  g_assert_true(g_file_set_contents(named, "Autor: nobody\n", -1, NULL));
  g_assert_cmpint(g_mkdir(dir, 0700), ==, 0);
  struct {
    const char* path;
    const char* mime_type;
  } cases[] = {{text, "text/plain"}, {named, "text/plain"}, {named, "application/x-rizuzu-schema"},
               {dir, "inode/directory"}};
  for (gsize i = 0; i < G_N_ELEMENTS(cases); ++i) {
    FakeFile* file = updated(cases[i].path, cases[i].mime_type);
    /* Not even empty attributes: a file that is no schema gets none. */
    g_assert_cmpuint(g_hash_table_size(file->attributes), ==, 0);
    g_assert_null(models(file, NULL));
    g_object_unref(file);
  }
  /* Removed here so that g_rmdir(folder) in main, which only deletes an empty folder, succeeds. */
  g_remove(text);
  g_remove(named);
  g_rmdir(dir);
  g_free(text);
  g_free(named);
  g_free(dir);
}

static void test_columns(void) {
  GList* columns = nautilus_column_provider_get_columns(NAUTILUS_COLUMN_PROVIDER(extension));
  /* Eight columns; only the info and title attributes are checked, the title also by its English
     label. */
  g_assert_cmpuint(g_list_length(columns), ==, 8);
  gboolean info = FALSE, title = FALSE;
  for (GList* at = columns; at; at = at->next) {
    char *attribute = NULL, *label = NULL;
    /* g_object_get hands out copies of the string properties, freed below. */
    g_object_get(at->data, "attribute", &attribute, "label", &label, NULL);
    info |= g_strcmp0(attribute, "rizuzu_schema_info") == 0;
    title |= g_strcmp0(attribute, "rizuzu_schema_title") == 0 && g_strcmp0(label, "Title") == 0;
    g_free(attribute);
    g_free(label);
  }
  g_assert_true(info);
  g_assert_true(title);
  g_list_free_full(columns, g_object_unref);
}

int main(int argc, char** argv) {
  g_test_init(&argc, &argv, NULL);
  /* g_test_init has already removed the test options it knows, so argc counts only MODULE and
     SCHEMA. */
  if (argc != 3) {
    g_printerr("usage: nautilus_test MODULE SCHEMA\n");
    return 2;
  }
  module_path = argv[1];
  schema_path = argv[2];
  folder = g_dir_make_tmp("pxsnautilus-XXXXXX", NULL);
  g_assert_nonnull(folder);
  /* Loaded once before the tests are added, so every test uses the same extension object. */
  load_extension();
  g_test_add_func("/nautilus/schema", test_schema);
  g_test_add_func("/nautilus/not-schemas", test_not_schemas);
  g_test_add_func("/nautilus/columns", test_columns);
  const int result = g_test_run();
  g_rmdir(folder);
  g_free(folder);
  return result;
}
