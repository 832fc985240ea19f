#pragma once
// Pictures of the score page's controls for a browser that cannot host them: the page's
// object elements are replaced by images painted by the controls' own code.

#include "pxscontrols_global.h"

#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

namespace rizuzu {

// The class identifiers the score page's object elements name, as in
// classid="clsid:B06A28F8-9E9D-4C5D-9FB5-AB5C318B8127".
inline constexpr char PXSScoreResultClassID[] = "B06A28F8-9E9D-4C5D-9FB5-AB5C318B8127";
inline constexpr char PXSSectionResultClassID[] = "9235B314-9771-4E9A-9E7F-70E46B09CBE5";

// Paints the control an object element names, with its param name/value pairs, into an
// ARGB32 image of the given pixel size (device pixel ratio 1, 96 dots per inch, so font
// points match the page's CSS pixels). classid may carry the "clsid:" prefix and braces;
// case does not matter. Param names ignore case; unknown ones are ignored and values that
// do not convert leave their property at its default. Like the control, the picture
// takes its own height: rows below it stay transparent so the page shows through, and
// the picture is cut at the bottom of the image.
// *ok is false, and the image null, for a classid that names neither control, for an
// empty size, or when the image cannot be allocated. Call it on the GUI thread of a
// QApplication: the picture is painted by a control that is never shown.
PXSCONTROLS_EXPORT QImage PaintScoreObject(const QString& classid,
                                           const QMap<QString, QString>& params, QSize size,
                                           bool* ok = nullptr);

// The height the control takes for itself at that width with those param values (the
// score bar: the text height and two bar rows; the section bar: its ScoreHeight), in
// the pixels of PaintScoreObject's pictures; 0 for a classid that names neither control,
// an empty width, or a hidden control.
PXSCONTROLS_EXPORT int ScoreObjectHeight(const QString& classid,
                                         const QMap<QString, QString>& params, int width);

}  // namespace rizuzu
