#include "options.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include "registry.h"

namespace rizuzu {

namespace {

const QString Key = QString::fromLatin1(ProgramKey);

bool ReadBool(const char* name) {
  return RegReadInteger(TRegRoot::CurrentUser, Key, QString::fromLatin1(name)) != 0;
}

void WriteBool(const char* name, bool value) {
  RegWriteInteger(TRegRoot::CurrentUser, Key, QString::fromLatin1(name), value ? 1 : 0);
}

QString ReadText(const char* name, const QString& defaultValue) {
  return RegReadString(TRegRoot::CurrentUser, Key, QString::fromLatin1(name), defaultValue);
}

void WriteText(const char* name, const QString& value) {
  RegWriteString(TRegRoot::CurrentUser, Key, QString::fromLatin1(name), value);
}

}  // namespace

QString DesktopFontName() {
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString DesktopFontSize() {
  // The page sizes a candidate can choose; never chosen, the page takes the first that
  // is not smaller than the desktop's text, so larger desktop text means larger pages.
  static constexpr int Sizes[] = {10, 12, 14, 18, 24, 36};
  const double desktop = QGuiApplication::font().pointSizeF();
  for (int size : Sizes)
    if (size >= desktop - 0.01) return QStringLiteral("%1pt").arg(size);
  return QStringLiteral("36pt");
}

TOptions ReadOptions() {
  TOptions options;
  // The value names are those every earlier version wrote, spelling included.
  options.RandomizeChoices = ReadBool("randomizechioces");
  options.ShowGradeItem = ReadBool("showgradeitem");
  // Never chosen: the desktop's own font, which every Linux desktop has (the old
  // default, a Windows font, is rarely installed).
  options.FontName = RegReadString(TRegRoot::CurrentUser, Key, QStringLiteral("fontname"),
                                   DesktopFontName());
  options.FontSize = ReadText("fontsize", DesktopFontSize());
  // Until the candidate names themself, the word for one in the language chosen.
  options.StudentName =
      ReadText("student", QCoreApplication::translate("TOptions", "Student"));
  options.TimerOn = ReadBool("timeron");
  return options;
}

void WriteOptions(const TOptions& options) {
  WriteBool("randomizechioces", options.RandomizeChoices);
  WriteBool("showgradeitem", options.ShowGradeItem);
  WriteText("fontname", options.FontName);
  WriteText("fontsize", options.FontSize);
  WriteText("student", options.StudentName);
  WriteBool("timeron", options.TimerOn);
}

}  // namespace rizuzu
