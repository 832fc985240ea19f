// The window, its actions, menus and controls, and Reset (no schema open).
#include "formmain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "accessibility.h"
#include "actionbutton.h"
#include "helpcontext.h"
#include "helphook.h"
#include "historystore.h"
#include "pagezoom.h"
#include "passwordstore.h"
#include "resultssender.h"
#include "pxscommon_gui.h"
#include "stateicons.h"
#include "stringtable.h"
#include "tempfile.h"
#include "timegauge.h"
#include "webbrowser.h"

namespace rizuzu {


TFMain::TFMain(TOptions& options, std::shared_ptr<TPasswordStore> passwords, QWidget* parent)
    : QMainWindow(parent),
      FOptions(options),
      FPasswords(passwords ? std::move(passwords) : std::make_shared<TPasswordStore>()),
      FHistoryPath(THistoryStore::DefaultPath()),
      FNow([] { return QDateTime::currentDateTime(); }) {
  setObjectName(QStringLiteral("FMain"));
  setMinimumSize(640, 480);
  CreateActions();
  CreateMenus();
  CreateControls();

  // The schema's events come to this window and its test.
  FExam.OnTag = [this](TExam* sender, const std::string& tag, std::string& value) {
    PageTag(sender, tag, value);
  };
  FExam.OnAnswersOrder = FTest.AnswersOrderHandler();
  FExam.OnCalculateCategoryResult = FTest.CategoryResultHandler();
  FExam.OnNeedPassword = [this](TExam* sender, const std::string& file, std::string& password,
                                bool& cancel) { NeedPassword(sender, file, password, cancel); };

  FTickTimer.setInterval(1000);
  connect(&FTickTimer, &QTimer::timeout, this, &TFMain::Tick);
  connect(wbQuestion, &TWebBrowser::BeforeNavigate, this, &TFMain::BeforeNavigate);
  // Told from inside the wait that noticed it: the message comes once that is over.
  connect(wbQuestion, &TWebBrowser::PageStoppedAnswering, this, &TFMain::PageStopped,
          Qt::QueuedConnection);

  FPageFileName = QString::fromStdString(TempHtmlFileName());
  Reset();
  // Results a former run could not deliver go now.
  StartResults();

  // Centred on the desktop, as large as a comfortable page needs.
  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    const QSize size(std::max(640, std::min(1000, desk.width() - 40)),
                     std::max(480, std::min(720, desk.height() - 60)));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, desk));
  }
}

TFMain::~TFMain() {
  FTickTimer.stop();
  // A result on its way is either on the server or still in the outbox: the sender
  // finishes the try under way and leaves the rest for the next start.
  FSender.reset();
  // The test goes before the schema: nothing may ask it for orders or results now.
  FExam.OnAnswersOrder = nullptr;
  FExam.OnCalculateCategoryResult = nullptr;
  FExam.OnTag = nullptr;
  FExam.OnNeedPassword = nullptr;
  if (!FPageFileName.isEmpty()) QFile::remove(FPageFileName);
}

// ------------------------------------------------------------------ building

QAction* TFMain::NewAction(const char* name, const QString& text) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

