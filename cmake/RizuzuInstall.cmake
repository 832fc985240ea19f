# The installed suite, included after every folder so that it sees all targets:
#   bin/                          provex, pxcreator, pxstool, pxsthumbnailer
#   lib/<triplet>/rizuzu/         the private libraries (RizuzuLayout.cmake)
#   lib/<triplet>/rizuzu/plugins/ the authoring program's import and export plug-ins
#   share/                        samples, documents, manual pages, completion, icons,
#                                 MIME type, launchers, metainfo
# Programs and libraries find ours through a RUNPATH relative to themselves, so the tree
# works under any prefix (a package in /usr, a test's temporary folder).
foreach(program provex pxcreator pxstool)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../${RIZUZU_INSTALL_LIB_DIR}")
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()

foreach(library pxscommon archproto pxscontrols)
  if(TARGET ${library})
    set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${library} LIBRARY DESTINATION "${RIZUZU_INSTALL_LIB_DIR}" NAMELINK_SKIP)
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
  set_target_properties(${plugin} PROPERTIES INSTALL_RPATH "$ORIGIN/..")
  install(TARGETS ${plugin} LIBRARY DESTINATION "${RIZUZU_INSTALL_PLUGIN_DIR}")
  string(APPEND _installed_plugins "${plugin}\n")
endforeach()
# The installation test expects these, in this folder.
file(WRITE "${PROJECT_BINARY_DIR}/installed-plugins.txt" "${_installed_plugins}")
file(WRITE "${PROJECT_BINARY_DIR}/installed-libdir.txt" "${RIZUZU_INSTALL_LIB_DIR}\n")

if(TARGET sample_schema)
  install(FILES "${PROJECT_BINARY_DIR}/samples/sample.sch" DESTINATION share/rizuzu/samples)
endif()
# The manual's pages, also compiled into the programs, readable without them.
if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/help/manual")
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/help/manual/" DESTINATION share/rizuzu/help)
endif()

# What Debian wants in each package's documents: the terms, the changes (compressed,
# without a time stamp) and, for the suite, the README of an installed user.
configure_file(packaging/changelog.in "${PROJECT_BINARY_DIR}/packaging/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${PROJECT_BINARY_DIR}/packaging/changelog")
function(rizuzu_package_documents package component)
  install(FILES packaging/copyright "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
          DESTINATION "share/doc/${package}" COMPONENT ${component})
  if(EXISTS "${PROJECT_SOURCE_DIR}/packaging/${package}.lintian-overrides")
    install(FILES "packaging/${package}.lintian-overrides" DESTINATION share/lintian/overrides
            RENAME ${package} COMPONENT ${component})
  endif()
endfunction()
rizuzu_package_documents(rizuzu Unspecified)
install(FILES packaging/README.md docs/pxstool.md docs/answers-format.md
        DESTINATION share/doc/rizuzu)
install(FILES tools/completion/pxstool DESTINATION share/bash-completion/completions)

# Debian packages of the same tree: cpack -G DEB in the build folder. The suite is
# "rizuzu"; the file managers' extensions come apart, so that the suite pulls in
# neither GNOME Files' library nor KDE Frameworks.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "rizuzu")
set(CPACK_PACKAGE_VENDOR "${RIZUZU_COMPANY}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${RIZUZU_COMPANY} <support@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RIZUZU_COMPANY} <support@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/rizuzu")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME "rizuzu")
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
  "test authoring and examination suite\n\
The authoring program pxcreator writes test schemas: categories, questions\n\
with their answers and pictures, simple and adaptive tests. The examiner\n\
provex runs a schema's tests, shows the score and keeps a score history.\n\
pxstool does the same work on the command line, for scripts; a thumbnailer\n\
shows schemas in file managers.")
# Library dependencies come from the programs themselves (CPack follows their $ORIGIN
# RUNPATH to ours); the default thumbnail is drawn by the SVG image plug-in, which no program
# links, and the score history and the results server need Qt's SQLite and PostgreSQL
# drivers, which Qt SQL only recommends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite, libqt6sql6-psql, shared-mime-info")

if(TARGET pxsshellext)
  list(APPEND CPACK_COMPONENTS_ALL nautilus)
  rizuzu_package_documents(rizuzu-nautilus nautilus)
  set(CPACK_DEBIAN_NAUTILUS_PACKAGE_NAME "rizuzu-nautilus")
  set(CPACK_DEBIAN_NAUTILUS_PACKAGE_DEPENDS "rizuzu (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_NAUTILUS_PACKAGE_ENHANCES "nautilus")
  set(CPACK_DEBIAN_NAUTILUS_DESCRIPTION
    "test schemas in GNOME Files\n\
Shows the title, maker and version of Rizuzu test schemas in GNOME Files'\n\
list columns, on a properties page and as the info text below the icons.")
endif()
if(TARGET pxsextractor)
  list(APPEND CPACK_COMPONENTS_ALL kde)
  rizuzu_package_documents(rizuzu-kde kde)
  set(CPACK_DEBIAN_KDE_PACKAGE_NAME "rizuzu-kde")
  set(CPACK_DEBIAN_KDE_PACKAGE_DEPENDS "rizuzu (= ${PROJECT_VERSION})")
  set(CPACK_DEBIAN_KDE_PACKAGE_ENHANCES "dolphin")
  set(CPACK_DEBIAN_KDE_DESCRIPTION
    "test schemas in KDE's file metadata\n\
Shows the title, maker and version of Rizuzu test schemas in Dolphin's\n\
information panel, through KDE's file metadata extractors.")
endif()
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/cpack-options.cmake")
include(CPack)
