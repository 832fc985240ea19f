#include "base64.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>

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

void DecodeAppend(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size() / 4 * 3 + 3);
  auto* o = reinterpret_cast<unsigned char*>(out.data() + start);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  std::uint32_t acc = 0;
  int have = 0;
  while (p < end) {
    // Fast path: four alphabet characters in a row.
    if (have == 0 && end - p >= 4) {
      std::uint32_t a = kTable[p[0]], b = kTable[p[1]], c = kTable[p[2]], d = kTable[p[3]];
      if ((a | b | c | d) < 64) {
        std::uint32_t v = a << 18 | b << 12 | c << 6 | d;
        o[0] = static_cast<unsigned char>(v >> 16);
        o[1] = static_cast<unsigned char>(v >> 8);
        o[2] = static_cast<unsigned char>(v);
        o += 3;
        p += 4;
        continue;
      }
    }
    std::uint8_t v = kTable[*p++];
    if (v >= 64) continue;
    acc = acc << 6 | v;
    if (++have == 4) {
      o[0] = static_cast<unsigned char>(acc >> 16);
      o[1] = static_cast<unsigned char>(acc >> 8);
      o[2] = static_cast<unsigned char>(acc);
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
  out.resize(static_cast<std::size_t>(reinterpret_cast<char*>(o) - out.data()));
}

std::string Decode(std::string_view text) {
  std::string out;
  DecodeAppend(text, out);
  return out;
}

}  // namespace rizuzu::base64
