// The icon of a schema as GetIcon reads it from the header's value: its line form as
// stored (any text), or the lines of any bytes. The answer is the stored icon only
// when it has an icon's header, otherwise the built-in one.
#include <cstdint>
#include <string>

#include "exam.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using rizuzu::TExam;
  static const std::string builtIn = TExam().GetIcon();
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  TExam exam;
  exam.SetIconData(data[0] & 1 ? TExam::EncodeStream(rest) : rest);
  const std::string icon = exam.GetIcon();
  if (icon == builtIn) return 0;
  if (icon.size() < 22 || icon.compare(0, 4, std::string("\0\0\1\0", 4)) != 0)
    fuzzing::Fail("an icon without an icon's header was taken");
  if (data[0] & 1 && icon != rest) fuzzing::Fail("the icon's bytes changed on the way");
  return 0;
}
