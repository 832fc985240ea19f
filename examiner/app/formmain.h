#pragma once
// The examiner's window: opens one schema at a time, lists its tests in the Start
// menu, runs the chosen test question by question in the browser, keeps the clock and
// ends with the score page, after which the answers can be reviewed.

#include <functional>
#include <memory>
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "attempt.h"
#include "exam.h"
#include "options.h"
#include "resultssettings.h"
#include "test.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QWidget;

namespace rizuzu {

class TActionButton;
class TFInteractive;
class THistoryStore;
class TPasswordStore;
class TResultsSender;
class TPieGauge;
class TWebBrowser;

class TFMain : public QMainWindow {
  Q_OBJECT
public:
  // The time of day as the window sees it; tests put their own clock in.
  using TNowFunction = std::function<QDateTime()>;

  // options: the program's options, read before and written after the window's life.
  // passwords: where remembered passwords are kept (null: the desktop's keyring).
  explicit TFMain(TOptions& options, std::shared_ptr<TPasswordStore> passwords = nullptr,
                  QWidget* parent = nullptr);
  ~TFMain() override;

  // Opens a schema as if it had been chosen in the open dialog.
  void OpenSchema(const QString& fileName);

  void SetNow(TNowFunction now);
  QDateTime Now() const;
  // One tick of the clock, as the one-second timer runs it; nothing happens while a
  // dialog or an answer capture holds the window.
  void Tick();

  // The run state, for the program's own checks and its tests.
  TExam& Exam() { return FExam; }
  TTest& Test() { return FTest; }
  const TOptions& Options() const { return FOptions; }
  int CurrentIndex() const { return FCurrentIndex; }
  bool ReviewMode() const { return FReviewMode; }
  int Score() const { return FScore; }
  bool Passed() const { return FPassed; }
  const QString& PageFileName() const { return FPageFileName; }
  const QString& SchemaFileName() const { return FSchemaFileName; }
  // The score history file finished tests are recorded in.
  const QString& HistoryPath() const { return FHistoryPath; }
  TWebBrowser* Browser() const { return wbQuestion; }
  // The point-on-picture dialog while it is open.
  TFInteractive* Interactive() const { return FInteractive; }
  // The sender of finished tests to the results server; null when results stay here.
  TResultsSender* ResultsSender() const { return FSender.get(); }
  // Reads the results settings again and starts sending what waits (at start, and
  // after Options changed them).
  void StartResults();
  // What the score page says of the result's way to the server; empty when none.
  QString ResultState() const;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  // ---------------------------------------------------------------- formmain.cpp
  void CreateActions();
  void CreateMenus();
  void CreateControls();
  QAction* NewAction(const char* name, const QString& text);
  void Reset();
  void Load();
  // The window's side of a loaded schema: menus, start page, title.
  void ShowSchema();
  void FileOpen();
  void OpenSample();
  void NeedPassword(TExam* sender, const std::string& fileName, std::string& password,
                    bool& cancel);
  bool AcceptLicence(TExam& schema);
  void FillStartMenu();
  void SetTitle(const QString& title, const QIcon& icon);
  void SetGradeItemVisible(bool visible);
  void NavigateToPage();

  // ---------------------------------------------------------------- formmain_flow.cpp
  void StartPredefinedTest(bool adaptive, int seqNo);
  void StartCustomTest();
  void Begin();
  void ShowQuestion();
  TTestQuestion* CurrentTestQuestion() const;
  bool NextItemPossible() const;
  void Capture();
  void BeforeNavigate(const QString& url, bool* cancel);
  // The page on show stopped answering and was closed: the candidate is told, and goes
  // on with the buttons as ever; every answer recorded so far stays.
  void PageStopped();
  void HandleSubmission(const QString& query);
  void NextOrPrevious(bool next);
  void MarkItem();
  void EditNotes();
  void GradeItem();
  void EndTest();
  void ShowScore();
  void ViewAnswers();
  void CloseTest();

  // ---------------------------------------------------------------- formmain_report.cpp
  THistoryStore* History();
  void RecordAttempt();
  void UpdateHistoryAction();
  void ShowScoreHistory();
  void PrintReport();

