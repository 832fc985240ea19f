#pragma once
// Small pictures of the editors by the numbers the authoring program knows them by:
// answer rows 200 (no cost) and 201 (a correct answer), question rows 300 + type (no
// explanation) and 350 + type (with one), the button glyphs Up (9), Down (10), Add
// (11), Delete (12) and Properties (13) — all shared with the main window — and the
// adaptive tree's root (1100), "correct" (1101) and "incorrect" (1102) branches.

#include <QIcon>

namespace rizuzu {

class TQuestion;
class TAnswer;

enum TEditorGlyph { giUp = 9, giDown = 10, giAdd = 11, giDelete = 12, giProperties = 13 };
enum TTreeIcon { tiRoot = 1100, tiCorrect = 1101, tiIncorrect = 1102 };

// The picture of that number; a null icon for a number without one.
QIcon EditorIcon(int number);
// Row icon numbers of a question (by type and explanation) and of an answer (by cost).
int QuestionIconNumber(const TQuestion* question);
int AnswerIconNumber(const TAnswer* answer);

}  // namespace rizuzu
