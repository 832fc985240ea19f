// The plug-in's pages through the real Import and Export Wizard and the real main
// window: a text file of every form imported into the sample, the sample merged into
// a new schema that the examiner's test run takes, the merge tree, bad files, and the
// rules of the six exports.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QToolButton>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>

#include "formimportexport.h"
#include "formmain.h"
#include "formpassword.h"
#include "modalanswerer.h"
#include "rizuzu_plugin.h"
#include "test.h"
#include "testsupport.h"
#include "validation.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// Five numbered blocks. Block 3 has no answer lines and block 5 has no question text, so the
// import takes three questions with 3 + 2 + 2 = 7 answers and reports two skipped blocks.
const char* const kTextFile =
    "Item bank, exported by hand\n"
    "\n"
    "1. Which planets are gas giants?\n"
    "\n"
    "A. Jupiter\n"
    "B. Mars\n"
    "C. Saturn\n"
    "\n"
    "Answer: A, C\n"
    "Both are gas giants; see {B} for a rocky planet.\n"
    "\n"
    "2. Which is the red planet?\n"
    "Think of its colour.\n"
    "\n"
    "A. Venus\n"
    "B. Mars\n"
    "\n"
    "Answer: b\n"
    "\n"
    "3. A question without answers is skipped.\n"
    "\n"
    "4. The last one\n"
    "\n"
    "A. first\n"
    "B. second\n"
    "\n"
    "5.\n"
    "\n"
    "A. a question of no text is left out";

// Writes the bytes unchanged, in binary mode, into the run folder and returns the full path. The
// stream is a temporary, so it is closed before the path is returned.
QString WriteFile(const QString& name, const std::string& bytes) {
  const QString path = RunFolder() + "/" + name;
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
  return path;
}

