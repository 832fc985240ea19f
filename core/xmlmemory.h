#pragma once
// pugixml answers a failed allocation with an empty node or a false from the call that
// needed it, and goes on: a document built under memory pressure silently lacks nodes
// and values, and would be saved that way. Every place that builds or reads a document
// whose loss would matter counts such failures with this check instead of testing each
// call.

#include <cstdint>

namespace rizuzu {

class TXmlMemoryCheck {
public:
  TXmlMemoryCheck();
  // True when pugixml could not allocate memory in this thread since construction.
  bool Failed() const;
  // Throws std::bad_alloc when Failed().
  void Check() const;

private:
  std::uint64_t FStart;
};

}  // namespace rizuzu
