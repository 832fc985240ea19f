// Every editor on the same paths: its Add and Edit captions, when OK is enabled, what
// OK writes (into a new item for an Add, into the item for an Edit) and that Cancel,
// even after every field was changed, leaves the model as it was.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "editortesting.h"
#include "editors.h"
#include "exeditor.h"
#include "formaddadaptivetest.h"
#include "formaddbindata.h"
#include "itemcaption.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// Fills a QLineEdit of that name if there is one, otherwise a QPlainTextEdit. If neither exists,
// the failure names the control.
void SetText(QWidget* dialog, const char* name, const char* text) {
  if (auto* edit = dialog->findChild<QLineEdit*>(Q(name))) {
    edit->setText(Q(text));
    return;
  }
  auto* memo = Control<QPlainTextEdit>(dialog, name);
  QVERIFY2(memo, name);
  memo->setPlainText(Q(text));
}

// Sets a QSpinBox by object name and fails, naming the control, when there is none.
void SetNumber(QWidget* dialog, const char* name, int value) {
  auto* box = Control<QSpinBox>(dialog, name);
  QVERIFY2(box, name);
  box->setValue(value);
}

// One editor as the tests see it.
struct TEditorCase {
  const char* Name;
  const char* Dialog;
  const char* AddCaption;
  const char* EditCaption;
  // How many items the editor's collection holds, and the item it edits.
  std::function<int(TExam&)> Count;
  std::function<TCollectionItem*(TExam&)> Existing;
  // Opens the editor on item (null: Add) and answers what it returns.
  std::function<TCollectionItem*(TExam&, TCollectionItem*)> Open;
  // Makes the dialog's required fields empty (null when OK is always enabled), then
  // fills them again.
  std::function<void(QWidget*, TExam&)> Clear;
  std::function<void(QWidget*, TExam&)> Fill;
  // Changes every field; Check then finds those values in the item written.
  std::function<void(QWidget*, TExam&)> Change;
  std::function<void(TExam&, TCollectionItem*, bool add)> Check;
};

// Read by the binary data case's lambdas, which capture nothing. initTestCase sets it before any
// row runs.
QString GDataFile;