QPushButton* Button(QWidget* wizard, const char* name) {
  return wizard->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Records a failure that names the button if it is missing or disabled, so the click never goes to
// a dead button.
void Click(QWidget* wizard, const char* name) {
  QPushButton* button = Button(wizard, name);
  QVERIFY2(button && button->isEnabled(), name);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Selects the action whose caption matches exactly; checking for one row catches a caption that is
// absent or appears twice.
void Choose(QWidget* wizard, const QString& caption) {
  auto* list = wizard->findChild<QListWidget*>(QStringLiteral("lvActions"));
  const QList<QListWidgetItem*> rows = list->findItems(caption, Qt::MatchExactly);
  QCOMPARE(rows.size(), 1);
  list->setCurrentItem(rows.first());
}

QLineEdit* FileNameBox(QWidget* wizard) {
  return wizard->findChild<QLineEdit*>(QStringLiteral("feFileNameEdit"));
}

// Searches the whole tree and returns null unless exactly one node has that text, so a duplicate
// caption counts as not found.
QTreeWidgetItem* Node(QTreeWidget* tree, const QString& text) {
  const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.size() == 1 ? found.first() : nullptr;
}

// Reads the flag the page keeps in role UserRole + 1 of column 0, not Qt's own check state.
bool IsChecked(QTreeWidgetItem* node) { return node->data(0, Qt::UserRole + 1).toBool(); }

// Scrolls first so the node's rectangle lies inside the viewport, then clicks its centre as a user
// would.
void ClickNode(QTreeWidget* tree, QTreeWidgetItem* node) {
  tree->scrollToItem(node);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

}  // namespace

class TPagesTest : public QObject {
  Q_OBJECT
private slots:
  void TextImportFillsTheMainWindowBeforeTheWizardCloses();
  void MergeTreeChecksDependentKinds();
  void SampleMergedIntoNewSchemaRunsInTheExaminer();
  void ProtectedAndDamagedSchemas();
  void FailedImportChangesNothing();
  void ExportsIgnoreUnknownIndexesAndHandles();
  void BrowseFiltersNameTheFileTypes();
};

void TPagesTest::TextImportFillsTheMainWindowBeforeTheWizardCloses() {
  auto window = NewWindow();
  window->OpenFile(PXCREATOR_SAMPLE_SCHEMA);
  const int questions = window->Exam().Questions()->Count();
  const int rowsBefore = Rows(*window, "lvQuestions").size();
  const QString file = WriteFile("bank.txt", kTextFile);
  const std::string firstCategory = window->Exam().Categories()->Items(0)->Text();

  bool drove = false;
  // The wizard runs modally from the action, so the code that drives it is queued and runs inside
  // the wizard's event loop once the wizard is shown.
  QTimer::singleShot(0, [&] {
    auto* wizard = qobject_cast<TFImportExport*>(QApplication::activeModalWidget());
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Import and Export Wizard"));
    Choose(wizard, QStringLiteral("Import from a text file"));
    Click(wizard, "btnNext");
    // Next stays disabled until a file is named, and a name of a file that does not exist leaves
    // it disabled.
    QVERIFY(!Button(wizard, "btnNext")->isEnabled());
    FileNameBox(wizard)->setText(file + ".missing");
    QVERIFY(!Button(wizard, "btnNext")->isEnabled());
    FileNameBox(wizard)->setText(file);
    QVERIFY(Button(wizard, "btnNext")->isEnabled());
    auto* categories = wizard->findChild<QComboBox*>(QStringLiteral("cbCategories"));
    // No category is chosen at first; choosing index 0 assigns the sample's first category, which
    // is checked below.
    QCOMPARE(categories->currentIndex(), -1);
    categories->setCurrentIndex(0);
    Click(wizard, "btnNext");
    QCOMPARE(wizard->Page(), int(TFImportExport::pgFinish));
    // Every block left out is named with its line.
    QCOMPARE(wizard->findChild<QLabel*>(QStringLiteral("lblReport"))->text(),
             QStringLiteral("Successfully imported 3 question(s) and 7 answer(s).\n"
                            "Skipped: line 20: no answers (no line \"A.\" after a blank line), so "
                            "the block is no question\n"
                            "Skipped: line 27: the question has no text after its number"));
    // The main window shows the new questions while the wizard is still open.
    QCOMPARE(Rows(*window, "lvQuestions").size(), rowsBefore + 3);
    // Set just before Cancel, so the check after trigger proves that the whole lambda ran.
    drove = true;
    Click(wizard, "btnCancel");
  });
  // Returns only after the wizard has closed.
  window->findChild<QAction*>(QStringLiteral("acImportExport"))->trigger();
  QVERIFY(drove);

  TExam& exam = window->Exam();
  QVERIFY(exam.Modified());
  QCOMPARE(exam.Questions()->Count(), questions + 3);
  // All options on: numbers became display IDs, letters went, lines got breaks.
  const TQuestion* first = exam.Questions()->Items(questions);
  QCOMPARE(first->DisplayID(), std::string("1"));
  QCOMPARE(first->Text(), TStrings{"Which planets are gas giants?"});
  QCOMPARE(first->QuestionType(), TQuestionType::qtMulti);
  QCOMPARE(exam.Categories()->FindByID(first->CategoryID())->Text(), firstCategory);
  const std::vector<TAnswer*>& answers = exam.Answers()->OfQuestion(first->ID());
  QCOMPARE(answers.size(), size_t(3));
  QCOMPARE(answers[1]->Text(), TStrings{"Mars"});
  // The {B} in the grade text became a link to the ID of the second answer.
  QCOMPARE(first->Grade(),
           TStrings{"Both are gas giants; see {ANSWER:ID=" + std::to_string(answers[1]->ID()) +
                    "} for a rocky planet."});
  const TQuestion* second = exam.Questions()->Items(questions + 1);
  // The line-break option added a <br> at the end of every line of the question except the last.
  QCOMPARE(second->Text(), (TStrings{"Which is the red planet?<br>", "Think of its colour."}));
  // The lower-case "Answer: b" still marks the second answer, giving it cost 1.
  QCOMPARE(exam.Answers()->OfQuestion(second->ID())[1]->Cost(), 1);
  // Block 4 keeps both of its answers even though it has no Answer line.
  QCOMPARE(exam.Answers()->OfQuestion(exam.Questions()->Items(questions + 2)->ID()).size(), size_t(2));
  // Nothing the import took keeps the schema from being saved.
  QVERIFY(!exam.SaveToString("").empty());
}

void TPagesTest::MergeTreeChecksDependentKinds() {
  TExam exam;
  // An empty schema and no change callback; the plug-in is loaded from the folder of the built
  // library.
  TFImportExport wizard(nullptr, exam, {}, QFileInfo(PXOIMPEX_PLUGIN).path());
  wizard.show();
  Choose(&wizard, QStringLiteral("Import from a test shema"));
  Click(&wizard, "btnNext");
  auto* tree = wizard.findChild<QTreeWidget*>(QStringLiteral("tvOptions"));
  QVERIFY(tree);
  // The page is not ready before a schema file has been loaded.
  QVERIFY(!Button(&wizard, "btnNext")->isEnabled());
  FileNameBox(&wizard)->setText(PXCREATOR_SAMPLE_SCHEMA);
  QVERIFY(Button(&wizard, "btnNext")->isEnabled());

  const QStringList names = {"Categories", "Questions", "Answers", "Simple tests", "Adaptive tests",
                             "Help items", "HTML meta variables", "Binary data"};
  for (const QString& name : names) {
    QVERIFY2(Node(tree, name), qPrintable(name));
    QVERIFY(IsChecked(Node(tree, name)));
    QVERIFY(!Node(tree, name)->icon(0).isNull());
  }
  // Collapsing is refused.
  tree->collapseItem(Node(tree, "Categories"));
  QVERIFY(Node(tree, "Categories")->isExpanded());

  // Unchecking Questions also unchecks Answers, the tests and Help items, while Categories stays
  // checked.
  ClickNode(tree, Node(tree, "Questions"));
  for (const char* name : {"Questions", "Answers", "Simple tests", "Adaptive tests", "Help items"})
    QVERIFY2(!IsChecked(Node(tree, name)), name);
  QVERIFY(IsChecked(Node(tree, "Categories")));
  // Checking Answers checks Questions and Categories again, but Simple tests stays unchecked.
  ClickNode(tree, Node(tree, "Answers"));
  for (const char* name : {"Answers", "Questions", "Categories"}) QVERIFY(IsChecked(Node(tree, name)));
  QVERIFY(!IsChecked(Node(tree, "Simple tests")));

  // These three clicks leave no node checked, so the page is not ready; checking any single kind
  // makes it ready again.
  for (const char* name : {"Categories", "HTML meta variables", "Binary data"})
    ClickNode(tree, Node(tree, name));
  for (const QString& name : names) QVERIFY(!IsChecked(Node(tree, name)));
  QVERIFY(!Button(&wizard, "btnNext")->isEnabled());
  ClickNode(tree, Node(tree, "Binary data"));
  QVERIFY(Button(&wizard, "btnNext")->isEnabled());
}

void TPagesTest::SampleMergedIntoNewSchemaRunsInTheExaminer() {
  TExam sample;
  QVERIFY(sample.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));
  TExam exam;
  int changes = 0;
  {
    // The callback counts the wizard's change notices to the host.
    TFImportExport wizard(nullptr, exam, [&] { ++changes; }, QFileInfo(PXOIMPEX_PLUGIN).path());
    wizard.show();
    Choose(&wizard, QStringLiteral("Import from a test shema"));
    Click(&wizard, "btnNext");
    FileNameBox(&wizard)->setText(PXCREATOR_SAMPLE_SCHEMA);
    Click(&wizard, "btnNext");
    QCOMPARE(wizard.findChild<QLabel*>(QStringLiteral("lblReport"))->text(),
             QStringLiteral("Import completed."));
  }
  // Counted after the wizard was destroyed at the end of the block above: the whole merge produces
  // exactly one change notice.
  QCOMPARE(changes, 1);
  QCOMPARE(exam.Questions()->Count(), sample.Questions()->Count());
  QCOMPARE(exam.BinariesData()->Count(), sample.BinariesData()->Count());
  QCOMPARE(exam.AdaptiveTests()->Count(), sample.AdaptiveTests()->Count());
  exam.SetTitle(sample.Title());

  // Links into the schema's own file name it by name: the copy goes where that holds.
  QDir().mkpath(RunFolder() + "/merged");
  const QString saved = Save(exam, "merged/sample.sch");
  TExam loaded;
  QVERIFY(loaded.LoadFromFile(saved.toStdString(), "", false));
  TStrings errors, warnings;
  // Any error from the schema checker fails the test, showing the first message.
  CheckErrors(&errors, &warnings, &loaded);
  QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
  for (const TSimpleTest* t : *loaded.SimpleTests()) {
    TTest run;
    // Each simple test must yield at least one question when it starts.
    run.StartSimpleTest(loaded, *t);
    QVERIFY(run.Questions()->Count() > 0);
  }
  for (const TAdaptiveTest* t : *loaded.AdaptiveTests()) {
    TTest run;
    // Each adaptive test must start successfully.
    QVERIFY(run.StartAdaptiveTest(loaded, *t));
  }
}

void TPagesTest::ProtectedAndDamagedSchemas() {
  TExam source;
  FillSample(source);
  // Saved with a password, so loading the file asks for one.
  const QString locked = Save(source, "locked.sch", "secret");
  // The opening of a schema with nothing after it, so loading the file fails.
  const QString damaged = WriteFile("damaged.sch", "<exam><header><guid>x</guid></header>");
  TExam exam;
  TFImportExport wizard(nullptr, exam, {}, QFileInfo(PXOIMPEX_PLUGIN).path());
  wizard.show();
  Choose(&wizard, QStringLiteral("Import from a test shema"));
  Click(&wizard, "btnNext");
  auto* status = wizard.findChild<QLabel*>(QStringLiteral("lblSchemaStatus"));

  FileNameBox(&wizard)->setText(damaged);
  QVERIFY(!Button(&wizard, "btnNext")->isEnabled());
  QCOMPARE(status->text(), QStringLiteral("The file is not a test schema, or it is damaged."));

  // A protected schema asks for its password; cancelling leaves the page not ready.
  TModalAnswerer cancel;
  // The dialog is the plug-in's own copy of the class: known by its name.
  cancel.Expect("password", [](QWidget* w) { return w->inherits("rizuzu::TFFormPassword"); },
                [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  cancel.Start();
  FileNameBox(&wizard)->setText(locked);
  // The answerer must have seen the dialog and reported no failure.
  QVERIFY(cancel.Done() && cancel.Failed().isEmpty());
  QVERIFY(!Button(&wizard, "btnNext")->isEnabled());
  QCOMPARE(status->text(), QStringLiteral("The schema is protected by a password."));

  TModalAnswerer answer;
  answer.Expect("password", [](QWidget* w) { return w->inherits("rizuzu::TFFormPassword"); },
                [](QWidget* w) {
                  w->findChild<QLineEdit*>()->setText(QStringLiteral("secret"));
                  static_cast<QDialog*>(w)->accept();
                });
  answer.Start();
  // Clearing the name first makes setting the same name again count as a change, so the page loads
  // the file a second time.
  FileNameBox(&wizard)->setText(QString());
  FileNameBox(&wizard)->setText(locked);
  QVERIFY(answer.Done() && answer.Failed().isEmpty());
  // With the right password the status label is hidden; if it is still shown, its text becomes the
  // failure message.
  QVERIFY2(status->isHidden(), qPrintable(status->text()));
  Click(&wizard, "btnNext");
  QCOMPARE(exam.Questions()->Count(), source.Questions()->Count());
}

void TPagesTest::FailedImportChangesNothing() {
  TExam exam;
  QVERIFY(exam.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));
  const std::string before = exam.SaveToString("");
  // The length 15 keeps the zero byte and the bytes after it; built from the literal alone, the
  // string would end at the zero.
  const QString file = WriteFile("picture.txt", std::string("1. Q\n\nA. \0\x89PNG", 15));
  int changes = 0;
  TFImportExport wizard(nullptr, exam, [&] { ++changes; }, QFileInfo(PXOIMPEX_PLUGIN).path());
  wizard.show();
  Choose(&wizard, QStringLiteral("Import from a text file"));
  Click(&wizard, "btnNext");
  FileNameBox(&wizard)->setText(file);
  Click(&wizard, "btnNext");
  QCOMPARE(wizard.Page(), int(TFImportExport::pgFinish));
  QCOMPARE(wizard.findChild<QLabel*>(QStringLiteral("lblReport"))->text(),
           QStringLiteral("The import failed and nothing was changed: The file \"%1\" is not a text file.")
               .arg(file));
  // A failed import sends no change notice and leaves the schema unmodified.
  QCOMPARE(changes, 0);
  QVERIFY(!exam.Modified());
  // The schema's saved form matches the earlier one exactly.
  QCOMPARE(exam.SaveToString(""), before);
}

void TPagesTest::ExportsIgnoreUnknownIndexesAndHandles() {
  QLibrary library(QStringLiteral(PXOIMPEX_PLUGIN));
  QVERIFY2(library.load(), qPrintable(library.errorString()));
  // Each entry point is looked up by name and cast to its function type from the plug-in header.
  auto count = reinterpret_cast<TGetExtCount>(library.resolve("GetExtCount"));
  auto info = reinterpret_cast<TGetExtInfo>(library.resolve("GetExtInfo"));
  auto create = reinterpret_cast<TCreatePageExt>(library.resolve("CreatePageExt"));
  auto get = reinterpret_cast<TGetPageExt>(library.resolve("GetPageExt"));
  auto start = reinterpret_cast<TExtStart>(library.resolve("ExtStart"));
  auto destroy = reinterpret_cast<TDestroyPageExt>(library.resolve("DestroyPageExt"));
  QVERIFY(count && info && create && get && start && destroy);
  QCOMPARE(count(), 2);
  // The record starts nonzero, so the call for the unknown index 2 must be seen to clear all three
  // fields.
  TExtInfo record{1, 1, 1};
  info(&record, 1);
  QCOMPARE(record.NameID, uint16_t(102));
  QCOMPARE(record.IconID, uint16_t(400));
  info(&record, 2);
  QCOMPARE(record.NameID + record.DescriptionID + record.IconID, 0);

  QWidget parent;
  TExam exam;
  // Index 2 creates no page and leaves the parent without children.
  QVERIFY(!create(&parent, 2, &exam, nullptr, nullptr));
  QVERIFY(parent.children().isEmpty());
  // A widget the plug-in did not create: get returns null, and start and destroy must do nothing
  // with it.
  QWidget stranger;
  QVERIFY(!get(&stranger));
  start(&stranger);
  destroy(&stranger);
  QVERIFY(!get(nullptr));

  // The text page: not ready for a missing file, ready as soon as it exists.
  std::vector<int> codes;
  // Records each code the page sends, in order.
  auto callback = [](void* data, void*, int32_t code, const void*) {
    static_cast<std::vector<int>*>(data)->push_back(code);
  };
  void* page = create(&parent, 0, &exam, callback, &codes);
  QVERIFY(page && get(page) == page);
  auto* box = static_cast<QWidget*>(page)->findChild<QLineEdit*>(QStringLiteral("feFileNameEdit"));
  const QString file = RunFolder() + "/later.txt";
  // Named before the file exists, so the page reports code 1.
  box->setText(file);
  WriteFile("later.txt", "1. Q\n\nA. x\n");
  // The name with a trailing space is another change and reports 1; restoring the exact name then
  // finds the file and reports 0.
  box->setText(file + " ");
  box->setText(file);
  QCOMPARE(codes, (std::vector<int>{1, 1, 0}));
  destroy(page);
  QVERIFY(!get(page));
  // Destroying the page also removes it from its parent.
  QVERIFY(parent.children().isEmpty());
}

void TPagesTest::BrowseFiltersNameTheFileTypes() {
  struct TCase {
    QString Action, Extension;
  } cases[] = {{QStringLiteral("Import from a text file"), QStringLiteral(".txt")},
               {QStringLiteral("Import from a test shema"), QStringLiteral(".sch")}};
  for (const TCase& c : cases) {
    TExam exam;
    TFImportExport wizard(nullptr, exam, {}, QFileInfo(PXOIMPEX_PLUGIN).path());
    wizard.show();
    Choose(&wizard, c.Action);
    Click(&wizard, "btnNext");
    QStringList filters;
    // Starts at a different mode, so the final comparison proves the dialog set ExistingFile
    // itself.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    TModalAnswerer answerer;
    answerer.Expect("browse", [](QWidget* w) { return qobject_cast<QFileDialog*>(w); },
                    [&](QWidget* w) {
                      filters = static_cast<QFileDialog*>(w)->nameFilters();
                      mode = static_cast<QFileDialog*>(w)->fileMode();
                      static_cast<QDialog*>(w)->reject();
                    });
    answerer.Start();
    QTest::mouseClick(wizard.findChild<QToolButton*>(QStringLiteral("feFileNameButton")), Qt::LeftButton);
    QVERIFY(answerer.Done() && answerer.Failed().isEmpty());
    // The system's description of the type, where it knows one, then all files.
    const QMimeType type = QMimeDatabase().mimeTypeForFile("x" + c.Extension, QMimeDatabase::MatchExtension);
    // A type the database does not know adds no description, so the filter is just the pattern.
    const QString description = type.isDefault() ? QString() : type.comment() + " ";
    QCOMPARE(filters, (QStringList{description + "(*" + c.Extension + ")", "All files (*.*)"}));
    // The dialog only allows an existing file to be chosen.
    QCOMPARE(mode, QFileDialog::ExistingFile);
  }
}

int main(int argc, char** argv) {
  TPagesTest tests;
  // Hands the test object and the command line to the shared runner, whose result is the exit
  // code.
  return RunTests(tests, argc, argv);
}

#include "pages_test.moc"
