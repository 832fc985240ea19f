#include "xmlstream.h"

#include <cstring>

namespace rizuzu {

TXmlStream::TXmlStream(std::function<void(const char*, std::size_t)> out, std::size_t maxValue,
                       std::function<void(const char*)> tooLarge)
    : FOut(std::move(out)), FMaxValue(maxValue), FTooLarge(std::move(tooLarge)) {
  FBuffer.reserve(kSpill + 4096);
}

void TXmlStream::Put(const char* text) { Put(text, std::strlen(text)); }

void TXmlStream::Indent() {
  for (std::size_t i = 0; i < FOpen.size(); ++i) Put("  ", 2);
}

void TXmlStream::Declaration() { Put("<?xml version=\"1.0\"?>\n"); }

void TXmlStream::Enter() {
  if (FPending) Put(">\n", 2);
  FPending = false;
}

void TXmlStream::Open(const char* name) {
  Enter();
  Indent();
  Put("<", 1);
  Put(name);
  FOpen.push_back(name);
  FPending = true;
  Spill();
}

void TXmlStream::Close() {
  const char* name = FOpen.back();
  FOpen.pop_back();
  if (FPending) {
    Put(" />\n", 4);
    FPending = false;
  } else {
    Indent();
    Put("</", 2);
    Put(name);
    Put(">\n", 2);
  }
  Spill();
}

void TXmlStream::Value(const char* name, const std::string& value) {
  if (value.size() > FMaxValue) FTooLarge(name);
  Enter();
  Indent();
  Put("<", 1);
  Put(name);
  if (value.empty()) {
    Put(" />\n", 4);
  } else {
    Put(">", 1);
    // A tree's text ends at its first NUL; the same value there ends the same way.
    PutEscaped(value.data(), ::strnlen(value.data(), value.size()));
    Put("</", 2);
    Put(name);
    Put(">\n", 2);
  }
  Spill();
}

// Text escaped as pugixml escapes element text: the three markup characters by name, the
// other control characters but tab, CR and LF by number, everything else as it is.
void TXmlStream::PutEscaped(const char* p, std::size_t size) {
  const char* end = p + size;
  while (p < end) {
    const char* run = p;
    while (p < end) {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c == '&' || c == '<' || c == '>' || (c < 32 && c != '\t' && c != '\r' && c != '\n'))
        break;
      ++p;
    }
    const std::size_t length = static_cast<std::size_t>(p - run);
    if (length >= kSpill) {
      // A long run (an embedded file) goes out as it is, not through the buffer.
      Flush();
      FOut(run, length);
    } else {
      Put(run, length);
    }
    if (p == end) break;
    const unsigned char c = static_cast<unsigned char>(*p++);
    switch (c) {
      case '&': Put("&amp;", 5); break;
      case '<': Put("&lt;", 4); break;
      case '>': Put("&gt;", 4); break;
      default: {
        const char code[5] = {'&', '#', static_cast<char>('0' + c / 10),
                              static_cast<char>('0' + c % 10), ';'};
        Put(code, 5);
      }
    }
    // A value may be hundreds of megabytes: never held twice over.
    Spill();
  }
}

void TXmlStream::Flush() {
  if (!FBuffer.empty()) FOut(FBuffer.data(), FBuffer.size());
  FBuffer.clear();
}

}  // namespace rizuzu
