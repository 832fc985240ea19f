# Where the installed suite keeps what is its own, known before any folder is
# configured (the programs find their plug-ins by it):
#   lib/<multiarch triplet>/rizuzu/          libpxscommon.so, libarchproto.so, libpxscontrols.so
#   lib/<multiarch triplet>/rizuzu/plugins/  the authoring program's import and export plug-ins
# The libraries are private to the suite: no other program links them, so they carry no
# version in their names and are found through the programs' RUNPATH, not ldconfig.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(RIZUZU_INSTALL_LIB_DIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/rizuzu")
else()
  set(RIZUZU_INSTALL_LIB_DIR "lib/rizuzu")
endif()
set(RIZUZU_INSTALL_PLUGIN_DIR "${RIZUZU_INSTALL_LIB_DIR}/plugins")