// Built once, on the first call. The order of the cases gives the index column of every data row.
const std::vector<TEditorCase>& Cases() {
  static const std::vector<TEditorCase> cases = {
      {"category", "FAddCategory", "Add category", "Edit category",
       [](TExam& e) { return e.Categories()->Count(); },
       [](TExam& e) -> TCollectionItem* { return e.Categories()->Items(0); },
       [](TExam& e, TCollectionItem* item) -> TCollectionItem* {
         // The Edit rows open category 0, Geography.
         return EditCategory(nullptr, {&e}, static_cast<TCategory*>(item));
       },
       [](QWidget* d, TExam&) { SetText(d, "ebText", ""); },
       [](QWidget* d, TExam&) { SetText(d, "ebText", "Maths"); },
       [](QWidget* d, TExam&) {
         SetText(d, "ebText", "Maths");
         // 32767 must come back unchanged from Check, so the spin box has to reach it.
         SetNumber(d, "udQuestions", 32767);
       },
       [](TExam&, TCollectionItem* item, bool) {
         auto* c = static_cast<TCategory*>(item);
         QCOMPARE(c->Text(), std::string("Maths"));
         QCOMPARE(c->Questions(), 32767);
       }},
      {"question", "FAddQuestion", "Add question", "Edit question",
       [](TExam& e) { return e.Questions()->Count(); },
       [](TExam& e) -> TCollectionItem* { return e.Questions()->Items(0); },
       [](TExam& e, TCollectionItem* item) -> TCollectionItem* {
         return EditQuestion(nullptr, {&e}, static_cast<TQuestion*>(item));
       },
       [](QWidget* d, TExam&) { SetText(d, "mText", ""); },
       [](QWidget* d, TExam&) { SetText(d, "mText", "x"); },
       [](QWidget* d, TExam&) {
         // Each newline starts a new line of the stored TStrings.
         SetText(d, "mText", "Which kings\nruled France?");
         SetText(d, "mGrade", "See the list.");
         auto* type = Control<QComboBox>(d, "cbType");
         type->setCurrentIndex(1);
         auto* category = Control<QComboBox>(d, "cbCategories");
         // findData(1) selects the category whose data is 1. Check then finds CategoryID 1, which
         // is History in MakeExam.
         category->setCurrentIndex(category->findData(1));
         SetText(d, "ebID", "7a");
         SetNumber(d, "udAnswers", 3);
         Control<QCheckBox>(d, "cbAllAnswersMustBeCorrect")->setChecked(true);
       },
       [](TExam&, TCollectionItem* item, bool) {
         auto* q = static_cast<TQuestion*>(item);
         QCOMPARE(q->Text(), (TStrings{"Which kings", "ruled France?"}));
         QCOMPARE(q->Grade(), (TStrings{"See the list."}));
         QCOMPARE(q->QuestionType(), TQuestionType::qtMulti);
         QCOMPARE(q->CategoryID(), 1);
         QCOMPARE(q->DisplayID(), std::string("7a"));
         QCOMPARE(q->CountCurrentAnswers(), 3);
         QVERIFY(q->AllAnswersMustBeCorrect());
         // Changing the other fields must not give the question a Value.
         QCOMPARE(q->Value(), std::string());
       }},
      {"answer", "FAddAnswer", "Add answer", "Edit answer",
       [](TExam& e) { return e.Answers()->Count(); },
       [](TExam& e) -> TCollectionItem* { return e.Answers()->Items(1); },
       [](TExam& e, TCollectionItem* item) -> TCollectionItem* {
         return EditAnswer(nullptr, {&e}, static_cast<TAnswer*>(item));
       },
       nullptr, nullptr,
       [](QWidget* d, TExam&) {
         auto* question = Control<QComboBox>(d, "cbQuestions");
         question->setCurrentIndex(question->findData(2));
         SetNumber(d, "udCost", 100);
         // The trailing newline adds no empty last line; Check expects just the two lines.
         SetText(d, "mText", "Seine\nLoire\n");
       },
       [](TExam&, TCollectionItem* item, bool) {
         auto* a = static_cast<TAnswer*>(item);
         QCOMPARE(a->QuestionID(), 2);
         QCOMPARE(a->Cost(), 100);
         QCOMPARE(a->Text(), (TStrings{"Seine", "Loire"}));
       }},
      {"simple test", "FAddTest", "Add simple test", "Edit simple test",
       [](TExam& e) { return e.SimpleTests()->Count(); },
       [](TExam& e) -> TCollectionItem* { return e.SimpleTests()->Items(0); },
       [](TExam& e, TCollectionItem* item) -> TCollectionItem* {
         return EditSimpleTest(nullptr, {&e}, static_cast<TSimpleTest*>(item));
       },
       [](QWidget* d, TExam&) { SetText(d, "ebText", ""); },
       [](QWidget* d, TExam&) { SetText(d, "ebText", "Final"); },
       [](QWidget* d, TExam&) {
         SetText(d, "ebText", "Final");
         auto* list = Control<QListWidget>(d, "lvQuestions");
         // A new test has no questions, so there is nothing to delete. The edited Basics test
         // holds questions 0 and 2; deleting row 0 leaves "2;".
         if (list->count() > 0) {
           list->setCurrentRow(0);
           Click(d, "btnDelete");
         }
       },
       [](TExam&, TCollectionItem* item, bool add) {
         auto* t = static_cast<TSimpleTest*>(item);
         QCOMPARE(t->Text(), std::string("Final"));
         QCOMPARE(t->QuestionIDsText(), std::string(add ? "" : "2;"));
       }},
      {"adaptive test", "FAddAdaptiveTest", "Add adaptive test", "Edit adaptive test",
       [](TExam& e) { return e.AdaptiveTests()->Count(); },
       [](TExam& e) -> TCollectionItem* { return e.AdaptiveTests()->Items(0); },
       [](TExam& e, TCollectionItem* item) -> TCollectionItem* {
         return EditAdaptiveTest(nullptr, {&e}, static_cast<TAdaptiveTest*>(item));
       },
       [](QWidget* d, TExam&) { SetText(d, "ebText", ""); },
       [](QWidget* d, TExam& e) {
         SetText(d, "ebText", "Steps");
         // A new test's root still asks for its question.
         auto* editor = static_cast<TFAddAdaptiveTest*>(d);
         QTreeWidgetItem* root = editor->Tree()->topLevelItem(0);
         if (root->text(0) == Q("define question"))
           QVERIFY(editor->SetNodeQuestion(root, e.Questions()->Items(3)));
       },
       [](QWidget* d, TExam&) {
         SetText(d, "ebText", "Steps");
         SetNumber(d, "udTime", 45);
       },
       [](TExam&, TCollectionItem* item, bool add) {
         auto* t = static_cast<TAdaptiveTest*>(item);
         QCOMPARE(t->Text(), std::string("Steps"));
         QCOMPARE(t->Time(), 45);
         QCOMPARE(t->TreeText(), std::string(add ? "3" : "0{1;2}"));
       }},
      {"help item", "FAddHelpItem", "Add help item", "Edit help item",
       [](TExam& e) { return e.HelpItems()->Count(); },
       [](TExam& e) -> TCollectionItem* { return e.HelpItems()->Items(0); },
       [](TExam& e, TCollectionItem* item) -> TCollectionItem* {
         return EditHelpItem(nullptr, {&e}, static_cast<THelpItem*>(item));
       },
       [](QWidget* d, TExam&) { SetText(d, "ebTitle", ""); },
       [](QWidget* d, TExam&) { SetText(d, "ebTitle", "Tips"); },
       [](QWidget* d, TExam&) {
         SetText(d, "ebTitle", "Tips");
         // The empty middle line is kept as an empty string.
         SetText(d, "mText", "Read\n\ncarefully");
       },
       [](TExam&, TCollectionItem* item, bool add) {
         auto* h = static_cast<THelpItem*>(item);
         QCOMPARE(h->Title(), std::string("Tips"));
         QCOMPARE(h->Text(), (TStrings{"Read", "", "carefully"}));
         // Hints is linked to question 1 in MakeExam, and an Edit keeps that link.
         QCOMPARE(h->QuestionIDsText(), std::string(add ? "" : "1;"));
       }},
      {"binary data", "FAddBinData", "Add binary data", "Edit binary data",
       [](TExam& e) { return e.BinariesData()->Count(); },
       [](TExam& e) -> TCollectionItem* { return e.BinariesData()->Items(0); },
       [](TExam& e, TCollectionItem* item) -> TCollectionItem* {
         return EditBinaryData(nullptr, {&e}, static_cast<TBinaryData*>(item));
       },
       [](QWidget* d, TExam&) { SetText(d, "ebText", ""); },
       [](QWidget* d, TExam&) {
         auto* editor = static_cast<TFAddBinData*>(d);
         // Only an Add starts without data. The edited Photo.jpg keeps its own data, which Check
         // compares.
         if (editor->Data().empty()) QVERIFY(editor->ChooseFile(GDataFile));
         SetText(d, "ebText", "Map.jpg");
       },
       [](QWidget* d, TExam&) { SetText(d, "ebText", "Map.jpg"); },
       [](TExam&, TCollectionItem* item, bool add) {
         auto* b = static_cast<TBinaryData*>(item);
         QCOMPARE(b->Text(), std::string("Map.jpg"));
         // A new item holds GDataFile's bytes encoded; an edited one keeps MakeExam's data.
         QCOMPARE(b->Data(), add ? TExam::EncodeFile(GDataFile.toStdString())
                                 : TExam::EncodeStream("not really a picture"));
       }},
  };
  return cases;
}

}  // namespace

class TEditorsTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  // A real JPG path, used as the value of the point-on-picture question in MakeExam.
  std::string FPicture;

private slots:
  void initTestCase();
  void captionsOkAndCancel_data();
  void captionsOkAndCancel();
  void writeBack_data();
  void writeBack();
  void answerStartsOnTheFilteredQuestion();
  void captionRule_data();
  void captionRule();
};

void TEditorsTest::initTestCase() {
  QVERIFY(FDir.isValid());
  IsolateSettings(FDir.filePath(Q("settings")));
  // No outside editor: its button must not get in the way of these tests.
  SetExternalEditor({});
  // A 120x80 picture saved as JPG gives that question a file that exists.
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  FPicture = FDir.filePath(Q("tower.jpg")).toStdString();
  QVERIFY(picture.save(QString::fromStdString(FPicture), "JPG"));
  // 3000 bytes fit within the default size limit, so the Add rows of the binary data case are
  // accepted.
  GDataFile = FDir.filePath(Q("map.bin"));
  QFile data(GDataFile);
  QVERIFY(data.open(QIODevice::WriteOnly));
  data.write(QByteArray(3000, 'm'));
}

// Two rows for each case, an add row and an edit row, both holding the index into Cases().
static void AddRows() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("add");
  for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
    QTest::addRow("%s add", Cases()[i].Name) << i << true;
    QTest::addRow("%s edit", Cases()[i].Name) << i << false;
  }
}

