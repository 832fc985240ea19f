# One place for the language level and the warnings every target of ours uses.
add_library(rizuzu_settings INTERFACE)
target_compile_features(rizuzu_settings INTERFACE cxx_std_20)
target_compile_options(rizuzu_settings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wno-unused-parameter>)
# The language level also holds for targets that link nothing of ours (a test's plug-in
# library, a generator): without it they fall back to the compiler's own default,
# which differs between compilers (C++14 for older clang).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()
# Hardening as Debian builds its packages (dpkg-buildflags with hardening=+all): checked
# string and memory functions, a stack protector, and a relocation table that is made
# read-only before the program starts. Sanitized builds have their own checks.
if(NOT RIZUZU_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fstack-protector-strong
                      "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
  add_link_options("LINKER:-z,relro" "LINKER:-z,now")
endif()
