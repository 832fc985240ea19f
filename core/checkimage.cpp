#include "checkimage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

#include "exam.h"
#include "func.h"
#include "pxszip.h"
#include "safefile.h"
#include "schemalimits.h"

namespace rizuzu {

namespace {

// A JPEG header may claim up to 65535 x 65535 pixels from a few hundred bytes; decoding
// that would take 12 GB. No question picture comes near this bound (about 89 megapixels).
constexpr std::size_t MaxPixelBytes = 256u * 1024 * 1024;

// The size is checked before a byte is read: a link may name any file.
bool ReadWholeFile(const std::string& fileName, std::string& bytes) {
  return ReadRegularFile(fileName, MaxPictureFileSize, bytes);
}

bool Deliver(const std::string& bytes, TPicture* picture) {
  TPicture decoded;
  if (!DecodeJPEG(bytes, decoded)) return false;
  if (picture) *picture = std::move(decoded);
  return true;
}

bool FromSchema(const std::string& fileName, const std::string& entry, TPicture* picture) {
  TExam exam;
  if (!exam.LoadBinaries(fileName)) return false;
  for (int i = 0; i < exam.BinariesData()->Count(); ++i) {
    const TBinaryData* item = exam.BinariesData()->Items(i);
    if (LowerCase(item->Text()) == entry)
      return Deliver(TExam::DecodeToStream(item->Data()), picture);
  }
  return false;
}

bool FromArchive(const std::string& fileName, const std::string& entry, TPicture* picture) {
  TArchiveEntryList archive;
  if (!archive.Open(fileName)) return false;
  int index = archive.IndexOf(entry, true);
  std::string bytes;
  return index >= 0 && archive.Extract(index, bytes) && Deliver(bytes, picture);
}

}  // namespace

bool DecodeJPEG(const std::string& bytes, TPicture& picture) {
  if (bytes.size() < 4) return false;
  tjhandle handle = tjInitDecompress();
  if (!handle) return false;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  bool ok = tjDecompressHeader3(handle, data, size, &width, &height, &subsampling,
                                &colorspace) == 0 &&
            width > 0 && height > 0 &&
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3 <= MaxPixelBytes;
  std::vector<std::uint8_t> pixels;
  if (ok) {
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // A warning (a truncated scan, say) still leaves a picture worth showing, as
    // ordinary viewers do; only real errors reject the file.
    ok = tjDecompress2(handle, data, size, pixels.data(), width, 0, height, TJPF_RGB, 0) == 0 ||
         tjGetErrorCode(handle) == TJERR_WARNING;
  }
  tjDestroy(handle);
  if (!ok) return false;
  picture.Bytes = bytes;
  picture.Width = width;
  picture.Height = height;
  picture.Pixels = std::move(pixels);
  return true;
}

bool SplitLinkPath(const std::string& rest, std::string& filePath, std::string& item) {
  if (rest.size() > MaxLinkPathLength) return false;
  // No file name holds a NUL byte; the system would read a name only up to it.
  if (rest.find('\0') != std::string::npos) return false;
  // The path is walked one name at a time, each looked up in the folder the previous
  // one reached: every byte of the link is looked at once, so a link of a great many
  // "/" costs no more than its length. A prefix that names nothing (or neither a file
  // nor a folder) ends the walk, as no longer prefix can name anything then.
  int folder = AT_FDCWD;
  const auto release = [&folder] {
    if (folder != AT_FDCWD) ::close(folder);
  };
  std::size_t start = 0;
  for (auto pos = rest.find('/'); pos != std::string::npos; pos = rest.find('/', pos + 1)) {
    if (pos > MaxFilePathLength) break;
    int next = -1;
    if (pos == 0) {
      next = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    } else if (pos == start) {
      // "a//b": the prefix "a/" is the folder a itself.
      start = pos + 1;
      continue;
    } else {
      const std::string name = rest.substr(start, pos - start);
      next = ::openat(folder, name.c_str(), O_PATH | O_CLOEXEC);
    }
    struct stat status {};
    if (next < 0 || ::fstat(next, &status) != 0) {
      if (next >= 0) ::close(next);
      break;
    }
    if (S_ISREG(status.st_mode)) {
      ::close(next);
      release();
      filePath = rest.substr(0, pos);
      item = rest.substr(pos + 1);
      return true;
    }
    release();
    folder = next;
    if (!S_ISDIR(status.st_mode)) break;
    start = pos + 1;
  }
  release();
  return false;
}

bool LoadPictureLink(const std::string& link, TPicture* picture, TExam* model) {
  try {
    const std::string name = model ? model->ReplaceTags(link) : link;
    std::string bytes;
    if (ReadWholeFile(name, bytes) && Deliver(bytes, picture)) return true;

    auto sep = name.find("://");
    if (sep == std::string::npos) return false;
    const std::string scheme = LowerCase(name.substr(0, sep + 3));
    std::string path, entry;
    if (!SplitLinkPath(name.substr(sep + 3), path, entry)) return false;
    entry = LowerCase(entry);
    if (scheme == "sch://") return FromSchema(path, entry, picture);
    if (scheme == "zip://") return FromArchive(path, entry, picture);
    return false;
  } catch (...) {
    // Out of memory on a huge picture, a failing tag handler: the link just does not load.
    return false;
  }
}

}  // namespace rizuzu
