// The test flow: starting a test, showing its questions, capturing the answers the
// candidate gives on the pages, moving between questions, immediate feedback, the end
// of the test with its score and the review of the answers.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include "actionbutton.h"
#include "formaddnotes.h"
#include "formgrade.h"
#include "forminteractive.h"
#include "formmain.h"
#include "formselectquestions.h"
#include "func.h"
#include "messagebox.h"
#include "pagewords.h"
#include "scope_exit.h"
#include "stringtable.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

const QColor FeedbackGreen(0, 0x80, 0);
const QColor FeedbackRed(0xff, 0, 0);

// How long the page may take to hand over a submitted form.
constexpr int CaptureTimeout = 10000;

}  // namespace

// ------------------------------------------------------------------ starting

void TFMain::StartPredefinedTest(bool adaptive, int seqNo) {
  if (!AskCandidate()) return;
  if (adaptive) {
    const TAdaptiveTest* test = FExam.AdaptiveTests()->FindBySeqNo(seqNo);
    if (!test) return;
    FTest.StartAdaptiveTest(FExam, *test);
    FTestTitle = QString::fromStdString(test->Text());
    FTestKind = TTestKind::Adaptive;
  } else {
    const TSimpleTest* test = FExam.SimpleTests()->FindBySeqNo(seqNo);
    if (!test) return;
    FTest.StartSimpleTest(FExam, *test);
    FTestTitle = QString::fromStdString(test->Text());
    FTestKind = TTestKind::Simple;
  }
  FOptions.TestTime = FTest.TestTime();
  FOptions.TimerOn = true;
  Begin();
}

void TFMain::StartCustomTest() {
  if (!AskCandidate()) return;
  bool timerOn = FOptions.TimerOn;
  TFCustomTest dialog(FExam, FTest, timerOn, this);
  if (dialog.exec() != QDialog::Accepted) return;
  FTestTitle = QStringLiteral("Custom test");
  FTestKind = TTestKind::Custom;
  FOptions.TimerOn = timerOn;
  FOptions.TestTime = FTest.TestTime();
  Begin();
}

void TFMain::Begin() {
  FNavigationAttached = true;
  acFileOpenSchema->setEnabled(false);
  acStartCustomTest->setEnabled(false);
  acReviewItems->setEnabled(!FTest.AdaptiveNode());
  acEndTest->setEnabled(true);
  for (QAction* action : mnuStart->actions())
    if (action != mnuTestsLine && action != acStartCustomTest) action->setEnabled(false);

  FCurrentIndex = 0;
  FOptions.TimeExpired = false;
  FOptions.MinutesLeft = FOptions.TestTime;
  FOptions.StartTime = Now();
  FTestStarted = FOptions.StartTime;
  FAttemptRecorded = false;
  // The server knows the attempt by this from now on, however often it is sent.
  FAttemptUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  SetResultState(QString());
  // An adaptive test whose tree has no question to start with is over at once.
  if (FTest.Questions()->Count() == 0) {
    ShowScore();
    return;
  }
  RefreshClock();
  ShowQuestion();
}

// ------------------------------------------------------------------ showing

TTestQuestion* TFMain::CurrentTestQuestion() const {
  const TTestQuestions& questions = *FTest.Questions();
  if (FCurrentIndex < 0 || FCurrentIndex >= questions.Count()) return nullptr;
  return questions.Items(FCurrentIndex);
}

bool TFMain::NextItemPossible() const {
  // An adaptive walk goes on while its node leads somewhere; other tests are linear.
  if (FTest.AdaptiveNode()) return !FTest.AdaptiveWalkComplete();
  return FCurrentIndex < FTest.Questions()->Count() - 1;
}

void TFMain::ShowQuestion() {
  TTestQuestion* question = CurrentTestQuestion();
  if (!question) return;
  FTest.PrepareAnswerOrder(*question, FOptions.RandomizeChoices);
  // The page is written first: when that fails, the window still shows the question
  // it showed before, with that question's buttons.
  FExam.OnTag = [this](TExam* sender, const std::string& tag, std::string& value) {
    PageTag(sender, tag, value);
  };
  FExam.RenderQuestion(question->Question(), FPageFileName.toStdString());
  TranslatePageFile(FPageFileName);

  acMarkItem->setText(LoadStr(question->Marked() ? sUnmarkItem : sMarkItem));
  acPreviousItem->setEnabled(FCurrentIndex > 0 && !FTest.AdaptiveNode());
  acNextItem->setEnabled(NextItemPossible());
  acNotes->setEnabled(true);

  if (FReviewMode) {
    SetFeedback(ResponseLine(*question), FTest.IsCorrect(*question) ? FeedbackGreen : FeedbackRed);
  } else {
    acGradeItem->setEnabled(true);
    acMarkItem->setEnabled(true);
    acTimerOn->setEnabled(!FOptions.TimeExpired);
  }
  NavigateToPage();
}

