#pragma once
// The authoring program's string table: every text it shows, by number, filled in the
// printf manner (%s a text, %d a decimal number).

#include <initializer_list>
#include <QString>

#include "messages.h"

namespace rizuzu {

enum TCreatorString : int {
  sAppTitle = 1000,
  sSaveChanges = 1001,
  sCantOpen = 1002,
  sTitleWithFile = 1003,
  sCreatedVersion = 1004,
  sIconCorrupted = 1005,
  sCantDeleteQuestion = 1006,
  sAllQuestions = 1007,
  sUndefinedQuestions = 1008,
  sAllAnswers = 1009,
  sUndefinedAnswers = 1010,
  sNone = 1011,
  sNewVariable = 1012,
  sError = 1013,
  sKilobytes = 1014,
  // Unsaved work kept when the program was ended with nobody to answer.
  sRecoveryCopy = 1077,
  sUntitled = 1078,
  sWrongPassword = 1090,
};

// The text of an entry; the empty text for a number the table does not hold.
QString LoadStr(int id);

// The entry filled with args; a "%" inside an argument is never read as a placeholder.
QString FormatStr(int id, std::initializer_list<TMessageArg> args);

}  // namespace rizuzu