void TEditorsTest::captionsOkAndCancel_data() { AddRows(); }

// The caption tells Add from Edit; OK follows the required fields; Cancel after every
// change leaves the model exactly as it was and answers nullptr.
void TEditorsTest::captionsOkAndCancel() {
  QFETCH(int, index);
  QFETCH(bool, add);
  const TEditorCase& c = Cases()[index];
  auto exam = MakeExam(FPicture);
  const std::string before = Snapshot(*exam);
  // A null item makes Open show the Add form.
  TCollectionItem* item = add ? nullptr : c.Existing(*exam);

  TModalAnswerer answerer;
  answerer.Expect(Q(c.Dialog), DialogNamed(c.Dialog), [&](QWidget* d) {
    QCOMPARE(d->windowTitle(), Q(add ? c.AddCaption : c.EditCaption));
    auto* ok = Control<QPushButton>(d, "btnOK");
    // When the case has required fields, emptying them must disable OK, and filling them again
    // must enable it.
    if (c.Clear) {
      c.Clear(d, *exam);
      QVERIFY(!ok->isEnabled());
      c.Fill(d, *exam);
      QVERIFY(ok->isEnabled());
    } else {
      QVERIFY(ok->isEnabled());
    }
    c.Change(d, *exam);
    Click(d, "btnCancel");
  });
  // A non-null start value, so the check below proves Open answered nullptr and not merely that
  // nothing was assigned.
  TCollectionItem* result = reinterpret_cast<TCollectionItem*>(1);
  RunWith(answerer, [&] { result = c.Open(*exam, item); });
  QCOMPARE(result, nullptr);
  // The snapshot covers every collection and the modified flag, so any write made by Cancel shows
  // here.
  QCOMPARE(Snapshot(*exam), before);
}

void TEditorsTest::writeBack_data() { AddRows(); }

