#include "formanalize.h"

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "exam.h"
#include "messages.h"
#include "pagepictures.h"
#include "pxscommon.h"
#include "scope_exit.h"
#include "searchtexts.h"
#include "tempfile.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

// A count as the user's language writes it.
std::string Number(qsizetype count) { return QLocale().toString(count).toStdString(); }

}  // namespace

TFAnalize::TFAnalize(QWidget* parent, TExam* exam) : TFormEx(parent), FExam(exam) {
  setObjectName(QStringLiteral("FAnalize"));
  SetHelpContext(this, hcAnalysis);
  setWindowTitle(SearchText(sAnalizeCaption));
  setSizeGripEnabled(true);
  resize(560, 420);

  auto* label = new QLabel(tr("Analize &log:"), this);
  mLog = new QPlainTextEdit(this);
  mLog->setObjectName(QStringLiteral("mLog"));
  mLog->setReadOnly(true);
  // A long picture address stays readable without scrolling sideways.
  mLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  label->setBuddy(mLog);
  lblInfo = new QLabel(this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  // A long status text must not widen the window: it would jump on every question.
  lblInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lblInfo->setMinimumWidth(0);
  pbProgress = new QProgressBar(this);
  pbProgress->setObjectName(QStringLiteral("pbProgress"));
  pbProgress->setRange(0, 1);
  pbProgress->setValue(0);
  pbProgress->setTextVisible(false);
  btnStart = new QPushButton(tr("&Start"), this);
  btnStart->setObjectName(QStringLiteral("btnStart"));
  btnStart->setDefault(true);
  btnStop = new QPushButton(tr("S&top"), this);
  btnStop->setObjectName(QStringLiteral("btnStop"));
  btnStop->setEnabled(false);
  connect(btnStart, &QPushButton::clicked, this, &TFAnalize::Start);
  connect(btnStop, &QPushButton::clicked, this, &TFAnalize::Stop);
  btnStore = new QPushButton(tr("Store &pictures"), this);
  btnStore->setObjectName(QStringLiteral("btnStore"));
  btnStore->setToolTip(tr("Store the pictures linked from files in the schema"));
  btnStore->setEnabled(false);
  connect(btnStore, &QPushButton::clicked, this, &TFAnalize::StorePictures);

  // The pages are loaded where nobody sees them: only their pictures matter.
  wbTest = new TWebBrowser(this);
  wbTest->setObjectName(QStringLiteral("wbTest"));
  wbTest->hide();
  FPool.push_back(wbTest);
  FPictures = std::make_unique<TPagePictures>();

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblInfo, 1);
  bottom->addWidget(pbProgress, 1);
  bottom->addWidget(btnStart);
  bottom->addWidget(btnStop);
  bottom->addWidget(btnStore);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(mLog, 1);
  layout->addLayout(bottom);
}

TFAnalize::~TFAnalize() = default;

void TFAnalize::SetPageTimeout(int milliseconds) {
  wbTest->SetTimeout(milliseconds);
  for (TWebBrowser* browser : FPool) browser->SetTimeout(milliseconds);
}

QString TFAnalize::Log() const { return mLog->toPlainText(); }

QString TFAnalize::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  // In the user's language, which the program made the default locale.
  const QLocale locale;
  return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(now.time(), QLocale::LongFormat);
}

void TFAnalize::AddLine(const QString& line) { mLog->appendPlainText(line); }

void TFAnalize::Stop() { FStopRequested = true; }

void TFAnalize::reject() {
  Stop();
  TFormEx::reject();
}

void TFAnalize::AddWarnings(const QList<TWebImage>& images, const TPageJob& job) {
  QSet<QString> reported;
  for (const TWebImage& image : images) {
    if (image.Complete) continue;
    const QString source = image.Source.toUpper();
    if (reported.contains(source)) continue;
    reported.insert(source);
    (*FPageWarnings)[job.Slot].append(SearchFormat(job.Pattern, {job.QuestionID, image.Source.toStdString()}));
  }
}

void TFAnalize::CheckPage(const QString& fileName, TPageJob job) {
  const QString url = QUrl::fromLocalFile(fileName).toString();
  // Most pages are told apart without loading them: their pictures are local files or
  // none at all. The rest are loaded as the candidate's browser would load them,
  // several at a time.
  std::optional<std::vector<TPagePicture>> known;
  if (!FPagesOnly) {
    QFile page(fileName);
    if (page.open(QIODevice::ReadOnly)) known = FPictures->Pictures(page.readAll().toStdString(), url);
  }
  if (known) {
    ++FPagesRead;
    QList<TWebImage> images;
    for (const TPagePicture& picture : *known) images.append({picture.Source, picture.Loads});
    AddWarnings(images, job);
    return;
  }
  // The page keeps a file of its own until its browser has loaded it.
  job.File = QString::fromStdString(TempHtmlFileName());
  QFile::remove(job.File);
  if (!QFile::rename(fileName, job.File))
    throw std::runtime_error(tr("the page cannot be kept for loading").toStdString());
  FWave.push_back(job);
  if (FWave.size() >= static_cast<std::size_t>(PoolSize())) LoadWave();
}

int TFAnalize::PoolSize() const { return std::clamp(QThread::idealThreadCount(), 1, 8); }

