#pragma once
// What the window tests share: settings in a private folder, small schemas written by
// the test, a clock the test moves, the page's forms filled as a candidate would, and
// a helper that answers modal windows (dialogs, message boxes) as they come up.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "exam.h"

class QAction;
class QMessageBox;
class QWidget;

namespace rizuzu {
class TFMain;
class TWebBrowser;
}

namespace testsupport {

// Done in main() before the application object: settings and temporary files in a
// folder of the test run, the web schemes and the examiner's pages registered, the
// offscreen platform unless told otherwise.
void PrepareProcess(const char* testName);

// The folder of this test run (deleted at exit).
QString RunFolder();

// Runs a QtTest object with an application object made after PrepareProcess.
int RunTests(QObject& tests, int argc, char** argv, const char* testName);

// ---------------------------------------------------------------- schemas

// (first line of the answer text, cost)
using TAnswerSpec = std::vector<std::pair<std::string, int>>;

// A schema that passes validation, built piece by piece in code.
class TSchema {
public:
  TSchema();
  rizuzu::TExam& Exam() { return *FExam; }
  // A category with its default count of questions for the custom test.
  int AddCategory(const std::string& text, int defaultCount = 0);
  rizuzu::TQuestion* AddQuestion(int categoryID, rizuzu::TQuestionType type,
                                 const TAnswerSpec& answers, int countCurrentAnswers = 0);
  // Answers "A1", "A2" ... with these costs.
  rizuzu::TQuestion* AddChoice(int categoryID, rizuzu::TQuestionType type,
                               const std::vector<int>& costs, int countCurrentAnswers = 0);
  void AddSimpleTest(const std::string& text, const std::vector<rizuzu::TQuestion*>& questions);
  // Nodes (question, parent question or -1, correct branch).
  void AddAdaptiveTest(const std::string& text, int time,
                       const std::vector<std::tuple<rizuzu::TQuestion*, int, bool>>& nodes);
  // Writes the schema under the run folder; returns the file's path.
  QString Save(const QString& name, const std::string& password = {});

private:
  std::unique_ptr<rizuzu::TExam> FExam;
};

// The IDs of a question's answers, in collection order.
std::vector<int> AnswerIDs(rizuzu::TExam& exam, const rizuzu::TQuestion& question);

// The sample schema of the build.
QString SampleSchema();

// ---------------------------------------------------------------- the window

// A clock that moves only when told.
class TTestClock {
public:
  TTestClock() : FNow(QDateTime(QDate(2026, 3, 1), QTime(9, 0, 0))) {}
  QDateTime Now() const { return FNow; }
  void Advance(qint64 seconds) { FNow = FNow.addSecs(seconds); }
  std::function<QDateTime()> Function() {
    return [this] { return FNow; };
  }

private:
  QDateTime FNow;
};

// The window's action of that name, the page browser, the review list rows.
QAction* Action(rizuzu::TFMain& window, const char* name);
// Runs an action as its button or menu item would, and fails the test when it is
// disabled.
bool Trigger(rizuzu::TFMain& window, const char* name);
// Clicks the named button of the window (fails when it is missing, hidden or disabled).
bool Click(rizuzu::TFMain& window, const char* name);
// The captions of the Start menu, separators as "-".
QStringList StartMenu(rizuzu::TFMain& window);
// Starts the Start menu item with that caption.
bool StartTest(rizuzu::TFMain& window, const QString& caption);
QStringList ReviewRows(rizuzu::TFMain& window);
std::vector<int> ReviewIcons(rizuzu::TFMain& window);

// Waits until the page browser has loaded the page the window last asked for.
bool WaitForPage(rizuzu::TFMain& window);
QString PageText(rizuzu::TFMain& window);
QString PageHtml(rizuzu::TFMain& window);
// Sets the inputs of the shown question as a candidate would: a radio or check box by
// its value (the answer ID) ticked, a text field typed.
bool Choose(rizuzu::TFMain& window, const std::vector<int>& answerIDs);
bool Type(rizuzu::TFMain& window, const QString& text);
// Presses the picture button of a point-on-picture page.
bool PressPictureButton(rizuzu::TFMain& window);

// ---------------------------------------------------------------- modal windows

// Answers the modal windows that come up, in order, each with the next answer given.
// A modal window with no answer left is rejected and noted in Unexpected(), so a test
// never hangs on one.
class TModalAnswerer : public QObject {
  Q_OBJECT
public:
  using TAnswer = std::function<void(QWidget* window)>;
  TModalAnswerer();
  ~TModalAnswerer() override;

  void Expect(TAnswer answer);
  // A message box answered with that button (QMessageBox::StandardButton).
  void ExpectMessage(int button);
  int Pending() const { return static_cast<int>(FAnswers.size()); }
  // Title and text of every message box answered, in order ("title|text").
  const QStringList& Messages() const { return FMessages; }
  const QStringList& Unexpected() const { return FUnexpected; }
  // Titles of every modal window seen.
  const QStringList& Seen() const { return FSeen; }
  void Clear();

private:
  void Poll();

  QTimer FTimer;
  std::deque<TAnswer> FAnswers;
  QStringList FMessages, FUnexpected, FSeen;
  QPointer<QWidget> FLast;
};

}  // namespace testsupport
