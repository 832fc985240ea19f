#include "base64.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rizuzu::base64 {

namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::uint8_t, 256> MakeTable() {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = 0xFF;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return t;
}
constexpr std::array<std::uint8_t, 256> kTable = MakeTable();

}  // namespace

void EncodeTo(std::string_view bytes, char* o) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  for (; i + 3 <= n; i += 3) {
    std::uint32_t v = p[i] << 16 | p[i + 1] << 8 | p[i + 2];
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  if (i < n) {
    std::uint32_t v = p[i] << 16 | (i + 1 < n ? p[i + 1] << 8 : 0);
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=';
    *o++ = '=';
  }
}

std::string Encode(std::string_view bytes, std::size_t lineLength) {
  const std::size_t chars = (bytes.size() + 2) / 3 * 4;
  if (lineLength == 0 || chars <= lineLength) {
    std::string out(chars, '\0');
    EncodeTo(bytes, out.data());
    return out;
  }
  // Whole lines are encoded straight into place: a line of n characters holds n / 4 * 3
  // bytes (lineLength is a multiple of 4 in every layout we write).
  const std::size_t lines = (chars + lineLength - 1) / lineLength;
  const std::size_t perLine = lineLength / 4 * 3;
  std::string out(chars + (lines - 1) * 2, '\0');
  char* o = out.data();
  for (std::size_t at = 0; at < bytes.size(); at += perLine) {
    if (at) {
      *o++ = '\r';
      *o++ = '\n';
    }
    const std::string_view part = bytes.substr(at, perLine);
    EncodeTo(part, o);
    o += (part.size() + 2) / 3 * 4;
  }
  return out;
}

namespace {

// Each character's six bits already in place for its position in a group of four; a
// character outside the alphabet sets bit 24 in all four, so one test covers a group.
struct TDecodeTables {
  std::uint32_t At[4][256];
};
constexpr std::uint32_t kInvalid = 1u << 24;

constexpr TDecodeTables MakeDecodeTables() {
  TDecodeTables t{};
  for (int c = 0; c < 256; ++c) {
    const std::uint32_t v = kTable[static_cast<std::size_t>(c)];
    for (int pos = 0; pos < 4; ++pos)
      t.At[pos][c] = v >= 64 ? kInvalid : v << (18 - 6 * pos);
  }
  return t;
}
constexpr TDecodeTables kDecode = MakeDecodeTables();

inline std::uint32_t Group(const unsigned char* p) {
  return kDecode.At[0][p[0]] | kDecode.At[1][p[1]] | kDecode.At[2][p[2]] | kDecode.At[3][p[3]];
}

// The group's three bytes, and one more that the next group overwrites (the output has
// room for it).
inline void Put(unsigned char* o, std::uint32_t v) {
  const std::uint32_t be = __builtin_bswap32(v << 8);
  std::memcpy(o, &be, 4);
}

#if defined(__x86_64__)
// Sixteen characters per step with byte shuffles: the characters are checked and turned
// into their six-bit values by lookups on their two halves, then packed into twelve
// bytes. Stops before the first block that holds anything outside the alphabet; the
// caller goes on from there. Every x86-64 processor of the last fifteen years has these
// instructions; the check below keeps the rest on the plain path.
__attribute__((target("ssse3"))) void DecodeBlocks(const unsigned char*& p, const unsigned char* end,
                                                   unsigned char*& o) {
  const __m128i lutLo = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                      0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m128i lutHi = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10,
                                      0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m128i lutRoll = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i mask2F = _mm_set1_epi8(0x2F);
  const __m128i zero = _mm_setzero_si128();
  const __m128i pack = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  while (end - p >= 16) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hiNibbles = _mm_and_si128(_mm_srli_epi32(in, 4), mask2F);
    const __m128i loNibbles = _mm_and_si128(in, mask2F);
    const __m128i lo = _mm_shuffle_epi8(lutLo, loNibbles);
    const __m128i hi = _mm_shuffle_epi8(lutHi, hiNibbles);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(lo, hi), zero)) != 0xFFFF) break;
    const __m128i eq2F = _mm_cmpeq_epi8(in, mask2F);
    const __m128i roll = _mm_shuffle_epi8(lutRoll, _mm_add_epi8(eq2F, hiNibbles));
    const __m128i values = _mm_add_epi8(in, roll);
    const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
    const __m128i words = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
    // Twelve bytes and four that the next block or the caller overwrites.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_shuffle_epi8(words, pack));
    p += 16;
    o += 12;
  }
}

const bool kHaveBlocks = __builtin_cpu_supports("ssse3");
#endif

}  // namespace

std::size_t DecodeTo(std::string_view text, char* out) {
  auto* o = reinterpret_cast<unsigned char*>(out);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  std::uint32_t acc = 0;
  int have = 0;
  while (p < end) {
    if (have == 0) {
#if defined(__x86_64__)
      if (kHaveBlocks) DecodeBlocks(p, end, o);
#endif
      // Whole groups, two at a time, up to the next character outside the alphabet
      // (a line end, padding or the end).
      while (end - p >= 8) {
        const std::uint32_t a = Group(p), b = Group(p + 4);
        if ((a | b) & kInvalid) break;
        Put(o, a);
        Put(o + 3, b);
        o += 6;
        p += 8;
      }
      while (end - p >= 4) {
        const std::uint32_t a = Group(p);
        if (a & kInvalid) break;
        Put(o, a);
        o += 3;
        p += 4;
      }
      if (p == end) break;
    }
    const std::uint8_t v = kTable[*p++];
    if (v >= 64) {
      // A line end or padding: the rest of the run is skipped here, not by another try
      // of the whole-group paths for each character.
      while (p < end && kTable[*p] >= 64) ++p;
      continue;
    }
    acc = acc << 6 | v;
    if (++have == 4) {
      Put(o, acc);
      o += 3;
      have = 0;
      acc = 0;
    }
  }
  if (have == 2) {
    *o++ = static_cast<unsigned char>(acc >> 4);
  } else if (have == 3) {
    *o++ = static_cast<unsigned char>(acc >> 10);
    *o++ = static_cast<unsigned char>(acc >> 2);
  }
  return static_cast<std::size_t>(o - reinterpret_cast<unsigned char*>(out));
}

void DecodeAppend(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + DecodedCapacity(text.size()));
  out.resize(start + DecodeTo(text, out.data() + start));
}

std::string Decode(std::string_view text) {
  std::string out;
  DecodeAppend(text, out);
  return out;
}

}  // namespace rizuzu::base64
