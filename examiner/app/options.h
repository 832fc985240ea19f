#pragma once
// The examiner's options: what the candidate chose (kept in the settings between runs)
// and the clock of the running test (kept only while the program runs).

#include <QDateTime>
#include <QString>

namespace rizuzu {

// The font the desktop uses for its windows' texts (needs the application object).
QString DesktopFontName();
// The page font size ("12pt") a candidate who never chose one gets: the smallest of the
// sizes offered in Options, from 10pt up, that the desktop's text size does not exceed.
QString DesktopFontSize();

struct TOptions {
  bool RandomizeChoices = false;
  bool ShowGradeItem = false;
  QString FontName = DesktopFontName();
  QString FontSize = DesktopFontSize();
  QString StudentName = QStringLiteral("Student");
  bool TimerOn = false;
  // Not stored: the clock of the running test.
  int TestTime = 0;       // minutes allowed
  QDateTime StartTime;    // moment the test started, moved by pauses and by Options
  bool TimeExpired = false;
  int MinutesLeft = 0;
};

// Reads the stored options from the programs' key; a missing value gives its default.
TOptions ReadOptions();
// Writes the stored options back; Booleans as 0 and 1.
void WriteOptions(const TOptions& options);

}  // namespace rizuzu
