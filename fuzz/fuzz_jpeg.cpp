// Pictures of point-on-picture questions: any bytes go to the JPEG decoder, which
// either refuses them or gives pixels that fill the picture exactly.
#include <cstdint>
#include <string>

#include "checkimage.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  rizuzu::TPicture picture;
  if (!rizuzu::DecodeJPEG(bytes, picture)) return 0;
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != std::size_t(picture.Width) * std::size_t(picture.Height) * 3)
    fuzzing::Fail("the pixels do not match the picture's size");
  if (picture.Bytes != bytes) fuzzing::Fail("the picture does not keep its bytes");
  return 0;
}
