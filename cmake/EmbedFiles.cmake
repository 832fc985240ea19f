# rizuzu_embed_files(<target> <table-name> FILES <name=path>...)
# Compiles files into a target as a table from name to bytes, so nothing is read from
# disk at run time. The generated source defines
#   const rizuzu::EmbeddedFile <table-name>[]; and <table-name>_count.
function(rizuzu_embed_files target table)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${table}.cpp")
  set(paths)
  set(table_entries)
  foreach(entry IN LISTS ARG_FILES)
    string(FIND "${entry}" "=" eq)
    string(SUBSTRING "${entry}" 0 ${eq} name)
    math(EXPR start "${eq} + 1")
    string(SUBSTRING "${entry}" ${start} -1 path)
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
    endif()
    list(APPEND paths "${path}")
    list(APPEND table_entries "${name}=${path}")
  endforeach()
  string(REPLACE ";" "|" entries_arg "${table_entries}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DTABLE=${table}" "-DENTRIES=${entries_arg}"
            -P "${RIZUZU_EMBED_SCRIPT}"
    DEPENDS ${paths} "${RIZUZU_EMBED_SCRIPT}"
    COMMENT "Embedding ${table}" VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
set(RIZUZU_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/embed_script.cmake")
