// Field protection: the keyed scrambling with its checksum, and the embedded-file form.
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <algorithm>

#include "base64.h"
#include "exam.h"
#include "integer.h"
#include "safefile.h"
#include "scope_exit.h"
#include "translate.h"

namespace rizuzu {

namespace {

// The four fixed parts of the keys. Every schema ever written depends on them: never
// change them.
constexpr const char* kHeaderPrefix = "5A3C91E7";
constexpr const char* kHeaderSuffix = "B04D62F8";
constexpr const char* kBodyPrefix = "C71E09A4";
constexpr const char* kBodySuffix = "3F8B5D26";

// Sixteen bytes per step in the vector unit of every x86-64 (and other) target; the
// loads and stores go through memcpy, so no alignment is needed.
using TBlock = unsigned char __attribute__((vector_size(16)));

inline TBlock LoadBlock(const unsigned char* p) {
  TBlock b;
  std::memcpy(&b, p, sizeof b);
  return b;
}
inline void StoreBlock(unsigned char* p, TBlock b) { std::memcpy(p, &b, sizeof b); }

void XorBytes(unsigned char* p, std::size_t n, const std::string& key) {
  const std::size_t k = key.size();
  if (k == 0) return;
  const auto* kp = reinterpret_cast<const unsigned char*>(key.data());
  constexpr std::size_t kMaxPattern = 4096;
  const std::size_t period = k * sizeof(TBlock);  // a whole number of keys and of blocks
  if (n < 64 || period > kMaxPattern) {
    for (std::size_t i = 0, j = 0; i < n; ++i) {
      p[i] ^= kp[j];
      if (++j == k) j = 0;
    }
    return;
  }
  // The key repeated over one period: every block of the value then meets the block of
  // the pattern at the same offset, with no wrap-around inside a step.
  alignas(16) unsigned char pattern[kMaxPattern];
  const std::size_t used = std::min(period, n);
  for (std::size_t i = 0; i < used; i += k) std::memcpy(pattern + i, kp, std::min(k, used - i));
  for (; n >= period; n -= period, p += period)
    for (std::size_t j = 0; j < period; j += sizeof(TBlock))
      StoreBlock(p + j, LoadBlock(p + j) ^ LoadBlock(pattern + j));
  std::size_t j = 0;
  for (; j + sizeof(TBlock) <= n; j += sizeof(TBlock))
    StoreBlock(p + j, LoadBlock(p + j) ^ LoadBlock(pattern + j));
  for (; j < n; ++j) p[j] ^= pattern[j];
}

void XorInPlace(std::string& bytes, const std::string& key) {
  XorBytes(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), key);
}

// Byte i belongs to lane i mod 4; the result is the sum of the four lanes' XORs.
std::uint16_t Checksum(const unsigned char* p, std::size_t n) {
  TBlock acc{};
  std::size_t i = 0;
  for (; i + sizeof(TBlock) <= n; i += sizeof(TBlock)) acc ^= LoadBlock(p + i);
  unsigned lanes[4] = {};
  for (std::size_t j = 0; j < sizeof(TBlock); ++j) lanes[j % 4] ^= acc[j];
  for (; i < n; ++i) lanes[i % 4] ^= p[i];
  return static_cast<std::uint16_t>(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
}

// The outer layer of a field is decoded into a buffer that stays with the thread, so a
// load does not ask for a new one per field; very large ones are given back at once.
class TScratch {
public:
  char* Get(std::size_t size) {
    if (size > kKeep) {
      FLarge.reset(new char[size]);
      return FLarge.get();
    }
    if (size > FSize) {
      FSmall.reset(new char[kKeep]);
      FSize = kKeep;
    }
    return FSmall.get();
  }
  void Release() { FLarge.reset(); }

private:
  static constexpr std::size_t kKeep = 1 << 20;
  std::unique_ptr<char[]> FSmall, FLarge;
  std::size_t FSize = 0;
};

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
  return Checksum(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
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
  // "$%04X" of the checksum, without a formatted print per value.
  static constexpr char kHex[] = "0123456789ABCDEF";
  const unsigned sum = FieldChecksum(tagged);
  const char tag[5] = {'$', kHex[(sum >> 12) & 15], kHex[(sum >> 8) & 15], kHex[(sum >> 4) & 15],
                       kHex[sum & 15]};
  tagged.append(tag, sizeof tag);
  XorInPlace(tagged, key);
  return base64::Encode(tagged);
}

std::string TExam::DecodeField(const std::string& text, const std::string& key) {
  std::string value;
  DecodeFieldTo(text, key, value);
  return value;
}

void TExam::DecodeFieldTo(std::string_view text, const std::string& key, std::string& out) {
  out.clear();
  if (text.empty()) return;
  thread_local TScratch scratch;
  ScopeExit release([] { scratch.Release(); });
  auto* tagged = reinterpret_cast<unsigned char*>(scratch.Get(base64::DecodedCapacity(text.size())));
  const std::size_t size = base64::DecodeTo(text, reinterpret_cast<char*>(tagged));
  XorBytes(tagged, size, key);
  const std::size_t cut = size >= 5 ? size - 5 : 0;
  const unsigned stored =
      ReadChecksumTag(std::string_view(reinterpret_cast<const char*>(tagged) + cut, size - cut));
  if ((Checksum(tagged, cut) & 0xFFFF) != (stored & 0xFFFF)) throw EChecksumError();
  const std::string_view inner(reinterpret_cast<const char*>(tagged), cut);
  out.resize(base64::DecodedCapacity(inner.size()));
  out.resize(base64::DecodeTo(inner, out.data()));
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
    throw std::runtime_error(
        Format(translate("SchemaFile", "Cannot open file \"%1\": %2."), {fileName, reason}));
  return EncodeStream(bytes);
}

// The lines are one base64 stream whatever their line ends (CR LF, LF or CR CR LF):
// the decoder skips every character outside the alphabet.
std::string TExam::DecodeToStream(const std::string& text) { return base64::Decode(text); }

}  // namespace rizuzu