void TFAnalize::LoadWave() {
  while (FPool.size() < std::min(FWave.size(), static_cast<std::size_t>(PoolSize()))) {
    auto* browser = new TWebBrowser(this);
    browser->hide();
    browser->SetTimeout(wbTest->Timeout());
    FPool.push_back(browser);
  }
  for (std::size_t i = 0; i < FWave.size(); ++i) FPool[i]->Navigate(QUrl::fromLocalFile(FWave[i].File).toString());
  // The others load while the first is waited for; each waits at most its bound.
  for (std::size_t i = 0; i < FWave.size(); ++i) {
    TWebBrowser* browser = FPool[i];
    const TPageJob& job = FWave[i];
    ++FPagesLoaded;
    if (!browser->WaitForDocument()) {
      // A page that never finishes would hold the whole analysis; it is reported and
      // left, and the next page starts afresh.
      browser->stop();
      (*FPageWarnings)[job.Slot].append(
          SearchFormat(job.TimeoutPattern, {job.QuestionID, (browser->Timeout() + 999) / 1000}));
    } else {
      AddWarnings(browser->Images(), job);
    }
  }
  for (const TPageJob& job : FWave) QFile::remove(job.File);
  FWave.clear();
}

void TFAnalize::Start() {
  if (FRunning) return;
  FRunning = true;
  FStopRequested = false;
  btnStart->setEnabled(false);
  btnStop->setEnabled(true);
  ScopeExit done([this] {
    FRunning = false;
    btnStart->setEnabled(true);
    btnStop->setEnabled(false);
    lblInfo->clear();
  });
  mLog->clear();
  FPagesRead = FPagesLoaded = 0;
  AddLine(SearchFormat(sAnalizeStarted, {Now().toStdString()}));

  TStrings errorLines, warningLines;
  lblInfo->setText(SearchText(sCheckingErrors));
  lblInfo->repaint();
  ::CheckErrors(&errorLines, &warningLines, FExam);
  QStringList errors, warnings;
  for (const std::string& line : errorLines) errors.append(QString::fromStdString(line));
  for (const std::string& line : warningLines) warnings.append(QString::fromStdString(line));

  const TQuestions& questions = *FExam->Questions();
  const int count = questions.Count();
  pbProgress->setRange(0, std::max(count, 1));
  pbProgress->setValue(0);
  int checked = 0;
  QString pageFile;
  try {
    pageFile = QString::fromStdString(TempHtmlFileName());
  } catch (const std::exception& error) {
    errors.append(QString::fromStdString(error.what()));
  }
  ScopeExit removePage([&pageFile] {
    if (!pageFile.isEmpty()) QFile::remove(pageFile);
  });
  // The warnings of each page, in the order of the pages: pages loaded in the browser
  // answer later than those read.
  std::vector<QStringList> pageWarnings;
  FPageWarnings = &pageWarnings;
  ScopeExit forget([this] {
    for (const TPageJob& job : FWave) QFile::remove(job.File);
    FWave.clear();
    FPageWarnings = nullptr;
  });
  for (int i = 1; i <= count && !pageFile.isEmpty() && !FStopRequested; ++i) {
    TQuestion* question = questions.Items(i - 1);
    lblInfo->setText(SearchFormat(sCheckingQuestion, {Number(i), Number(count)}));
    lblInfo->repaint();
    const std::string target = pageFile.toStdString();
    try {
      FExam->RenderQuestion(question, target);
      pageWarnings.emplace_back();
      CheckPage(pageFile, {static_cast<int>(pageWarnings.size()) - 1, question->ID(), sQuestionImage,
                           sQuestionTimeout, {}});
      FExam->RenderGrade(question, target);
      pageWarnings.emplace_back();
      CheckPage(pageFile, {static_cast<int>(pageWarnings.size()) - 1, question->ID(), sGradeImage,
                           sGradeTimeout, {}});
    } catch (const std::exception& error) {
      errors.append(SearchFormat(sQuestionPageFailed, {question->ID(), error.what()}));
    }
    checked = i;
    pbProgress->setValue(i);
    // The author may press Stop or move the window between two pages.
    QCoreApplication::processEvents();
  }
  // The pages still loading belong to questions already counted as checked.
  if (!FWave.empty()) LoadWave();
  for (const QStringList& page : pageWarnings) warnings += page;
  if (FStopRequested && checked < count) AddLine(SearchCount(sAnalizeStopped, count).arg(checked));

  // What works here but not on the candidates' computers.
  FOutsideLinks = FindOutsideLinks(FExam);
  bool storable = false;
  for (const TOutsideLink& link : FOutsideLinks) {
    const bool own = !link.Place.OwnItem.isEmpty();
    warnings.append(SearchFormat(own ? sOwnPathLink : sOutsideLink,
                           {link.Where.toStdString(), link.Link.toStdString()}));
    storable = storable || own || !link.Place.File.isEmpty();
  }
  btnStore->setEnabled(storable);

  QStringList lines;
  if (!errors.isEmpty() || !warnings.isEmpty()) {
    for (const QString& error : errors) lines.append(SearchFormat(sErrorLine, {error.toStdString()}));
    for (const QString& warning : warnings)
      lines.append(SearchFormat(sWarningLine, {warning.toStdString()}));
    lines.append(SearchFormat(sTotals, {Number(errors.size()), Number(warnings.size())}));
  } else {
    lines.append(SearchText(sNothingFound));
  }
  lines.append(SearchFormat(sAnalizeFinished, {Now().toStdString()}));
  AddLine(lines.join(QLatin1Char('\n')));
}

void TFAnalize::StorePictures() {
  if (FRunning) return;
  QStringList errors;
  const int changed = StoreOutsideLinks(FExam, FOutsideLinks, &errors);
  FOutsideLinks.clear();
  btnStore->setEnabled(false);
  for (const QString& error : errors) AddLine(SearchFormat(sErrorLine, {error.toStdString()}));
  AddLine(SearchCount(sStoredLinks, changed));
}

void ShowAnalize(QWidget* parent, TExam* exam) {
  TFAnalize analize(parent, exam);
  analize.exec();
}

}  // namespace rizuzu
