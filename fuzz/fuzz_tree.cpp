// Adaptive test tree texts: parsing then writing back must never crash or recurse
// without bound, whatever the text.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "exam.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rizuzu::TExam exam;
  rizuzu::TAdaptiveTest* test = exam.AdaptiveTests()->Add();
  try {
    test->ParseTree(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const rizuzu::EConvertError&) {
    return 0;
  }
  try {
    test->TreeText();
  } catch (const std::runtime_error&) {
    // Questions that repeat can chain into a tree deeper than the file keeps: refused.
  }
  return 0;
}
