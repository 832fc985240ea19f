// The thumbnailer's reading of hostile files: the first byte chooses what the rest is.
//   0  the bytes of the picture ImageFile names (only JPEG and GIF may decode)
//   1  the bytes of a schema's icon
//   2  a whole schema file, thumbnailed as the desktop asks for it
//   3  a picture beside a schema that names it
// Every answer is a picture of the asked size or none; nothing crashes or hangs.
#include <cstdint>
#include <string>

#include <QByteArray>

#include "exam.h"
#include "fuzz_support.h"
#include "thumbnail.h"

namespace {

void CheckThumbnail(const QImage& image, int size) {
  if (image.isNull() || qMax(image.width(), image.height()) != size)
    fuzzing::Fail("a thumbnail not of the asked size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  const std::string folder = fuzzing::ScratchFolder();
  switch (data[0] % 4) {
    case 0: {
      const QImage picture = rizuzu::PictureFromBytes(rest);
      if (!picture.isNull() && (picture.width() <= 0 || picture.height() <= 0))
        fuzzing::Fail("an empty picture was taken");
      break;
    }
    case 1:
      rizuzu::IconFromBytes(rest);
      break;
    case 2:
      fuzzing::WriteFile(folder + "input.sch", rest.toStdString());
      CheckThumbnail(rizuzu::SchemaThumbnail(folder + "input.sch", 64), 64);
      break;
    default: {
      static bool written = false;
      if (!written) {
        rizuzu::TExam exam;
        exam.SetImageFile("picture");
        exam.SaveToFile(folder + "named.sch", "");
        written = true;
      }
      fuzzing::WriteFile(folder + "picture", rest.toStdString());
      CheckThumbnail(rizuzu::SchemaThumbnail(folder + "named.sch", 48), 48);
    }
  }
  return 0;
}
