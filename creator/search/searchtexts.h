#pragma once
// The texts the find, analysis and preview windows show, as authors know them (typing
// slips included), filled in the printf manner with FormatText. They are looked up in
// the user's language where they are shown: SearchText and SearchFormat; a count in a
// sentence takes the language's plural form: SearchCount.

#include <initializer_list>
#include <QCoreApplication>
#include <QString>

#include "messages.h"

namespace rizuzu {

inline constexpr char sFindCaption[] = QT_TRANSLATE_NOOP("SearchTexts", "Find");
inline constexpr char sSearch[] = QT_TRANSLATE_NOOP("SearchTexts", "&Search");
inline constexpr char sStop[] = QT_TRANSLATE_NOOP("SearchTexts", "S&top");
inline constexpr char sSearching[] = QT_TRANSLATE_NOOP("SearchTexts", "Searching");
inline constexpr char sFoundItems[] =
    QT_TRANSLATE_N_NOOP("SearchTexts", "Search is complete. %n items found.");
inline constexpr char sNoResults[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Search is complete. There are no results to display.");

inline constexpr char sAnalizeCaption[] = QT_TRANSLATE_NOOP("SearchTexts", "Test analizer");
inline constexpr char sAnalizeStarted[] = QT_TRANSLATE_NOOP("SearchTexts", "Analize started at %s");
inline constexpr char sAnalizeFinished[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Analize finished at %s");
inline constexpr char sCheckingErrors[] = QT_TRANSLATE_NOOP("SearchTexts", "Checking errors...");
inline constexpr char sCheckingQuestion[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Checking question %d of %d...");
inline constexpr char sQuestionImage[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Question %d: image sourse %s is not valid");
inline constexpr char sGradeImage[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Grage of question %d: image sourse %s is not valid");
inline constexpr char sErrorLine[] = QT_TRANSLATE_NOOP("SearchTexts", "Error: %s");
inline constexpr char sWarningLine[] = QT_TRANSLATE_NOOP("SearchTexts", "Warning: %s");
inline constexpr char sTotals[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Total: Errors %d; Warnings %d.");
inline constexpr char sNothingFound[] =
    QT_TRANSLATE_NOOP("SearchTexts", "No errors or warnings found");
// Beyond the checks themselves: a page that did not load in time, a page that could not
// be made, and an analysis the author stopped (%1 the questions checked, %n of how many).
inline constexpr char sQuestionTimeout[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Question %d: page is not loaded in %d seconds");
inline constexpr char sGradeTimeout[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Grage of question %d: page is not loaded in %d seconds");
inline constexpr char sQuestionPageFailed[] =
    QT_TRANSLATE_NOOP("SearchTexts", "Question %d: page is not made: %s");
inline constexpr char sAnalizeStopped[] =
    QT_TRANSLATE_N_NOOP("SearchTexts", "Analize stopped after %1 of %n questions");

// Pictures that stay behind when the schema is sent to the candidates.
inline constexpr char sOutsideLink[] =
    QT_TRANSLATE_NOOP("SearchTexts", "%s: picture %s is not stored in the schema");
inline constexpr char sOwnPathLink[] =
    QT_TRANSLATE_NOOP("SearchTexts", "%s: picture %s names the schema by its place on this computer");
inline constexpr char sStoredLinks[] =
    QT_TRANSLATE_N_NOOP("SearchTexts", "%n links now point into the schema.");

inline constexpr char sPreviewCaption[] = QT_TRANSLATE_NOOP("SearchTexts", "Preview [%s]");

inline QString SearchText(const char* text) { return QCoreApplication::translate("SearchTexts", text); }

// The translation keeps the source's %s and %d, filled from args as in the source.
inline QString SearchFormat(const char* pattern, std::initializer_list<TMessageArg> args) {
  return QString::fromStdString(FormatText(SearchText(pattern).toStdString(), args));
}

inline QString SearchCount(const char* pattern, int count) {
  return QCoreApplication::translate("SearchTexts", pattern, nullptr, count);
}

}  // namespace rizuzu
