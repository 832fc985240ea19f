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
  // A page on its way in is alive while it makes progress. A busy machine may take
  // seconds to load a page, and the engine may drop a question put to a page that is
  // being replaced: without this, a slow but healthy page was taken for a stopped one.
  connect(page, &QWebEnginePage::loadStarted, this, &TRenderWatch::Alive);
  connect(page, &QWebEnginePage::loadProgress, this, &TRenderWatch::Alive);
  connect(page, &QWebEnginePage::loadFinished, this, &TRenderWatch::Alive);
  Restart();
  FTimer.start();
}

void TRenderWatch::Restart() {
  FSilence.start();
  FUnanswered = 0;
  ++FRound;
}

void TRenderWatch::Alive() {
  FSilence.start();
  FUnanswered = 0;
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
