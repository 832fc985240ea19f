#include "renderwatch.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace rizuzu {

TRenderWatch::TRenderWatch(QWebEnginePage* page, int limit, QObject* parent)
    : QObject(parent), FPage(page), FLimit(limit) {
  FTimer.setInterval(Interval);
  connect(&FTimer, &QTimer::timeout, this, &TRenderWatch::Tick);
  connect(page, &QWebEnginePage::renderProcessPidChanged, this, &TRenderWatch::Restart);
  Restart();
  FTimer.start();
}

void TRenderWatch::Restart() {
  FSilence.start();
  FUnanswered = 0;
  ++FRound;
}

void TRenderWatch::Tick() {
  // No render process yet (or no more): nothing there to stop answering.
  if (FPage->renderProcessPid() <= 0) {
    Restart();
    return;
  }
  if (FUnanswered * Interval >= FLimit && FSilence.elapsed() >= FLimit) {
    Restart();
    emit Stopped();
    return;
  }
  ++FUnanswered;
  // Any answer of this round shows the process alive; one from before a restart
  // tells nothing about the process now.
  QPointer<TRenderWatch> self(this);
  const quint64 round = FRound;
  FPage->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                       [self, round](const QVariant&) {
                         if (!self || self->FRound != round) return;
                         self->FSilence.start();
                         self->FUnanswered = 0;
                       });
}

}  // namespace rizuzu
