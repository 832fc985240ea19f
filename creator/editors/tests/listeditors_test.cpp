// The editors that hold lists of questions: the question picker and its filter, the
// simple test's rows (no duplicates, Up/Down/Delete), the adaptive test's tree and its
// write-back order, and the help item's preview page.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <tuple>

#include "editors.h"
#include "editortesting.h"
#include "exeditor.h"
#include "formaddadaptivetest.h"
#include "formaddhelpitem.h"
#include "formaddtest.h"
#include "formselectquestion.h"
#include "questionlist.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// A picker step that selects the rows with these captions and confirms.
void PickRows(TModalAnswerer& answerer, QStringList captions) {
  answerer.Expect(Q("picker"), DialogNamed("FSelectQuestion"), [captions](QWidget* picker) {
    auto* list = Control<QListWidget>(picker, "lvQuestions");
    auto* ok = Control<QPushButton>(picker, "btnOK");
    QVERIFY(!ok->isEnabled());
    for (const QString& caption : captions) {
      const auto found = list->findItems(caption, Qt::MatchExactly);
      QVERIFY2(found.size() == 1, qPrintable(caption));
      found.front()->setSelected(true);
    }
    QVERIFY(ok->isEnabled());
    ok->click();
  });
}

// Caption of each node, indented by depth, with its branch icon's kind.
void TreeLines(QTreeWidgetItem* node, int depth, QStringList& lines) {
  lines << QString(depth * 2, QLatin1Char(' ')) + node->text(0);
  for (int i = 0; i < node->childCount(); ++i) TreeLines(node->child(i), depth + 1, lines);
}
QStringList TreeLines(QTreeWidget* tree) {
  QStringList lines;
  if (tree->topLevelItemCount() > 0) TreeLines(tree->topLevelItem(0), 0, lines);
  return lines;
}

}  // namespace

class TListEditorsTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  std::unique_ptr<TExam> FExam;

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    IsolateSettings(FDir.filePath(Q("settings")));
    SetExternalEditor({});
  }
  void init() { FExam = MakeExam(FDir.filePath(Q("none.jpg")).toStdString()); }

  void pickerFilters_data();
  void pickerFilters();
  void pickerSelection();
  void simpleTestAddsEachQuestionOnce();
  void simpleTestMoves();
  void adaptiveTreeFromEntries();
  void adaptiveTreeEditing();
  void adaptiveTreeWriteBack();
  void adaptiveTreeRefusesARepeatedQuestion();
  void helpItemPreview();
  void helpItemPreviewThatCannotBeWritten();
};

void TListEditorsTest::pickerFilters_data() {
  QTest::addColumn<int>("entry");
  QTest::addColumn<QStringList>("rows");
  QTest::newRow("all") << 0
                       << QStringList{Q("0. Capital of France?"), Q("1. Kings of France"),
                                      Q("2. Name a river"), Q("3. Where is the tower?")};
  QTest::newRow("undefined") << 1 << QStringList{Q("2. Name a river"), Q("3. Where is the tower?")};
  QTest::newRow("a category") << 3 << QStringList{Q("1. Kings of France")};
}

void TListEditorsTest::pickerFilters() {
  QFETCH(int, entry);
  QFETCH(QStringList, rows);
  TFSelectQuestion picker(nullptr, FExam.get(), true);
  QCOMPARE(picker.windowTitle(), Q("Select question"));
  auto* box = Control<QComboBox>(&picker, "cbCategory");
  QCOMPARE(box->currentIndex(), 0);
  QCOMPARE(box->itemText(0), Q("[ All questions ]"));
  QCOMPARE(box->itemText(1), Q("[ Undefined questions ]"));
  QCOMPARE(box->itemText(2), Q("0. Geography"));
  box->setCurrentIndex(entry);
  QCOMPARE(Rows(Control<QListWidget>(&picker, "lvQuestions")), rows);
}

