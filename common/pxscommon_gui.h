#pragma once
// The window side of libpxscommon.so: the About box, the check of the web engine our
// pages are shown with, the calendar, and the icons 2000-2009. Like CheckErrors these
// are bound by name and keep C linkage.

// Kept apart from pxscommon.h so that a window needs no schema headers.
#ifndef PXSCOMMON_EXPORT
#define PXSCOMMON_EXPORT __attribute__((visibility("default")))
#endif

class QWidget;

extern "C" {

// Shows the About box of the running program (its version block, the OS, the web
// engine, the physical memory), modal over Parent (may be null). Returns when closed.
PXSCOMMON_EXPORT void ShowAbout(QWidget* Parent);

// Whether the web engine is recent enough for our pages. Nonzero to go on; otherwise
// message 1006 has been shown, owned by AppWindow (may be null), and the result is 0.
PXSCOMMON_EXPORT int CheckIEVer(QWidget* AppWindow);

// The calendar dialog over Parent. *Date is days since 30 December 1899 (fraction =
// time of day); 0 opens on today. Nonzero when the user confirmed a date, which is then
// written to *Date (a whole day); 0 leaves *Date as it was.
PXSCOMMON_EXPORT int ShowCalendar(QWidget* Parent, double* Date);

}  // extern "C"

// The types of the exports, for callers that look them up with dlsym or QLibrary.
using TShowAboutProc = void (*)(QWidget* Parent);
using TCheckIEVerProc = int (*)(QWidget* AppWindow);
using TShowCalendarProc = int (*)(QWidget* Parent, double* Date);

// The icons are Qt resources of the library, registered while it is loaded: the path
// of icon Id (2000-2009) is QString(CommonIconPathFormat).arg(Id). Load them with
// QPixmap or QImage (16 x 16 at their natural size; any size renders sharp) while the
// library is loaded; a lazily loaded QIcon must not outlive the library.
//   2000 unchecked box, 2001 checked box, 2002 choice not selected, 2003 choice
//   selected, 2004-2009 the advanced options groups: scope, custom test, timer, pause,
//   grade items, randomize choices.
inline constexpr char CommonIconPathFormat[] = ":/pxscommon/icons/%1.svg";
inline constexpr int FirstCommonIcon = 2000;
inline constexpr int LastCommonIcon = 2009;
