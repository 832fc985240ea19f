#pragma once
// What a window shows under the pseudo-language: every caption a user reads must have
// come through a translation (bracketed, "[Ŝàvé··]"), and none may be cut off by its
// control now that it is about a third longer. Words of the test's own schema or data,
// numbers and file paths are not the program's texts and pass.

#include <QSet>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace pseudoaudit {

// The words of a text that are outside every bracketed part and are neither numbers,
// file paths nor among the exempt words. Empty when the text passes.
QStringList Untranslated(const QString& text, const QSet<QString>& exempt);

// The problems of the window's visible texts: title, labels, buttons, check and radio
// boxes, group boxes, tabs, combo box items, table and tree headers, placeholders,
// the menu bar and its menus.
QStringList AuditTexts(QWidget* window, const QSet<QString>& exempt);
QStringList AuditMenu(const QMenu* menu, const QString& where, const QSet<QString>& exempt);

// The captions cut off by their controls: a single-line label or a combo box's shown
// item wider than its room, a button narrower than it asks to be, a group box title,
// a tab or a header section narrower than its text.
QStringList AuditFit(QWidget* window);

}  // namespace pseudoaudit