// Several rows for tests and help items, one for adaptive trees; picked questions come
// back in row order; a double-click with a selection confirms.
void TListEditorsTest::pickerSelection() {
  TFSelectQuestion several(nullptr, FExam.get(), true);
  auto* list = Control<QListWidget>(&several, "lvQuestions");
  list->item(3)->setSelected(true);
  list->item(1)->setSelected(true);
  const auto picked = several.SelectedQuestions();
  QCOMPARE(picked.size(), size_t(2));
  QCOMPARE(picked[0]->ID(), 1);
  QCOMPARE(picked[1]->ID(), 3);

  TFSelectQuestion one(nullptr, FExam.get(), false);
  auto* single = Control<QListWidget>(&one, "lvQuestions");
  QCOMPARE(single->selectionMode(), QAbstractItemView::SingleSelection);
  TModalAnswerer answerer;
  answerer.Expect(Q("picker"), DialogNamed("FSelectQuestion"), [single](QWidget*) {
    single->item(2)->setSelected(true);
    emit single->itemDoubleClicked(single->item(2));
  });
  int result = -1;
  RunWith(answerer, [&] { result = one.exec(); });
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(one.SelectedQuestions().front()->ID(), 2);
}

// The test lists questions 0 and 2; picking 1, 2 and 3 adds 1 and 3 only, in the
// picker's order.
void TListEditorsTest::simpleTestAddsEachQuestionOnce() {
  TModalAnswerer answerer;
  answerer.Expect(Q("editor"), DialogNamed("FAddTest"), [](QWidget* d) {
    Click(d, "btnAdd");
    QCOMPARE(Rows(Control<QListWidget>(d, "lvQuestions")),
             (QStringList{Q("0. Capital of France?"), Q("2. Name a river"), Q("1. Kings of France"),
                          Q("3. Where is the tower?")}));
    Click(d, "btnOK");
  });
  PickRows(answerer, {Q("3. Where is the tower?"), Q("2. Name a river"), Q("1. Kings of France")});
  TSimpleTest* test = nullptr;
  RunWith(answerer, [&] { test = EditSimpleTest(nullptr, {FExam.get()}, FExam->SimpleTests()->Items(0)); });
  QVERIFY(test);
  QCOMPARE(test->QuestionIDsText(), std::string("0;2;1;3;"));
}

void TListEditorsTest::simpleTestMoves() {
  FExam->SimpleTests()->Items(0)->Questions()->Add()->SetQuestionID(3);
  TFAddTest dialog(nullptr, {FExam.get()}, FExam->SimpleTests()->Items(0));
  auto* list = Control<QListWidget>(&dialog, "lvQuestions");
  auto* up = Control<QToolButton>(&dialog, "btnUp");
  auto* down = Control<QToolButton>(&dialog, "btnDown");
  auto* del = Control<QToolButton>(&dialog, "btnDelete");
  QVERIFY(!up->isEnabled() && !down->isEnabled() && !del->isEnabled());

  list->setCurrentRow(0);
  QVERIFY(!up->isEnabled() && down->isEnabled() && del->isEnabled());
  down->click();
  QCOMPARE(dialog.Questions()->QuestionIDs(), (std::vector<int>{2, 0, 3}));
  QCOMPARE(list->currentRow(), 1);
  QVERIFY(list->item(1)->isSelected());
  down->click();
  QCOMPARE(dialog.Questions()->QuestionIDs(), (std::vector<int>{2, 3, 0}));
  QVERIFY(up->isEnabled() && !down->isEnabled());
  up->click();
  up->click();
  QCOMPARE(dialog.Questions()->QuestionIDs(), (std::vector<int>{0, 2, 3}));
  QVERIFY(!up->isEnabled());
  del->click();
  QCOMPARE(dialog.Questions()->QuestionIDs(), (std::vector<int>{2, 3}));
}

// The tree follows the entries; a dangling question keeps its place as "-1. ", a node
// whose branches are not both there shows none of them, captions are cut at 32.
void TListEditorsTest::adaptiveTreeFromEntries() {
  FExam->Questions()->Items(3)->SetText({"Where is the tower on this old picture?"});
  TAdaptiveTest* test = FExam->AdaptiveTests()->Add();
  for (auto [question, parent, correct] : std::vector<std::tuple<int, int, bool>>{
           {0, -1, true}, {1, 0, true}, {2, 0, false}, {3, 1, true}, {9, 1, false}, {3, 2, true}}) {
    TAdaptiveTestQuestion* node = test->Questions()->Add();
    node->SetQuestionID(question);
    node->SetParentID(parent);
    node->SetCorrect(correct);
  }
  TFAddAdaptiveTest dialog(nullptr, {FExam.get()}, test);
  QCOMPARE(TreeLines(dialog.Tree()),
           (QStringList{Q("0. Capital of France?"), Q("  1. Kings of France"),
                        Q("    3. Where is the tower on this ol..."), Q("    -1. "),
                        Q("  2. Name a river")}));
  QTreeWidgetItem* root = dialog.Tree()->topLevelItem(0);
  QVERIFY(root->icon(0).cacheKey() != root->child(0)->icon(0).cacheKey());
  QVERIFY(root->child(0)->icon(0).cacheKey() != root->child(1)->icon(0).cacheKey());
  QCOMPARE(Control<QSpinBox>(&dialog, "udTime")->value(), 1);
  // Every node has a question (the dangling one keeps its id): the test can be saved.
  Control<QLineEdit>(&dialog, "ebText")->setText(Q("x"));
  QVERIFY(Control<QPushButton>(&dialog, "btnOK")->isEnabled());
}

