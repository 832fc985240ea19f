/*
 * Audits live Qt windows and menus for keyboard and screen-reader problems, cut-off captions and
 * low text contrast, and returns each finding as a readable string that tests join into a failure
 * message. Mnemonic and Plain parse '&' captions and feed Count, which files each caption under
 * its Alt letter in a map for one scope; Duplicates then reports letters filed more than once.
 * AuditWindow and AuditMenu build one such map per window or menu, so letters clash only within
 * the same scope. Shot writes pictures only when RIZUZU_SHOTS_DIR is set.
 */
#include "a11yaudit.h"

#include "accessibility.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QRegularExpression>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

namespace a11yaudit {

QChar Mnemonic(const QString& caption) {
  // Stopping at i + 1 < size ignores a trailing '&'. "Save && &Quit" skips the doubled pair and
  // then returns 'q' from "&Q".
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

QString Plain(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Each '&' that has a following character is dropped and that character kept, so "&&" becomes
    // "&" and "&Save" becomes "Save"; a lone trailing '&' stays.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

namespace {

QString Describe(const QWidget* w) {
  return QStringLiteral("%1 \"%2\" (%3)")
      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
           w->window()->windowTitle());
}

bool ShownIn(const QWidget* w, const QWidget* window) { return w->isVisibleTo(window); }

void Count(QMap<QChar, QStringList>& letters, const QString& caption, const QString& where) {
  const QChar letter = Mnemonic(caption);
  // Captions without a mnemonic are not filed, so they can never count as a clash.
  if (!letter.isNull()) letters[letter] << where + QStringLiteral(" \"") + Plain(caption) + '"';
}

void Duplicates(const QMap<QChar, QStringList>& letters, const QString& scope,
                QStringList& problems) {
  // QMap iterates in key order, so the problems come sorted by letter, as in "Calendar: Alt+c on
  // button "Cancel", label "Colour"".
  for (auto it = letters.begin(); it != letters.end(); ++it)
    if (it.value().size() > 1)
      problems << QStringLiteral("%1: Alt+%2 on %3")
                      .arg(scope, QString(it.key()), it.value().join(QStringLiteral(", ")));
}

}  // namespace

QStringList AuditWindow(QWidget* window) {
  QStringList problems;
  QMap<QChar, QStringList> letters;
  // The scope falls back to the object name when the window has no title.
  const QString scope = window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle();
  // Only a menu bar that is a direct child is audited, and only its top-level captions; the menus'
  // own items belong to AuditMenu.
  if (auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
    for (QAction* action : bar->actions())
      if (action->isVisible()) Count(letters, action->text(), QStringLiteral("menu"));

  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Widgets inside a nested window are left to that window's own audit, and hidden ones are not
    // met by the user.
    if (w->window() != window || !ShownIn(w, window)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // A label's letter only moves focus when it has a buddy. Labels skip the name check below
      // because they are not Tab stops.
      if (label->buddy()) Count(letters, label->text(), QStringLiteral("label"));
      continue;
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) Count(letters, box->title(), QStringLiteral("group"));
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) Count(letters, tabs->tabText(i), QStringLiteral("tab"));
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      Count(letters, button->text(), QStringLiteral("button"));
      // Only push buttons with text must carry a mnemonic; check boxes and radio buttons are
      // counted but not required to have one.
      if (qobject_cast<QPushButton*>(w) && !button->text().isEmpty() && Mnemonic(button->text()).isNull())
        problems << Describe(w) + QStringLiteral(" \"") + button->text() + QStringLiteral("\" has no mnemonic");
    }
    // A control Tab reaches, or that takes the focus for another, must have a name.
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isEnabled()) continue;
    // A missing interface counts the same as an empty name.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
      problems << Describe(w) + QStringLiteral(" has no accessible name");
  }
  Duplicates(letters, scope, problems);
  return problems;
}

