// Adaptive test tree texts: parsing then writing back must never crash or recurse
// without bound, whatever the text.
#include <cstdint>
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
  test->TreeText();
  return 0;
}