void TListEditorsTest::adaptiveTreeEditing() {
  TFAddAdaptiveTest dialog(nullptr, {FExam.get()}, nullptr);
  QTreeWidget* tree = dialog.Tree();
  auto* add = Control<QToolButton>(&dialog, "btnAdd");
  auto* del = Control<QToolButton>(&dialog, "btnDelete");
  auto* ok = Control<QPushButton>(&dialog, "btnOK");
  Control<QLineEdit>(&dialog, "ebText")->setText(Q("Steps"));
  QCOMPARE(TreeLines(tree), QStringList{Q("define question")});
  QVERIFY(add->isEnabled() && !del->isEnabled() && !ok->isEnabled());

  add->click();
  QCOMPARE(TreeLines(tree),
           (QStringList{Q("define question"), Q("  define question"), Q("  define question")}));
  QVERIFY(!add->isEnabled());
  QTreeWidgetItem* root = tree->topLevelItem(0);
  QVERIFY(dialog.SetNodeQuestion(root, FExam->Questions()->Items(0)));
  QVERIFY(dialog.SetNodeQuestion(root->child(0), FExam->Questions()->Items(1)));
  // One leaf still reads "define question".
  QVERIFY(!ok->isEnabled());
  QVERIFY(dialog.SetNodeQuestion(root->child(1), FExam->Questions()->Items(2)));
  QVERIFY(ok->isEnabled());

  // Deleting the "correct" branch takes its sibling and everything below them.
  tree->setCurrentItem(root->child(0));
  add->click();
  QCOMPARE(tree->topLevelItem(0)->child(0)->childCount(), 2);
  QVERIFY(!ok->isEnabled());
  tree->setCurrentItem(root->child(0));
  QVERIFY(del->isEnabled());
  del->click();
  QCOMPARE(TreeLines(tree), QStringList{Q("0. Capital of France?")});
  QCOMPARE(tree->currentItem(), root);
  QVERIFY(add->isEnabled() && !del->isEnabled() && ok->isEnabled());
}

// Root A, correct B, incorrect C, and below B its own two branches: written each node
// before its children, the correct branch before the incorrect one.
void TListEditorsTest::adaptiveTreeWriteBack() {
  TQuestion* fifth = FExam->Questions()->Add();
  fifth->SetText({"Fifth"});
  TModalAnswerer answerer;
  answerer.Expect(Q("editor"), DialogNamed("FAddAdaptiveTest"), [this](QWidget* d) {
    auto* dialog = static_cast<TFAddAdaptiveTest*>(d);
    QTreeWidget* tree = dialog->Tree();
    QTreeWidgetItem* root = tree->topLevelItem(0);
    tree->setCurrentItem(root);
    Click(d, "spProp");  // the first picker step chooses question 2
    QCOMPARE(root->text(0), Q("2. Name a river"));
    Click(d, "btnAdd");
    QVERIFY(dialog->SetNodeQuestion(root->child(0), FExam->Questions()->Items(0)));
    QVERIFY(dialog->SetNodeQuestion(root->child(1), FExam->Questions()->Items(3)));
    tree->setCurrentItem(root->child(0));
    Click(d, "btnAdd");
    QVERIFY(dialog->SetNodeQuestion(root->child(0)->child(0), FExam->Questions()->Items(1)));
    tree->setCurrentItem(root->child(0)->child(1));
    // A double-click opens the picker too; the second step chooses question 4.
    emit tree->itemDoubleClicked(root->child(0)->child(1), 0);
    QCOMPARE(root->child(0)->child(1)->text(0), Q("4. Fifth"));
    Control<QLineEdit>(d, "ebText")->setText(Q("Steps"));
    Click(d, "btnOK");
  });
  for (int row : {2, 4}) {
    answerer.Expect(Q("picker"), DialogNamed("FSelectQuestion"), [row](QWidget* picker) {
      auto* list = Control<QListWidget>(picker, "lvQuestions");
      QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
      list->item(row)->setSelected(true);
      Click(picker, "btnOK");
    });
  }
  TAdaptiveTest* test = nullptr;
  RunWith(answerer, [&] { test = EditAdaptiveTest(nullptr, {FExam.get()}, nullptr); });
  QVERIFY(test);
  QCOMPARE(test->Time(), 30);
  std::vector<std::tuple<int, int, bool>> entries;
  for (TAdaptiveTestQuestion* node : *test->Questions())
    entries.emplace_back(node->QuestionID(), node->ParentID(), node->Correct());
  QCOMPARE(entries, (std::vector<std::tuple<int, int, bool>>{
                        {2, -1, true}, {0, 2, true}, {1, 0, true}, {4, 0, false}, {3, 2, false}}));
}

