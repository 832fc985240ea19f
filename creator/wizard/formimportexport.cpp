/*
 * Hosts plug-in actions in a four-page wizard. The first page lists the actions that
 * DiscoverActions finds, and Next loads the chosen library and lays its page over the page area. A
 * second Next runs the action synchronously, its notifications driving the progress page, and the
 * report ends on the finish page. The plug-in page is not in the stacked widget but a child of the
 * window, shown by raising it or hidden by raising the page area. FPage, FPageReady and FRunning
 * decide which buttons work and whether the window may close.
 */
#include "formimportexport.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "copyanimation.h"

namespace rizuzu {

namespace {

// A plug-in's text: zero-terminated UTF-8 of at most 255 bytes.
QString PluginText(const void* data) {
  // A null pointer gives an empty string, and strnlen stops at 255 bytes even when no terminator
  // comes first.
  if (!data) return {};
  const char* text = static_cast<const char*>(data);
  return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, 255)));
}

// The final report of an action that ended without one.
const char* const kNoReport =
    QT_TRANSLATE_NOOP("rizuzu::TFImportExport", "The action ended without a report.");

}  // namespace

TFImportExport::TFImportExport(QWidget* parent, TExam& exam, std::function<void()> onSchemaChanged,
                               const QString& folder)
    : TFormEx(parent), FExam(exam), FOnSchemaChanged(std::move(onSchemaChanged)), FFolder(folder) {
  setObjectName(QStringLiteral("FImportExport"));
  SetHelpContext(this, hcImportExport);
  setWindowTitle(tr("Import and Export Wizard"));

  imgLeft = new QLabel(this);
  imgLeft->setObjectName(QStringLiteral("imgLeft"));
  imgLeft->setPixmap(QPixmap(QStringLiteral(":/wizard/101.svg")));
  imgLeft->setScaledContents(true);
  imgLeft->setFixedWidth(164);
  imgLeft->setFrameShape(QFrame::Panel);
  imgLeft->setFrameShadow(QFrame::Sunken);

  FPageArea = new QStackedWidget(this);
  FPageArea->setObjectName(QStringLiteral("pnlPages"));
  // In front of the plug-in's page (progress, finish) it must hide it whole.
  FPageArea->setAutoFillBackground(true);
  // The order of these calls must match TPage's values, because GoTo passes the page number
  // straight to setCurrentIndex.
  FPageArea->addWidget(CreateChoosePage());
  FPageArea->addWidget(new QWidget(FPageArea));  // under the plug-in's page
  FPageArea->addWidget(CreateProgressPage());
  FPageArea->addWidget(CreateFinishPage());

  btnBack = new QPushButton(tr("< &Back"), this);
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnNext = new QPushButton(tr("&Next >"), this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setDefault(true);
  btnCancel = new QPushButton(tr("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnBack, &QPushButton::clicked, this, &TFImportExport::Back);
  connect(btnNext, &QPushButton::clicked, this, &TFImportExport::Next);
  // On the finish page this button reads Finish and accepts; elsewhere it rejects. Both end in
  // done, which refuses while an action runs.
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    if (FPage == pgFinish)
      accept();
    else
      reject();
  });

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* top = new QHBoxLayout;
  top->addWidget(imgLeft);
  top->addWidget(FPageArea, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  buttons->addSpacing(10);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(line);
  layout->addLayout(buttons);
  resize(560, 380);

  // The list is filled before the first GoTo, so UpdateButtons already sees it with nothing
  // selected and disables Next.
  FillActions();
  GoTo(pgChooseAction);
}

TFImportExport::~TFImportExport() {
  // Before the window's children go: the plug-in frees its page itself.
  DestroyPluginPage();
}

QWidget* TFImportExport::CreateChoosePage() {
  auto* page = new QWidget(this);
  auto* label = new QLabel(tr("C&hoose an action to perform:"), page);
  lvActions = new QListWidget(page);
  lvActions->setObjectName(QStringLiteral("lvActions"));
  lvActions->setIconSize(QSize(16, 16));
  lvActions->setSelectionMode(QAbstractItemView::SingleSelection);
  label->setBuddy(lvActions);
  gbDescription = new QGroupBox(tr(" Description "), page);
  gbDescription->setObjectName(QStringLiteral("gbDescription"));
  lblDescription = new QLabel(gbDescription);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription->setMinimumHeight(40);
  (new QVBoxLayout(gbDescription))->addWidget(lblDescription);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(lvActions, 1);
  layout->addWidget(gbDescription);
  connect(lvActions, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = lvActions->selectedItems();
    // A row's UserRole holds its index into FActions, as FillActions set it.
    lblDescription->setText(selected.isEmpty() ? QString()
                                               : FActions[selected.first()->data(Qt::UserRole).toInt()].Description);
    // Grows the window when the new description needs more height than the label now has.
    GrowFor(lblDescription, lblDescription->size());
    UpdateButtons();
  });
  connect(lvActions, &QListWidget::itemDoubleClicked, this, [this] {
    // Same guard as Next, so a double-click does nothing while Next is disabled.
    if (btnNext->isEnabled()) Next();
  });
  return page;
}

QWidget* TFImportExport::CreateProgressPage() {
  auto* page = new QWidget(this);
  lblStatus = new QLabel(page);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  pbProgress = new QProgressBar(page);
  pbProgress->setObjectName(QStringLiteral("pbProgress"));
  pbProgress->setRange(0, 100);
  pbProgress->setValue(0);
  aniCopy = new TCopyAnimation(page);
  aniCopy->setObjectName(QStringLiteral("aniCopy"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch();
  layout->addWidget(aniCopy);
  layout->addWidget(lblStatus);
  layout->addWidget(pbProgress);
  layout->addStretch();
  return page;
}

QWidget* TFImportExport::CreateFinishPage() {
  auto* page = new QWidget(this);
  lblReport = new QLabel(page);
  lblReport->setObjectName(QStringLiteral("lblReport"));
  lblReport->setWordWrap(true);
  lblReport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblReport->setTextFormat(Qt::PlainText);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblReport, 1);
  return page;
}

void TFImportExport::FillActions() {
  // The stored index, not the row's position, ties each row to its action.
  FActions = DiscoverActions(FFolder);
  for (int i = 0; i < FActions.size(); ++i) {
    auto* row = new QListWidgetItem(FActions[i].Icon, FActions[i].Caption, lvActions);
    row->setData(Qt::UserRole, i);
  }
}

QString TFImportExport::LoadedLibrary() const { return FLibrary ? FLibrary->Path() : QString(); }

// The entry handed to the plug-in; wizard is the this pointer passed to CreatePageExt, and a null
// one is ignored.
void TFImportExport::Callback(void* wizard, void* /*page*/, int32_t code, const void* data) {
  if (wizard) static_cast<TFImportExport*>(wizard)->Notification(code, data);
}

void TFImportExport::Notification(int code, const void* data) {
  // On the plug-in page code 0 marks it ready and 1 not ready, switching Next. During the run, 1
  // is status text, 2 the progress maximum, 3 the value, 4 a schema change and 5 the report. Other
  // codes, and any code on another page, are dropped.
  if (FPage == pgPluginPage && (code == 0 || code == 1)) {
    FPageReady = code == 0;
    UpdateButtons();
  } else if (FPage == pgProgress) {
    switch (code) {
      case 1:
        if (!data) break;
        lblStatus->setText(PluginText(data));
        QApplication::processEvents();
        break;
      case 2:
        if (data) {
          // A negative maximum becomes 0.
          pbProgress->setRange(0, std::max(0, *static_cast<const int32_t*>(data)));
        }
        break;
      case 3:
        // The value is clamped to the current range: 150 with a maximum of 100 shows 100.
        if (data) pbProgress->setValue(std::clamp(*static_cast<const int32_t*>(data), 0, pbProgress->maximum()));
        // The window repaints and stays responsive while the job runs.
        QApplication::processEvents();
        break;
      case 4:
        if (FOnSchemaChanged) FOnSchemaChanged();
        break;
      case 5:
        // Finish moves FPage to pgFinish, so RunAction's fallbacks add no second report.
        Finish(PluginText(data));
        break;
      default:
        break;
    }
  }
}

void TFImportExport::GoTo(int page) {
  // Going back to the first page frees the plug-in page and library, so a later Next loads them
  // afresh.
  if (page == pgChooseAction) DestroyPluginPage();
  FPage = page;
  FPageArea->setCurrentIndex(page);
  if (page == pgPluginPage) {
    // The plug-in page and FPageArea are siblings, so raising one covers the other;
    // EnterPluginPage makes sure FPageObject is set before this page is entered.
    FPageObject->raise();
  } else {
    FPageArea->raise();
  }
  if (page == pgFinish) {
    btnCancel->setEnabled(true);
    // GoTo never changes this back, and neither Back nor Next works from the finish page.
    btnCancel->setText(tr("Finish"));
    btnCancel->setFocus();
  }
  // The animation runs only while the progress page is shown.
  aniCopy->SetActive(page == pgProgress);
  UpdateButtons();
}

bool TFImportExport::EnterPluginPage() {
  const QList<QListWidgetItem*> selected = lvActions->selectedItems();
  if (selected.isEmpty()) return false;
  const TPluginAction& action = FActions[selected.first()->data(Qt::UserRole).toInt()];
  // Loaded with keepLoaded, so the code stays mapped even after FLibrary is reset.
  auto library = std::make_unique<TPluginLibrary>(action.LibraryPath, true);
  QString reason;
  if (!library->Load(reason)) {
    QMessageBox::warning(this, windowTitle(),
                         tr("The plug-in \"%1\" cannot be loaded: %2")
                             .arg(action.LibraryPath, reason));
    return false;
  }
  // Notifications sent while the page is made already count for it.
  FPage = pgPluginPage;
  FPageReady = false;
  FLibrary = std::move(library);
  // The window is the page's parent, and this returns as the callback's wizard argument.
  FPageHandle = FLibrary->CreatePageExt(static_cast<QWidget*>(this), action.Index, &FExam,
                                        &TFImportExport::Callback, this);
  FPageObject = FPageHandle ? static_cast<QWidget*>(FLibrary->GetPageExt(FPageHandle)) : nullptr;
  if (!FPageObject) {
    // Frees the library loaded above; FPage is restored because it was set before the page was
    // made.
    DestroyPluginPage();
    FPage = pgChooseAction;
    QMessageBox::warning(this, windowTitle(),
                         tr("The plug-in \"%1\" made no page for this action.")
                             .arg(action.LibraryPath));
    return false;
  }
  PlacePluginPage();
  FPageObject->show();
  // Widens or heightens the window when the plug-in's page needs more than the page area offers.
  GrowFor(FPageObject, FPageArea->size());
  return true;
}

void TFImportExport::GrowFor(QWidget* content, QSize has) {
  const QSize least = content->minimumSizeHint();
  const int width = std::max(has.width(), least.width());
  const int height = std::max(content->hasHeightForWidth() ? content->heightForWidth(width)
                                                           : content->sizeHint().height(),
                              least.height());
  // With has 300×200 and content needing 320×180, extra is 20×0 and the window widens by 20.
  const QSize extra(std::max(0, width - has.width()), std::max(0, height - has.height()));
  if (extra.width() == 0 && extra.height() == 0) return;
  QSize wanted = size() + extra;
  // The grown size never exceeds the screen's available area.
  if (const QScreen* screen = this->screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size());
  resize(wanted);
}

void TFImportExport::PlacePluginPage() {
  if (!FPageObject) return;
  // The page area's top-left in window coordinates; resizeEvent repeats this so the page keeps
  // following it.
  FPageObject->setGeometry(QRect(FPageArea->mapTo(this, QPoint(0, 0)), FPageArea->size()));
}

void TFImportExport::RunAction() {
  // The progress page comes first so that notifications sent during ExtStart are handled.
  GoTo(pgProgress);
  btnCancel->setEnabled(false);
  // With FRunning set, done and closeEvent refuse to close the window until ExtStart returns.
  FRunning = true;
  try {
    // Synchronous: the plug-in does its job here and reports through Notification, whose
    // processEvents calls keep the window drawn.
    FLibrary->ExtStart(FPageHandle);
  } catch (const std::exception& e) {
    FRunning = false;
    // Only when no report arrived; a code 5 has already moved FPage on. Execution then reaches the
    // checks below, which find FPage changed.
    if (FPage == pgProgress) Finish(QString::fromUtf8(e.what()));
  } catch (...) {
    FRunning = false;
    if (FPage == pgProgress) Finish(tr("The action failed."));
  }
  FRunning = false;
  // No report: the finish page all the same, or the wizard would be stuck here.
  if (FPage == pgProgress) Finish(tr(kNoReport));
}

void TFImportExport::Finish(const QString& report) {
  lblReport->setText(report);
  GoTo(pgFinish);
}

void TFImportExport::DestroyPluginPage() {
  // Without a library there is no page to free. The plug-in frees its widget; the wizard only
  // forgets the QPointer.
  if (!FLibrary) return;
  if (FPageHandle && FLibrary->DestroyPageExt) FLibrary->DestroyPageExt(FPageHandle);
  FPageHandle = nullptr;
  FPageObject = nullptr;
  FLibrary.reset();
}

void TFImportExport::UpdateButtons() {
  switch (FPage) {
    case pgChooseAction:
      // Next needs a selected action on the first page and a code 0 on the plug-in page; on
      // progress and finish both buttons stay off.
      btnNext->setEnabled(!lvActions->selectedItems().isEmpty());
      btnBack->setEnabled(false);
      break;
    case pgPluginPage:
      btnNext->setEnabled(FPageReady);
      btnBack->setEnabled(true);
      break;
    default:
      btnNext->setEnabled(false);
      btnBack->setEnabled(false);
      break;
  }
}

void TFImportExport::Next() {
  // Keeps every caller, not just the button, from moving on while Next is disabled.
  if (!btnNext->isEnabled()) return;
  if (FPage == pgChooseAction) {
    if (EnterPluginPage()) GoTo(pgPluginPage);
  } else if (FPage == pgPluginPage) {
    RunAction();
  }
}

void TFImportExport::Back() {
  // Back exists only from the plug-in page; the run and the finish page have no way back.
  if (FPage == pgPluginPage) GoTo(pgChooseAction);
}

void TFImportExport::done(int result) {
  // While the action runs the wizard cannot go: the plug-in is inside its job.
  if (FRunning) return;
  // Frees the plug-in page before the dialog ends, whichever button or close led here.
  DestroyPluginPage();
  TFormEx::done(result);
}

void TFImportExport::closeEvent(QCloseEvent* event) {
  if (FRunning) {
    // Closing the window during the job is ignored, as done refuses too.
    event->ignore();
    return;
  }
  TFormEx::closeEvent(event);
}

void TFImportExport::resizeEvent(QResizeEvent* event) {
  TFormEx::resizeEvent(event);
  // Keeps the plug-in page lying over the page area after every resize.
  PlacePluginPage();
}

}  // namespace rizuzu
