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
