#include "menutext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace rizuzu {

QString MenuCaption(const QMenu& menu, const QString& text) {
  const QScreen* screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
  const int limit = screen ? screen->availableGeometry().width() / 2 : 480;
  // Titles are one line on the page; a line break would make a menu row of several.
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
  const QString shown = QFontMetrics(menu.font()).elidedText(line, Qt::ElideRight, limit);
  return QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace rizuzu
