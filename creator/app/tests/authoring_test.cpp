// An exam built from nothing with the windows alone: the main window's buttons and the
// real item editors, answered as an author would fill them; saved with a password,
// reopened in a fresh window, checked item by item, validated and run through the
// examiner's test engine with every answer right.

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "bindatalist.h"
#include "checkimage.h"
#include "editortesting.h"
#include "formhelppointanswer.h"
#include "formpassword.h"
#include "modalanswerer.h"
#include "test.h"
#include "testsupport.h"
#include "validation.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// The timeout in milliseconds for every modal answerer and every QTRY wait: 30 seconds.
constexpr int Bound = 30000;

template <class T>
T* Control(QWidget* dialog, const char* name) {
  // Searches all descendants by object name; every caller uses the result without checking it, so
  // the warning names the control and the dialog first.
  T* control = dialog->findChild<T*>(QString::fromLatin1(name));
  if (!control) qWarning("no control %s in %s", name, qPrintable(dialog->objectName()));
  return control;
}

void Press(QWidget* dialog, const char* name) {
  auto* button = Control<QAbstractButton>(dialog, name);
  if (!button || !button->isEnabled()) {
    qWarning("button %s of %s is %s", name, qPrintable(dialog->objectName()),
             button ? "disabled" : "missing");
    // Leaves the dialog, so that the test reports instead of waiting for ever.
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    return;
  }
  // A real mouse click, so the button's clicked signal fires as it does for an author.
  QTest::mouseClick(button, Qt::LeftButton);
}

