// A library with five of the six exports: not a plug-in.
#include "rizuzu_plugin.h"

extern "C" {
RIZUZU_PLUGIN_EXPORT int32_t GetExtCount(void) { return 1; }
RIZUZU_PLUGIN_EXPORT void GetExtInfo(TExtInfo* Info, int32_t) { *Info = TExtInfo{10, 11, 20}; }
RIZUZU_PLUGIN_EXPORT void* CreatePageExt(void*, int32_t, void*, TExtCallback, void*) { return nullptr; }
RIZUZU_PLUGIN_EXPORT void* GetPageExt(void*) { return nullptr; }
RIZUZU_PLUGIN_EXPORT void ExtStart(void*) {}
}
