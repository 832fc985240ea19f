/*
 * Sets up and drives the main-window tests. RunTests isolates the process in a temporary run
 * folder before the QApplication exists, and Save writes schemas into that same folder. NewWindow
 * returns a shown window whose item editors are replaced by lambdas that change the exam directly
 * and return the item, so add and edit commands complete without a dialog. The remaining helpers
 * reach the window's lists, buttons and widgets by object name, read or set list rows through the
 * model, and answer a file dialog.
 */
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "testprocess.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace creatortest {

namespace {

// The function-local static creates the folder on first use and removes it when the program exits.
// The XXXXXX part is filled in so that each run gets its own folder.
QTemporaryDir* Folder() {
  static QTemporaryDir folder(QDir::tempPath() + "/pxcreator-test-XXXXXX");
  return &folder;
}

// Stand-in editors: an Add makes an item with a recognisable text, an Edit appends
// " (edited)" to its text. Both confirm.
TItemEditors ConfirmingEditors() {
  // A null item means Add, and anything else means Edit. Answer and BinaryData return an edited
  // item unchanged. SimpleTest, AdaptiveTest and HelpItem append their word on both add and edit:
  // editing a new simple test twice adds "Simple" three times in all.
  TItemEditors editors;
  editors.Category = [](QWidget*, const TEditorContext& c, TCategory* item) {
    if (!item) {
      item = c.Exam->Categories()->Add();
      item->SetText("New category");
    } else {
      item->SetText(item->Text() + " (edited)");
    }
    return item;
  };
  editors.Question = [](QWidget*, const TEditorContext& c, TQuestion* item) {
    if (!item) {
      item = c.Exam->Questions()->Add();
      // A new question goes into the category the window currently filters by, just as a new
      // answer goes to the filtered question.
      item->SetCategoryID(c.FilterCategoryID);
      item->SetText({"New question"});
    } else {
      // The text is a list of lines. An edit keeps only the first line with " (edited)" added, and
      // an empty list becomes one empty line.
      item->SetText({item->Text().empty() ? "" : item->Text()[0] + " (edited)"});
    }
    return item;
  };
  editors.Answer = [](QWidget*, const TEditorContext& c, TAnswer* item) {
    if (!item) {
      item = c.Exam->Answers()->Add();
      item->SetQuestionID(c.FilterQuestionID);
      item->SetText({"New answer"});
    }
    return item;
  };
  editors.SimpleTest = [](QWidget*, const TEditorContext& c, TSimpleTest* item) {
    if (!item) item = c.Exam->SimpleTests()->Add();
    item->SetText(item->Text() + "Simple");
    return item;
  };
  editors.AdaptiveTest = [](QWidget*, const TEditorContext& c, TAdaptiveTest* item) {
    if (!item) item = c.Exam->AdaptiveTests()->Add();
    item->SetText(item->Text() + "Adaptive");
    return item;
  };
  editors.HelpItem = [](QWidget*, const TEditorContext& c, THelpItem* item) {
    if (!item) item = c.Exam->HelpItems()->Add();
    item->SetTitle(item->Title() + "Help");
    return item;
  };
  editors.BinaryData = [](QWidget*, const TEditorContext& c, TBinaryData* item) {
    if (!item) {
      item = c.Exam->BinariesData()->Add();
      item->SetText("new.txt");
      item->SetData(TExam::EncodeStream("new data"));
    }
    return item;
  };
  return editors;
}

// This returns null when no list view has that name. The helpers below dereference it directly, so
// the name must exist.
QListView* List(TFMain& window, const char* name) {
  return window.findChild<QListView*>(QString::fromLatin1(name));
}

}  // namespace

int RunTests(QObject& tests, int argc, char** argv) {
  // Isolation has to come first: the header requires the settings, folder and platform to be in
  // place before the application object is built.
  IsolateTestProcess(Folder()->path());
  QApplication app(argc, argv);
  return QTest::qExec(&tests, argc, argv);
}

QString RunFolder() { return Folder()->path(); }

// The name may contain a subfolder, which has to exist already. The path is encoded with
// QFile::encodeName so that non-ASCII names reach the std::string in the file system's encoding.
QString Save(TExam& exam, const QString& name, const std::string& password) {
  const QString path = RunFolder() + "/" + name;
  exam.SaveToFile(QFile::encodeName(path).toStdString(), password);
  return path;
}

