// The Binary Data tab: rows with type, sizes, small icon and thumbnail; the thumbnail
// and report views; Export.
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QMimeDatabase>

#include "bindatalist.h"
#include "formmain.h"
#include "itemcaption.h"
#include "stringtable.h"
#include "thumbs.h"

namespace rizuzu {

namespace {

// "1 kb" below 1024 bytes, else whole kilobytes, the number written as the user's
// language writes it.
QString KilobytesText(std::size_t bytes) {
  const qulonglong kilobytes = bytes < 1024 ? 1 : bytes / 1024;
  return FormatStr(sKilobytes, {QLocale().toString(kilobytes).toStdString()});
}

// The data as a JPEG, GIF or BMP picture, its longer side made side pixels; null for
// anything else.
QPixmap Thumbnail(const std::string& bytes, int side) {
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  for (const char* format : {"JPEG", "GIF", "BMP"}) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    const QImage image = reader.read();
    if (!image.isNull()) return ThumbnailPicture(image, side);
  }
  return {};
}

}  // namespace

void TFMain::FillBinData() {
  lvBinData->Clear();
  for (TBinaryData* item : *FExam.BinariesData()) FillBinDataRow(item, false);
  lvBinData->Sort();
}

void TFMain::FillBinDataRow(TBinaryData* item, bool sort) {
  const std::string bytes = TExam::DecodeToStream(item->Data());
  TBinDataRow row;
  row.Name = ItemCaption(*item);
  // The type by the name's extension, as the desktop's file manager names it.
  static const QMimeDatabase mimes;
  const QMimeType type = mimes.mimeTypeForFile(QString::fromStdString(item->Text()),
                                               QMimeDatabase::MatchExtension);
  row.Type = type.comment();
  // One icon per type, looked up in the theme once and shared by its rows.
  static QHash<QString, QIcon> icons;
  auto icon = icons.find(type.name());
  if (icon == icons.end()) {
    QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (themed.isNull()) themed = QFileIconProvider().icon(QFileIconProvider::File);
    icon = icons.insert(type.name(), themed);
  }
  row.SmallIcon = *icon;
  row.Size = KilobytesText(bytes.size());
  row.Encoded = KilobytesText(item->Data().size());
  row.Thumbnail = Thumbnail(bytes, lvBinData->Side() - lvBinData->Margin());
  lvBinData->SetRow(item, row, sort);
}

void TFMain::SetThumbnailView(bool on) { lvBinData->SetThumbnailView(on); }

void TFMain::ExportBinData() {
  auto* item = static_cast<TBinaryData*>(SelectedItem(tagBinData));
  if (!item) return;
  QFileDialog dialog(this, tr("Export"));
  dialog.setObjectName(QStringLiteral("ExportDialog"));
  dialog.setNameFilters({tr("All files (*)")});
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(QString::fromStdString(item->Text()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Any failure ends the export quietly.
  QFile file(dialog.selectedFiles().constFirst());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  const std::string bytes = TExam::DecodeToStream(item->Data());
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace rizuzu
