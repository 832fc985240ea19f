/*
 * Walks a window's child widgets to report two kinds of problem as readable lines: texts a user
 * sees that did not pass through the pseudo-translation, and captions their controls cut off.
 * AuditTexts and AuditFit both visit only the widgets that Shows accepts, then pick the caption
 * each widget kind displays. Before testing, captions are stripped of mnemonics by Plain and of
 * rich-text markup by Shown. Untranslated deletes bracketed parts and paths and reports the
 * remaining letter runs not in the exempt set. Check and the cut lambda turn findings into lines
 * tagged by Where; the only state kept between calls is the static regular expressions.
 */
#include "pseudoaudit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace pseudoaudit {

namespace {

// The caption as shown: "&&" is an ampersand, a single "&" marks the Alt letter.
QString Plain(QString caption) {
  // "&&" is parked as \x01 so that removing every single '&' leaves it alone: "Save && &Quit"
  // becomes "Save \x01 Quit", then "Save & Quit".
  caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Rich text, whether set explicitly or guessed by Qt::mightBeRichText under AutoText, is rendered
// through a QTextDocument so tags and entities are not taken for words; anything else comes back
// unchanged.
QString Shown(const QString& text, Qt::TextFormat format = Qt::AutoText) {
  if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
  }
  return text;
}

// Uses the window's object name, or its class name when it has none; for a child it appends the
// child's class and, if set, its object name, e.g. "Probe QHeaderView".
QString Where(const QWidget* window, const QObject* object) {
  QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                : window->objectName();
  if (object != window)
    name += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className()) +
            (object->objectName().isEmpty() ? QString() : QLatin1Char(' ') + object->objectName());
  return name;
}

// One line per failing text, quoting the whole text with its whitespace simplified rather than
// listing the offending words.
void Check(QStringList& problems, const QString& where, const QString& text,
           const QSet<QString>& exempt) {
  const QStringList words = Untranslated(text, exempt);
  if (!words.isEmpty())
    problems << QStringLiteral("%1: \"%2\" not translated").arg(where, text.simplified());
}

// Shown and not scrolled out of sight. A scroll area (a header, a list) paints in its
// viewport, which is what has a visible region.
bool Shows(const QWidget* window, const QWidget* widget) {
  // isVisibleTo is measured against the audited window, so a widget under a hidden tab page or
  // hidden parent fails here; an empty visible region means it is covered or clipped away.
  if (!widget->isVisibleTo(window)) return false;
  if (auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
    return !area->viewport()->visibleRegion().isEmpty();
  return !widget->visibleRegion().isEmpty();
}

}  // namespace

QStringList Untranslated(const QString& text, const QSet<QString>& exempt) {
  QString rest = text;
  // Innermost brackets first: a translated text may hold another one as its argument.
  static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
  // Repeats until a pass removes nothing: "[Ŝàṽé [Ŵöŕđ] %·]" loses "[Ŵöŕđ]" on the first pass and
  // the outer pair on the second. An unmatched "[" never matches, so its words stay.
  for (qsizetype before = -1; before != rest.size();) {
    before = rest.size();
    rest.remove(bracketed);
  }
  // File paths and names, and web addresses, are the user's, not the program's.
  static const QRegularExpression path(
      QStringLiteral("\\S*[/\\\\]\\S*|\\S+\\.(sch|txt|jpg|jpeg|png|gif|html?|csv|xml|zip|json|qm)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  // The first alternative drops any whitespace-free run holding a slash or backslash, so "(3/4)"
  // goes whole; the second drops names with one of the listed extensions.
  rest.remove(path);
  // Only letter runs count, so digits, signs and punctuation never yield words: "12.5 %" gives
  // nothing.
  static const QRegularExpression word(QStringLiteral("\\p{L}+"));
  QStringList words;
  for (auto it = word.globalMatch(rest); it.hasNext();) {
    const QString w = it.next().captured();
    // Exemption is by whole word and case-sensitive: "Paris" passes, "paris" is reported.
    if (!exempt.contains(w)) words << w;
  }
  return words;
}

// Recurses into submenus, extending the scope by each title; a menu's own title is checked under
// its parent's scope. Separators and hidden actions are skipped, but disabled actions are still
// checked.
QStringList AuditMenu(const QMenu* menu, const QString& where, const QSet<QString>& exempt) {
  QStringList problems;
  const QString scope = where + QStringLiteral(" menu ") + Plain(menu->title());
  Check(problems, where + QStringLiteral(" menu"), Plain(menu->title()), exempt);
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    if (action->menu())
      problems << AuditMenu(action->menu(), scope, exempt);
    else
      Check(problems, scope, Plain(action->text()), exempt);
  }
  return problems;
}

QStringList AuditTexts(QWidget* window, const QSet<QString>& exempt) {
  QStringList problems;
  // The title is checked even when the window is not shown, unlike the children below.
  Check(problems, Where(window, window) + QStringLiteral(" title"), window->windowTitle(), exempt);
  // Only a QMainWindow gets its menu bar and direct-child status bar audited; only the status
  // bar's current message is read here, and widgets placed in it are reached by the loop below.
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    if (QMenuBar* bar = main->menuBar())
      for (QAction* action : bar->actions())
        if (action->menu() && action->isVisible())
          problems << AuditMenu(action->menu(), Where(window, window), exempt);
    if (QStatusBar* status = main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
      Check(problems, Where(window, status), status->currentMessage(), exempt);
  }
  // findChildren is recursive, so each nested widget is visited once. The branch order matters:
  // QToolButton is tested before QAbstractButton, so an icon-only tool button with an icon is
  // skipped, while check and radio boxes fall to the general button branch.
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!Shows(window, widget)) continue;
    const QString where = Where(window, widget);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      Check(problems, where, Plain(Shown(label->text(), label->textFormat())), exempt);
    } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
      if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
        Check(problems, where, Plain(tool->text()), exempt);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      Check(problems, where, Plain(button->text()), exempt);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      Check(problems, where, Plain(box->title()), exempt);
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) Check(problems, where, Plain(tabs->tabText(i)), exempt);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // Editable combo boxes are skipped; for the others every item is checked, not only the one
      // shown, and without Plain.
      if (!combo->isEditable())
        for (int i = 0; i < combo->count(); ++i) Check(problems, where, combo->itemText(i), exempt);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // Only the placeholder is checked, never the line edit's own text.
      Check(problems, where, edit->placeholderText(), exempt);
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      // continue leaves just this widget; the loop goes on with the next one.
      if (!header->model()) continue;
      const int count = header->count();
      // Vertical headers are checked too; a table's default row labels are numbers and so pass.
      for (int i = 0; i < count; ++i)
        if (!header->isSectionHidden(i))
          Check(problems, where,
                header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString(),
                exempt);
    }
  }
  return problems;
}