void TFMain::CreateActions() {
  acFileOpenSchema = NewAction("acFileOpenSchema", tr("&Open test schema..."));
  acFileOpenSchema->setShortcut(QKeySequence::Open);
  acFileCloseSchema = NewAction("acFileCloseSchema", tr("&Close test schema"));
  acExit = NewAction("acExit", tr("E&xit"));
  acPreviousItem = NewAction("acPreviousItem", tr("&Previous Item"));
  acNextItem = NewAction("acNextItem", tr("&Next Item"));
  acReviewItems = NewAction("acReviewItems", LoadStr(sItemsReview));
  acGradeItem = NewAction("acGradeItem", tr("&Grade Item"));
  acMarkItem = NewAction("acMarkItem", LoadStr(sMarkItem));
  acNotes = NewAction("acNotes", tr("N&otes..."));
  acEndTest = NewAction("acEndTest", tr("&End Test"));
  acScopeReport = NewAction("acScopeReport", tr("&Scope Report"));
  acCloseTest = NewAction("acCloseTest", tr("&End Test"));
  acViewAnswers = NewAction("acViewAnswers", tr("&View Answers"));
  acPrintReport = NewAction("acPrintReport", tr("Pr&int Report"));
  acScoreHistory = NewAction("acScoreHistory", tr("&Score History"));
  acStartCustomTest = NewAction("acStartCustomTest", tr("&Custom test..."));
  acPause = NewAction("acPause", tr("&Pause"));
  acOptions = NewAction("acOptions", tr("&Options..."));
  acTimerOn = NewAction("acTimerOn", tr("&Timer On"));
  acTimerOn->setCheckable(true);
  acAbout = NewAction("acAbout", tr("&About..."));
  // Both work on the score page only; the score page enables them.
  acPrintReport->setEnabled(false);
  acScoreHistory->setEnabled(false);

  connect(acFileOpenSchema, &QAction::triggered, this, &TFMain::FileOpen);
  connect(acFileCloseSchema, &QAction::triggered, this, &TFMain::Reset);
  connect(acExit, &QAction::triggered, this, &QWidget::close);
  connect(acPreviousItem, &QAction::triggered, this, [this] { NextOrPrevious(false); });
  connect(acNextItem, &QAction::triggered, this, [this] { NextOrPrevious(true); });
  connect(acReviewItems, &QAction::triggered, this, &TFMain::ReviewItems);
  connect(acGradeItem, &QAction::triggered, this, &TFMain::GradeItem);
  connect(acMarkItem, &QAction::triggered, this, &TFMain::MarkItem);
  connect(acNotes, &QAction::triggered, this, &TFMain::EditNotes);
  connect(acEndTest, &QAction::triggered, this, &TFMain::EndTest);
  connect(acScopeReport, &QAction::triggered, this, &TFMain::ShowScore);
  connect(acCloseTest, &QAction::triggered, this, &TFMain::CloseTest);
  connect(acViewAnswers, &QAction::triggered, this, &TFMain::ViewAnswers);
  connect(acPrintReport, &QAction::triggered, this, &TFMain::PrintReport);
  connect(acScoreHistory, &QAction::triggered, this, &TFMain::ShowScoreHistory);
  connect(acStartCustomTest, &QAction::triggered, this, &TFMain::StartCustomTest);
  connect(acPause, &QAction::triggered, this, &TFMain::Pause);
  connect(acOptions, &QAction::triggered, this, &TFMain::EditOptions);
  connect(acTimerOn, &QAction::triggered, this, &TFMain::TimerOnTriggered);
  connect(acAbout, &QAction::triggered, this, [this] { ShowAbout(this); });
}

void TFMain::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->addAction(acFileOpenSchema);
  file->addAction(acFileCloseSchema);
  file->addSeparator();
  file->addAction(acExit);

  QMenu* test = menuBar()->addMenu(tr("&Test"));
  test->setObjectName(QStringLiteral("mnuTest"));
  mnuStart = test->addMenu(tr("&Start"));
  mnuStart->setObjectName(QStringLiteral("mnuStart"));
  // Long test titles are cut short in the menu; the whole title shows as the tip.
  mnuStart->setToolTipsVisible(true);
  mnuTestsLine = mnuStart->addSeparator();
  mnuTestsLine->setObjectName(QStringLiteral("mnuTestsLine"));
  mnuStart->addAction(acStartCustomTest);
  test->addSeparator();
  test->addAction(acPause);
  test->addSeparator();
  test->addAction(acOptions);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  // The manual; F1 opens it on the window's own topic.
  QAction* content = help->addAction(tr("&Content"));
  content->setObjectName(QStringLiteral("acContent"));
  connect(content, &QAction::triggered, this, [] { ShowHelpContext(hcContents); });
  SetHelpContext(this, hcExaminerWindow);
  // A schema to try the program on, wherever the suite was installed.
  QAction* sample = help->addAction(tr("Open &Sample Schema"));
  sample->setObjectName(QStringLiteral("acOpenSample"));
  connect(sample, &QAction::triggered, this, &TFMain::OpenSample);
  help->addSeparator();
  help->addAction(acAbout);
}

