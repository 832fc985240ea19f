/*
 * Adds zoom-in, zoom-out and reset actions to a window that move a web view through a fixed table
 * of percentages. Each chosen percentage is stored in the current user's settings under the given
 * value name, and the stored one is restored at setup.
 */
#include "pagezoom.h"

#include <algorithm>
#include <QAction>
#include <QKeySequence>
#include <QWebEngineView>
#include <QWidget>

#include "registry.h"

namespace rizuzu {

namespace {

// The steps a browser offers, in percent.
constexpr int Steps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// Ties go to the smaller step, since min_element keeps the first of equal elements: 85 gives 80,
// and 70 gives 67.
int Nearest(int percent) {
  return *std::min_element(std::begin(Steps), std::end(Steps),
                           [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

void Apply(QWebEngineView* view, const QString& valueName, int percent) {
  view->setZoomFactor(percent / 100.0);
  RegWriteInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), valueName, percent);
}

}  // namespace

void AddPageZoom(QWidget* window, QWebEngineView* view, const QString& valueName) {
  const int stored = RegReadInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), valueName);
  // A stored value of zero or less gives 100%; a stored 130 snaps to 125.
  view->setZoomFactor((stored > 0 ? Nearest(stored) : 100) / 100.0);

  const auto add = [window, view, valueName](const char* name, const QList<QKeySequence>& keys, int direction) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, view, [view, valueName, direction] {
      // Snapping the current factor keeps find from reaching the end of Steps. At 50 or 300 the
      // step stays where it is, and direction 0 resets to 100.
      const int now = Nearest(qRound(view->zoomFactor() * 100));
      const auto* at = std::find(std::begin(Steps), std::end(Steps), now);
      int next = 100;
      if (direction > 0) next = at + 1 < std::end(Steps) ? at[1] : now;
      if (direction < 0) next = at > std::begin(Steps) ? at[-1] : now;
      Apply(view, valueName, next);
    });
    window->addAction(action);
  };
  // Ctrl+= as well: on most keyboards plus is Shift and the key that carries "=".
  add("acZoomIn", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
  add("acZoomOut", {QKeySequence::ZoomOut}, -1);
  add("acZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);
}

}  // namespace rizuzu
