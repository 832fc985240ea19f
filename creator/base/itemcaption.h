#pragma once
// How lists, filter boxes and editors show a schema item: "<number>. <text>", cut to
// the place's limit with "..." appended.

#include <QString>

namespace rizuzu {

class TCategory;
class TQuestion;
class TAnswer;
class TSimpleTest;
class TAdaptiveTest;
class THelpItem;
class TMetaVariable;
class TBinaryData;

// The limits of the places an item is shown in.
inline constexpr int ListCaptionLimit = 255;
inline constexpr int FilterCaptionLimit = 100;
inline constexpr int EditorCaptionLimit = 40;
inline constexpr int TreeCaptionLimit = 32;

// text cut to limit characters with "..." appended when it is longer.
QString CutCaption(const QString& text, int limit);
// "<number>. <text>" cut to limit.
QString NumberedCaption(int number, const QString& text, int limit);

// Categories, questions and answers are numbered by ID; simple tests, adaptive tests
// and help items by SeqNo. Question and answer texts are their lines joined with no
// separator; an answer without lines reads "[none]".
QString ItemCaption(const TCategory& item, int limit = ListCaptionLimit);
QString ItemCaption(const TQuestion& item, int limit = ListCaptionLimit);
// A question reached through a reference that finds nothing reads "-1. ".
QString ItemCaption(const TQuestion* item, int limit = ListCaptionLimit);
QString ItemCaption(const TAnswer& item, int limit = ListCaptionLimit);
QString ItemCaption(const TSimpleTest& item, int limit = ListCaptionLimit);
QString ItemCaption(const TAdaptiveTest& item, int limit = ListCaptionLimit);
QString ItemCaption(const THelpItem& item, int limit = ListCaptionLimit);
// Meta variables and binary data are shown by their text alone.
QString ItemCaption(const TMetaVariable& item, int limit = ListCaptionLimit);
QString ItemCaption(const TBinaryData& item, int limit = ListCaptionLimit);

}  // namespace rizuzu
