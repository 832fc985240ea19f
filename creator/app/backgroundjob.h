#pragma once
// Long work of the window (opening, saving) on a thread of its own: the window goes on
// painting and shows how far the work has come, while its own input waits.

#include <atomic>
#include <functional>

#include <QString>

class QWidget;

namespace rizuzu {

class TBackgroundJob {
public:
  // Runs work on a new thread and returns once it has ended. Meanwhile the event loop
  // runs, mouse, keys and shortcuts meant for window (and its closing) are held back,
  // and after a short moment a progress dialog shows label and the percent the work
  // reports; with cancellable it has a Cancel button. Answers false when the user
  // pressed Cancel. work must not throw.
  static bool Run(QWidget* window, const QString& label, bool cancellable,
                  const std::function<void(TBackgroundJob& job)>& work);
  // Whether a job of window is running: its closing then waits.
  static bool Running(const QWidget* window);

  // From the work's thread: how far it has come; answers false once the user cancelled.
  bool SetProgress(int percent);

private:
  std::atomic<int> FPercent{0};
  std::atomic<bool> FCancelled{false};
};

}  // namespace rizuzu