  // ---------------------------------------------------------------- formmain_results.cpp
  // Asks the candidate's name and ID when results go to a server; false when cancelled.
  bool AskCandidate();
  void ResultSent(const QString& attemptUuid);
  void ResultWaiting(const QString& attemptUuid);
  void SetResultState(const QString& text);

  // ---------------------------------------------------------------- formmain_review.cpp
  void ReviewItems();
  void FillReviewList();
  void ReviewRowActivated(QListWidgetItem* item);
  void SetFeedback(const QString& text, const QColor& color);
  QString ResponseLine(const TTestQuestion& question) const;
  // The letters of the answers given, or the words for none and for a typed or
  // pointed answer, in the language chosen.
  QString ShownLetters(const TTestQuestion& question) const;

  // ---------------------------------------------------------------- formmain_clock.cpp
  void RefreshClock();
  void ClockTick();
  void TimerOnTriggered();
  void Pause();
  void EditOptions();
  void ShowTimeLeft(qint64 seconds);

  // ---------------------------------------------------------------- formmain_tags.cpp
  void PageTag(TExam* sender, const std::string& tag, std::string& value);

  TOptions& FOptions;
  std::shared_ptr<TPasswordStore> FPasswords;
  TExam FExam;
  TTest FTest;
  QString FPageFileName;
  int FCurrentIndex = -1;
  int FScore = 0;
  bool FPassed = false;
  bool FReviewMode = false;
  bool FAnswerCaptured = false;
  bool FCapturing = false;
  bool FHandlingSubmission = false;
  bool FNavigationAttached = false;
  QString FSchemaFileName;
  std::string FSchemaPassword;
  std::string FPromptPassword;
  bool FSavePassword = false;
  // The password prompt is shown even when a password is remembered (the remembered
  // one did not open the file).
  bool FIgnoreRemembered = false;
  bool FRememberedTried = false;
  // The file being opened asked for a password (only then is the keyring consulted).
  bool FPasswordAsked = false;
  // What the score history needs of the running test.
  QString FTestTitle;
  TTestKind FTestKind = TTestKind::Simple;
  QDateTime FTestStarted;
  bool FAttemptRecorded = false;
  QString FCandidateID;
  QString FAttemptUuid;
  TResultsSettings FResults;
  std::unique_ptr<TResultsSender> FSender;
  QString FHistoryPath;
  std::unique_ptr<THistoryStore> FHistory;
  TNowFunction FNow;
  QTimer FTickTimer;
  TFInteractive* FInteractive = nullptr;

  // Actions.
  QAction* acFileOpenSchema = nullptr;
  QAction* acFileCloseSchema = nullptr;
  QAction* acExit = nullptr;
  QAction* acPreviousItem = nullptr;
  QAction* acNextItem = nullptr;
  QAction* acReviewItems = nullptr;
  QAction* acGradeItem = nullptr;
  QAction* acMarkItem = nullptr;
  QAction* acNotes = nullptr;
  QAction* acEndTest = nullptr;
  QAction* acScopeReport = nullptr;
  QAction* acCloseTest = nullptr;
  QAction* acViewAnswers = nullptr;
  QAction* acPrintReport = nullptr;
  QAction* acScoreHistory = nullptr;
  QAction* acStartCustomTest = nullptr;
  QAction* acPause = nullptr;
  QAction* acOptions = nullptr;
  QAction* acTimerOn = nullptr;
  QAction* acAbout = nullptr;
  QMenu* mnuStart = nullptr;
  QAction* mnuTestsLine = nullptr;

  // Controls.
  TWebBrowser* wbQuestion = nullptr;
  QListWidget* lvQuestions = nullptr;
  QWidget* pnlButtons = nullptr;
  TActionButton* btnPreviousItem = nullptr;
  TActionButton* btnNextItem = nullptr;
  TActionButton* btnReviewItems = nullptr;
  TActionButton* btnGradeItem = nullptr;
  TActionButton* btnMarkItem = nullptr;
  TActionButton* btnNotes = nullptr;
  TActionButton* btnEndTest = nullptr;
  QLabel* lblComment = nullptr;
  QWidget* pnlTime = nullptr;
  QLabel* lblRmng = nullptr;
  TPieGauge* gTime = nullptr;
  QLabel* lblTime = nullptr;
  QWidget* pnlLine = nullptr;
  QLabel* lblResultState = nullptr;
};

}  // namespace rizuzu
