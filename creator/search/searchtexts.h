#pragma once
// The texts the find, analysis and preview windows show, as authors know them (typing
// slips included), filled in the printf manner with FormatText.

namespace rizuzu {

inline constexpr char sFindCaption[] = "Find";
inline constexpr char sSearch[] = "&Search";
inline constexpr char sStop[] = "S&top";
inline constexpr char sSearching[] = "Searching";
inline constexpr char sFoundItems[] = "Search is complete. %d items found.";
inline constexpr char sNoResults[] = "Search is complete. There are no results to display.";

inline constexpr char sAnalizeCaption[] = "Test analizer";
inline constexpr char sAnalizeStarted[] = "Analize started at ";
inline constexpr char sAnalizeFinished[] = "Analize finished at ";
inline constexpr char sCheckingErrors[] = "Checking errors...";
inline constexpr char sCheckingQuestion[] = "Checking question %d of %d...";
inline constexpr char sQuestionImage[] = "Question %d: image sourse %s is not valid";
inline constexpr char sGradeImage[] = "Grage of question %d: image sourse %s is not valid";
inline constexpr char sErrorLine[] = "Error: %s";
inline constexpr char sWarningLine[] = "Warning: %s";
inline constexpr char sTotals[] = "Total: Errors %d; Warnings %d.";
inline constexpr char sNothingFound[] = "No errors or warnings found";
// Beyond the checks themselves: a page that did not load in time, a page that could not
// be made, and an analysis the author stopped.
inline constexpr char sQuestionTimeout[] = "Question %d: page is not loaded in %d seconds";
inline constexpr char sGradeTimeout[] = "Grage of question %d: page is not loaded in %d seconds";
inline constexpr char sQuestionPageFailed[] = "Question %d: page is not made: %s";
inline constexpr char sAnalizeStopped[] = "Analize stopped after %d of %d questions";

// Pictures that stay behind when the schema is sent to the candidates.
inline constexpr char sOutsideLink[] = "%s: picture %s is not stored in the schema";
inline constexpr char sOwnPathLink[] = "%s: picture %s names the schema by its place on this computer";
inline constexpr char sStoredLinks[] = "%d links now point into the schema.";

inline constexpr char sPreviewCaption[] = "Preview [%s]";

}  // namespace rizuzu
