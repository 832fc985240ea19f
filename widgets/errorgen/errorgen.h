#pragma once
// The error report of both programs: an error that escapes an action (an exception
// thrown out of an event handler, a slot or a timer) is caught at the event loop and
// shown in TFError, which offers to send it to the maker's address; the program goes on.
//
// Start-up, in main():
//   rizuzu::TErrorApplication app(argc, argv);   // instead of QApplication
//   rizuzu::InstallErrorReport();                 // before the main window
//   ... create the main window, app.exec() ...

#include <QApplication>
#include <QString>

#include "formerror.h"

namespace rizuzu {

// A QApplication that hands every exception escaping the delivery of an event to the
// installed report instead of letting it end the program. The report shows once the
// event that failed has been left, from the event loop; errors that come while one is
// waiting to show or showing are dropped.
class TErrorApplication : public QApplication {
  Q_OBJECT
public:
  TErrorApplication(int& argc, char** argv);
  // Frees the installed report while the application still exists.
  ~TErrorApplication() override;
  bool notify(QObject* receiver, QEvent* event) override;

private:
  void ReportLater(const QString& message);

  bool FPending = false;
};

// Creates the report window (once; later calls change nothing) and makes it the
// handler of every error that escapes an action. The application must be a
// TErrorApplication, which frees the window when it ends.
void InstallErrorReport();

// The installed window, or null before InstallErrorReport.
TFError* ErrorReport();

// Shows message in the installed report as an error that escaped an action (for code
// that catches errors itself, say around a whole command). Without an installed
// report the message goes to a plain message box. Dropped while the report is showing.
void ReportError(const QString& message);

}  // namespace rizuzu