// A question may stand only once in a tree: a second node asking for it is refused
// and keeps what it had.
void TListEditorsTest::adaptiveTreeRefusesARepeatedQuestion() {
  TFAddAdaptiveTest dialog(nullptr, {FExam.get()}, FExam->AdaptiveTests()->Items(0));
  QTreeWidgetItem* root = dialog.Tree()->topLevelItem(0);
  TModalAnswerer answerer;
  answerer.ExpectMessage(Q("refusal"), [](QWidget* box) {
    QCOMPARE(box->windowTitle(), Q("Error"));
    TModalAnswerer::Press(box, QMessageBox::Ok);
  });
  bool set = true;
  RunWith(answerer, [&] { set = dialog.SetNodeQuestion(root->child(1), FExam->Questions()->Items(0)); });
  QVERIFY(!set);
  QCOMPARE(answerer.Messages(), QStringList{Q("This question is already in the tree.")});
  QCOMPARE(root->child(1)->text(0), Q("2. Name a river"));
  // The node's own question again is no repeat.
  QVERIFY(dialog.SetNodeQuestion(root, FExam->Questions()->Items(0)));
}

// The preview shows the text as the custom page, rendered again only after a change;
// the page file goes with the dialog.
void TListEditorsTest::helpItemPreview() {
  QString page;
  {
    TFAddHelpItem dialog(nullptr, {FExam.get()}, FExam->HelpItems()->Items(0), Qt::ControlModifier);
    page = dialog.PageFileName();
    QVERIFY(QFile::exists(page));
    TWebBrowser* browser = dialog.Browser();
    QVERIFY(browser->WaitForDocument());
    QVERIFY(browser->BodyInnerText().contains(Q("Think first.")));
    QVERIFY(browser->BodyInnerHTML().contains(Q("<b>Think</b>")));

    auto* tabs = Control<QTabWidget>(&dialog, "pcMain");
    tabs->setCurrentIndex(TFAddHelpItem::tsText);
    Control<QPlainTextEdit>(&dialog, "mText")->setPlainText(Q("Second <i>thoughts</i>"));
    tabs->setCurrentIndex(TFAddHelpItem::tsPreview);
    QVERIFY(browser->WaitForDocument());
    QTRY_VERIFY(browser->BodyInnerText().contains(Q("Second thoughts")));
    QVERIFY(!browser->BodyInnerText().contains(Q("Think first.")));
  }
  QVERIFY(!QFile::exists(page));
}

// The page file turned into a folder under the dialog: the preview says so and the
// dialog goes on.
void TListEditorsTest::helpItemPreviewThatCannotBeWritten() {
  TFAddHelpItem dialog(nullptr, {FExam.get()}, FExam->HelpItems()->Items(0));
  const QString page = dialog.PageFileName();
  QVERIFY(QFile::remove(page));
  QVERIFY(QDir().mkdir(page));
  TModalAnswerer answerer;
  answerer.ExpectMessage(Q("error"), [](QWidget* box) { TModalAnswerer::Press(box, QMessageBox::Ok); });
  RunWith(answerer, [&] {
    Control<QTabWidget>(&dialog, "pcMain")->setCurrentIndex(TFAddHelpItem::tsPreview);
  });
  QCOMPARE(answerer.Messages().size(), 1);
  QVERIFY(QDir().rmdir(page));
}

RIZUZU_EDITOR_TEST_MAIN(TListEditorsTest)
#include "listeditors_test.moc"
