/*
 * Implements the base that both pages share: it holds the host's schema, callback and callback
 * data. Every report to the host goes through Notify, which does nothing when no callback was
 * given. SetReady and NotifyText build on Notify: the first turns a flag into code 0 or 1, and the
 * second copies a text into a zero-filled buffer that exists only for the duration of the call.
 */
#include "pxopage.h"

#include <cstring>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace rizuzu::impex {

TPXOPage::TPXOPage(QWidget* parent, TExam* exam, TExtCallback callback, void* callbackData)
    : QWidget(parent), FExam(exam), FCallback(callback), FCallbackData(callbackData) {
  setAutoFillBackground(true);
}

QWidget* TPXOPage::FormatLink(int topic) {
  // Kept as a dynamic property on the page, where the host's help hook can read it.
  setProperty("HelpTopic", topic);
  auto* link = new QLabel(QStringLiteral("<a href=\"#format\">%1</a>").arg(tr("Format...").toHtmlEscaped()), this);
  link->setObjectName(QStringLiteral("lblFormat"));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The host's help hook answers F1 with the topic named above.
  connect(link, &QLabel::linkActivated, this, [this] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Sent synchronously to the page itself, as if F1 had been pressed there.
    QCoreApplication::sendEvent(this, &press);
  });
  return link;
}

void TPXOPage::SetReady(bool ready) { Notify(ready ? 0 : 1); }

void TPXOPage::Notify(int code, const void* data) {
  if (FCallback) FCallback(FCallbackData, static_cast<QWidget*>(this), code, data);
}

void TPXOPage::NotifyText(int code, const std::string& text) {
  char buffer[256] = {};
  // With at most 255 bytes copied, the zero-filled 256-byte buffer still ends in a terminating
  // zero.
  std::size_t size = std::min<std::size_t>(text.size(), 255);
  // Never half a UTF-8 character at the end.
  if (size < text.size())
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  // Example: for a 300-byte text whose byte 255 is a continuation byte, size steps back to the
  // index of that character's lead byte, so the whole character is left out.
  std::memcpy(buffer, text.data(), size);
  Notify(code, buffer);
}

}  // namespace rizuzu::impex
