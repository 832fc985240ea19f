#pragma once
// Unsaved work when the program is ended with nobody to answer the save question (the
// session ends, a terminal's Ctrl+C): the schema is written beside its file as a
// recovery copy, and the next start tells the author where it is.

#include <QString>
#include <QStringList>
#include <string>

#include "exam.h"

namespace rizuzu {

// The name of the recovery copy of fileName ("exam.sch" -> "exam.recovered.sch", then
// "exam.recovered-2.sch" ... when that exists); for a schema without a file name, or
// when its folder takes no new file, "Untitled.recovered.sch" in the program's data
// folder. Empty when no name is free.
QString RecoveryFileName(const QString& fileName);

// Writes exam (with its password) as a recovery copy of its file and notes it for the
// next start. The copy's name, or empty (with the reason in error) when it could not be
// written.
QString WriteRecoveryCopy(TExam& exam, const std::string& password, QString& error);

// The notes of copies written since the last call, one text per copy for the author;
// taking them clears them.
QStringList TakeRecoveryNotes();

}  // namespace rizuzu
