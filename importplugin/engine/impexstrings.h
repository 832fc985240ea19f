#pragma once
// The plug-in's string table, by number. The same file is the plug-in's Qt resource
// that the wizard reads the action names from, so there is one copy of every text.

#include <initializer_list>
#include <string>

namespace rizuzu::impex {

enum TImpexString : int {
  sImportTextName = 100,
  sImportTextDescription = 101,
  sImportExamName = 102,
  sImportExamDescription = 103,
  sOptionLineBreaks = 400,
  sOptionDisplayID = 401,
  sOptionRemoveAnswerChar = 402,
  sKindCategories = 450,
  sKindQuestions = 451,
  sKindAnswers = 452,
  sKindMetaVariables = 453,
  sKindBinaryData = 454,
  sKindSimpleTests = 455,
  sKindAdaptiveTests = 456,
  sKindHelpItems = 457,
  sImportedCounts = 1001,
  sReadingFile = 1002,
  sImporting = 1003,
  sFileFilter = 1004,
  sImportCompleted = 1005,
  sReadAsWindows1252 = 1006,
  sNotATextFile = 1007,
  sImportFailed = 1008,
  sNotASchema = 1009,
  sSchemaHasPassword = 1010,
  sCannotReadFile = 1011,
  sSkippedBlock = 1012,
  sNoteBlock = 1013,
  sNoAnswerList = 1014,
  sNoQuestionText = 1015,
  sLinesBeforeAnswer = 1016,
  sAnswerNamesNone = 1017,
  sAnswerPartTooLong = 1018,
  sMoreFindings = 1019,
};

// The table in the user's language. The engine is Qt-free, so the plug-in installs
// Qt's translation here: the translator gets an entry's English text and, for an entry
// that counts something, the count its plural form depends on (-1 otherwise), and
// answers the text translated with the same placeholders in the same order. Without a
// translator the texts stay English.
using TStringTranslator = std::string (*)(const char* english, int count);
void SetStringTranslator(TStringTranslator translator);

// The entries whose first argument is a count that the wording depends on.
bool IsCountedStr(int id);

// The text of a number, translated; empty when the table has none.
std::string LoadStr(int id);

// The format routine of the messages: each %s and %d takes the next argument as it
// stands, "%%" is one "%"; a placeholder without an argument is dropped.
std::string Format(const std::string& format, std::initializer_list<std::string> args);
std::string FormatStr(int id, std::initializer_list<std::string> args);

}  // namespace rizuzu::impex
