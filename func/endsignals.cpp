#include "endsignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QSocketNotifier>

namespace rizuzu {

namespace {

// A signal handler may do next to nothing: it writes one byte into this pipe, and the
// event loop does the rest on the program's own thread.
int SignalPipe[2] = {-1, -1};
bool Requested = false;

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(SignalPipe[1], &byte, 1);
  errno = saved;
}

void End() {
  char bytes[16];
  while (::read(SignalPipe[0], bytes, sizeof bytes) > 0) {
  }
  Requested = true;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(window)) window->close();
  // Ends every running event loop, those of open dialogs too: each returns as
  // cancelled, and a dialog asked for on the way out returns at once.
  QCoreApplication::quit();
}

}  // namespace

void EndOnSignals() {
  if (SignalPipe[0] >= 0 || !qApp) return;
  if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, &End);
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

bool EndRequested() { return Requested; }

}  // namespace rizuzu
