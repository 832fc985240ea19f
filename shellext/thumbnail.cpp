#include "thumbnail.h"

#include <filesystem>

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
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer, "ico");
  reader.setAllocationLimit(kAllocationLimitMB);
  QImage best;
  const int count = reader.imageCount();
  for (int i = 0; i < count; ++i) {
    if (!reader.jumpToImage(i)) break;
    const QImage image = ReadOne(reader);
    if (!image.isNull() && qint64(image.width()) * image.height() > qint64(best.width()) * best.height())
      best = image;
  }
  return best;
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
    QImage image = PictureOf(exam);
    if (image.isNull()) image = IconOf(exam);
    if (!image.isNull()) return Fit(image, size);
  }
  return DefaultThumbnail(size);
}

}  // namespace rizuzu
