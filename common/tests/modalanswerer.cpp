#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

constexpr int Interval = 10;

}  // namespace

TModalAnswerer::TModalAnswerer(int boundMs) : FBound(boundMs) {
  FTimer.setInterval(Interval);
  connect(&FTimer, &QTimer::timeout, this, &TModalAnswerer::Check);
}

void TModalAnswerer::Expect(const QString& what, TMatch match, TAction action) {
  FSteps.push_back({what, std::move(match), std::move(action)});
}

void TModalAnswerer::ExpectMessage(const QString& what, TAction action) {
  Expect(what, [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
         [this, action = std::move(action)](QWidget* w) {
           FMessages << static_cast<QMessageBox*>(w)->text();
           action(w);
         });
}

void TModalAnswerer::Start() {
  FWaited = 0;
  FTimer.start();
}

void TModalAnswerer::Press(QWidget* box, int standardButton) {
  auto* message = qobject_cast<QMessageBox*>(box);
  if (!message) return;
  if (QAbstractButton* button = message->button(static_cast<QMessageBox::StandardButton>(standardButton)))
    button->click();
}

void TModalAnswerer::Check() {
  if (FSteps.empty()) {
    FTimer.stop();
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  // The window of the step before may still be on its way out.
  if (modal && modal->isVisible() && modal != FLast && FSteps.front().Match(modal)) {
    TStep step = std::move(FSteps.front());
    FSteps.pop_front();
    FLast = modal;
    FWaited = 0;
    // The action may open windows of its own and wait in them. It runs apart from this
    // timer, which Qt would not fire again while its own handler is still running.
    QPointer<QWidget> window(modal);
    QMetaObject::invokeMethod(this, [action = std::move(step.Action), window] {
      if (window) action(window);
    }, Qt::QueuedConnection);
    return;
  }
  FWaited += Interval;
  if (FWaited > FBound) {
    FFailed = FSteps.front().What;
    FSteps.clear();
    FTimer.stop();
    // Whatever is open stays open otherwise and the test would never return.
    if (modal) modal->close();
  }
}
