/*
 * Tests the schema field codec and the base64 it rests on. A field's value is base64-encoded,
 * followed by "$" and a checksum of that base64 text, XORed with a key that repeats over the text,
 * and then base64-encoded again with line breaks; decoding undoes these steps and checks the tag.
 * The tests check keys, checksum, typed values and the 60-character line layout of embedded files.
 * The fast base64 decoder is compared with a plain reference reading on random, re-laid-out and
 * damaged texts.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base64.h"
#include "exam.h"

using namespace rizuzu;

namespace {
const std::string kGuid = "{01234567-89AB-4CDE-8F01-23456789ABCD}";
}

// The checksum XORs the bytes into four lanes by position modulo 4 and adds the lanes: "abc" gives
// 97 + 98 + 99 = 294, while eight 0xFF bytes cancel in every lane.
TEST(Codec, ChecksumAndTaggedForm) {
  EXPECT_EQ(TExam::FieldChecksum(""), 0);
  EXPECT_EQ(TExam::FieldChecksum("abc"), 294);
  EXPECT_EQ(TExam::FieldChecksum(std::string(8, '\xFF')), 0) << "lanes cancel out";
  EXPECT_EQ(TExam::FieldChecksum("\xFF\xFF\xFF\xFF"), 1020) << "the largest sum";
  // The tagged text of "abc" is YWJj$0164: undo the outer layers with the same key.
  const std::string key = TExam::HeaderKey(kGuid);
  // The checksum is taken over the inner base64 text "YWJj", not the value: 89 + 87 + 74 + 106 =
  // 356, which is hexadecimal 164.
  const std::string tagged = TExam::XorWithKey(base64::Decode(TExam::EncodeField("abc", key)), key);
  EXPECT_EQ(tagged, "YWJj$0164");
}

// The check value is read in the platform's integer syntax, "$" for hexadecimal digits,
// with the one reading of integers behind it.
TEST(Codec, ChecksumTagIsReadAsAnInteger) {
  const std::string key = TExam::HeaderKey(kGuid);
  auto stored = [&](const std::string& tagged) {
    return base64::Encode(TExam::XorWithKey(tagged, key));
  };
  // The same sum 356 written as hexadecimal, as plain decimal and as signed decimal all pass.
  for (const char* tag : {"$0164", "00356", "+0356"})
    EXPECT_EQ(TExam::DecodeField(stored(std::string("YWJj") + tag), key), "abc") << tag;
  // A wrong value, blanks inside or around the number, misplaced signs and non-ASCII bytes all
  // fail the check.
  for (const char* tag : {"$0165", "$ 164", "$164 ", "0356 ", "$-E9C", "$+-64", "$\xEF\xBC\x91"})
    EXPECT_THROW(TExam::DecodeField(stored(std::string("YWJj") + tag), key), EChecksumError)
        << tag;
}

TEST(Codec, ChecksumMatchesLaneDefinition) {
  std::string bytes;
  for (int len = 0; len < 40; ++len) {
    unsigned lanes[4] = {0, 0, 0, 0};
    for (int i = 0; i < len; ++i) lanes[i % 4] ^= static_cast<unsigned char>(bytes[i]);
    EXPECT_EQ(TExam::FieldChecksum(bytes), lanes[0] + lanes[1] + lanes[2] + lanes[3]) << len;
    bytes += static_cast<char>(len * 37 + 11);
  }
}

TEST(Codec, Keys) {
  const std::string h = TExam::HeaderKey(kGuid);
  const std::string b = TExam::BodyKey(kGuid, "pw");
  // A header key is 56 characters with the GUID at offset 9; a body key is 57 characters followed
  // by the password, so "pw" makes it 59.
  EXPECT_EQ(h.size(), 56u);
  EXPECT_EQ(b.size(), 57u + 2);
  EXPECT_EQ(h.substr(9, 38), kGuid);
  EXPECT_NE(h.substr(0, 8), b.substr(0, 8));
  // XOR with the same key twice gives back the input, which is what lets one function both
  // scramble and unscramble.
  EXPECT_EQ(TExam::XorWithKey(TExam::XorWithKey("payload", h), h), "payload");
}

TEST(Codec, RoundTripsEveryByte) {
  const std::string key = TExam::BodyKey(kGuid, "secret");
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  for (const std::string& value :
       {std::string("x"), std::string("line one\r\nline two\n"), all, std::string(1000, 'q')}) {
    const std::string text = TExam::EncodeField(value, key);
    for (char c : text) ASSERT_LT(static_cast<unsigned char>(c), 128) << "files hold ASCII only";
    EXPECT_EQ(TExam::DecodeField(text, key), value);
  }
}

TEST(Codec, EmptyNeedsNoKey) {
  // An empty value encodes to an empty text with no tag, so decoding it cannot check a key.
  EXPECT_EQ(TExam::EncodeField("", "k"), "");
  EXPECT_EQ(TExam::DecodeField("", "any other key"), "");
}

TEST(Codec, WrongKeyIsChecksumError) {
  // Long enough for the scrambled text to reach the password part of the key.
  const std::string value(80, 'b');
  // The password starts at character 58 of the body key, and the key repeats over the text. A
  // short text would be XORed only with GUID-derived bytes, and the two keys would agree on it.
  const std::string text = TExam::EncodeField(value, TExam::BodyKey(kGuid, "right"));
  try {
    TExam::DecodeField(text, TExam::BodyKey(kGuid, "wrong"));
    FAIL() << "no error";
  } catch (const EChecksumError& e) {
    // The message is compared exactly as the decoder spells it.
    EXPECT_STREQ(e.what(), "cheksum error");
  }
}

TEST(Codec, LineBreaksDoNotMatter) {
  const std::string key = TExam::HeaderKey(kGuid);
  const std::string value(300, 'v');  // long enough for several 76-character lines
  const std::string text = TExam::EncodeField(value, key);
  // Encoded text breaks its lines with CR LF; the decoder must read the text the same way with
  // LF-only breaks or with none.
  ASSERT_NE(text.find("\r\n"), std::string::npos);
  std::string lf, none;
  for (char c : text) {
    if (c != '\r') lf += c;
    if (c != '\r' && c != '\n') none += c;
  }
  EXPECT_EQ(TExam::DecodeField(lf, key), value);
  EXPECT_EQ(TExam::DecodeField(none, key), value);
}

TEST(Codec, TypedValues) {
  const std::string key = TExam::BodyKey(kGuid, "");
  for (int v : {0, 1, -1, 2147483647, -2147483647 - 1})
    EXPECT_EQ(TExam::DecodeInteger(TExam::EncodeInteger(v, key), key), v);
  // Any nonzero integer reads as true.
  EXPECT_TRUE(TExam::DecodeBoolean(TExam::EncodeInteger(2, key), key));
  EXPECT_FALSE(TExam::DecodeBoolean(TExam::EncodeBoolean(false, key), key));
  // A value that is not a number, or outside 32 bits, is a conversion failure.
  for (const char* bad : {"12a", "", " ", "2147483648", "1e3"}) {
    const std::string text = TExam::EncodeField(bad, key);
    // An empty string encodes to empty text, and that case is skipped here because empty text
    // decodes without a conversion.
    if (text.empty()) continue;
    EXPECT_THROW(TExam::DecodeInteger(text, key), EConvertError) << bad;
  }
  EXPECT_EQ(TExam::DecodeStrings(TExam::EncodeStrings({"ab", "cd", ""}, key), key),
            (TStrings{"ab", "cd", ""}));
  // A value without line breaks reads back as a list of one line.
  EXPECT_EQ(TExam::DecodeStrings(TExam::EncodeField("one line", key), key),
            (TStrings{"one line"}));
}

TEST(Codec, EmbeddedFileLines) {
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i * 7);
  const std::string text = TExam::EncodeStream(bytes);
  // 100 bytes: groups of 45, 45 and 10 -> lines of 60, 60 and 16 characters.
  EXPECT_EQ(text.size(), 60u + 2 + 60 + 2 + 16 + 2);
  EXPECT_EQ(text.substr(60, 2), "\r\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(TExam::EncodeStream(""), "");
  std::string lf, crcrlf;
  for (char c : text) {
    // Turns each line end into CR CR LF, a layout the decoder must also accept.
    if (c == '\n') crcrlf += '\r';
    crcrlf += c;
    if (c != '\r') lf += c;
  }
  EXPECT_EQ(TExam::DecodeToStream(text), bytes);
  EXPECT_EQ(TExam::DecodeToStream(lf), bytes);
  EXPECT_EQ(TExam::DecodeToStream(crcrlf), bytes);
}

TEST(Codec, Base64PartialGroups) {
  EXPECT_EQ(base64::Decode("YQ"), "a");
  EXPECT_EQ(base64::Decode("YWI="), "ab");
  // A single character holds only 6 bits, fewer than a byte, so it yields nothing.
  EXPECT_EQ(base64::Decode("Y"), "");
  EXPECT_EQ(base64::Encode("abc", 0), "YWJj");
  // Without a width argument, the first line break comes after 76 characters; a width of 0 writes
  // none.
  EXPECT_EQ(base64::Encode(std::string(60, 'a')).find("\r\n"), 76u);
}

namespace {

// The plain reading of the format, kept simple to judge the fast decoder by: drop every
// character outside the alphabet, then six bits per character.
std::string ReferenceDecode(const std::string& text) {
  static const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0, count = 0;
  for (char c : text) {
    const std::size_t v = alphabet.find(c);
    if (v == std::string::npos) continue;
    // Unsigned shifting drops the high bits, and only the low count bits are read. For "YQ", (24
    // << 6 | 16) >> 4 gives 97, which is "a".
    bits = bits << 6 | static_cast<unsigned>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

std::string RandomBytes(std::mt19937& rng, std::size_t n) {
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// The line ends of a text written with CR LF, in another layout the format allows.
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (char c : text) {
    // Drops each CR and puts the requested end in place of each LF, so every layout starts from
    // the same line breaks.
    if (c == '\r') continue;
    if (c == '\n')
      out += end;
    else
      out += c;
  }
  return out;
}

}  // namespace

TEST(Codec, Base64DecoderAgreesWithReference) {
  std::mt19937 rng(7);
  std::vector<std::size_t> sizes;
  for (std::size_t n = 0; n < 100; ++n) sizes.push_back(n);
  // Sizes 0 to 99 cover every remainder modulo 3 and every partial line; the large sizes cover
  // many lines and lengths that are not a multiple of a block.
  for (std::size_t n : {1000u, 4095u, 65537u}) sizes.push_back(n);
  for (std::size_t n : sizes) {
    const std::string bytes = RandomBytes(rng, n);
    for (const std::string& text :
         {base64::Encode(bytes, 0), base64::Encode(bytes), TExam::EncodeStream(bytes)}) {
      for (const char* end : {"\r\n", "\n", "\r", "\r\r\n", ""}) {
        const std::string laid = WithLineEnds(text, end);
        ASSERT_EQ(base64::Decode(laid), bytes) << n << " bytes, line end " << end;
      }
    }
  }
  // Damaged or odd texts: stray characters anywhere, padding inside, groups cut short.
  const std::string junk = "=\r\n \t*.-_\x80\xFF";
  for (int round = 0; round < 2000; ++round) {
    // Up to five junk characters are inserted at random places. A third of the texts are then cut
    // short, which can leave a group incomplete or padding in the middle.
    std::string text = base64::Encode(RandomBytes(rng, rng() % 90), rng() % 2 ? 76 : 0);
    for (int k = static_cast<int>(rng() % 6); k > 0; --k)
      text.insert(rng() % (text.size() + 1), 1, junk[rng() % junk.size()]);
    if (!text.empty() && rng() % 3 == 0) text.resize(rng() % text.size());
    ASSERT_EQ(base64::Decode(text), ReferenceDecode(text)) << text;
  }
}

TEST(Codec, XorAndChecksumAgreeWithByteByByte) {
  std::mt19937 rng(11);
  for (std::size_t keySize : {1u, 7u, 16u, 56u, 59u, 300u}) {
    const std::string key = RandomBytes(rng, keySize);
    // Lengths just below, at and above 64, and lengths that are not multiples of any key size,
    // test the XOR and checksum against the byte-by-byte definition where the key wraps and lanes
    // end unevenly.
    for (std::size_t n : {0u, 15u, 63u, 64u, 65u, 200u, 4096u, 10007u}) {
      const std::string bytes = RandomBytes(rng, n);
      std::string expected = bytes;
      for (std::size_t i = 0; i < n; ++i) expected[i] ^= key[i % keySize];
      ASSERT_EQ(TExam::XorWithKey(bytes, key), expected) << keySize << " " << n;
      unsigned lanes[4] = {0, 0, 0, 0};
      for (std::size_t i = 0; i < n; ++i) lanes[i % 4] ^= static_cast<unsigned char>(bytes[i]);
      ASSERT_EQ(TExam::FieldChecksum(bytes), lanes[0] + lanes[1] + lanes[2] + lanes[3]) << n;
    }
  }
}

// Every byte value at every place of a block of sixteen characters, and blocks cut
// anywhere: the decoder's whole-block path must stop exactly where the plain one would.
TEST(Codec, Base64DecoderAgreesOnEveryCharacterAndPlace) {
  std::mt19937 rng(3);
  // 60 bytes encode to 80 characters with no padding, so every position from 0 to 79 is a valid
  // character before it is replaced.
  const std::string valid = base64::Encode(RandomBytes(rng, 60), 0);  // 80 characters
  for (int c = 0; c < 256; ++c)
    for (std::size_t at : {0u, 5u, 15u, 16u, 31u, 47u, 79u}) {
      std::string text = valid;
      text[at] = static_cast<char>(c);
      ASSERT_EQ(base64::Decode(text), ReferenceDecode(text)) << c << " at " << at;
      text.insert(at, 1, static_cast<char>(c));
      ASSERT_EQ(base64::Decode(text), ReferenceDecode(text)) << c << " inserted at " << at;
    }
  // Every prefix, from empty to the whole text, ends the input at each possible place in a block.
  for (std::size_t n = 0; n <= valid.size(); ++n)
    ASSERT_EQ(base64::Decode(valid.substr(0, n)), ReferenceDecode(valid.substr(0, n))) << n;
}
