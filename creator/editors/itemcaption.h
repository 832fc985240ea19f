#pragma once
// How the authoring program names a schema item in its lists, boxes and trees: its
// number, a full stop and its text, cut to the room the control has.

#include <QString>

namespace rizuzu {

class TCategory;
class TQuestion;
class TAnswer;

// Room for a caption in each kind of control.
inline constexpr int ListCaptionLimit = 255;
inline constexpr int FilterCaptionLimit = 100;
inline constexpr int EditorBoxCaptionLimit = 40;
inline constexpr int TreeCaptionLimit = 32;

// text cut to limit characters with "..." after it when it is longer.
QString CutCaption(const QString& text, int limit);
// "%d. %s" cut to limit.
QString NumberedCaption(int number, const QString& text, int limit);

// The item's text: a question's or an answer's lines joined with nothing between,
// "[none]" for an answer without lines.
QString ItemText(const TCategory* category);
QString ItemText(const TQuestion* question);
QString ItemText(const TAnswer* answer);

// Numbered captions by ID. A missing question (a reference that finds nothing) reads
// "-1. ".
QString ItemCaption(const TCategory* category, int limit);
QString ItemCaption(const TQuestion* question, int limit);
QString ItemCaption(const TAnswer* answer, int limit);

}  // namespace rizuzu
