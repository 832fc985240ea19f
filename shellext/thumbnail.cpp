#include "thumbnail.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <QBuffer>
#include <QImageReader>

#include "embedded.h"
#include "exam.h"
#include "safefile.h"
#include "schemalimits.h"
#include "schemaproperties.h"

namespace rizuzu {

extern const EmbeddedFile thumbnail_pictures[];

namespace {

// Decoding stops before a picture would take more memory than this: a small file can
// claim a huge picture.
constexpr int kAllocationLimitMB = 128;

// How many entries of an icon are decoded at most before it counts as damaged.
constexpr std::size_t kIconTries = 3;

// One image of an icon file, as its directory describes it.
struct TIconEntry {
  QByteArray Directory;  // the 16 bytes of the entry
  qint64 Pixels = 0;
  int Bits = 0;
  quint32 Offset = 0;
  quint32 Size = 0;
};

quint32 Little(const QByteArray& bytes, qsizetype at, int length) {
  quint32 value = 0;
  for (int i = length - 1; i >= 0; --i) value = value << 8 | quint8(bytes[at + i]);
  return value;
}

// The entries whose image lies inside the file, the largest first (then the deepest
// colours, then the first listed).
std::vector<TIconEntry> IconEntries(const QByteArray& bytes) {
  std::vector<TIconEntry> entries;
  if (bytes.size() < 6 || Little(bytes, 0, 2) != 0) return entries;
  const quint32 type = Little(bytes, 2, 2);
  if (type != 1 && type != 2) return entries;
  const qsizetype count = Little(bytes, 4, 2);
  if (6 + 16 * count > bytes.size()) return entries;
  for (qsizetype i = 0; i < count; ++i) {
    const qsizetype at = 6 + 16 * i;
    TIconEntry e;
    e.Directory = bytes.mid(at, 16);
    const int width = quint8(bytes[at]) ? quint8(bytes[at]) : 256;
    const int height = quint8(bytes[at + 1]) ? quint8(bytes[at + 1]) : 256;
    e.Pixels = qint64(width) * height;
    e.Bits = int(Little(bytes, at + 6, 2));
    e.Size = Little(bytes, at + 8, 4);
    e.Offset = Little(bytes, at + 12, 4);
    if (e.Size == 0 || e.Offset > quint64(bytes.size()) || e.Size > bytes.size() - e.Offset)
      continue;
    entries.push_back(std::move(e));
  }
  std::stable_sort(entries.begin(), entries.end(), [](const TIconEntry& a, const TIconEntry& b) {
    return a.Pixels != b.Pixels ? a.Pixels > b.Pixels : a.Bits > b.Bits;
  });
  return entries;
}

// An icon file of the one entry, for the decoder.
QByteArray SingleIcon(const QByteArray& bytes, const TIconEntry& entry) {
  QByteArray icon = bytes.left(4);
  icon += QByteArray("\x01\x00", 2);
  icon += entry.Directory.left(12);
  icon += QByteArray("\x16\x00\x00\x00", 4);  // the image follows at byte 22
  icon += bytes.mid(entry.Offset, entry.Size);
  return icon;
}

QImage ReadOne(QImageReader& reader) {
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

QByteArray Bytes(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A relative name is the schema's neighbour, as for the program that wrote it, and the
// page tag {TEST_PATH} stands for the schema's folder, as on the pages. The folder is
// joined to the name rather than made the current one: nothing of the process changes.
std::string ResolveImageFile(const std::string& schema, std::string imageFile) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(schema, error).parent_path();
  if (error) return {};
  static const std::string tag = "{TEST_PATH}";
  const std::string value = folder.string() + "/";
  for (std::size_t at = imageFile.find(tag); at != std::string::npos;
       at = imageFile.find(tag, at + value.size()))
    imageFile.replace(at, tag.size(), value);
  const std::filesystem::path name(imageFile);
  if (name.is_absolute()) return imageFile;
  return (folder / name).string();
}

QImage PictureOf(const TExam& exam) {
  if (exam.ImageFile().empty()) return {};
  const std::string path = ResolveImageFile(exam.FileName(), exam.ImageFile());
  std::string bytes;
  if (path.empty() || !ReadRegularFile(path, MaxPictureFileSize, bytes)) return {};
  return PictureFromBytes(Bytes(bytes));
}

// The schema's own icon; a schema without one, or with a damaged one, has none.
QImage IconOf(const TExam& exam) {
  if (exam.IconData().empty()) return {};
  static const std::string builtIn = TExam().GetIcon();
  const std::string icon = exam.GetIcon();
  if (icon == builtIn) return {};
  return IconFromBytes(Bytes(icon));
}

QImage Fit(const QImage& image, int size) {
  return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage PictureFromBytes(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMB);
  // The kind comes from the bytes alone, never from a name: only these two count.
  const QByteArray format = reader.format();
  if (format != "jpeg" && format != "gif") return {};
  return ReadOne(reader);
}

QImage IconFromBytes(const QByteArray& bytes) {
  // The directory alone names the largest image: an icon may list thousands of entries,
  // and only the chosen one is decoded (the next ones only when it proves damaged).
  const std::vector<TIconEntry> entries = IconEntries(bytes);
  for (std::size_t i = 0; i < entries.size() && i < kIconTries; ++i) {
    QBuffer buffer;
    buffer.setData(SingleIcon(bytes, entries[i]));
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, "ico");
    reader.setAllocationLimit(kAllocationLimitMB);
    const QImage image = ReadOne(reader);
    if (!image.isNull()) return image;
  }
  return {};
}

QImage DefaultThumbnail(int size) {
  const EmbeddedFile* svg = FindEmbedded(thumbnail_pictures, "SCHEMA.SVG");
  if (svg) {
    QBuffer buffer;
    buffer.setData(Bytes(svg->bytes()));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(QSize(size, size));
    const QImage image = ReadOne(reader);
    if (!image.isNull()) return image.convertToFormat(QImage::Format_ARGB32);
  }
  // Without the SVG image plug-in: the built-in schema icon, enlarged.
  return Fit(IconFromBytes(Bytes(TExam().GetIcon())), size);
}

QImage SchemaThumbnail(const std::string& fileName, int size) {
  TExam exam;
  if (LoadSchemaHeader(fileName, exam)) {
    exam.SetFileName(fileName);
    // A picture that is named decides: when it is no GIF or JPEG, cannot be read or is
    // missing, the default picture shows. The schema's own icon, which the desktop has
    // no other place for, shows only where no picture is named.
    const QImage image = exam.ImageFile().empty() ? IconOf(exam) : PictureOf(exam);
    if (!image.isNull()) return Fit(image, size);
  }
  return DefaultThumbnail(size);
}

}  // namespace rizuzu
