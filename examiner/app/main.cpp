// provex: the candidate's program. Start-up: options, the web engine check, the error
// report, the window; the options are written back when the window has closed.
#include <cstdio>
#include <QStringList>

#include "accessibility.h"
#include "endsignals.h"
#include "errorgen.h"
#include "examiner_resources.h"
#include "formmain.h"
#include "helphook.h"
#include "languagechoice.h"
#include "options.h"
#include "pxscommon_gui.h"
#include "resources.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

struct TCommandLine {
  Qt::WindowState State = Qt::WindowNoState;
  QString FileName;
  bool Valid = true;
};

// provex [--maximized | --minimized] [FILE]. Arguments after --webEngineArgs belong to
// the web engine.
TCommandLine ParseCommandLine(const QStringList& arguments) {
  TCommandLine line;
  bool optionsEnd = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--webEngineArgs")) break;
    if (!optionsEnd && argument == QLatin1String("--")) {
      optionsEnd = true;
    } else if (!optionsEnd && argument == QLatin1String("--maximized")) {
      line.State = Qt::WindowMaximized;
    } else if (!optionsEnd && argument == QLatin1String("--minimized")) {
      line.State = Qt::WindowMinimized;
    } else if (!optionsEnd && argument.startsWith(QLatin1Char('-'))) {
      line.Valid = false;
    } else if (line.FileName.isEmpty()) {
      line.FileName = argument;
    } else {
      line.Valid = false;
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  // The page schemes and the examiner's own pages must be known before the web engine
  // starts with the application object.
  TWebBrowser::RegisterSchemes();
  RegisterResourceTable(examiner_resources);
  TErrorApplication app(argc, argv);
  // Before the first text is shown: the candidate's language.
  InstallProgramTranslations(TLanguageOwner::Examiner);
  // Before the first page: a screen reader must be able to read the pages too.
  EnableWebAccessibility();
  // A desktop set to high contrast: every window, ours drawn by hand too, in its colours.
  ApplyDesktopContrast();
  EndOnSignals();

  const TCommandLine line = ParseCommandLine(QCoreApplication::arguments());
  if (!line.Valid) {
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                     "provex", "usage: provex [--maximized | --minimized] [schema.sch]")));
    return 2;
  }

  TOptions options = ReadOptions();
  if (!CheckIEVer(nullptr)) return 1;
  InstallErrorReport();

  int result = 0;
  {
    // Takes F1 and the help requests of every window until the program ends.
    THookHelpSystem help;
    TFMain window(options);
    if (line.State != Qt::WindowNoState)
      window.setWindowState(line.State);
    window.show();
    // Opened once the window is up, as if chosen in the open dialog.
    if (!line.FileName.isEmpty())
      QMetaObject::invokeMethod(&window, [&window, &line] { window.OpenSchema(line.FileName); },
                                Qt::QueuedConnection);
    // A signal may have come while the window was being made.
    if (!EndRequested()) result = app.exec();
  }
  WriteOptions(options);
  return result;
}
