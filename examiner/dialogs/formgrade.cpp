/*
 * Shows the feedback for one answered question: two coloured plain-text lines above a browser that
 * loads the grade page, and two buttons that close the dialog. Callers set the lines, the page and
 * the Next Item state before exec(); Next Item accepts and Return To Item rejects. Each show
 * started by the program centres the dialog on its screen.
 */
#include "formgrade.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

// Changes the WindowText colour in a copy of this label's own palette, so only this label is
// recoloured.
void SetLabel(QLabel* label, const QString& text, const QColor& color) {
  label->setText(text);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

}  // namespace

TFGrade::TFGrade(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FGrade"));
  setWindowTitle(tr("Immediate Feedback"));
  SetHelpContext(this, hcImmediateFeedback);
  setWindowFlag(Qt::WindowMaximizeButtonHint);

  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("pnlTop"));
  lblCategory = new QLabel(top);
  lblCategory->setObjectName(QStringLiteral("lblCategory"));
  // Plain text keeps markup characters in a category or a response from being read as rich text.
  lblCategory->setTextFormat(Qt::PlainText);
  lblResponse = new QLabel(top);
  lblResponse->setObjectName(QStringLiteral("lblResponse"));
  lblResponse->setTextFormat(Qt::PlainText);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(lblCategory);
  topLayout->addWidget(lblResponse);

  wbGrade = new TWebBrowser(this);
  wbGrade->setObjectName(QStringLiteral("wbGrade"));

  btnReturn = new QPushButton(tr("&Return To Item"), this);
  btnReturn->setObjectName(QStringLiteral("btnReturn"));
  btnNextItem = new QPushButton(tr("&Next Item"), this);
  btnNextItem->setObjectName(QStringLiteral("btnNextItem"));
  // Next Item is the default button, so Enter moves on to the next item.
  btnNextItem->setDefault(true);
  connect(btnReturn, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnNextItem, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnReturn);
  buttons->addWidget(btnNextItem);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(top);
  // Stretch 1 gives all the spare height to the grade page.
  layout->addWidget(wbGrade, 1);
  layout->addLayout(buttons);
  resize(640, 480);
}

void TFGrade::SetCategory(const QString& text, const QColor& color) {
  SetLabel(lblCategory, text, color);
}

void TFGrade::SetResponse(const QString& text, const QColor& color) {
  SetLabel(lblResponse, text, color);
}

QString TFGrade::CategoryText() const {
  return lblCategory->text();
}

QString TFGrade::ResponseText() const {
  return lblResponse->text();
}

bool TFGrade::NextItemEnabled() const {
  return btnNextItem->isEnabled();
}

void TFGrade::SetNextItemEnabled(bool value) {
  btnNextItem->setEnabled(value);
}

void TFGrade::SetPage(const QString& fileName) {
  wbGrade->Navigate(fileName);
}

void TFGrade::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system, such as a restore, and keep the window where it
  // is; a maximized dialog is never moved.
  if (!event->spontaneous() && !isMaximized()) {
    // Centred on the desktop, not on the window that opened it.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QDialog::showEvent(event);
}

}  // namespace rizuzu
