/*
 * Chooses a free name for a recovery copy, first beside the schema's own file and otherwise in the
 * application's data folder. It then writes the schema there with its password and appends a note
 * to a per-user value under ProgramKey. The notes pile up, one line per WriteRecoveryCopy, until
 * TakeRecoveryNotes reads them and deletes the value.
 */
#include "recovery.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "registry.h"
#include "stringtable.h"

namespace rizuzu {

namespace {

const QString NotesValue = QStringLiteral("recoverycopies");

// Creating a file in a folder needs both write and search permission on it; access() checks them
// for the real user.
bool FolderTakesFiles(const QString& folder) {
  return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString FreeName(const QString& folder, const QString& base) {
  // Tries n from 1 to 99: n=1 gives "base.recovered.sch", n=2 "base.recovered-2.sch"; once all 99
  // names are taken the result is empty.
  for (int n = 1; n < 100; ++n) {
    const QString name = folder + QLatin1Char('/') + base +
                         (n == 1 ? QStringLiteral(".recovered.sch")
                                 : QStringLiteral(".recovered-%1.sch").arg(n));
    // exists() follows links and is false for a dangling one, so isSymLink also skips a link that
    // points nowhere.
    if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
  }
  return {};
}

}  // namespace

QString RecoveryFileName(const QString& fileName) {
  // A schema with no file name goes straight to the data folder.
  if (!fileName.isEmpty()) {
    const QFileInfo info(fileName);
    if (FolderTakesFiles(info.absolutePath())) {
      const QString name = FreeName(info.absolutePath(), info.completeBaseName());
      if (!name.isEmpty()) return name;
    }
  }
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // mkpath creates the data folder when it is missing; if that fails, no copy can be named.
  if (data.isEmpty() || !QDir().mkpath(data)) return {};
  // completeBaseName drops only the last suffix: "exam.v2.sch" gives "exam.v2".
  return FreeName(data, fileName.isEmpty() ? QStringLiteral("Untitled")
                                           : QFileInfo(fileName).completeBaseName());
}

QString WriteRecoveryCopy(TExam& exam, const std::string& password, QString& error) {
  const QString original = QFile::decodeName(QByteArray::fromStdString(exam.FileName()));
  const QString copy = RecoveryFileName(original);
  if (copy.isEmpty()) {
    error = QStringLiteral("no folder takes the copy");
    return {};
  }
  try {
    // A new file: the original is never touched here, and the copy keeps its password.
    exam.SaveToFile(QFile::encodeName(copy).toStdString(), password);
  } catch (const std::exception& e) {
    error = QString::fromStdString(e.what());
    return {};
  }
  // The note is built from sRecoveryCopy with the original path (or the untitled text) and the
  // copy's path.
  const QString note = FormatStr(sRecoveryCopy, {original.isEmpty() ? LoadStr(sUntitled).toStdString()
                                                                    : original.toStdString(),
                                                 copy.toStdString()});
  QString notes = RegReadString(TRegRoot::CurrentUser, ProgramKey, NotesValue, QString());
  // Notes are joined by newlines, so a note not yet taken stays ahead of the new one.
  if (!notes.isEmpty()) notes += QLatin1Char('\n');
  RegWriteString(TRegRoot::CurrentUser, ProgramKey, NotesValue, notes + note);
  return copy;
}

QStringList TakeRecoveryNotes() {
  const QString notes = RegReadString(TRegRoot::CurrentUser, ProgramKey, NotesValue, QString());
  if (notes.isEmpty()) return {};
  // The value is deleted before the notes are returned, so a second call gets an empty list.
  RegDeleteValue(TRegRoot::CurrentUser, ProgramKey, NotesValue);
  // SkipEmptyParts drops blank lines left between notes.
  return notes.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace rizuzu