QStringList AuditMenu(const QMenu* menu, const QStringList& literal) {
  QStringList problems;
  QMap<QChar, QStringList> letters;
  const QString scope = QStringLiteral("menu ") + Plain(menu->title());
  for (QAction* action : menu->actions()) {
    // A literal item is skipped entirely: it is not checked, not counted, and its submenu is not
    // visited.
    if (action->isSeparator() || !action->isVisible() || literal.contains(action->text())) continue;
    if (Mnemonic(action->text()).isNull())
      problems << scope + QStringLiteral(": \"") + action->text() + QStringLiteral("\" has no mnemonic");
    Count(letters, action->text(), QStringLiteral("item"));
    // The submenu is audited with its own letter map and scope, so the same letter in a parent
    // menu and its submenu is not a clash.
    if (action->menu()) problems << AuditMenu(action->menu(), literal);
  }
  Duplicates(letters, scope, problems);
  return problems;
}

}  // namespace a11yaudit

namespace a11yaudit {

// The programs' own measure, so that the tests judge as the programs draw.
double ContrastRatio(const QColor& a, const QColor& b) { return rizuzu::ContrastRatio(a, b); }

double TextContrast(const QImage& grab, const QRect& cell) {
  QMap<QRgb, int> counts;
  // Pixels outside the grab are left out by clipping the cell first; a cell wholly outside it has
  // no pixels and gives 21.
  const QRect inside = cell.intersected(grab.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[grab.pixel(x, y)];
  if (counts.isEmpty()) return 21;
  QRgb back = counts.firstKey();
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(back)) back = it.key();
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    best = std::max(best, ContrastRatio(QColor(back), QColor(it.key())));
  // One colour would compute a best of 1, which is why it is overridden to 21; with 300 white and
  // 20 black pixels the background is white and the result is 21.
  return counts.size() == 1 ? 21 : best;
}

QStringList CutOffCaptions(QWidget* window) {
  QStringList problems;
  const QString where = window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle();
  auto report = [&](const QWidget* w, const QString& text, QSize has, QSize needs) {
    problems << QStringLiteral("%1: \"%2\" (%3) is %4x%5, needs %6x%7")
                    .arg(where, Plain(text), QString::fromLatin1(w->metaObject()->className()))
                    .arg(has.width()).arg(has.height()).arg(needs.width()).arg(needs.height());
  };
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->window() != window) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // Rich text and pixmaps are not measured by font metrics, so such labels are passed over.
      if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
          Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
        continue;
      const QSize has = label->contentsRect().size();
      if (label->wordWrap()) {
        // A wrapping label is reported with its whole size, and the height it needs at its current
        // width.
        const int needs = label->heightForWidth(label->width());
        if (needs > label->height()) report(label, label->text(), label->size(), {label->width(), needs});
        continue;
      }
      const QFontMetrics metrics(label->font());
      // TextShowMnemonic measures the caption as drawn, without its '&'.
      const QSize needs = metrics.size(Qt::TextShowMnemonic, label->text());
      if (needs.width() > has.width() || needs.height() > has.height())
        report(label, label->text(), has, needs);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // Buttons inside a tab bar are the bar's own parts and are skipped.
      if (button->text().isEmpty() || qobject_cast<QTabBar*>(button->parentWidget())) continue;
      const QSize needs = button->sizeHint();
      // A push button's hint has the style's minimum width; only its text must fit.
      const int textWidth = QFontMetrics(button->font()).horizontalAdvance(Plain(button->text()));
      // An 80-pixel push button whose text is 76 wide is narrow, because 76 + 6 > 80; other
      // buttons must fit their whole size hint.
      const bool narrow = qobject_cast<QPushButton*>(button) ? textWidth + 6 > button->width()
                                                             : needs.width() > button->width();
      // Two pixels of height below the hint are tolerated.
      if (narrow || needs.height() > button->height() + 2)
        report(button, button->text(), button->size(), needs);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (group->title().isEmpty()) continue;
      const int textWidth = QFontMetrics(group->font()).horizontalAdvance(Plain(group->title()));
      // The title needs 10 pixels of room beyond its text.
      if (textWidth + 10 > group->width())
        report(group, group->title(), group->size(), {textWidth + 10, group->height()});
    }
  }
  return problems;
}

void Shot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("RIZUZU_SHOTS_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QString file = name;
  // Each run of other characters becomes one '-', so "grid/1 a" is saved as "grid-1-a.png". A
  // failed save is ignored.
  file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("-"));
  window->grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

QPalette HighContrastPalette() { return rizuzu::HighContrastPalette(true); }

}  // namespace a11yaudit
