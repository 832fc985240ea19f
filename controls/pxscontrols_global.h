#pragma once
// Symbols of libpxscontrols.so that its users (the browser helper, the design tool
// plug-in, the tests) may call; everything else stays inside the library.

#include <QtCore/qglobal.h>

#if defined(PXSCONTROLS_LIBRARY)
#define PXSCONTROLS_EXPORT Q_DECL_EXPORT
#else
#define PXSCONTROLS_EXPORT Q_DECL_IMPORT
#endif