QStringList AuditFit(QWidget* window) {
  QStringList problems;
  // Each cut-off caption becomes one line with the pixels it needs and the pixels it has.
  const auto cut = [&](const QWidget* widget, const QString& text, int need, int room) {
    problems << QStringLiteral("%1: \"%2\" cut off (needs %3 px, has %4)")
                    .arg(Where(window, widget), text.simplified())
                    .arg(need)
                    .arg(room);
  };
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!Shows(window, widget)) continue;
    // Widths are measured in the widget's own font, since a style sheet or parent may give it a
    // different one.
    const QFontMetrics metrics(widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // Empty labels and labels showing a picture have no caption to fit.
      if (label->text().isEmpty() || label->pixmap().isNull() == false) continue;
      const QString text = Plain(Shown(label->text(), label->textFormat()));
      // Room is the contents rectangle minus the label's margin on every side.
      const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
      // A wrapping label is judged by height: heightForWidth at its current width against its
      // whole height. A single-line label is judged by its widest line against the room's width,
      // e.g. the 30 px fixed label in the unit test.
      if (label->wordWrap()) {
        const int need = label->heightForWidth(label->width());
        if (need > label->height()) cut(label, text, need, label->height());
      } else {
        int need = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
          need = std::max(need, metrics.horizontalAdvance(line));
        if (need > room.width()) cut(label, text, need, room.width());
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty() || qobject_cast<QToolButton*>(button)) continue;
      // Buttons are compared with their size hint, which includes the style's padding and any
      // icon, not just the text. Tool buttons are left out.
      const int need = button->sizeHint().width();
      if (button->width() < need) cut(button, Plain(button->text()), need, button->width());
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      // A group box title gets an 8 px allowance and is compared with the whole box width; an
      // empty title is skipped by the test below.
      const int need = metrics.horizontalAdvance(Plain(box->title())) + 8;
      if (!box->title().isEmpty() && box->width() < need) cut(box, Plain(box->title()), need, box->width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        const QString text = Plain(tabs->tabText(i));
        const int need = metrics.horizontalAdvance(text);
        // Tab text must fit the tab rectangle less 4 px.
        const int room = tabs->tabRect(i).width() - 4;
        if (need > room) cut(tabs, text, need, room);
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      if (combo->isEditable() || combo->currentText().isEmpty()) continue;
      // The option is forced non-editable so the style returns the text area of a plain combo box;
      // only the current text is measured, not every item.
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = false;
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
      const int need = metrics.horizontalAdvance(combo->currentText());
      if (need > field.width()) cut(combo, combo->currentText(), need, field.width());
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      // Only horizontal headers are measured, and sections of zero size are skipped as not shown.
      if (!header->model() || header->orientation() != Qt::Horizontal) continue;
      for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
        const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
        const int need = metrics.horizontalAdvance(text);
        // The last section of a table that stretches it may run past the view.
        if (need > header->sectionSize(i) - 4) cut(header, text, need, header->sectionSize(i) - 4);
      }
    }
  }
  return problems;
}

}  // namespace pseudoaudit