// Items are added to whatever the exam already holds, and they are linked only by IDs. Questions
// point to categories, answers and test entries point to questions, and the simple test lists all
// three questions.
void FillSample(TExam& exam) {
  exam.SetTitle("Sample for the window");
  exam.SetTotalScore(100);
  exam.SetPassingScore(60);
  exam.SetTime(30);
  TCategory* first = exam.Categories()->Add();
  first->SetText("Geography");
  TCategory* second = exam.Categories()->Add();
  second->SetText("History");
  auto question = [&](int category, const std::string& text, TQuestionType type) {
    TQuestion* q = exam.Questions()->Add();
    q->SetCategoryID(category);
    q->SetText({text});
    q->SetQuestionType(type);
    return q;
  };
  TQuestion* q0 = question(first->ID(), "Capital of France?", TQuestionType::qtSingle);
  q0->SetGrade({"Paris is the capital."});
  TQuestion* q1 = question(first->ID(), "Rivers of Europe?", TQuestionType::qtMulti);
  TQuestion* q2 = question(second->ID(), "Year of the moon landing?", TQuestionType::qtText);
  auto answer = [&](TQuestion* q, const std::string& text, int cost) {
    TAnswer* a = exam.Answers()->Add();
    a->SetQuestionID(q->ID());
    a->SetText({text});
    a->SetCost(cost);
  };
  answer(q0, "Paris", 1);
  answer(q0, "Lyon", 0);
  answer(q1, "Danube", 1);
  answer(q2, "1969", 1);
  TSimpleTest* simple = exam.SimpleTests()->Add();
  simple->SetText("All questions");
  for (TQuestion* q : {q0, q1, q2}) simple->Questions()->Add()->SetQuestionID(q->ID());
  TAdaptiveTest* adaptive = exam.AdaptiveTests()->Add();
  adaptive->SetText("Adaptive");
  adaptive->Questions()->Add()->SetQuestionID(q0->ID());
  exam.MetaVariables()->Add()->SetText("<meta name=\"author\" content=\"A\">");
}

std::unique_ptr<TFMain> NewWindow() {
  auto window = std::make_unique<TFMain>();
  window->SetEditors(ConfirmingEditors());
  window->show();
  return window;
}

// The display text of column 0 is read for each row, in model order.
QStringList Rows(TFMain& window, const char* list) {
  QStringList rows;
  const QAbstractItemModel* m = List(window, list)->model();
  for (int i = 0; i < m->rowCount(); ++i) rows << m->index(i, 0).data().toString();
  return rows;
}

QList<int> Icons(TFMain& window, const char* list) {
  QList<int> icons;
  const QAbstractItemModel* m = List(window, list)->model();
  // The icon number is stored under Qt::UserRole + 1. A row without that value reads as 0.
  for (int i = 0; i < m->rowCount(); ++i) icons << m->index(i, 0).data(Qt::UserRole + 1).toInt();
  return icons;
}

// The first row in model order whose text starts with prefix is chosen. An empty prefix matches
// the first row, which is how tools_test picks any question.
bool SelectRow(TFMain& window, const char* list, const QString& prefix) {
  QListView* l = List(window, list);
  const QAbstractItemModel* m = l->model();
  for (int i = 0; i < m->rowCount(); ++i)
    if (m->index(i, 0).data().toString().startsWith(prefix)) {
      l->setCurrentIndex(m->index(i, 0));
      return true;
    }
  return false;
}

void SelectRow(TFMain& window, const char* list, int row) {
  QListView* l = List(window, list);
  l->setCurrentIndex(l->model()->index(row, 0));
}

int CurrentRow(TFMain& window, const char* list) {
  QListView* l = List(window, list);
  // A row can be current without being selected, for example after the selection is cleared. Such
  // a row reports -1.
  return l->selectionModel()->isSelected(l->currentIndex()) ? l->currentIndex().row() : -1;
}

bool Click(TFMain& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
  // A missing or disabled button gives a warning naming it and false, so a test can QVERIFY the
  // result.
  if (!button || !button->isEnabled()) {
    qWarning("button %s is %s", name, !button ? "missing" : "disabled");
    return false;
  }
  button->click();
  return true;
}

bool Enabled(TFMain& window, const char* name) {
  // An unknown name also gives false.
  auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
  return widget && widget->isEnabled();
}

void ChooseFile(QWidget* dialog, const QString& fileName) {
  auto* files = qobject_cast<QFileDialog*>(dialog);
  // A failed QVERIFY here records the failure and returns from ChooseFile before anything is
  // typed.
  QVERIFY(files);
  // Typed into the name field, as a user would: selectFile() leaves the field empty
  // while the dialog is still reading the folder.
  auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(name);
  name->setText(fileName);
  // The accept is queued, so the dialog accepts on the next pass of its event loop, after the
  // caller's handler has returned.
  QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
}

}  // namespace creatortest