// OK writes every field through the setters: an Add appends one item and answers it,
// an Edit answers the item it was given; either way the model is marked modified.
void TEditorsTest::writeBack() {
  QFETCH(int, index);
  QFETCH(bool, add);
  const TEditorCase& c = Cases()[index];
  auto exam = MakeExam(FPicture);
  const int count = c.Count(*exam);
  TCollectionItem* item = add ? nullptr : c.Existing(*exam);

  TModalAnswerer answerer;
  answerer.Expect(Q(c.Dialog), DialogNamed(c.Dialog), [&](QWidget* d) {
    // Fill comes first so an Add has its required fields (and, for binary data, its file) before
    // Change.
    if (c.Fill) c.Fill(d, *exam);
    c.Change(d, *exam);
    Click(d, "btnOK");
  });
  TCollectionItem* result = nullptr;
  RunWith(answerer, [&] { result = c.Open(*exam, item); });
  QVERIFY(result);
  QCOMPARE(c.Count(*exam), add ? count + 1 : count);
  // An Add appends: the new item's index equals the old count, for example 1 for a second
  // category.
  if (add) QCOMPARE(result->Index(), count);
  else QCOMPARE(result, item);
  QVERIFY(exam->Modified());
  c.Check(*exam, result, add);
}

// A new answer starts on the question the Answers tab shows, at cost 0 (not the
// model's 1); Escape cancels it; with no question chosen it is stored under -1.
void TEditorsTest::answerStartsOnTheFilteredQuestion() {
  auto exam = MakeExam(FPicture);
  // A 50-character text, which the question box must shorten.
  exam->Questions()->Items(2)->SetText({std::string(50, 'q')});
  TModalAnswerer answerer;
  answerer.Expect(Q("filtered"), DialogNamed("FAddAnswer"), [](QWidget* d) {
    auto* box = Control<QComboBox>(d, "cbQuestions");
    QCOMPARE(box->currentData().toInt(), 2);
    // The combo shows the number, 37 characters of the text and "...".
    QCOMPARE(box->currentText(), Q("2. ") + QString(37, QLatin1Char('q')) + Q("..."));
    QCOMPARE(Control<QSpinBox>(d, "udCost")->value(), 0);
    // Escape in the text cancels the editor.
    auto* text = Control<QPlainTextEdit>(d, "mText");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
  });
  answerer.Expect(Q("unfiltered"), DialogNamed("FAddAnswer"), [](QWidget* d) {
    QCOMPARE(Control<QComboBox>(d, "cbQuestions")->currentIndex(), -1);
    Click(d, "btnOK");
  });
  TAnswer* answer = nullptr;
  RunWith(answerer, [&] {
    // The third value (2) is the question the Answers tab shows. Escape cancels, so this first
    // call answers nullptr.
    QCOMPARE(EditAnswer(nullptr, {exam.get(), -1, 2}, nullptr), nullptr);
    answer = EditAnswer(nullptr, {exam.get()}, nullptr);
  });
  QVERIFY(answer);
  // With no question chosen, the answer is stored under -1, with cost 0 and no text.
  QCOMPARE(answer->QuestionID(), -1);
  QCOMPARE(answer->Cost(), 0);
  QCOMPARE(answer->Text(), TStrings());
}

void TEditorsTest::captionRule_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("limit");
  QTest::addColumn<QString>("caption");
  // The limit covers the whole caption without the "...". For example, "7. abcdefg" is exactly 10
  // units and stays whole; one more letter makes 11, so the caption is cut back to 10 and "..." is
  // added. In the wide-character row, "1. abcd" is 7 units, and the two-unit character would reach
  // 9 > 8, so the cut falls before it.
  QTest::newRow("fits exactly") << 7 << Q("abcdefg") << 10 << Q("7. abcdefg");
  QTest::newRow("one over") << 7 << Q("abcdefgh") << 10 << Q("7. abcdefg...");
  QTest::newRow("missing question") << -1 << QString() << 32 << Q("-1. ");
  // A character outside the basic plane is not cut in half.
  QTest::newRow("wide character at the cut")
      << 1 << Q("abcd\U0001F600x") << 8 << Q("1. abcd...");
}

void TEditorsTest::captionRule() {
  QFETCH(int, number);
  QFETCH(QString, text);
  QFETCH(int, limit);
  QFETCH(QString, caption);
  QCOMPARE(NumberedCaption(number, text, limit), caption);
}

RIZUZU_EDITOR_TEST_MAIN(TEditorsTest)
#include "editors_test.moc"
