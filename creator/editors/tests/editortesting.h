#pragma once
// Shared pieces of the editor tests: settings kept apart from the user's, a small
// schema with every kind of item, a text picture of the model to compare before and
// after, and lookups of a dialog's controls by name.

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include "exam.h"
#include "modalanswerer.h"

namespace rizuzu::testing {

// What must happen before the application object exists: the offscreen platform
// unless another is asked for, no sandbox for the web engine, our URL schemes.
void PrepareApplication();

// Points the settings at folder (per user and per machine) for the whole run.
void IsolateSettings(const QString& folder);

// Categories 0 "Geography" and 1 "History"; questions 0 (Geography, single), 1
// (History, multi, with a grade), 2 (no category, text), 3 (point on picture, Value
// picturePath); two answers of question 0; a simple test "Basics" (questions 0, 2), an
// adaptive test "Ladder" (0, correct 1, incorrect 2), a help item "Hints" (question 1)
// and binary data "Photo.jpg". Modified is cleared.
std::unique_ptr<TExam> MakeExam(const std::string& picturePath);

// Every field of every item, one line each, and the Modified flag.
std::string Snapshot(const TExam& exam);

// A modal window whose object name is name.
TModalAnswerer::TMatch DialogNamed(const char* name);

// The dialog's control of that name and type; fails the test when there is none.
template <class T>
T* Control(QWidget* dialog, const char* name) {
  T* control = dialog->findChild<T*>(QString::fromLatin1(name));
  if (!control) qWarning("no control %s", name);
  return control;
}

// Clicks the dialog's button of that name.
void Click(QWidget* dialog, const char* name);

// Runs the answerer around open and checks that every step ran.
void RunWith(TModalAnswerer& answerer, const std::function<void()>& open);

}  // namespace rizuzu::testing

// A test's main(): the application prepared for the web engine, then the test.
#define RIZUZU_EDITOR_TEST_MAIN(TestClass)                 \
  int main(int argc, char** argv) {                        \
    rizuzu::testing::PrepareApplication();                 \
    QApplication app(argc, argv);                          \
    TestClass test;                                        \
    return QTest::qExec(&test, argc, argv);                \
  }
