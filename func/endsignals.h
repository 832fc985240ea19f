#pragma once
// The end of a session (logout) or Ctrl+C in a terminal ends a program as File → Exit
// does: open dialogs are left as if cancelled, the main window closes, and what the
// program does on its way out (its page files removed, the options written) is done
// as after any exit.

namespace rizuzu {

// From now on SIGTERM and SIGINT close the main windows and end the application's
// event loops. Call once, right after the application object is made.
void EndOnSignals();

// A signal asked the program to end; when it came before the application's event loop
// runs, the caller does not start it.
bool EndRequested();

}  // namespace rizuzu