// Types into a field as the author does: everything in it selected, then the keys.
void Type(QWidget* field, const QString& text) {
  // Focus comes first so that the Ctrl+A and the typed keys reach this field.
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons buttons) {
  // The global position is derived from the widget, and sendEvent delivers the event at once
  // instead of queueing it.
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The left button held from one point of the picture to another.
void Drag(QWidget* widget, QPoint from, QPoint to) {
  Mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // A move reports no button of its own, only the held left button in buttons, as Qt gives moves
  // during a drag.
  Mouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  Mouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

TModalAnswerer::TMatch Named(const char* name) {
  // The name is captured as a pointer; every caller passes a string literal or a field of a static
  // table.
  return [name](QWidget* w) { return w->objectName() == QLatin1String(name); };
}

void SelectComboData(QWidget* dialog, const char* name, int data) {
  auto* box = Control<QComboBox>(dialog, name);
  // findData gives -1 when no item carries that data, which leaves the combo with no selection.
  box->setCurrentIndex(box->findData(data));
}

// Picks the questions in the question picker and confirms it.
TModalAnswerer::TAction Pick(std::vector<int> ids) {
  return [ids](QWidget* picker) {
    auto* list = Control<QListWidget>(picker, "lvQuestions");
    for (int i = 0; i < list->count(); ++i) {
      const int id = list->item(i)->data(Qt::UserRole).toInt();
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        // When exactly one id is wanted, its item is also made current, as well as selected.
        if (ids.size() == 1) list->setCurrentItem(list->item(i));
        list->item(i)->setSelected(true);
      }
    }
    Press(picker, "btnOK");
  };
}

// One question to build: its type, text, index into the exam's categories, answer count (0 leaves
// the spin box alone), value, grade text and answers with their costs.
struct TQuestionInput {
  TQuestionType Type;
  QString Text;
  int CategoryIndex;
  int CountAnswers;
  QString Value;
  QString Grade;
  std::vector<std::pair<QString, int>> Answers;
};

// A 100×60 picture; its width is checked again once the link is resolved from the reopened file.
QByteArray MapJpeg() {
  QImage image(100, 60, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

// The same link text is typed as the picture question's value and as the exam's image, and both
// are compared verbatim after reopening.
const QString Value = QStringLiteral("sch://{TEST_PATH}authored.sch/map.jpg");

const std::vector<TQuestionInput>& QuestionInputs() {
  // Static, so the references stay valid while building and while checking. The answers number
  // 2+3+1+1+2 = 9, which is the answer count checked in both windows.
  static const std::vector<TQuestionInput> inputs = {
      {TQuestionType::qtSingle, "Which is the largest ocean?", 0, 0, {}, "The Pacific.",
       {{"Atlantic", 0}, {"Pacific", 1}}},
      {TQuestionType::qtMulti, "Which continents lie wholly in the south?", 0, 2, {},
       "Australia and Antarctica.",
       {{"Australia", 1}, {"Africa", 0}, {"Antarctica", 1}}},
      {TQuestionType::qtText, "Capital of France?", 1, 0, {}, "Paris.", {{"Paris", 2}}},
      {TQuestionType::qtCaseSensitiveText, "Code of Germany?", 1, 0, {}, "DE.", {{"DE", 1}}},
      {TQuestionType::qtPointOnPicture, "Click the lake and the mountain.", 0, 2, Value,
       "Top left and top right.",
       {{"10.10:40.40", 1}, {"60.10:90.40", 1}}},
  };
  return inputs;
}

// Every step answered, the main window's button pressed while the answerer runs.
void Through(TFMain& window, const char* button, TModalAnswerer& answerer) {
  // The answerer is started before the button is clicked, since the dialogs it expects open from
  // that click.
  answerer.Start();
  QVERIFY(Click(window, button));
  // Waits up to Bound for every expected window; Failed then names what went wrong.
  QTRY_VERIFY_WITH_TIMEOUT(answerer.Done(), Bound);
  QVERIFY2(answerer.Failed().isEmpty(), qPrintable(answerer.Failed()));
}

}  // namespace

class TAuthoringTest : public QObject {
  Q_OBJECT

private slots:
  void examBuiltWithTheWindowsOpensValidatesAndScores() {
    const QString file = RunFolder() + "/authored.sch";
    const QString pictureFile = RunFolder() + "/map.jpg";
    const QByteArray jpeg = MapJpeg();
    {
      // The file is closed when its scope ends, so its bytes are on disk before the binary data
      // editor reads it.
      QFile picture(pictureFile);
      QVERIFY(picture.open(QIODevice::WriteOnly));
      picture.write(jpeg);
    }

    {
      // Its own scope: this window is gone before the schema is opened in a fresh one.
      TFMain window;  // the real editors
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.findChild<QAction*>(QStringLiteral("acFileNew"))->trigger();
      TExam& exam = window.Exam();

      for (const char* name : {"Geography", "History"}) {
        TModalAnswerer answerer(Bound);
        answerer.Expect("category editor", Named("FAddCategory"), [name](QWidget* d) {
          Type(Control<QLineEdit>(d, "ebText"), QString::fromLatin1(name));
          // Each category is given 2 questions; the History category's count is checked again
          // after reopening.
          Control<QSpinBox>(d, "udQuestions")->setValue(2);
          Press(d, "btnOK");
        });
        Through(window, "btnAddCategory", answerer);
      }
      QCOMPARE(Rows(window, "lvCategories").size(), 2);

      TModalAnswerer picture(Bound);
      picture.Expect("binary data editor", Named("FAddBinData"), [](QWidget* d) {
        // Browse opens the file dialog, which the second expectation answers; the name field then
        // shows the file's name only.
        Press(d, "btnBrowse");
        QCOMPARE(Control<QLineEdit>(d, "ebText")->text(), QStringLiteral("map.jpg"));
        Press(d, "btnOK");
      });
      picture.Expect("file dialog", [](QWidget* w) { return qobject_cast<QFileDialog*>(w); },
                     [pictureFile](QWidget* w) { ChooseFile(w, pictureFile); });
      Through(window, "btnAddBinData", picture);
      QCOMPARE(exam.BinariesData()->Count(), 1);

      std::vector<int> questionIDs;
      bool areaPicker = false;
      QString pickedArea;
      for (const TQuestionInput& input : QuestionInputs()) {
        const int category = exam.Categories()->Items(input.CategoryIndex)->ID();
        TModalAnswerer answerer(Bound);
        answerer.Expect("question editor", Named("FAddQuestion"), [&](QWidget* d) {
          // The combo's index is the question type's integer value.
          Control<QComboBox>(d, "cbType")->setCurrentIndex(static_cast<int>(input.Type));
          SelectComboData(d, "cbCategories", category);
          if (input.CountAnswers) Control<QSpinBox>(d, "udAnswers")->setValue(input.CountAnswers);
          // The display IDs typed are "1" to "5", one more than the questions added so far;
          // DisplayID is compared with i+1 later.
          Type(Control<QLineEdit>(d, "ebID"), QString::number(questionIDs.size() + 1));
          if (!input.Value.isEmpty()) {
            Type(Control<QLineEdit>(d, "ceValue"), input.Value);
            // The picture is in the schema, which is not saved yet.
            areaPicker = Control<QToolButton>(d, "btnValue")->isEnabled();
            // The picker is only pressed when enabled; that it was enabled is checked after the
            // loop.
            if (areaPicker) Press(d, "btnValue");
          }
          auto* tabs = Control<QTabWidget>(d, "pcMain");
          // Page 1 holds the question's text, page 2 its grade.
          tabs->setCurrentIndex(1);
          QTest::keyClicks(Control<QPlainTextEdit>(d, "mText"), input.Text);
          tabs->setCurrentIndex(2);
          QTest::keyClicks(Control<QPlainTextEdit>(d, "mGrade"), input.Grade);
          Press(d, "btnOK");
        });
        // Only the point-on-picture question has a value, so only it opens the area picker.
        if (!input.Value.isEmpty())
          answerer.Expect("area picker", Named("FHelpPointAnswer"), [&](QWidget* picker) {
            QWidget* picture = static_cast<TFHelpPointAnswer*>(picker)->PictureControl();
            // Dragged from the lower right corner up to the upper left; the check after the loop
            // expects the first answer's text "10.10:40.40", so the area comes out smallest corner
            // first.
            Drag(picture, QPoint(40, 40), QPoint(10, 10));
            pickedArea = Control<QLineEdit>(picker, "ebValue")->text();
            Press(picker, "btnClose");
          });
        Through(window, "btnAddQuestion", answerer);
        // The question just added is the last in the schema's list.
        const TQuestion* added = exam.Questions()->Items(exam.Questions()->Count() - 1);
        questionIDs.push_back(added->ID());

        for (const auto& [text, cost] : input.Answers) {
          TModalAnswerer answers(Bound);
          // The new question's ID is captured by value, since added is a fresh pointer on every
          // pass.
          answers.Expect("answer editor", Named("FAddAnswer"), [&, id = added->ID()](QWidget* d) {
            SelectComboData(d, "cbQuestions", id);
            Control<QSpinBox>(d, "udCost")->setValue(cost);
            QTest::keyClicks(Control<QPlainTextEdit>(d, "mText"), text);
            Press(d, "btnOK");
          });
          Through(window, "btnAddAnswer", answers);
        }
      }
      QCOMPARE(Rows(window, "lvQuestions").size(), 5);
      QVERIFY(areaPicker);
      // The author copies the marked area into the answer, as typed below.
      QCOMPARE(pickedArea, QuestionInputs()[4].Answers[0].first);
      QCOMPARE(Rows(window, "lvAnswers").size(), 9);

      TModalAnswerer simple(Bound);
      simple.Expect("simple test editor", Named("FAddTest"), [](QWidget* d) {
        Type(Control<QLineEdit>(d, "ebText"), QStringLiteral("Full test"));
        // Add opens the question picker, which selects all five questions; OK then closes the
        // editor.
        Press(d, "btnAdd");
        Press(d, "btnOK");
      });
      simple.Expect("picker", Named("FSelectQuestion"), Pick(questionIDs));
      Through(window, "btnAddSimpleTest", simple);

      TModalAnswerer adaptive(Bound);
      adaptive.Expect("adaptive test editor", Named("FAddAdaptiveTest"), [](QWidget* d) {
        Type(Control<QLineEdit>(d, "ebText"), QStringLiteral("Ladder"));
        Control<QSpinBox>(d, "udTime")->setValue(12);
        auto* tree = Control<QTreeWidget>(d, "tvQuestions");
        // The root's property button and the children's both open a question picker; they are
        // answered in the order they open: root, correct child, incorrect child.
        Press(d, "spProp");
        Press(d, "btnAdd");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // Adding under the root gives it its two children, the correct and the incorrect branch.
        QCOMPARE(root->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
          tree->setCurrentItem(root->child(i));
          Press(d, "spProp");
        }
        Press(d, "btnOK");
      });
      adaptive.Expect("root", Named("FSelectQuestion"), Pick({questionIDs[0]}));
      adaptive.Expect("correct", Named("FSelectQuestion"), Pick({questionIDs[1]}));
      adaptive.Expect("incorrect", Named("FSelectQuestion"), Pick({questionIDs[2]}));
      Through(window, "btnAddAdaptiveTest", adaptive);

      TModalAnswerer help(Bound);
      help.Expect("help item editor", Named("FAddHelpItem"), [](QWidget* d) {
        Type(Control<QLineEdit>(d, "ebTitle"), QStringLiteral("Reading maps"));
        Press(d, "btnAdd");
        Control<QTabWidget>(d, "pcMain")->setCurrentIndex(1);
        QTest::keyClicks(Control<QPlainTextEdit>(d, "mText"), QStringLiteral("<p>Blue is water.</p>"));
        Press(d, "btnOK");
      });
      help.Expect("picker", Named("FSelectQuestion"), Pick({questionIDs[4]}));
      Through(window, "btnAddHelpItem", help);

      auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
      tabs->setCurrentIndex(0);
      // Total score 50, passing score 40 and time 25, each checked after reopening.
      const std::pair<const char*, const char*> fields[] = {
          {"ebTitle", "World basics"}, {"ebShortTitle", "World"}, {"ebMan", "Exam office"},
          {"ebCprt", "(c) 2026 Exam office"}, {"ebTScp", "50"}, {"ebPScp", "40"},
          {"ebTime", "25"}};
      for (const auto& [name, text] : fields)
        Type(window.findChild<QLineEdit*>(QString::fromLatin1(name)), QString::fromLatin1(text));
      Type(window.findChild<QLineEdit*>(QStringLiteral("ceImage")), Value);
      QTest::keyClicks(window.findChild<QPlainTextEdit*>(QStringLiteral("mDescription")),
                       QStringLiteral("<p>Every kind of question.</p>"));

      QVERIFY(exam.Modified());
      // No place in the window sets the password yet: it is handed to the window here.
      window.SetPassword("secret");
      TModalAnswerer save(Bound);
      save.Expect("save dialog", Named("SaveDialog"), [file](QWidget* w) { ChooseFile(w, file); });
      save.Start();
      // Save As opens the dialog named SaveDialog, answered with the file; the Modified flag then
      // clears.
      window.findChild<QAction*>(QStringLiteral("acFileSaveAs"))->trigger();
      QTRY_VERIFY_WITH_TIMEOUT(save.Done(), Bound);
      QVERIFY(save.Failed().isEmpty());
      QVERIFY(!exam.Modified());
      // The title carries the file's base name.
      QCOMPARE(window.windowTitle(), QStringLiteral("authored - Provex Creator"));
    }

    // A fresh window, so everything checked below was read back from the saved file.
    TFMain reopened;
    reopened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reopened));
    TModalAnswerer open(Bound);
    open.Expect("open dialog", Named("OpenDialog"), [file](QWidget* w) { ChooseFile(w, file); });
    // The reopened schema asks for its password, answered with the one it was saved with.
    open.Expect("password", [](QWidget* w) { return qobject_cast<TFFormPassword*>(w); },
                [](QWidget* w) {
                  static_cast<TFFormPassword*>(w)->findChild<QLineEdit*>("ebPass")->setText("secret");
                  static_cast<QDialog*>(w)->accept();
                });
    open.Start();
    reopened.findChild<QAction*>(QStringLiteral("acFileOpen"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(open.Done(), Bound);
    QVERIFY(open.Failed().isEmpty());
    QCOMPARE(reopened.Password(), std::string("secret"));

    TExam& exam = reopened.Exam();
    QCOMPARE(exam.Title(), std::string("World basics"));
    QCOMPARE(exam.ShortTitle(), std::string("World"));
    QCOMPARE(exam.Manufacturer(), std::string("Exam office"));
    QCOMPARE(exam.Copyright(), std::string("(c) 2026 Exam office"));
    // The description comes back as a single line.
    QCOMPARE(exam.Description(), TStrings{"<p>Every kind of question.</p>"});
    QCOMPARE(exam.TotalScore(), 50);
    QCOMPARE(exam.PassingScore(), 40);
    QCOMPARE(exam.Time(), 25);
    QCOMPARE(QString::fromStdString(exam.ImageFile()), Value);
    QCOMPARE(reopened.findChild<QLineEdit*>("ebTScp")->text(), QStringLiteral("50"));

    QCOMPARE(Rows(reopened, "lvCategories").size(), 2);
    QCOMPARE(exam.Categories()->Items(0)->Text(), std::string("Geography"));
    QCOMPARE(exam.Categories()->Items(1)->Text(), std::string("History"));
    QCOMPARE(exam.Categories()->Items(1)->Questions(), 2);

    QCOMPARE(exam.BinariesData()->Count(), 1);
    QCOMPARE(exam.BinariesData()->Items(0)->Text(), std::string("map.jpg"));
    // The stored data decodes back to the very bytes of the JPEG written at the start.
    QCOMPARE(QByteArray::fromStdString(TExam::DecodeToStream(exam.BinariesData()->Items(0)->Data())),
             jpeg);

    QCOMPARE(exam.Questions()->Count(), 5);
    QCOMPARE(Rows(reopened, "lvQuestions").size(), 5);
    QCOMPARE(Rows(reopened, "lvAnswers").size(), 9);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) {
      const TQuestionInput& input = QuestionInputs()[i];
      const TQuestion* q = exam.Questions()->Items(i);
      ids.push_back(q->ID());
      QCOMPARE(q->QuestionType(), input.Type);
      QCOMPARE(q->Text(), TStrings{input.Text.toStdString()});
      QCOMPARE(q->Grade(), TStrings{input.Grade.toStdString()});
      // The display ID matches the number typed in the editor.
      QCOMPARE(q->DisplayID(), std::to_string(i + 1));
      QCOMPARE(q->CategoryID(), exam.Categories()->Items(input.CategoryIndex)->ID());
      QCOMPARE(q->CountCurrentAnswers(), input.CountAnswers);
      QCOMPARE(QString::fromStdString(q->Value()), input.Value);
      // Answers are compared in the order they were added.
      const auto answers = exam.Answers()->OfQuestion(q->ID());
      QCOMPARE(answers.size(), input.Answers.size());
      for (std::size_t a = 0; a < answers.size(); ++a) {
        QCOMPARE(answers[a]->Text(), TStrings{input.Answers[a].first.toStdString()});
        QCOMPARE(answers[a]->Cost(), input.Answers[a].second);
      }
    }
    // The picture question's value reaches the embedded picture through the saved file.
    TPicture picture;
    // The value resolves through the schema's embedded data, not the file beside it.
    QVERIFY(LoadPictureLink(exam.Questions()->Items(4)->Value(), &picture, &exam));
    QCOMPARE(picture.Width, 100);

    QCOMPARE(exam.SimpleTests()->Count(), 1);
    const TSimpleTest* simple = exam.SimpleTests()->Items(0);
    QCOMPARE(simple->Text(), std::string("Full test"));
    std::vector<int> simpleIDs;
    // The simple test lists the five questions in the order they were made.
    for (TSimpleTestQuestion* entry : *simple->Questions()) simpleIDs.push_back(entry->QuestionID());
    QCOMPARE(simpleIDs, ids);

    QCOMPARE(exam.AdaptiveTests()->Count(), 1);
    TAdaptiveTest* adaptive = exam.AdaptiveTests()->Items(0);
    QCOMPARE(adaptive->Text(), std::string("Ladder"));
    QCOMPARE(adaptive->Time(), 12);
    TAdaptiveTestQuestion* root = adaptive->Root();
    QVERIFY(root);
    QCOMPARE(root->QuestionID(), ids[0]);
    // Both branches must exist before their questions are compared.
    QVERIFY(root->CorrectChild() && root->IncorrectChild());
    QCOMPARE(root->CorrectChild()->QuestionID(), ids[1]);
    QCOMPARE(root->IncorrectChild()->QuestionID(), ids[2]);

    QCOMPARE(exam.HelpItems()->Count(), 1);
    const THelpItem* help = exam.HelpItems()->Items(0);
    QCOMPARE(help->Title(), std::string("Reading maps"));
    QCOMPARE(help->Text(), TStrings{"<p>Blue is water.</p>"});
    QCOMPARE(help->Questions()->Count(), 1);
    QCOMPARE(help->Questions()->Items(0)->QuestionID(), ids[4]);

    TStrings errors, warnings;
    // No errors and no warnings; the warnings are joined into the failure message.
    QCOMPARE(CheckErrors(&errors, &warnings, &exam), 0);
    QString found;
    for (const std::string& w : warnings) found += QString::fromStdString(w) + "\n";
    QVERIFY2(warnings.empty(), qPrintable(found));

    // Every question answered right scores the whole TotalScore.
    TExam examined;
    // Loaded on its own, with the password, as the examiner's side loads a schema.
    QVERIFY(examined.LoadFromFile(QFile::encodeName(file).toStdString(), "secret", false));
    // Builds each question's right answer: points inside both areas, lower-case "paris" for the
    // case-blind text question, exact "DE" for the case-sensitive one, and every answer with a
    // positive cost otherwise.
    auto answerRight = [&](TTest& test, TTestQuestion& tq) {
      test.PrepareAnswerOrder(tq, false);
      const TQuestion& q = *tq.Question();
      THTTPFields form{{"id", std::to_string(q.ID())}};
      switch (q.QuestionType()) {
        case TQuestionType::qtPointOnPicture:
          // (20,20) lies in 10.10:40.40 and (70,20) in 60.10:90.40.
          test.RecordPoints(tq, {{20, 20}, {70, 20}});
          return;
        case TQuestionType::qtText:
          form.push_back({"answer", "paris"});
          break;
        case TQuestionType::qtCaseSensitiveText:
          form.push_back({"answer", "DE"});
          break;
        default:
          // A multiple-choice question takes one field per answer named "answer" plus the answer's
          // ID; a single-choice question takes one field named "answer".
          for (TAnswer* a : examined.Answers()->OfQuestion(q.ID()))
            if (a->Cost() > 0)
              form.push_back({q.QuestionType() == TQuestionType::qtMulti
                                  ? "answer" + std::to_string(a->ID())
                                  : "answer",
                              std::to_string(a->ID())});
      }
      test.RecordFormAnswers(tq, form);
    };
    TTest run;
    run.StartSimpleTest(examined, *examined.SimpleTests()->Items(0));
    // Five questions, one per question the simple test lists.
    QCOMPARE(run.Questions()->Count(), 5);
    for (TTestQuestion* tq : *run.Questions()) {
      answerRight(run, *tq);
      QVERIFY2(run.IsCorrect(*tq), tq->Question()->Text()[0].c_str());
    }
    // All right scores the exam's total of 50, above the passing score of 40.
    QCOMPARE(run.ComputeScore(examined).Score, 50);
    QVERIFY(run.ComputeScore(examined).Passed);

    TTest walk;
    QVERIFY(walk.StartAdaptiveTest(examined, *examined.AdaptiveTests()->Items(0)));
    // Answers the latest question, then asks for the next one until the walk ends.
    do {
      answerRight(walk, *walk.Questions()->Items(walk.Questions()->Count() - 1));
    } while (walk.NextAdaptiveQuestion(examined));
    // The root answered right leads to its correct child, which ends the walk: 2 questions.
    QCOMPARE(walk.Questions()->Count(), 2);
    // Two right answers still score the full 50.
    QCOMPARE(walk.ComputeScore(examined).Score, 50);
  }

  // Every item of the sample opened in its real editor from the main window and
  // confirmed unchanged: the schema stays as it was, item by item.
  void confirmingEveryEditorUnchangedKeepsTheSchema() {
    // Loaded separately, to compare against once every editor has been confirmed.
    TExam original;
    QVERIFY(original.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.OpenFile(QStringLiteral(PXCREATOR_SAMPLE_SCHEMA));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    const struct {
      int Tab;
      const char* List;
      const char* Button;
      const char* Dialog;
    } lists[] = {
        {1, "lvCategories", "btnEditCategory", "FAddCategory"},
        {2, "lvQuestions", "btnEditQuestion", "FAddQuestion"},
        {3, "lvAnswers", "btnEditAnswer", "FAddAnswer"},
        {4, "lvSimpleTests", "btnEditSimpleTest", "FAddTest"},
        {5, "lvAdaptiveTests", "btnEditAdaptiveTest", "FAddAdaptiveTest"},
        {6, "lvHelpItems", "btnEditHelpItem", "FAddHelpItem"},
        {8, nullptr, "btnEditBinData", "FAddBinData"},
    };
    // The tab numbers follow the main window's pages; the binary data page has a TBinDataList
    // instead of a list view.
    for (const auto& l : lists) {
      tabs->setCurrentIndex(l.Tab);
      auto* binData = window.findChild<TBinDataList*>(QStringLiteral("lvBinData"));
      auto* list = l.List ? window.findChild<QListView*>(QString::fromLatin1(l.List)) : nullptr;
      const int count = list ? list->model()->rowCount() : binData->Count();
      // An empty list would prove nothing, so each must have rows.
      QVERIFY2(count > 0, l.Dialog);
      for (int row = 0; row < count; ++row) {
        if (list)
          list->setCurrentIndex(list->model()->index(row, 0));
        else
          binData->Select(binData->Item(row));
        TModalAnswerer answerer(Bound);
        // Every editor is closed with OK and no change.
        answerer.Expect(l.Dialog, Named(l.Dialog), [](QWidget* d) { Press(d, "btnOK"); });
        Through(window, l.Button, answerer);
      }
    }
    // Everything from the last "modified " on is dropped from both snapshots, so only the items
    // are compared.
    auto withoutFlag = [](const TExam& exam) {
      std::string text = testing::Snapshot(exam);
      return text.substr(0, text.rfind("modified "));
    };
    QCOMPARE(withoutFlag(window.Exam()), withoutFlag(original));
  }
};

int main(int argc, char** argv) {
  // RunTests runs every private slot of the test object.
  TAuthoringTest tests;
  return RunTests(tests, argc, argv);
}

#include "authoring_test.moc"
