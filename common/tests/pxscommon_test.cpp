// The programs find CheckErrors in the shared library by name, so test it that way.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "pxscommon.h"

using namespace rizuzu;

TEST(PxsCommon, CheckErrorsIsExportedByName) {
  void* lib = ::dlopen(PXSCOMMON_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << ::dlerror();
  auto check = reinterpret_cast<TCheckErrorsProc>(::dlsym(lib, "CheckErrors"));
  ASSERT_NE(check, nullptr) << ::dlerror();
  // The library's own copy of the model code stays inside it.
  EXPECT_EQ(::dlsym(lib, "_ZN6rizuzu5TExam5ResetEv"), nullptr);

  TExam exam;
  TStrings errors{"from the caller"}, warnings;
  EXPECT_EQ(check(&errors, &warnings, &exam), 3);
  EXPECT_EQ(errors, (TStrings{"from the caller", "No predefined categories found",
                              "No questions found",
                              "No predefined tests found and custom test disabled."}));
  EXPECT_EQ(warnings, TStrings{"No predefined tests found"});
  EXPECT_EQ(check(nullptr, nullptr, &exam), 3);
  ::dlclose(lib);
}