QString TFMain::ShownLetters(const TTestQuestion& question) const {
  // The running test speaks English only (its words go into the history and pxstool's
  // output as they are); on screen its two words are the table's, translated.
  const std::string letters = FTest.ResponseLetters(question);
  if (letters == "[none]") return LoadStr(sNone);
  if (letters == "Interactive") return LoadStr(sInteractive);
  return QString::fromStdString(letters);
}

QString TFMain::ResponseLine(const TTestQuestion& question) const {
  return FormatStr(sYouResponse, {ShownLetters(question),
                                  LoadStr(FTest.IsCorrect(question) ? sCorrect : sIncorrect)});
}

void TFMain::SetFeedback(const QString& text, const QColor& color) {
  lblComment->setText(text);
  QPalette palette = lblComment->palette();
  palette.setColor(QPalette::WindowText,
                   color.isValid() ? color : this->palette().color(QPalette::WindowText));
  lblComment->setPalette(palette);
}

// ------------------------------------------------------------------ answer capture

void TFMain::Capture() {
  if (FReviewMode || !FNavigationAttached || FCapturing) return;
  FCapturing = true;
  ScopeExit done([this] { FCapturing = false; });
  // The page the candidate sees must have loaded before its form can be read.
  wbQuestion->WaitForDocument();
  if (wbQuestion->FormCount() <= 0) return;  // start page, score page: nothing to take
  FAnswerCaptured = false;
  if (!wbQuestion->SubmitForm(0)) return;

  // The navigation handler records the answers and sets FAnswerCaptured. The wait has a
  // bound in case the page never submits; time spent in the picture dialog that the
  // handler may open does not count against it.
  QEventLoop loop;
  QTimer bound;
  bound.setSingleShot(true);
  connect(&bound, &QTimer::timeout, &loop, [this, &bound] {
    if (FHandlingSubmission) bound.start(CaptureTimeout);
  });
  bound.start(CaptureTimeout);
  QPointer<TFMain> self(this);
  while (self && !FAnswerCaptured && bound.isActive())
    loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

void TFMain::BeforeNavigate(const QString& url, bool* cancel) {
  if (!FNavigationAttached) return;
  const qsizetype mark = url.indexOf(QLatin1Char('?'));
  if (mark < 0) return;  // a link inside the page
  *cancel = true;
  // The engine is still inside its navigation request here; the answers (and maybe a
  // modal dialog) are taken once it has returned.
  const QString query = url.mid(mark + 1);
  QMetaObject::invokeMethod(this, [this, query] { HandleSubmission(query); },
                            Qt::QueuedConnection);
}

void TFMain::HandleSubmission(const QString& query) {
  if (!FNavigationAttached || FHandlingSubmission) return;
  FHandlingSubmission = true;
  ScopeExit done([this] {
    FHandlingSubmission = false;
    FAnswerCaptured = true;
  });
  const THTTPFields fields = ParseHTTPFields(query.toStdString());
  TTestQuestion* question = FTest.FindSubmittedQuestion(FExam, fields);
  if (!question) return;
  bool picture = false;
  for (const THTTPField& field : fields)
    if (LowerCase(field.Name) == "pointonpicture") picture = true;
  if (!picture) {
    FTest.RecordFormAnswers(*question, fields);
    return;
  }
  TFInteractive dialog(this);
  FInteractive = &dialog;
  ScopeExit gone([this] { FInteractive = nullptr; });
  std::vector<std::string> recorded;
  for (const TTestAnswer* answer : *question->Answers()) recorded.push_back(answer->Value());
  dialog.SetQuestion(question->Question(), recorded);
  if (dialog.exec() == QDialog::Accepted) FTest.RecordPoints(*question, dialog.Points());
}

void TFMain::PageStopped() {
  ShowMessageBox(LoadStr(sPageStopped), QString::fromStdString(FExam.ShortTitle()),
                 mbOK | mbIconWarning, this);
}

// ------------------------------------------------------------------ moving

void TFMain::NextOrPrevious(bool next) {
  if (!CurrentTestQuestion()) return;
  Capture();
  const int shown = FCurrentIndex;
  TAdaptiveTestQuestion* node = FTest.AdaptiveNode();
  bool stepped = false;
  if (next) {
    if (FTest.AdaptiveNode()) {
      // A branch the tree does not have ends the walk on the question shown.
      stepped = FTest.NextAdaptiveQuestion(FExam);
      if (stepped) ++FCurrentIndex;
    } else if (FCurrentIndex < FTest.Questions()->Count() - 1) {
      ++FCurrentIndex;
    }
  } else if (FCurrentIndex > 0) {
    --FCurrentIndex;
  }
  // The move counts once its page is shown. Should that fail, the candidate stays on
  // the question in view, and the next try goes to the same place again.
  try {
    ShowQuestion();
  } catch (...) {
    FCurrentIndex = shown;
    if (stepped) {
      FTest.Questions()->Delete(FTest.Questions()->Count() - 1);
      FTest.SetAdaptiveNode(node);
    }
    throw;
  }
}

void TFMain::MarkItem() {
  TTestQuestion* question = CurrentTestQuestion();
  if (!question) return;
  question->SetMarked(!question->Marked());
  acMarkItem->setText(LoadStr(question->Marked() ? sUnmarkItem : sMarkItem));
}

void TFMain::EditNotes() {
  TTestQuestion* question = CurrentTestQuestion();
  if (!question) return;
  TFAddNotes dialog(this);
  dialog.SetNotes(question->Notes());
  if (dialog.exec() == QDialog::Accepted) question->SetNotes(dialog.Notes());
}

void TFMain::GradeItem() {
  if (!CurrentTestQuestion()) return;
  Capture();
  TTestQuestion* question = CurrentTestQuestion();
  if (!question) return;
  const bool correct = FTest.IsCorrect(*question);
  const TCategory* category = FExam.Categories()->FindByID(question->Question()->CategoryID());

  TFGrade dialog(this);
  dialog.SetNextItemEnabled(acNextItem->isEnabled());
  dialog.SetCategory(FormatStr(sCategory, {category ? QString::fromStdString(category->Text())
                                                    : QString()}),
                     palette().color(QPalette::WindowText));
  dialog.SetResponse(ResponseLine(*question), correct ? FeedbackGreen : FeedbackRed);
  FExam.OnTag = [this](TExam* sender, const std::string& tag, std::string& value) {
    PageTag(sender, tag, value);
  };
  const QString page = QString::fromStdString(FExam.RenderGrade(question->Question(), {}));
  ScopeExit removePage([&page] { QFile::remove(page); });
  dialog.SetPage(page);
  const bool next = dialog.exec() == QDialog::Accepted;

  if (next && acNextItem->isEnabled()) {
    btnNextItem->setFocus();
    NextOrPrevious(true);
  } else if (acNextItem->isEnabled()) {
    btnNextItem->setFocus();
  } else {
    btnEndTest->setFocus();
  }
}

// ------------------------------------------------------------------ the end

void TFMain::EndTest() {
  if (FCurrentIndex < 0) return;
  Capture();
  bool complete = true;
  if (FTest.AdaptiveNode()) {
    complete = FTest.AdaptiveWalkComplete();
  } else {
    for (const TTestQuestion* question : *FTest.Questions())
      if (!FTest.IsAnswered(*question)) complete = false;
  }
  if (!complete) {
    const TMessageBoxResult answer =
        ShowMessageBox(LoadStr(sEndIncomplete), QString::fromStdString(FExam.ShortTitle()),
                       mbYesNoCancel | mbIconQuestion, this);
    if (answer == idNo) {
      // An adaptive walk has no list to go back through: the candidate stays on the
      // question and answers on.
      if (!lvQuestions->isVisible() && !FTest.AdaptiveNode()) ReviewItems();
      return;
    }
    if (answer != idYes) return;
  }
  ShowScore();
}

void TFMain::ShowScore() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ScopeExit cursor([] { QApplication::restoreOverrideCursor(); });
  const TTestScore result = FTest.ComputeScore(FExam);
  FScore = result.Score;
  FPassed = result.Passed;

  pnlButtons->hide();
  pnlLine->show();
  FOptions.TimeExpired = true;
  RefreshClock();

  FExam.OnTag = [this](TExam* sender, const std::string& tag, std::string& value) {
    PageTag(sender, tag, value);
  };
  FExam.RenderScore(FPageFileName.toStdString());
  TranslatePageFile(FPageFileName);
  NavigateToPage();

  FNavigationAttached = false;
  lvQuestions->hide();
  wbQuestion->show();
  acViewAnswers->setEnabled(true);
  btnEndTest->SetAction(acCloseTest);
  acPrintReport->setEnabled(true);
  // The score page is up before the history is written: a history that cannot take
  // the result costs a message, never the score.
  if (!FAttemptRecorded) {
    FAttemptRecorded = true;
    RecordAttempt();
  }
  UpdateHistoryAction();
}

void TFMain::ViewAnswers() {
  if (FTest.Questions()->Count() == 0) return;
  acGradeItem->setEnabled(false);
  FReviewMode = true;
  FCurrentIndex = 0;
  SetGradeItemVisible(false);
  pnlButtons->show();
  pnlLine->hide();
  btnMarkItem->SetAction(acScopeReport);
  acScopeReport->setEnabled(true);
  acReviewItems->setEnabled(true);
  // Reviewing moves freely through the questions, adaptive ones included.
  FTest.SetAdaptiveNode(nullptr);
  lvQuestions->hide();
  ReviewItems();
}

void TFMain::CloseTest() {
  // The finished test is dropped and the schema read again from its file.
  Load();
}

}  // namespace rizuzu
