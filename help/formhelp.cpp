#include "formhelp.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>

#include "helpcontext.h"
#include "pagezoom.h"
#include "webbrowser.h"

namespace rizuzu {

TFHelp::TFHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FHelp"));
  setWindowTitle(tr("Help"));
  // F1 inside the manual opens its contents.
  SetHelpContext(this, hcContents);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("tbHelp"));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  acContents = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Contents"));
  acContents->setObjectName(QStringLiteral("acContents"));
  acBack = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
  acBack->setObjectName(QStringLiteral("acBack"));
  acBack->setShortcut(QKeySequence::Back);
  acForward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
  acForward->setObjectName(QStringLiteral("acForward"));
  acForward->setShortcut(QKeySequence::Forward);
  layout->addWidget(bar);

  // The manual is written in English only; a reader of another language is told so
  // in that language before the English pages.
  lblManualLanguage = new QLabel(tr("The manual is available in English only."), this);
  lblManualLanguage->setObjectName(QStringLiteral("lblManualLanguage"));
  lblManualLanguage->setWordWrap(true);
  lblManualLanguage->setFrameShape(QFrame::StyledPanel);
  lblManualLanguage->setBackgroundRole(QPalette::ToolTipBase);
  lblManualLanguage->setForegroundRole(QPalette::ToolTipText);
  lblManualLanguage->setAutoFillBackground(true);
  lblManualLanguage->setMargin(4);
  lblManualLanguage->setVisible(!UserReadsEnglish());
  layout->addWidget(lblManualLanguage);

  wbHelp = new TWebBrowser(this);
  wbHelp->setObjectName(QStringLiteral("wbHelp"));
  // The manual's pages have no use for the page menu (and "view source" or "save"
  // would lead out of it).
  wbHelp->setContextMenuPolicy(Qt::NoContextMenu);
  layout->addWidget(wbHelp, 1);
  AddPageZoom(this, wbHelp, QStringLiteral("HelpZoom"));

  // The manual may be opened over a modal dialog, and then modal itself: Escape takes
  // the reader back as it does from every dialog.
  auto* acClose = new QAction(this);
  acClose->setObjectName(QStringLiteral("acClose"));
  acClose->setShortcut(QKeySequence(Qt::Key_Escape));
  acClose->setShortcutContext(Qt::WindowShortcut);
  addAction(acClose);
  connect(acClose, &QAction::triggered, this, &QWidget::close);

  connect(acContents, &QAction::triggered, this, [this] { ShowTopic(HelpTopicUrl(hcContents)); });
  connect(acBack, &QAction::triggered, wbHelp, &QWebEngineView::back);
  connect(acForward, &QAction::triggered, wbHelp, &QWebEngineView::forward);
  connect(wbHelp, &TWebBrowser::BeforeNavigate, this, &TFHelp::BeforeNavigate);
  connect(wbHelp, &QWebEngineView::urlChanged, this, &TFHelp::UpdateButtons);
  connect(wbHelp, &QWebEngineView::titleChanged, this, [this](const QString& title) {
    setWindowTitle(title.isEmpty() ? tr("Help") : tr("Help - %1").arg(title));
  });
  UpdateButtons();

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    const QSize size(std::min(820, desk.width() - 40), std::min(640, desk.height() - 60));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, desk));
  }
}

bool TFHelp::UserReadsEnglish() {
  // The program's language is the default locale's (set at start-up from the choice
  // in the options or from the desktop).
  const QLocale::Language language = QLocale().language();
  return language == QLocale::English || language == QLocale::C;
}

bool TFHelp::InManual(const QString& url) {
  const QUrl target(url);
  return target.scheme() == QLatin1String("qrc") &&
         target.path().startsWith(QLatin1String(ManualRoot).mid(4));
}

void TFHelp::ShowTopic(const QString& url) {
  wbHelp->Navigate(InManual(url) ? url : HelpTopicUrl(hcContents));
}

void TFHelp::BeforeNavigate(const QString& url, bool* cancel) {
  // The manual is all there is: no web site, no file, not even another page of ours.
  if (!InManual(url)) *cancel = true;
}

void TFHelp::UpdateButtons() {
  acBack->setEnabled(wbHelp->history()->canGoBack());
  acForward->setEnabled(wbHelp->history()->canGoForward());
}

}  // namespace rizuzu
