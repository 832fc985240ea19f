# Writes a C++ source holding the bytes of the given files (see EmbedFiles.cmake).
string(REPLACE "|" ";" entries "${ENTRIES}")
set(body "")
set(table "")
set(i 0)
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} name)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${entry}" ${start} -1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const unsigned char data_${i}[] = {${bytes} 0};\n")
  string(APPEND table "  {\"${name}\", data_${i}, ${size}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${OUT}.tmp"
"// Generated at build time; do not edit.\n#include \"embedded.h\"\nnamespace {\n${body}}\n"
"namespace rizuzu {\nextern const EmbeddedFile ${TABLE}[] = {\n${table}  {nullptr, nullptr, 0}};\n"
"extern const int ${TABLE}_count = ${i};\n}\n")
file(RENAME "${OUT}.tmp" "${OUT}")
