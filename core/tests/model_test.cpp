#include <gtest/gtest.h>

#include "exam.h"

using namespace rizuzu;

TEST(Model, Placeholder) { TExam e; EXPECT_EQ(e.FontName(), "Tahoma"); }
