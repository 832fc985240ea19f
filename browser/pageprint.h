#pragma once
// Printing the page a browser shows: on a printer through the system's print path, or,
// when the printer is "Print to PDF", straight from the web engine's own PDF, which
// keeps the text as text. The page prints as it is shown; printing loads nothing, so
// the page stays as fenced in as it was on screen.

#include <QPageLayout>
#include <QString>

class QLocale;
class QPrinter;
class QWebEngineView;

namespace rizuzu {

// The paper of the locale (Letter where it is the custom, A4 elsewhere), portrait, with
// margins of 15 mm.
QPageLayout LocalePageLayout(const QLocale& locale);

// Prints the page of view with printer's paper and margins, waiting at most
// timeoutMs milliseconds. A PDF goes to the printer's output file whole or not at all.
// False, with a reason in *error, when it could not.
bool PrintPage(QWebEngineView& view, QPrinter& printer, QString* error, int timeoutMs = 60000);

}  // namespace rizuzu
