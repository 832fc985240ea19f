#pragma once
// Writes a schema element by element, in exactly the text a pugixml document of the
// same elements saves with format_indent and two blanks: saving that way needed the
// whole encoded schema in memory at once, several times the file.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "schemasink.h"

namespace rizuzu {

class TXmlStream : public TSchemaSink {
public:
  // out takes the text in pieces; maxValue bounds one value (tooLarge is called with the
  // element's name, and must throw, before any of a longer value is written).
  TXmlStream(std::function<void(const char*, std::size_t)> out, std::size_t maxValue,
             std::function<void(const char*)> tooLarge);
  // The declaration line every schema starts with.
  void Declaration();
  void Open(const char* name) override;
  void Close() override;
  void Value(const char* name, const std::string& value) override;
  // Flushes what is still held; the writer is then empty.
  void Flush();

private:
  void Indent();
  // Ends the start tag of the innermost element, which now has content.
  void Enter();
  void Put(const char* p, std::size_t size) { FBuffer.append(p, size); }
  void Put(const char* text);
  void PutEscaped(const char* p, std::size_t size);
  void Spill() {
    if (FBuffer.size() >= kSpill) Flush();
  }
  static constexpr std::size_t kSpill = 64 * 1024;
  std::function<void(const char*, std::size_t)> FOut;
  std::size_t FMaxValue;
  std::function<void(const char*)> FTooLarge;
  // The open elements; the innermost may still lack the end of its start tag, as an
  // element without content is written as an empty-element tag.
  std::vector<const char*> FOpen;
  bool FPending = false;
  std::string FBuffer;
};

}  // namespace rizuzu
