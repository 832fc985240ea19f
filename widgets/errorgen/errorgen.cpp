#include "errorgen.h"

#include <QCoreApplication>
#include <QPointer>
#include <cxxabi.h>
#include <exception>

#include "errormessages.h"
#include "messagebox.h"

namespace rizuzu {

namespace {

QPointer<TFError>& Installed() {
  static QPointer<TFError> report;
  return report;
}

}  // namespace

TErrorApplication::TErrorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TErrorApplication::~TErrorApplication() { delete Installed().data(); }

bool TErrorApplication::notify(QObject* receiver, QEvent* event) {
  // An exception that leaves an event handler would end the program; here it ends only
  // the action that raised it.
  try {
    return QApplication::notify(receiver, event);
  } catch (abi::__forced_unwind&) {
    throw;
  } catch (const std::exception& error) {
    ReportLater(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportLater(QCoreApplication::translate("ErrorReport", "Unknown error"));
  }
  return false;
}

void TErrorApplication::ReportLater(const QString& message) {
  // The report waits for the event loop: a modal window opened inside the half-done
  // delivery of, say, a paint event would run in a state Qt never expects.
  const TFError* report = ErrorReport();
  if (FPending || (report && report->isVisible())) return;
  FPending = true;
  QMetaObject::invokeMethod(this, [this, message] {
    FPending = false;
    ReportError(message);
  }, Qt::QueuedConnection);
}

void InstallErrorReport() {
  QPointer<TFError>& report = Installed();
  if (report || !qApp) return;
  report = new TFError;
}

TFError* ErrorReport() { return Installed().data(); }

void ReportError(const QString& message) {
  if (TFError* report = Installed().data()) {
    report->HandleError(message);
    return;
  }
  ShowMessageBox(message, ErrorReportMessage(10000), mbOK | mbIconError);
}

}  // namespace rizuzu