void TFMain::CreateControls() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  wbQuestion = new TWebBrowser(central);
  wbQuestion->setObjectName(QStringLiteral("wbQuestion"));
  layout->addWidget(wbQuestion, 1);
  AddPageZoom(this, wbQuestion, QStringLiteral("PageZoom"));

  // The review list takes the browser's place while it is shown.
  lvQuestions = new QListWidget(central);
  lvQuestions->setObjectName(QStringLiteral("lvQuestions"));
  lvQuestions->setViewMode(QListView::ListMode);
  lvQuestions->setFlow(QListView::TopToBottom);
  lvQuestions->setWrapping(true);
  lvQuestions->setResizeMode(QListView::Adjust);
  lvQuestions->setIconSize(QSize(16, 16));
  lvQuestions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvQuestions->setSelectionMode(QAbstractItemView::SingleSelection);
  lvQuestions->setSpacing(2);
  lvQuestions->setAccessibleName(PlainCaption(LoadStr(sItemsReview)));
  lvQuestions->hide();
  connect(lvQuestions, &QListWidget::itemDoubleClicked, this, &TFMain::ReviewRowActivated);
  layout->addWidget(lvQuestions, 1);

  // The button panel.
  pnlButtons = new QWidget(central);
  pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
  auto* grid = new QGridLayout(pnlButtons);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  auto button = [this](const char* name, QAction* action) {
    auto* b = new TActionButton(pnlButtons);
    b->setObjectName(QString::fromLatin1(name));
    b->SetAction(action);
    b->setMinimumWidth(100);
    return b;
  };
  btnPreviousItem = button("btnPreviousItem", acPreviousItem);
  btnNextItem = button("btnNextItem", acNextItem);
  btnReviewItems = button("btnReviewItems", acReviewItems);
  btnGradeItem = button("btnGradeItem", acGradeItem);
  btnMarkItem = button("btnMarkItem", acMarkItem);
  btnNotes = button("btnNotes", acNotes);
  btnEndTest = button("btnEndTest", acEndTest);
  grid->addWidget(btnPreviousItem, 0, 0);
  grid->addWidget(btnNextItem, 0, 1);
  grid->addWidget(btnReviewItems, 1, 0);
  grid->addWidget(btnGradeItem, 1, 1);
  grid->addWidget(btnMarkItem, 0, 2);
  grid->addWidget(btnNotes, 1, 2);
  grid->addWidget(btnEndTest, 0, 3);
  // Tab goes through the buttons as they are read on screen: the top row, then the
  // bottom one, each from left to right.
  QWidget* const order[] = {btnPreviousItem, btnNextItem,  btnMarkItem, btnEndTest,
                            btnReviewItems,  btnGradeItem, btnNotes};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  lblComment = new QLabel(pnlButtons);
  lblComment->setObjectName(QStringLiteral("lblComment"));
  lblComment->setWordWrap(true);
  lblComment->setAlignment(Qt::AlignCenter);
  lblComment->setTextFormat(Qt::PlainText);
  QFont bold = lblComment->font();
  bold.setBold(true);
  lblComment->setFont(bold);
  grid->addWidget(lblComment, 0, 4, 2, 1);
  grid->setColumnStretch(4, 1);

  // The time panel: the gauge beside the two labels, centred in the panel.
  pnlTime = new QWidget(pnlButtons);
  pnlTime->setObjectName(QStringLiteral("pnlTime"));
  auto* time = new QHBoxLayout(pnlTime);
  time->setContentsMargins(0, 0, 0, 0);
  gTime = new TPieGauge(pnlTime);
  gTime->setObjectName(QStringLiteral("gTime"));
  gTime->setAccessibleName(tr("Time Remaining"));
  gTime->setFixedSize(44, 44);
  gTime->setContextMenuPolicy(Qt::ActionsContextMenu);
  gTime->addAction(acTimerOn);
  gTime->addAction(acPause);
  auto* labels = new QVBoxLayout;
  lblRmng = new QLabel(tr("Time Remaining"), pnlTime);
  lblRmng->setObjectName(QStringLiteral("lblRmng"));
  lblTime = new QLabel(QStringLiteral("00:00:00"), pnlTime);
  lblTime->setObjectName(QStringLiteral("lblTime"));
  QFont timeFont = lblTime->font();
  timeFont.setBold(true);
  timeFont.setPointSizeF(timeFont.pointSizeF() * 1.3);
  lblTime->setFont(timeFont);
  lblRmng->setAlignment(Qt::AlignCenter);
  lblTime->setAlignment(Qt::AlignCenter);
  labels->addStretch();
  labels->addWidget(lblRmng);
  labels->addWidget(lblTime);
  labels->addStretch();
  time->addStretch();
  time->addWidget(gTime, 0, Qt::AlignVCenter);
  time->addLayout(labels);
  time->addStretch();
  pnlTime->setMinimumWidth(170);
  grid->addWidget(pnlTime, 0, 5, 2, 1);
  layout->addWidget(pnlButtons);

  // The result panel of the score page.
  pnlLine = new QWidget(central);
  pnlLine->setObjectName(QStringLiteral("pnlLine"));
  auto* line = new QHBoxLayout(pnlLine);
  line->setContentsMargins(6, 6, 6, 6);
  line->setSpacing(4);
  auto lineButton = [this](const char* name, QAction* action) {
    auto* b = new TActionButton(pnlLine);
    b->setObjectName(QString::fromLatin1(name));
    b->SetAction(action);
    b->setMinimumWidth(110);
    return b;
  };
  line->addWidget(lineButton("btnViewAnswers", acViewAnswers));
  line->addWidget(lineButton("btnPrintReport", acPrintReport));
  line->addWidget(lineButton("btnScoreHistory", acScoreHistory));
  lblResultState = new QLabel(pnlLine);
  lblResultState->setObjectName(QStringLiteral("lblResultState"));
  lblResultState->setWordWrap(true);
  lblResultState->setAlignment(Qt::AlignCenter);
  lblResultState->hide();
  line->addWidget(lblResultState, 1);
  line->addStretch();
  line->addWidget(lineButton("btnCloseTest", acCloseTest));
  pnlLine->hide();
  layout->addWidget(pnlLine);

  setCentralWidget(central);
}

