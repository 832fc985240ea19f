#pragma once
// The examiner's string table: every text the program shows, by number, filled in the
// printf manner (%s a text, %d a decimal number).

#include <initializer_list>
#include <QString>
#include <QVariant>

namespace rizuzu {

// Numbers of the table's entries.
enum TExaminerString : int {
  sAppTitle = 1000,
  sInvalidFormat = 1001,
  sIncorrectSchema = 1006,
  sIncomplete = 1009,
  sComplete = 1010,
  sReturn = 1011,
  sItemsReview = 1012,
  sMarkItem = 1013,
  sUnmarkItem = 1014,
  sTestPaused = 1015,
  sTimeExpired = 1016,
  sEndIncomplete = 1017,
  sPass = 1018,
  sFail = 1019,
  sCorrect = 1020,
  sIncorrect = 1021,
  sCategory = 1022,
  sYouResponse = 1023,
  sNone = 1024,
  sInteractive = 1025,
  sHistoryNotSaved = 1026,
  sHistoryMovedAside = 1027,
  sHistoryNotOpened = 1028,
  sPrintFailed = 1029,
  sPageStopped = 1030,
  sBrokenPicture = 1040,
  sWrongPassword = 1041,
  sFirstFontSize = 1500,
  sLastFontSize = 1506,
};

// The text of an entry; the empty text for a number the table does not hold.
QString LoadStr(int id);

// The entry filled with args: each %s takes the next argument as text, each %d as a
// number, %% gives "%". Arguments are inserted as they are, so a "%" in a file name is
// never read as a placeholder.
QString FormatStr(int id, std::initializer_list<QVariant> args);

}  // namespace rizuzu
