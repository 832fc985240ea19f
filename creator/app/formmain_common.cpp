// The Common tab: the schema's header fields, the three counters and the icon.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include "formmain.h"
#include "messagebox.h"
#include "stringtable.h"
#include "updown.h"

namespace rizuzu {

namespace {

// QString::toStdString gives the text's UTF-8 bytes, which is how every field's text reaches the
// model.
std::string Std(const QString& text) { return text.toStdString(); }

// The lines of a memo; an empty memo has none.
TStrings MemoLines(const QPlainTextEdit* memo) {
  TStrings lines;
  const QString text = memo->toPlainText();
  // Without this return, splitting an empty text would give one empty string, so a cleared memo
  // would store a single blank line instead of none.
  if (text.isEmpty()) return lines;
  // Splits only on '\n', the separator toPlainText uses; a trailing newline gives a last empty
  // line, so "a\nb\n" becomes three lines.
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(Std(line));
  return lines;
}

// Inverse of MemoLines: no lines join to an empty text, and so does a single empty line, which
// MemoLines then reads back as no lines.
QString JoinedLines(const TStrings& lines) {
  QStringList out;
  for (const std::string& line : lines) out << QString::fromStdString(line);
  return out.join(QLatin1Char('\n'));
}

// A counter's text sets its property only when it reads as a number.
void WriteNumber(const QString& text, const std::function<void(int)>& set) {
  bool ok = false;
  // Trimmed first, so " 90 " counts; an empty text, "9a" or a value beyond int leaves the property
  // as it was. A negative number such as "-5" still reaches the setter.
  const int value = text.trimmed().toInt(&ok);
  if (ok) set(value);
}

}  // namespace

void TFMain::ConnectCommonFields() {
  // Binds a line edit to a TExam setter through a member pointer: each edit writes at once unless
  // FFilling is raised, which FillCommonFields does so that showing the model's values does not
  // write them back.
  auto text = [this](QLineEdit* field, void (TExam::*set)(const std::string&)) {
    connect(field, &QLineEdit::textChanged, this, [this, set](const QString& value) {
      if (!FFilling) (FExam.*set)(Std(value));
    });
  };
  text(ebMan, &TExam::SetManufacturer);
  text(ebTitle, &TExam::SetTitle);
  text(ebShortTitle, &TExam::SetShortTitle);
  text(ebCprt, &TExam::SetCopyright);
  text(ceImage, &TExam::SetImageFile);
  connect(mDescription, &QPlainTextEdit::textChanged, this, [this] {
    if (!FFilling) FExam.SetDescription(MemoLines(mDescription));
  });
  // As for the text fields, but the text goes through WriteNumber, so only a text that parses as
  // an int reaches the setter.
  auto number = [this](QLineEdit* field, void (TExam::*set)(int)) {
    connect(field, &QLineEdit::textChanged, this, [this, set](const QString& value) {
      if (!FFilling) WriteNumber(value, [this, set](int v) { (FExam.*set)(v); });
    });
  };
  number(ebTScp, &TExam::SetTotalScore);
  number(ebPScp, &TExam::SetPassingScore);
  number(ebTime, &TExam::SetTime);
}

void TFMain::FillCommonFields() {
  // Raised for the whole fill: every setText below fires the handlers from ConnectCommonFields,
  // and they must not write into the model they are reading from.
  FFilling = true;
  ebMan->setText(QString::fromStdString(FExam.Manufacturer()));
  ebTitle->setText(QString::fromStdString(FExam.Title()));
  ebShortTitle->setText(QString::fromStdString(FExam.ShortTitle()));
  ebCprt->setText(QString::fromStdString(FExam.Copyright()));
  mDescription->setPlainText(JoinedLines(FExam.Description()));
  ceImage->setText(QString::fromStdString(FExam.ImageFile()));
  // The fields show what a save will write: the counters' positions, which keep to
  // 1...32767 (a schema built elsewhere may hold a time of 0, which a save makes 1).
  udTScp->SetPosition(FExam.TotalScore());
  udPScp->SetPosition(FExam.PassingScore());
  udTime->SetPosition(FExam.Time());
  FFilling = false;
}

void TFMain::CopyCommonFields() {
  // Every field is written whether it changed or not, so this runs before a save or before unsaved
  // work is kept, to bring the model up to date with the screen.
  FExam.SetTitle(Std(ebTitle->text()));
  FExam.SetShortTitle(Std(ebShortTitle->text()));
  FExam.SetManufacturer(Std(ebMan->text()));
  FExam.SetCopyright(Std(ebCprt->text()));
  const TStrings description = MemoLines(mDescription);
  // The setter is called only when the lines differ, so an untouched memo leaves the model's
  // description alone.
  if (description != FExam.Description()) FExam.SetDescription(description);
  FExam.SetImageFile(Std(ceImage->text()));
  // The counters' positions, which never leave 1...32767, not the texts.
  FExam.SetTime(udTime->Position());
  FExam.SetTotalScore(udTScp->Position());
  FExam.SetPassingScore(udPScp->Position());
  // Each counter is set to its own position with FFilling raised: whatever this does to its text,
  // the change handlers do not write into the model again.
  FFilling = true;
  udTime->SetPosition(udTime->Position());
  udTScp->SetPosition(udTScp->Position());
  udPScp->SetPosition(udPScp->Position());
  FFilling = false;
}

void TFMain::ShowSchemaIcon() {
  const std::string bytes = FExam.GetIcon();
  QPixmap icon;
  // An empty byte string or bytes in no format Qt can read leave the pixmap null.
  icon.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
  // A null pixmap clears the label. Otherwise the icon is scaled to fit 32 by 32, keeping its
  // proportions: a 48x24 image becomes 32x16.
  imgIcon->setPixmap(icon.isNull() ? QPixmap() : icon.scaled(32, 32, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
  // The window and the application get the unscaled pixmap; a null one gives an empty QIcon.
  const QIcon windowIcon(icon);
  setWindowIcon(windowIcon);
  QApplication::setWindowIcon(windowIcon);
}

void TFMain::ChangeIcon() {
  QFileDialog dialog(this, tr("Open"));
  dialog.setObjectName(QStringLiteral("IconDialog"));
  dialog.setNameFilters({tr("Icon files (*.ico)")});
  dialog.setDefaultSuffix(QStringLiteral("ico"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.selectFile(QString());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString fileName = dialog.selectedFiles().constFirst();
  // The file is decoded as an icon before the model is touched, so a file Qt cannot read as an
  // icon never reaches SetIconFile.
  QImageReader reader(fileName, "ico");
  bool read = !reader.read().isNull();
  if (read) {
    try {
      // The model reads the file itself; an exception from it ends in the same "corrupted" message
      // as a failed decode, and the shown icon stays as it was.
      FExam.SetIconFile(QFile::encodeName(fileName).toStdString());
    } catch (const std::exception&) {
      read = false;
    }
  }
  if (!read) {
    ShowMessageBox(FormatStr(sIconCorrupted, {fileName.toStdString()}), LoadStr(sError),
                   mbOK | mbIconError, this);
    return;
  }
  ShowSchemaIcon();
}

void TFMain::ChooseImage() {
  QFileDialog dialog(this, tr("Open"));
  dialog.setObjectName(QStringLiteral("ImageDialog"));
  dialog.setNameFilters({tr("Images (*.gif *.jpg *.jpeg)"), tr("All files (*)")});
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.selectFile(QString());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Only the field's text changes here; its textChanged handler from ConnectCommonFields writes
  // the path into the model.
  ceImage->setText(dialog.selectedFiles().constFirst());
}

}  // namespace rizuzu
