// pxcreator: the author's program. Start-up: the error report, the window, and the
// schema named on the command line once the window is up.
#include <QStringList>

#include "accessibility.h"
#include "endsignals.h"
#include "errorgen.h"
#include "exeditor.h"
#include "formmain.h"
#include "helphook.h"
#include "languagechoice.h"
#include "webbrowser.h"

using namespace rizuzu;

int main(int argc, char** argv) {
  // The page schemes must be known before the web engine starts with the application.
  TWebBrowser::RegisterSchemes();
  TErrorApplication app(argc, argv);
  // Before the first text is shown: the author's language.
  InstallProgramTranslations(TLanguageOwner::Creator);
  // The end of the session or Ctrl+C closes the window as File > Exit does; unsaved work
  // goes to a recovery copy, since nobody is there to answer.
  EndOnSignals();
  // Before the first page: a screen reader must be able to read the pages too.
  EnableWebAccessibility();
  // A desktop set to high contrast: every window, ours drawn by hand too, in its colours.
  ApplyDesktopContrast();
  InstallErrorReport();
  // Looked up once, before any editor shows its button: a program installed while the
  // author works is offered from the next start on.
  SetExternalEditor(FindExternalEditor());

  // Every parameter up to the web engine's own belongs to the schema's path.
  QStringList parameters = QCoreApplication::arguments().mid(1);
  const qsizetype engine = parameters.indexOf(QStringLiteral("--webEngineArgs"));
  if (engine >= 0) parameters = parameters.mid(0, engine);

  // Takes F1 and the help requests of every window until the program ends.
  THookHelpSystem help;
  TFMain window;
  window.SetCommandLine(parameters);
  window.show();
  // A signal may have come while the window was being made.
  if (EndRequested()) {
    window.close();
    return 0;
  }
  return app.exec();
}