void TFMain::SetGradeItemVisible(bool visible) {
  btnGradeItem->setVisible(visible);
  // Items Review keeps Previous Item's width beside Grade Item, and takes the width of
  // both navigation buttons without it.
  auto* grid = static_cast<QGridLayout*>(pnlButtons->layout());
  grid->removeWidget(btnReviewItems);
  grid->addWidget(btnReviewItems, 1, 0, 1, visible ? 1 : 2);
}

void TFMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The layouts centre the time panel's contents and the list re-flows its rows.
  if (!isMinimized() && lvQuestions->isVisible()) lvQuestions->doItemsLayout();
}

void TFMain::SetTitle(const QString& title, const QIcon& icon) {
  setWindowTitle(title);
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon);
}

void TFMain::NavigateToPage() {
  // Every page goes to the same file. Right after a cancelled form submission the
  // engine may stop the load of that same address instead of finishing it, leaving the
  // old page (and its form) on show: such a load is made once more.
  // A page that stopped answering is not tried again: it would stop again.
  if (!wbQuestion->NavigateAndWait(FPageFileName) && !wbQuestion->Busy() &&
      !wbQuestion->PageStopped())
    wbQuestion->NavigateAndWait(FPageFileName);
}

// ------------------------------------------------------------------ no schema

void TFMain::Reset() {
  FTest.Clear();
  FExam.Reset();
  btnEndTest->SetAction(acEndTest);
  btnMarkItem->SetAction(acMarkItem);
  SetGradeItemVisible(FOptions.ShowGradeItem);

  for (QAction* action : {acPreviousItem, acNextItem, acReviewItems, acGradeItem, acMarkItem,
                          acNotes, acEndTest, acScopeReport, acPrintReport, acScoreHistory})
    action->setEnabled(false);
  acReviewItems->setText(LoadStr(sItemsReview));

  // Only the separator and "&Custom test..." stay in the Start menu.
  for (QAction* action : mnuStart->actions())
    if (action != mnuTestsLine && action != acStartCustomTest) {
      mnuStart->removeAction(action);
      action->deleteLater();
    }
  mnuTestsLine->setVisible(false);

  SetTitle(LoadStr(sAppTitle), ProgramIcon());

  acStartCustomTest->setEnabled(false);
  acOptions->setEnabled(false);
  acTimerOn->setEnabled(false);
  acFileCloseSchema->setEnabled(false);
  acFileOpenSchema->setEnabled(true);

  FOptions.TestTime = 0;
  FOptions.MinutesLeft = 0;
  FOptions.TimeExpired = false;
  FOptions.StartTime = QDateTime();
  FCurrentIndex = -1;
  FTest.SetAdaptiveNode(nullptr);
  FReviewMode = false;
  FPromptPassword.clear();

  FNavigationAttached = false;
  wbQuestion->Navigate(QStringLiteral("res://") + QCoreApplication::applicationFilePath() +
                       QStringLiteral("/default.htm"));

  FTickTimer.stop();
  lblRmng->setEnabled(false);
  lblTime->setEnabled(false);
  gTime->SetFull();
  acPause->setEnabled(false);
  SetFeedback(QString(), QColor());

  lvQuestions->hide();
  lvQuestions->clear();
  wbQuestion->show();
  pnlButtons->show();
  pnlLine->hide();
  SetResultState(QString());
}

}  // namespace rizuzu
