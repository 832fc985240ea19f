#include <gtest/gtest.h>

#include "exam.h"

using namespace rizuzu;

TEST(File, Placeholder) { TExam e; EXPECT_EQ(e.FontName(), "Tahoma"); }
