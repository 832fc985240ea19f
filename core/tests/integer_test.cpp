// The one reading of integers, by itself and through every reader of the model that
// turns stored or typed text into a number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "exam.h"
#include "integer.h"

using namespace rizuzu;

namespace {

// One row of the shared table: the text, whether every reader must accept it, and the number it
// must then yield. Value stays 0 for the rows that must be rejected.
struct TNumberCase {
  std::string Text;
  bool Ok;
  std::int32_t Value = 0;
};

// Only plain ASCII decimal is accepted: at most one leading sign, leading zeros allowed, and a
// result inside the signed 32-bit range. Whitespace on either side, digit separators, exponents, a
// hex prefix, currency signs, digits from other scripts and an embedded NUL byte all reject the
// whole text.
const TNumberCase kNumbers[] = {
    {"0", true, 0},
    {"5", true, 5},
    {"+5", true, 5},
    {"-5", true, -5},
    {"-0", true, 0},
    {"007", true, 7},
    {"2147483647", true, std::numeric_limits<std::int32_t>::max()},
    {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
    {"2147483648", false},
    {"-2147483649", false},
    {"4294967301", false},  // 2^32 + 5 must not wrap to 5
    {"99999999999999999999999", false},
    {"+-5", false},
    {"-+5", false},
    {"--5", false},
    {"5 ", false},
    {" 5", false},
    {"\t5", false},
    {"5\r\n", false},
    {"1_0", false},
    {"1'000", false},
    {"1e3", false},
    {"0x10", false},
    {"$10", false},
    {"\xEF\xBC\x95", false},      // FULLWIDTH DIGIT FIVE
    {"\xD9\xA5", false},          // ARABIC-INDIC DIGIT FIVE
    {"\xC2\xA0" "5", false},      // no-break space
    {std::string("5\0", 2), false},
    {"", false},
    {"+", false},
    {"-", false},
};

std::string Shown(const std::string& text) { return "\"" + text + "\""; }

TEST(Integer, DecimalWithAnOptionalSignAndNothingAround) {
  for (const TNumberCase& c : kNumbers) {
    // The output is seeded with 12345 so the next check can prove that a rejected text leaves it
    // untouched, with no partial or wrapped value written.
    std::int32_t value = 12345;
    EXPECT_EQ(ParseInt(c.Text, value), c.Ok) << Shown(c.Text);
    EXPECT_EQ(value, c.Ok ? c.Value : 12345) << Shown(c.Text);
  }
}

TEST(Integer, HexadecimalDigitsForTheChecksumTag) {
  std::int32_t value = 0;
  EXPECT_TRUE(ParseInt("0164", value, 16));
  EXPECT_EQ(value, 0x164);
  EXPECT_TRUE(ParseInt("fFfF", value, 16));
  EXPECT_EQ(value, 0xFFFF);
  EXPECT_TRUE(ParseInt("7FFFFFFF", value, 16));
  // 0x80000000 is one past the signed maximum, so base 16 rejects it rather than reading it as a
  // negative number.
  EXPECT_FALSE(ParseInt("80000000", value, 16));
  EXPECT_FALSE(ParseInt("0G", value, 16));
  // A letter is a digit only in a base that has it, so "A" fails in base 10.
  EXPECT_FALSE(ParseInt("A", value, 10));
}

TEST(Integer, WideSumsComeBackToTheirEnd) {
  // 2^31 is one past the int32 maximum and comes back as the maximum. -2^40 comes back as the
  // minimum, and a value already in range passes unchanged.
  EXPECT_EQ(ClampToInt(std::int64_t{1} << 31), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ClampToInt(-(std::int64_t{1} << 40)), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ClampToInt(-7), -7);
}

// Areas, points, id lists, tree texts and protected integers all read their numbers
// the same way: what one takes, every one takes.
TEST(Integer, EveryReaderOfTheModelAgrees) {
  // The key is derived once so that every case below can be stored through EncodeField and then
  // read back through DecodeInteger.
  const std::string key = TExam::BodyKey("{00000000-0000-4000-8000-000000000000}", "");
  for (const TNumberCase& c : kNumbers) {
    SCOPED_TRACE(Shown(c.Text));
    TRect area;
    // Each text is tried as the first and as the last of the four area fields, so whether it is
    // accepted must not depend on its position.
    EXPECT_EQ(TExam::ParseArea(c.Text + ".1:2.3", area), c.Ok);
    EXPECT_EQ(TExam::ParseArea("0.1:2." + c.Text, area), c.Ok);
    if (c.Ok) {
      EXPECT_EQ(area.Bottom, c.Value);
    }
    TPoint point;
    EXPECT_EQ(TExam::ParsePoint("7." + c.Text, point), c.Ok);
    if (c.Ok) {
      EXPECT_EQ(point.Y, c.Value);
    }

    TExam exam;
    TSimpleTest* test = exam.SimpleTests()->Add();
    // ID lists drop an entry they cannot take instead of failing. Negative numbers are dropped as
    // well, so "-5" leaves "1;2;" and "007" comes back as "1;7;2;".
    test->ParseQuestionIDs("1;" + c.Text + ";2;");
    EXPECT_EQ(test->QuestionIDsText(), c.Ok && c.Value >= 0
                                           ? "1;" + std::to_string(c.Value) + ";2;"
                                           : std::string("1;2;"));

    TAdaptiveTest* tree = exam.AdaptiveTests()->Add();
    if (c.Ok) {
      // "1{x;3}" builds three nodes, and x is the second of them, which is Items(1). A bad x must
      // throw, both inside braces and as the whole tree text.
      tree->ParseTree("1{" + c.Text + ";3}");
      ASSERT_EQ(tree->Questions()->Count(), 3);
      EXPECT_EQ(tree->Questions()->Items(1)->QuestionID(), c.Value);
    } else {
      EXPECT_THROW(tree->ParseTree("1{" + c.Text + ";3}"), EConvertError);
      EXPECT_THROW(tree->ParseTree(c.Text), EConvertError);
    }

    // The text is stored protected and decoded as an integer, so the protected path must accept
    // and reject exactly as the plain readers do.
    const std::string stored = TExam::EncodeField(c.Text, key);
    if (c.Ok) {
      EXPECT_EQ(TExam::DecodeInteger(stored, key), c.Value);
    } else {
      EXPECT_THROW(TExam::DecodeInteger(stored, key), EConvertError);
    }
  }
}

}  // namespace
