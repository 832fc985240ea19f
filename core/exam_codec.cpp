// Field protection: the keyed scrambling with its checksum, and the embedded-file form.
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base64.h"
#include "exam.h"
#include "integer.h"
#include "safefile.h"

namespace rizuzu {

namespace {

// The four fixed parts of the keys. Every schema ever written depends on them: never
// change them.
constexpr const char* kHeaderPrefix = "5A3C91E7";
constexpr const char* kHeaderSuffix = "B04D62F8";
constexpr const char* kBodyPrefix = "C71E09A4";
constexpr const char* kBodySuffix = "3F8B5D26";

void XorInPlace(std::string& bytes, const std::string& key) {
  const std::size_t k = key.size();
  if (k == 0) return;
  // Whole key lengths at a time: the inner loop has no wrap-around test and vectorises.
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  const auto* kp = reinterpret_cast<const unsigned char*>(key.data());
  std::size_t n = bytes.size();
  for (; n >= k; n -= k, p += k)
    for (std::size_t j = 0; j < k; ++j) p[j] ^= kp[j];
  for (std::size_t j = 0; j < n; ++j) p[j] ^= kp[j];
}

// The trailing "$XXXX" read as an integer: "$" introduces hexadecimal digits, a plain
// decimal text is read as such, anything else counts as 0.
unsigned ReadChecksumTag(std::string_view tag) {
  int base = 10;
  if (!tag.empty() && tag.front() == '$') {
    tag.remove_prefix(1);
    base = 16;
  }
  std::int32_t value = 0;
  return ParseInt(tag, value, base) ? static_cast<unsigned>(value) : 0;
}

}  // namespace

std::uint16_t TExam::FieldChecksum(const std::string& bytes) {
  // Eight bytes at a time: byte j of the word belongs to lane j mod 4 (x86-64 and every
  // other little-endian target load the word in memory order).
  static_assert(std::endian::native == std::endian::little);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::uint64_t acc = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    acc ^= word;
  }
  unsigned lanes[4];
  for (int j = 0; j < 4; ++j)
    lanes[j] = static_cast<unsigned>((acc >> (8 * j)) & 0xFF) ^ static_cast<unsigned>((acc >> (8 * (j + 4))) & 0xFF);
  for (; i < n; ++i) lanes[i % 4] ^= p[i];
  return static_cast<std::uint16_t>(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
}

std::string TExam::XorWithKey(const std::string& bytes, const std::string& key) {
  std::string out = bytes;
  XorInPlace(out, key);
  return out;
}

std::string TExam::HeaderKey(const std::string& guid) {
  return std::string(kHeaderPrefix) + "-" + guid + "-" + kHeaderSuffix;
}

std::string TExam::BodyKey(const std::string& guid, const std::string& password) {
  return std::string(kBodyPrefix) + "-" + guid + "-" + password + "-" + kBodySuffix;
}

std::string TExam::EncodeField(const std::string& value, const std::string& key) {
  if (value.empty()) return {};
  std::string tagged = base64::Encode(value);
  char tag[8];
  std::snprintf(tag, sizeof tag, "$%04X", static_cast<unsigned>(FieldChecksum(tagged)));
  tagged += tag;
  XorInPlace(tagged, key);
  return base64::Encode(tagged);
}

std::string TExam::DecodeField(const std::string& text, const std::string& key) {
  if (text.empty()) return {};
  std::string tagged = base64::Decode(text);
  XorInPlace(tagged, key);
  const std::size_t cut = tagged.size() >= 5 ? tagged.size() - 5 : 0;
  const unsigned stored = ReadChecksumTag(std::string_view(tagged).substr(cut));
  tagged.resize(cut);
  if ((FieldChecksum(tagged) & 0xFFFF) != (stored & 0xFFFF)) throw EChecksumError();
  return base64::Decode(tagged);
}

std::string TExam::EncodeInteger(std::int32_t value, const std::string& key) {
  return EncodeField(std::to_string(value), key);
}

std::int32_t TExam::DecodeInteger(const std::string& text, const std::string& key) {
  const std::string decimal = DecodeField(text, key);
  std::int32_t value = 0;
  if (!ParseInt(decimal, value))
    throw EConvertError("'" + decimal + "' is not a valid integer value");
  return value;
}

std::string TExam::EncodeBoolean(bool value, const std::string& key) {
  return EncodeInteger(value ? 1 : 0, key);
}

bool TExam::DecodeBoolean(const std::string& text, const std::string& key) {
  return DecodeInteger(text, key) != 0;
}

// Lines are joined with CR LF so that multi-line values keep their lines in the file.
std::string TExam::EncodeStrings(const TStrings& lines, const std::string& key) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) joined += "\r\n";
    joined += lines[i];
  }
  return EncodeField(joined, key);
}

TStrings TExam::DecodeStrings(const std::string& text, const std::string& key) {
  const std::string value = DecodeField(text, key);
  TStrings lines;
  std::size_t start = 0;
  for (std::size_t pos; (pos = value.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(value.substr(start, pos - start));
  lines.push_back(value.substr(start));
  return lines;
}

std::string TExam::EncodeStream(const std::string& bytes) {
  const std::size_t full = bytes.size() / 45, rest = bytes.size() % 45;
  std::string out(full * 62 + (rest ? (rest + 2) / 3 * 4 + 2 : 0), '\0');
  char* o = out.data();
  for (std::size_t i = 0; i < bytes.size(); i += 45) {
    const std::string_view group = std::string_view(bytes).substr(i, 45);
    base64::EncodeTo(group, o);
    o += (group.size() + 2) / 3 * 4;
    *o++ = '\r';
    *o++ = '\n';
  }
  return out;
}

std::string TExam::EncodeFile(const std::string& fileName, std::uint64_t maxSize) {
  std::string bytes, reason;
  if (!ReadRegularFile(fileName, maxSize, bytes, &reason))
    throw std::runtime_error("Cannot open file \"" + fileName + "\": " + reason + ".");
  return EncodeStream(bytes);
}

// The lines are one base64 stream whatever their line ends (CR LF, LF or CR CR LF):
// the decoder skips every character outside the alphabet.
std::string TExam::DecodeToStream(const std::string& text) { return base64::Decode(text); }

}  // namespace rizuzu
