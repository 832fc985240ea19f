#pragma once
// Larger or smaller pages for readers who need them: Ctrl+plus, Ctrl+minus and Ctrl+0
// in the window that shows the view, the size kept in the user's settings.

class QString;
class QWebEngineView;
class QWidget;

namespace rizuzu {

// Gives window the three zoom keys for view and sets the view to the size last chosen
// under valueName (a percentage in the program's settings).
void AddPageZoom(QWidget* window, QWebEngineView* view, const QString& valueName);

}  // namespace rizuzu
