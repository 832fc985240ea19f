/*
 * Builds a modal QMessageBox from packed flags. The low four bits choose the buttons, the next
 * four the icon, and bits 8–9 the default button. Each Qt button is paired with a result code, and
 * after exec the clicked button is mapped back through those pairs.
 */
#include "messagebox.h"

#include "accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace rizuzu {

namespace {

using TButton = std::pair<QMessageBox::StandardButton, TMessageBoxResult>;

std::vector<TButton> Buttons(unsigned flags) {
  switch (flags & 0xF) {
    case mbOKCancel:
      return {{QMessageBox::Ok, idOK}, {QMessageBox::Cancel, idCancel}};
    case mbAbortRetryIgnore:
      return {{QMessageBox::Abort, idAbort}, {QMessageBox::Retry, idRetry}, {QMessageBox::Ignore, idIgnore}};
    case mbYesNoCancel:
      return {{QMessageBox::Yes, idYes}, {QMessageBox::No, idNo}, {QMessageBox::Cancel, idCancel}};
    case mbYesNo:
      return {{QMessageBox::Yes, idYes}, {QMessageBox::No, idNo}};
    case mbRetryCancel:
      return {{QMessageBox::Retry, idRetry}, {QMessageBox::Cancel, idCancel}};
    // Unknown button sets, 0x6 upward, show OK alone.
    default:
      return {{QMessageBox::Ok, idOK}};
  }
}

QMessageBox::Icon Icon(unsigned flags) {
  switch (flags & 0xF0) {
    case mbIconError: return QMessageBox::Critical;
    case mbIconQuestion: return QMessageBox::Question;
    case mbIconWarning: return QMessageBox::Warning;
    case mbIconInformation: return QMessageBox::Information;
    // Zero or unknown icon bits give no icon.
    default: return QMessageBox::NoIcon;
  }
}

QWidget* DefaultOwner() {
  // A modal dialog is preferred so the box is owned by the window the user is working in.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  }
  return nullptr;
}

}  // namespace

TMessageBoxResult ShowMessageBox(const QString& text, const QString& caption, unsigned flags,
                                 QWidget* owner) {
  QMessageBox box(owner ? owner : DefaultOwner());
  box.setWindowTitle(caption);
  // Messages carry file names and schema texts; they must show as written.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setIcon(Icon(flags));

  const std::vector<TButton> buttons = Buttons(flags);
  for (const auto& button : buttons) box.addButton(button.first);
  SetButtonMnemonics(&box);
  // mbDefButton2 (0x100) gives index 1; an index past the set, such as mbDefButton3 with mbYesNo,
  // leaves Qt's own default.
  const std::size_t defaultIndex = (flags >> 8) & 0x3;
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);

  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  for (const auto& [standard, result] : buttons) {
    // A null click or a button outside the pairs falls through to idNone.
    if (clicked && clicked == box.button(standard)) return result;
  }
  return idNone;
}

}  // namespace rizuzu
