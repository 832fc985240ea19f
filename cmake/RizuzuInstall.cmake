# The installed suite, included after every folder so that it sees all targets:
#   bin/                 provex, pxcreator, pxstool, pxsthumbnailer
#   lib/                 libpxscommon.so, libarchproto.so, libpxscontrols.so
#   lib/rizuzu/plugins/  the authoring program's import and export plug-ins
#   share/               samples, documents, icons, MIME type, launchers, metainfo
# Programs and libraries find ours relative to themselves, so the tree works under any
# prefix (a package in /usr, a test's temporary folder).
set(RIZUZU_INSTALL_PLUGIN_DIR "lib/rizuzu/plugins")

foreach(program provex pxcreator pxstool)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()

foreach(library pxscommon archproto pxscontrols)
  if(TARGET ${library})
    set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${library} LIBRARY DESTINATION lib)
  endif()
endforeach()

# Every plug-in made with rizuzu_add_plugin, except the ones tests make for themselves.
get_property(_plugins GLOBAL PROPERTY RIZUZU_PLUGINS)
set(_installed_plugins "")
foreach(plugin IN LISTS _plugins)
  get_target_property(_source ${plugin} SOURCE_DIR)
  if(_source MATCHES "/tests(/|$)")
    continue()
  endif()
  set_target_properties(${plugin} PROPERTIES INSTALL_RPATH "$ORIGIN/../..")
  install(TARGETS ${plugin} LIBRARY DESTINATION "${RIZUZU_INSTALL_PLUGIN_DIR}")
  string(APPEND _installed_plugins "${plugin}\n")
endforeach()
# The installation test expects these.
file(WRITE "${PROJECT_BINARY_DIR}/installed-plugins.txt" "${_installed_plugins}")

if(TARGET sample_schema)
  install(FILES "${PROJECT_BINARY_DIR}/samples/sample.sch" DESTINATION share/rizuzu/samples)
endif()
# The manual's pages, also compiled into the programs, readable without them.
if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/help/manual")
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/help/manual/" DESTINATION share/rizuzu/help)
endif()
install(FILES README.md docs/pxstool.md docs/answers-format.md DESTINATION share/doc/rizuzu)

# A Debian package of the same tree: cpack -G DEB in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "rizuzu")
set(CPACK_PACKAGE_VENDOR "${RIZUZU_COMPANY}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Test authoring and examination suite")
set(CPACK_PACKAGE_DESCRIPTION
  "The authoring program pxcreator writes test schemas; the examiner provex runs their\n\
tests and shows the score. With a thumbnailer and a GNOME Files extension for schemas.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RIZUZU_COMPANY} <support@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
# Library dependencies come from the programs themselves; the default thumbnail is drawn
# by the SVG image plug-in, which no program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, shared-mime-info")
# The KDE metadata extractor comes apart, so that the suite needs no KDE Frameworks.
if(TARGET pxsextractor)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL Unspecified kde)
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME "rizuzu")
  set(CPACK_DEBIAN_KDE_PACKAGE_NAME "rizuzu-kde")
  set(CPACK_DEBIAN_KDE_PACKAGE_DEPENDS "rizuzu (= ${PROJECT_VERSION})")
  set(CPACK_COMPONENT_KDE_DESCRIPTION "Schema properties in KDE's file metadata (Dolphin)")
endif()
include(CPack)
