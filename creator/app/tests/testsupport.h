#pragma once
// What the main window tests share: settings and files in a folder of the test run,
// small schemas written by the test, the window's controls by name, and editors that
// stand in for the dialogs by changing the model directly.

#include <functional>
#include <memory>
#include <string>
#include <QObject>
#include <QString>
#include <QStringList>

#include "exam.h"
#include "formmain.h"

class QFileDialog;
class QWidget;

namespace creatortest {

// Runs a QtTest object with the run folder, settings and the offscreen platform set up
// before the application object exists.
int RunTests(QObject& tests, int argc, char** argv);

// The folder of this test run (deleted at exit).
QString RunFolder();

// Writes exam under the run folder; returns the path.
QString Save(rizuzu::TExam& exam, const QString& name, const std::string& password = {});
// A schema of two categories, three questions (the first with a grade text) with their
// answers, a simple test and an adaptive test on the first question.
void FillSample(rizuzu::TExam& exam);

// A shown window with stand-in editors that confirm at once.
std::unique_ptr<rizuzu::TFMain> NewWindow();

// The rows of a list as shown; and the icon numbers of its rows.
QStringList Rows(rizuzu::TFMain& window, const char* list);
QList<int> Icons(rizuzu::TFMain& window, const char* list);
// Selects the row of a list whose text starts with prefix; false when none.
bool SelectRow(rizuzu::TFMain& window, const char* list, const QString& prefix);
// Makes a row of a list current and selected, by position.
void SelectRow(rizuzu::TFMain& window, const char* list, int row);
// The current row of a list when it is also selected; -1 otherwise.
int CurrentRow(rizuzu::TFMain& window, const char* list);
// Clicks a named button of the window (fails when missing, hidden or disabled).
bool Click(rizuzu::TFMain& window, const char* name);
bool Enabled(rizuzu::TFMain& window, const char* name);

// Answers a file dialog with a file name.
void ChooseFile(QWidget* dialog, const QString& fileName);

}  // namespace creatortest
