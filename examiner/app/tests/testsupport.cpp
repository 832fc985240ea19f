/*
 * Implements the shared window-test helpers: a per-run temporary folder that process isolation and
 * saved schemas live in, a builder that fills a fresh TExam piece by piece, and functions that
 * find the main window's actions, buttons, menu items and lists by object name and fill the page's
 * first form through scripts run in the browser. TModalAnswerer polls for the active modal widget
 * every 10 ms and hands each newly shown one to the next queued answer. PrepareProcess must run
 * before the QApplication exists, and answers must be queued with Expect before the call that
 * opens the modal window, since that call may block until the window closes.
 */
#include "testsupport.h"

#include "a11yaudit.h"

#include <cstdlib>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWebEngineLoadingInfo>
#include <QtTest>

#include "examiner_resources.h"
#include "formmain.h"
#include "resources.h"
#include "testprocess.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace testsupport {

namespace {

// Created on first call and kept for the life of the process; the static lambda runs once, so
// PROVEX_TEST_KEEP is read on first use only.
QTemporaryDir* Folder() {
  // Removed when the program ends, unless kept for a look after a failure.
  static QTemporaryDir folder(QDir::tempPath() + "/provex-test-XXXXXX");
  static const bool kept = [] {
    if (qEnvironmentVariableIsSet("PROVEX_TEST_KEEP")) folder.setAutoRemove(false);
    return true;
  }();
  (void)kept;
  return &folder;
}

// Makes a single-quoted JavaScript literal: a backslash or quote gets a backslash before it, and a
// line break becomes the two characters \n, so a'b becomes 'a\'b'.
QString Js(const QString& text) {
  QString out = "'";
  for (QChar c : text) {
    if (c == '\\' || c == '\'') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "'";
}

}  // namespace

void PrepareProcess(const char* testName) {
  // Settings and temporary files of the process go under the run folder, which this call creates.
  IsolateTestProcess(Folder()->path());
  (void)testName;
  RegisterResourceTable(examiner_resources);
}

QString RunFolder() { return Folder()->path(); }

int RunTests(QObject& tests, int argc, char** argv, const char* testName) {
  // The application object is made here, after main() has already called PrepareProcess.
  QApplication app(argc, argv);
  return QTest::qExec(&tests, argc, argv);
}

// ---------------------------------------------------------------- schemas

TSchema::TSchema() : FExam(std::make_unique<TExam>()) {
  // A new GUID on every construction; the remaining fields are fixed values.
  TExam& e = *FExam;
  e.SetGuid(TExam::NewGuid());
  e.SetCreated("01/03/2026 09:00:00");
  e.SetTitle("Window test schema");
  e.SetShortTitle("Window test");
  e.SetTime(60);
  e.SetTotalScore(100);
  e.SetPassingScore(50);
  e.SetDefineCustomTest(true);
  e.SetShowScoreResult(true);
  e.SetShowCategoriesResult(true);
}

int TSchema::AddCategory(const std::string& text, int defaultCount) {
  TCategory* c = FExam->Categories()->Add();
  c->SetText(text);
  c->SetQuestions(defaultCount);
  // The returned ID is what AddQuestion and AddChoice take as categoryID.
  return c->ID();
}

TQuestion* TSchema::AddQuestion(int categoryID, TQuestionType type, const TAnswerSpec& answers,
                                int countCurrentAnswers) {
  TQuestion* q = FExam->Questions()->Add();
  q->SetQuestionType(type);
  q->SetCountCurrentAnswers(countCurrentAnswers);
  q->SetCategoryID(categoryID);
  // Named from the count after the add, so the first question is "Q1" and the third "Q3"; the text
  // and grade reuse that name.
  q->SetDisplayID("Q" + std::to_string(FExam->Questions()->Count()));
  q->SetText({"<p>Question " + q->DisplayID() + "</p>"});
  q->SetGrade({"<p>Grade text of " + q->DisplayID() + " {TITLE}</p>"});
  // Answers go into the exam's single answer collection, tied to the question by its ID, in the
  // order given.
  for (const auto& [text, cost] : answers) {
    TAnswer* a = FExam->Answers()->Add();
    a->SetQuestionID(q->ID());
    a->SetText({text});
    a->SetCost(cost);
  }
  return q;
}

TQuestion* TSchema::AddChoice(int categoryID, TQuestionType type, const std::vector<int>& costs,
                              int countCurrentAnswers) {
  TAnswerSpec answers;
  // The label uses the size before the add: costs {1, 0} give ("A1", 1) and ("A2", 0).
  for (int cost : costs) answers.emplace_back("A" + std::to_string(answers.size() + 1), cost);
  return AddQuestion(categoryID, type, answers, countCurrentAnswers);
}

void TSchema::AddSimpleTest(const std::string& text, const std::vector<TQuestion*>& questions) {
  TSimpleTest* t = FExam->SimpleTests()->Add();
  t->SetText(text);
  // Tests hold questions by ID only, so the questions must belong to this same exam.
  for (TQuestion* q : questions) t->Questions()->Add()->SetQuestionID(q->ID());
}

void TSchema::AddAdaptiveTest(const std::string& text, int time,
                              const std::vector<std::tuple<TQuestion*, int, bool>>& nodes) {
  TAdaptiveTest* t = FExam->AdaptiveTests()->Add();
  t->SetText(text);
  t->SetTime(time);
  // The parent value is stored as given; a root node passes -1.
  for (const auto& [question, parent, correct] : nodes) {
    TAdaptiveTestQuestion* node = t->Questions()->Add();
    node->SetQuestionID(question->ID());
    node->SetParentID(parent);
    node->SetCorrect(correct);
  }
}

QString TSchema::Save(const QString& name, const std::string& password) {
  const QString path = RunFolder() + "/" + name;
  // encodeName gives the path in the file system's own encoding.
  FExam->SaveToFile(QFile::encodeName(path).toStdString(), password);
  return path;
}

std::vector<int> AnswerIDs(TExam& exam, const TQuestion& question) {
  std::vector<int> ids;
  for (const TAnswer* a : exam.Answers()->OfQuestion(question.ID())) ids.push_back(a->ID());
  return ids;
}

QString SampleSchema() { return QStringLiteral(PROVEX_SAMPLE_SCHEMA); }

// ---------------------------------------------------------------- the window

QAction* Action(TFMain& window, const char* name) {
  return window.findChild<QAction*>(QString::fromLatin1(name));
}

bool Trigger(TFMain& window, const char* name) {
  QAction* action = Action(window, name);
  // The warning tells a missing action apart from a disabled one.
  if (!action || !action->isEnabled()) {
    qWarning("action %s is %s", name, action ? "disabled" : "missing");
    return false;
  }
  action->trigger();
  return true;
}

bool Click(TFMain& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
  if (!button || !button->isVisible() || !button->isEnabled()) {
    qWarning("button %s is %s", name, !button ? "missing" : !button->isVisible() ? "hidden" : "disabled");
    return false;
  }
  // A real mouse click, so the button goes through the same press and release handling as a
  // user's.
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

namespace {

// The caption an item shows: the program's own items carry an Alt letter, the test
// titles are the authors' texts taken literally.
QString ShownCaption(const QAction* action) {
  // Only the custom-test item has its accelerator marker removed; a test title containing & is
  // compared as written.
  return action->objectName() == QLatin1String("acStartCustomTest") ? a11yaudit::Plain(action->text())
                                                                    : action->text();
}

}  // namespace

QStringList StartMenu(TFMain& window) {
  QStringList items;
  auto* menu = window.findChild<QMenu*>("mnuStart");
  for (QAction* action : menu->actions())
    if (action->isVisible()) items << (action->isSeparator() ? QStringLiteral("-") : ShownCaption(action));
  return items;
}

bool StartTest(TFMain& window, const QString& caption) {
  auto* menu = window.findChild<QMenu*>("mnuStart");
  for (QAction* action : menu->actions())
    if (ShownCaption(action) == caption && action->isEnabled()) {
      action->trigger();
      return true;
    }
  qWarning("no enabled Start item %s", qPrintable(caption));
  return false;
}

QStringList ReviewRows(TFMain& window) {
  QStringList rows;
  auto* list = window.findChild<QListWidget*>("lvQuestions");
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

std::vector<int> ReviewIcons(TFMain& window) {
  std::vector<int> icons;
  auto* list = window.findChild<QListWidget*>("lvQuestions");
  // The icon of each row is read from its Qt::UserRole data as an integer.
  for (int i = 0; i < list->count(); ++i) icons.push_back(list->item(i)->data(Qt::UserRole).toInt());
  return icons;
}

bool WaitForPage(TFMain& window) {
  TWebBrowser* browser = window.Browser();
  // Static, so the trace connections are made once per browser however often this is called; they
  // are made only when PROVEX_TEST_TRACE is set.
  static QSet<TWebBrowser*> traced;
  if (qEnvironmentVariableIsSet("PROVEX_TEST_TRACE") && !traced.contains(browser)) {
    traced.insert(browser);
    QObject::connect(browser->page(), &QWebEnginePage::loadingChanged, browser,
                     [](const QWebEngineLoadingInfo& info) {
                       qInfo() << "loading" << info.status() << info.url();
                     });
    QObject::connect(browser, &TWebBrowser::BeforeNavigate, browser,
                     [](const QString& url, bool*) { qInfo() << "before" << url; });
  }
  const bool waited = browser->WaitForDocument();
  if (!waited || !browser->DocumentLoaded())
    qWarning() << "page not loaded: waited" << waited << "location" << browser->LocationURL();
  // Success needs both a finished wait and a loaded document.
  return waited && browser->DocumentLoaded();
}

QString PageText(TFMain& window) {
  // The wait result is ignored here; the text is read in either case.
  WaitForPage(window);
  return window.Browser()->BodyInnerText();
}

QString PageHtml(TFMain& window) {
  WaitForPage(window);
  return window.Browser()->Evaluate("document.documentElement.outerHTML").toString();
}

bool Choose(TFMain& window, const std::vector<int>& answerIDs) {
  if (!WaitForPage(window)) return false;
  QStringList values;
  for (int id : answerIDs) values << QString::number(id);
  // Every radio and check box of the first form is set: ticked when its value is in the list,
  // cleared otherwise; the script returns how many end up ticked. IDs {10, 11} become ['10','11'].
  const QVariant done = window.Browser()->Evaluate(QStringLiteral(R"JS(
(function (values) {
  var f = document.forms[0], n = 0;
  for (var i = 0; i < f.elements.length; ++i) {
    var e = f.elements[i];
    if (e.type !== 'radio' && e.type !== 'checkbox') continue;
    e.checked = values.indexOf(e.value) >= 0;
    if (e.checked) ++n;
  }
  return n;
})([%1])
)JS").arg(values.isEmpty() ? QString() : "'" + values.join("','") + "'"));
  // Success only when every ID ticked one box: two IDs in a radio group leave one ticked, 1
  // against 2, and fail; an empty list succeeds when nothing is ticked.
  return done.toInt() == static_cast<int>(answerIDs.size());
}

bool Type(TFMain& window, const QString& text) {
  if (!WaitForPage(window)) return false;
  // Writes into the first form's element named 'answer'; false when the page has none.
  return window.Browser()
      ->Evaluate(QStringLiteral("(function (t) { var e = document.forms[0].elements['answer'];"
                                " if (!e) return false; e.value = t; return true; })(%1)")
                     .arg(Js(text)))
      .toBool();
}

bool PressPictureButton(TFMain& window) {
  if (!WaitForPage(window)) return false;
  return window.Browser()
      ->Evaluate("(function () { var b = document.getElementsByName('pointonpicture')[0];"
                 " if (!b) return false; b.click(); return true; })()")
      .toBool();
}

// ---------------------------------------------------------------- modal windows

TModalAnswerer::TModalAnswerer() {
  // Starts at once, so modal windows are answered for as long as this object lives.
  FTimer.setInterval(10);
  connect(&FTimer, &QTimer::timeout, this, &TModalAnswerer::Poll);
  FTimer.start();
}

TModalAnswerer::~TModalAnswerer() { FTimer.stop(); }

void TModalAnswerer::Expect(TAnswer answer) { FAnswers.push_back(std::move(answer)); }

void TModalAnswerer::ExpectMessage(int button) {
  Expect([this, button](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!box) {
      // A window that is not a message box is noted and rejected so it cannot block the test.
      FUnexpected << "not a message box: " + window->windowTitle();
      static_cast<QDialog*>(window)->reject();
      return;
    }
    FMessages << box->windowTitle() + "|" + box->text();
    if (QAbstractButton* b = box->button(static_cast<QMessageBox::StandardButton>(button)))
      b->click();
    else {
      // When the box lacks that button, the box is rejected and the missing button noted.
      FUnexpected << "no such button on: " + box->text();
      box->reject();
    }
  });
}

// FLast is kept, so a window already answered is not answered again after Clear.
void TModalAnswerer::Clear() {
  FAnswers.clear();
  FMessages.clear();
  FUnexpected.clear();
  FSeen.clear();
}

void TModalAnswerer::Poll() {
  // An answer that runs an event loop lets the timer call Poll again; the flag, static and so
  // shared by every answerer, makes that inner call return at once.
  static bool busy = false;
  if (busy) return;
  QWidget* modal = QApplication::activeModalWidget();
  // Each modal window is handled once, and only after it is visible; FLast is a QPointer, so a
  // deleted window never matches a new one at the same address.
  if (!modal || modal == FLast || !modal->isVisible()) return;
  busy = true;
  FLast = modal;
  FSeen << modal->windowTitle();
  if (qEnvironmentVariableIsSet("PROVEX_TEST_TRACE"))
    qInfo("modal %s \"%s\"", modal->metaObject()->className(), qPrintable(modal->windowTitle()));
  // With nothing queued, the title, and a message box's text, go to Unexpected and a dialog is
  // rejected.
  if (FAnswers.empty()) {
    FUnexpected << modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) FUnexpected << box->text();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  } else {
    // Taken off the queue before it runs, so an answer that queues more answers or opens another
    // modal window sees only what remains.
    TAnswer answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    answer(modal);
    // An answer that failed part-way must not leave the test waiting on the window.
    if (QTest::currentTestFailed())
      if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
        dialog->reject();
  }
  busy = false;
}

}  // namespace testsupport
