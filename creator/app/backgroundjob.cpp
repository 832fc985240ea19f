#include "backgroundjob.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <thread>
#include <vector>

#include "stringtable.h"

namespace rizuzu {

namespace {

// The windows whose job is running.
std::vector<const QWidget*> Busy;

// Holds back what the user does to the window while its job runs: the progress dialog
// makes the window modal only once it shows, and a quick job never shows it. Dialogs
// (the progress, a password prompt) are windows of their own and pass.
class THoldInput : public QObject {
public:
  explicit THoldInput(QWidget* window) : FWindow(window) { qApp->installEventFilter(this); }
  ~THoldInput() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::ContextMenu:
      case QEvent::Drop:
        return Mine(watched);
      default:
        return false;
    }
  }

private:
  bool Mine(QObject* object) const {
    if (auto* action = qobject_cast<QAction*>(object)) object = action->parent();
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->window() == FWindow;
  }
  QWidget* FWindow;
};

}  // namespace

bool TBackgroundJob::Run(QWidget* window, const QString& label, bool cancellable,
                         const std::function<void(TBackgroundJob& job)>& work) {
  TBackgroundJob job;
  THoldInput hold(window);
  Busy.push_back(window);
  QProgressDialog progress(label, QString(), 0, 100, window);
  progress.setObjectName(QStringLiteral("JobProgress"));
  progress.setWindowTitle(LoadStr(sAppTitle));
  progress.setWindowModality(Qt::WindowModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // Shown only for work that lasts: a quick open does not flash a dialog.
  progress.setMinimumDuration(400);
  if (cancellable) {
    progress.setCancelButtonText(QCoreApplication::translate("TBackgroundJob", "Cancel"));
    // The work stops at its next report, a moment later.
    QObject::connect(&progress, &QProgressDialog::canceled, [&job] { job.FCancelled = true; });
  }
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] { progress.setValue(job.FPercent.load()); });
  poll.start(50);
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work(job);
    done = true;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::AllEvents);
  // The program's end quits every event loop at once, this one too: the work is still
  // waited for, with the events it may need (a password prompt then answers at once as
  // cancelled).
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  worker.join();
  std::erase(Busy, window);
  return !job.FCancelled;
}

bool TBackgroundJob::Running(const QWidget* window) {
  return std::find(Busy.begin(), Busy.end(), window) != Busy.end();
}

bool TBackgroundJob::SetProgress(int percent) {
  FPercent = percent;
  return !FCancelled;
}

}  // namespace rizuzu
