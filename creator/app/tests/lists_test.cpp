// The list tabs: captions and row icons, the filters following renames, rows after an
// edit, delete cascades and the refusal, button states, meta variables edited in
// place, the Binary Data list, the answer-reference tag; screenshots of every tab.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include "bindatalist.h"
#include "glyphs.h"
#include "itemcaption.h"
#include "modalanswerer.h"
#include "registry.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

QStringList Entries(TFMain& window, const char* box) {
  auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(box));
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

void Choose(TFMain& window, const char* box, int index) {
  window.findChild<QComboBox*>(QString::fromLatin1(box))->setCurrentIndex(index);
}

// The sample, opened from a file so that the window fills every list.
std::unique_ptr<TFMain> SampleWindow(const std::function<void(TExam&)>& change = {}) {
  TExam source;
  FillSample(source);
  if (change) change(source);
  static int count = 0;
  const QString file = Save(source, QStringLiteral("lists-%1.sch").arg(++count));
  auto window = NewWindow();
  window->OpenFile(file);
  return window;
}

// Bytes of a small picture in a format Qt writes.
std::string PictureBytes(const char* format) {
  QImage image(300, 150, QImage::Format_RGB32);
  image.fill(QColor(40, 120, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

}  // namespace

class TListsTest : public QObject {
  Q_OBJECT

private slots:
  void captionsAndIcons() {
    auto window = SampleWindow([](TExam& e) {
      TAnswer* empty = e.Answers()->Add();
      empty->SetQuestionID(2);
      empty->SetCost(0);
      TQuestion* longOne = e.Questions()->Add();
      longOne->SetText({std::string(150, 'x'), std::string(150, 'y')});
      longOne->SetQuestionType(TQuestionType::qtPointOnPicture);
      longOne->SetGrade({"grade"});
    });
    // Questions: numbered by ID, lines joined; 300 + type, 350 + type with a grade.
    const QStringList questions = Rows(*window, "lvQuestions");
    QCOMPARE(questions.mid(0, 3), QStringList({"0. Capital of France?", "1. Rivers of Europe?",
                                               "2. Year of the moon landing?"}));
    QCOMPARE(int(questions[3].size()), 255 + 3);
    QVERIFY(questions[3].startsWith("3. xxx"));
    QVERIFY(questions[3].endsWith("yyy..."));
    QCOMPARE(Icons(*window, "lvQuestions"), QList<int>({350, 301, 302, 354}));
    // Answers: "[none]" for one without text; 200 for cost 0, 201 otherwise. Under
    // "[ All answers ]" each row names its question, whose caption is the row's tip.
    QCOMPARE(Rows(*window, "lvAnswers"),
             QStringList({"0. Paris   [question 0]", "1. Lyon   [question 0]", "2. Danube   [question 1]",
                          "3. 1969   [question 2]", "4. [none]   [question 2]"}));
    QCOMPARE(window->findChild<QListView*>("lvAnswers")->model()->index(2, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("1. Rivers of Europe?"));
    QCOMPARE(Icons(*window, "lvAnswers"), QList<int>({201, 200, 201, 201, 200}));
    // Tests and help items by SeqNo, meta variables as they are, no icons.
    QCOMPARE(Rows(*window, "lvCategories"), QStringList({"0. Geography", "1. History"}));
    QCOMPARE(Rows(*window, "lvSimpleTests"), QStringList({"0. All questions"}));
    QCOMPARE(Rows(*window, "lvAdaptiveTests"), QStringList({"0. Adaptive"}));
    QCOMPARE(Rows(*window, "lvMetaVariables"), QStringList({"<meta name=\"author\" content=\"A\">"}));
    // The filter boxes cut at 100.
    const QStringList filter = Entries(*window, "cbQuestions");
    QCOMPARE(filter.mid(0, 2), QStringList({"[ All answers ]", "[ Undefined answers ]"}));
    QCOMPARE(int(filter.last().size()), 100 + 3);
    QCOMPARE(Entries(*window, "cbCategories"),
             QStringList({"[ All questions ]", "[ Undefined questions ]", "0. Geography", "1. History"}));
    QCOMPARE(CutCaption(QString(40, 'a'), EditorCaptionLimit), QString(40, 'a'));
    QCOMPARE(CutCaption(QString(33, 'a'), TreeCaptionLimit), QString(32, 'a') + "...");
  }

  // The bundled sample: every list holds a row per item of its kind.
  void sampleSchemaFillsEveryList() {
    auto window = NewWindow();
    window->OpenFile(QStringLiteral(PXCREATOR_SAMPLE_SCHEMA));
    TExam& e = window->Exam();
    QVERIFY(e.Questions()->Count() > 0);
    QCOMPARE(int(Rows(*window, "lvCategories").size()), e.Categories()->Count());
    QCOMPARE(int(Rows(*window, "lvQuestions").size()), e.Questions()->Count());
    QCOMPARE(int(Rows(*window, "lvAnswers").size()), e.Answers()->Count());
    QCOMPARE(int(Rows(*window, "lvSimpleTests").size()), e.SimpleTests()->Count());
    QCOMPARE(int(Rows(*window, "lvAdaptiveTests").size()), e.AdaptiveTests()->Count());
    QCOMPARE(int(Rows(*window, "lvHelpItems").size()), e.HelpItems()->Count());
    QCOMPARE(int(Rows(*window, "lvMetaVariables").size()), e.MetaVariables()->Count());
    QCOMPARE(window->findChild<TBinDataList*>("lvBinData")->Count(), e.BinariesData()->Count());
    QCOMPARE(int(Entries(*window, "cbCategories").size()), 2 + e.Categories()->Count());
    QCOMPARE(int(Entries(*window, "cbQuestions").size()), 2 + e.Questions()->Count());
    QVERIFY(!e.Modified());
  }

  void filtersShowTheirItems() {
    auto window = SampleWindow([](TExam& e) {
      e.Questions()->Add()->SetText({"Loose"});       // CategoryID -1
      TQuestion* lost = e.Questions()->Add();
      lost->SetText({"Lost"});
      lost->SetCategoryID(77);                         // no such category
      e.Answers()->Add()->SetQuestionID(-1);
    });
    Choose(*window, "cbCategories", 2);
    QCOMPARE(Rows(*window, "lvQuestions"), QStringList({"0. Capital of France?", "1. Rivers of Europe?"}));
    Choose(*window, "cbCategories", 1);
    QCOMPARE(Rows(*window, "lvQuestions"), QStringList({"3. Loose", "4. Lost"}));
    Choose(*window, "cbQuestions", 2);
    QCOMPARE(Rows(*window, "lvAnswers"), QStringList({"0. Paris", "1. Lyon"}));
    Choose(*window, "cbQuestions", 1);
    QCOMPARE(Rows(*window, "lvAnswers"), QStringList({"4. [none]"}));
  }

  // A renamed category is drawn with its new caption without a refill; new items join
  // the filter box; a question moved out of the shown category leaves the list.
  void rowsAfterAnEdit() {
    auto window = SampleWindow();
    QVERIFY(SelectRow(*window, "lvCategories", "1."));
    QVERIFY(Click(*window, "btnEditCategory"));
    QCOMPARE(Rows(*window, "lvCategories"), QStringList({"0. Geography", "1. History (edited)"}));
    QCOMPARE(Entries(*window, "cbCategories").last(), QStringLiteral("1. History (edited)"));
    QCOMPARE(int(Entries(*window, "cbCategories").size()), 4);
    QVERIFY(Click(*window, "btnAddCategory"));
    QCOMPARE(Entries(*window, "cbCategories").last(), QStringLiteral("2. New category"));
    auto* categories = window->findChild<QListView*>("lvCategories");
    QCOMPARE(categories->currentIndex().data().toString(), QStringLiteral("2. New category"));
    QVERIFY(categories->selectionModel()->isSelected(categories->currentIndex()));

    // A new question in the shown category joins it and the answers' filter box.
    Choose(*window, "cbCategories", 2);
    QVERIFY(Click(*window, "btnAddQuestion"));
    QCOMPARE(Rows(*window, "lvQuestions").last(), QStringLiteral("3. New question"));
    QCOMPARE(Icons(*window, "lvQuestions").last(), 300);
    QCOMPARE(Entries(*window, "cbQuestions").last(), QStringLiteral("3. New question"));
    // Moved elsewhere by an editor: the row goes.
    TItemEditors editors;
    editors.Question = [](QWidget*, const TEditorContext&, TQuestion* q) {
      q->SetCategoryID(1);
      return q;
    };
    window->SetEditors(editors);
    QVERIFY(SelectRow(*window, "lvQuestions", "3."));
    QVERIFY(Click(*window, "btnEditQuestion"));
    QCOMPARE(Rows(*window, "lvQuestions"), QStringList({"0. Capital of France?", "1. Rivers of Europe?"}));
    // A cancelled editor changes nothing.
    TItemEditors cancelling;
    cancelling.Category = [](QWidget*, const TEditorContext&, TCategory*) { return nullptr; };
    window->SetEditors(cancelling);
    QVERIFY(Click(*window, "btnAddCategory"));
    QCOMPARE(int(Rows(*window, "lvCategories").size()), 3);
  }

  void buttonsFollowTheSelection() {
    auto window = SampleWindow();
    for (const char* name : {"btnEditCategory", "btnDelCategory", "btnEditQuestion", "btnDelQuestion",
                             "btnPreview", "btnExport", "btnDelBinData"})
      QVERIFY2(!Enabled(*window, name), name);
    QVERIFY(Enabled(*window, "btnAddCategory"));
    QVERIFY(SelectRow(*window, "lvQuestions", "1."));
    QVERIFY(Enabled(*window, "btnEditQuestion"));
    QVERIFY(Enabled(*window, "btnDelQuestion"));
    QVERIFY(Enabled(*window, "btnPreview"));
    // A filter change refills the list and leaves nothing selected.
    Choose(*window, "cbCategories", 3);
    QVERIFY(!Enabled(*window, "btnPreview"));
    // Edit without a selection: Add for most lists, nothing for questions.
    window->EditItem(tagSimpleTests);
    QCOMPARE(Rows(*window, "lvSimpleTests").last(), QStringLiteral("1. Simple"));
    // A double-click edits the row under the mouse.
    window->findChild<QTabWidget*>("pcMain")->setCurrentIndex(4);
    auto* tests = window->findChild<QListView*>("lvSimpleTests");
    const QRect first = tests->visualRect(tests->model()->index(0, 0));
    QTest::mouseClick(tests->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(tests->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(Rows(*window, "lvSimpleTests").first(), QStringLiteral("0. All questionsSimple"));
    const int questions = window->Exam().Questions()->Count();
    window->EditItem(tagQuestions);
    QCOMPARE(window->Exam().Questions()->Count(), questions);
  }

  // Deleting asks nothing; a category's questions stay and become undefined; a question
  // leaves its simple tests; one in an adaptive test is refused.
  void deleteCascadesAndRefusal() {
    auto window = SampleWindow();
    Choose(*window, "cbCategories", 3);
    QVERIFY(SelectRow(*window, "lvCategories", "0."));
    QVERIFY(Click(*window, "btnDelCategory"));
    QCOMPARE(Rows(*window, "lvCategories"), QStringList({"1. History"}));
    QCOMPARE(Entries(*window, "cbCategories"),
             QStringList({"[ All questions ]", "[ Undefined questions ]", "1. History"}));
    QCOMPARE(window->findChild<QComboBox*>("cbCategories")->currentIndex(), 0);
    QCOMPARE(int(Rows(*window, "lvQuestions").size()), 3);
    Choose(*window, "cbCategories", 1);
    QCOMPARE(Rows(*window, "lvQuestions"), QStringList({"0. Capital of France?", "1. Rivers of Europe?"}));

    // Question 1 is in the simple test only.
    Choose(*window, "cbCategories", 0);
    QVERIFY(SelectRow(*window, "lvQuestions", "1."));
    QVERIFY(Click(*window, "btnDelQuestion"));
    TSimpleTest* simple = window->Exam().SimpleTests()->Items(0);
    QCOMPARE(simple->QuestionIDsText(), std::string("0;2;"));
    QCOMPARE(int(Entries(*window, "cbQuestions").size()), 2 + 2);
    QCOMPARE(Rows(*window, "lvAnswers"), QStringList({"0. Paris   [question 0]", "1. Lyon   [question 0]",
                                                      "2. Danube", "3. 1969   [question 2]"}));
    QCOMPARE(window->Exam().Answers()->FindByID(2)->QuestionID(), -1);

    // Question 0 is in the adaptive test.
    QVERIFY(SelectRow(*window, "lvQuestions", "0."));
    TModalAnswerer modal;
    QString message;
    modal.ExpectMessage("refusal", [&](QWidget* w) {
      message = w->windowTitle() + "|" + static_cast<QMessageBox*>(w)->text();
      TModalAnswerer::Press(w, QMessageBox::Ok);
    });
    modal.Start();
    QVERIFY(Click(*window, "btnDelQuestion"));
    QVERIFY(modal.Done());
    QCOMPARE(message, QStringLiteral("Error|Can't delete question.\nThis question is member of a adaptive test."));
    QVERIFY(window->Exam().Questions()->FindByID(0));
    QCOMPARE(int(Rows(*window, "lvQuestions").size()), 2);

    for (int tag : {tagAnswers, tagSimpleTests, tagAdaptiveTests, tagMetaVariables}) {
      const char* list = tag == tagAnswers ? "lvAnswers" : tag == tagSimpleTests ? "lvSimpleTests"
                       : tag == tagAdaptiveTests ? "lvAdaptiveTests" : "lvMetaVariables";
      const int before = int(Rows(*window, list).size());
      SelectRow(*window, list, 0);
      window->DeleteItem(tag);
      QCOMPARE(int(Rows(*window, list).size()), before - 1);
    }
    QCOMPARE(window->Exam().Answers()->Count(), 3);
    QCOMPARE(window->Exam().AdaptiveTests()->Count(), 0);
    window->Exam().SetModified(false);
  }

  void metaVariablesEditedInPlace() {
    auto window = SampleWindow();
    auto* list = window->findChild<QListView*>("lvMetaVariables");
    window->findChild<QTabWidget*>("pcMain")->setCurrentIndex(7);
    QVERIFY(Click(*window, "btnAddMetaVariable"));
    QCOMPARE(window->Exam().MetaVariables()->Count(), 2);
    QCOMPARE(window->Exam().MetaVariables()->Items(1)->Text(), std::string("<new variable>"));
    QCOMPARE(CurrentRow(*window, "lvMetaVariables"), 1);
    QTRY_VERIFY(list->findChild<QLineEdit*>());  // the in-place editor is open
    QLineEdit* editor = list->findChild<QLineEdit*>();
    editor->setText(QStringLiteral("<meta name=\"x\">"));
    QTest::keyClick(editor, Qt::Key_Return);  // the list commits once back in its loop
    QTRY_COMPARE(window->Exam().MetaVariables()->Items(1)->Text(), std::string("<meta name=\"x\">"));
    // An empty text is refused: the row shows the variable's text again.
    QVERIFY(!list->model()->setData(list->model()->index(1, 0), QString()));
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("<meta name=\"x\">"));
    QCOMPARE(window->Exam().MetaVariables()->Items(1)->Text(), std::string("<meta name=\"x\">"));
    window->Exam().SetModified(false);
  }

  void binaryDataRows() {
    auto window = SampleWindow([](TExam& e) {
      auto add = [&](const std::string& name, const std::string& bytes) {
        TBinaryData* item = e.BinariesData()->Add();
        item->SetText(name);
        item->SetData(TExam::EncodeStream(bytes));
      };
      add("c.txt", std::string(500, 'c'));
      add("a.bmp", PictureBytes("BMP"));
      add("b.bin", std::string(2047, 'b'));
      add("d.jpg", PictureBytes("JPEG"));
      add("e.dat", std::string(2048, 'e'));
    });
    auto* list = window->findChild<TBinDataList*>("lvBinData");
    QCOMPARE(list->Count(), 5);
    QStringList names;
    for (int row = 0; row < list->Count(); ++row) names << list->Columns(row)[0];
    QCOMPARE(names, QStringList({"a.bmp", "b.bin", "c.txt", "d.jpg", "e.dat"}));
    QCOMPARE(list->Columns(1)[2], QStringLiteral("1 kb"));   // 2047 bytes
    QCOMPARE(list->Columns(2)[2], QStringLiteral("1 kb"));   // 500 bytes
    QCOMPARE(list->Columns(4)[2], QStringLiteral("2 kb"));   // 2048 bytes
    // 2048 bytes take 46 lines of base64 with their line ends.
    QCOMPARE(list->Columns(4)[3], QStringLiteral("2 kb"));
    QVERIFY(!list->Columns(2)[1].isEmpty());                  // the type of ".txt"
    QVERIFY(list->HasThumbnail(0));
    QVERIFY(!list->HasThumbnail(1));
    QVERIFY(list->HasThumbnail(3));
    // Thumbnails shrink to the cell less the margin.
    const QPixmap thumbnail = list->ReportView()->model()->index(3, 0).data(TBinDataList::ThumbnailRole).value<QPixmap>();
    QCOMPARE(thumbnail.width(), 110);

    // The editor's row is replaced, not added to; the thumbnail toggle switches views.
    QVERIFY(Click(*window, "btnAddBinData"));
    QCOMPARE(list->Count(), 6);
    QCOMPARE(list->Columns(list->RowOf(list->SelectedItem()))[0], QStringLiteral("new.txt"));
    QVERIFY(Enabled(*window, "btnExport"));
    window->findChild<QAction*>("sbTrumb")->setChecked(true);
    QVERIFY(list->ThumbnailView());
    window->findChild<QAction*>("sbTrumb")->setChecked(false);
    QVERIFY(!list->ThumbnailView());

    // Export writes the decoded bytes.
    list->Select(list->Item(2));
    TModalAnswerer modal;
    QString preset;
    const QString target = RunFolder() + "/exported.txt";
    modal.Expect("export", [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                 [&](QWidget* w) {
                   auto* dialog = static_cast<QFileDialog*>(w);
                   preset = dialog->windowTitle();
                   ChooseFile(w, target);
                 });
    modal.Start();
    QVERIFY(Click(*window, "btnExport"));
    QVERIFY2(modal.Done(), qPrintable(modal.Failed()));
    QCOMPARE(preset, QStringLiteral("Export"));
    QFile exported(target);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), QByteArray(500, 'c'));
    window->Exam().SetModified(false);
  }

  void thumbnailSizeSetting_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("side");
    QTest::newRow("none") << 0 << 120;
    QTest::newRow("too large") << 300 << 120;
    QTest::newRow("smallest") << 64 << 64;
    QTest::newRow("largest") << 256 << 256;
    QTest::newRow("too small") << 63 << 120;
  }
  void thumbnailSizeSetting() {
    QFETCH(int, stored);
    QFETCH(int, side);
    RegWriteInteger(TRegRoot::CurrentUser, ProgramKey, "thumbhailssize", stored);
    TFMain window;
    QCOMPARE(window.ThumbnailSize(), side);
    RegDeleteValue(TRegRoot::CurrentUser, ProgramKey, "thumbhailssize");
  }

  // The answer-reference tag: the answer's letter among its question's answers.
  void answerReferenceLetters() {
    auto window = SampleWindow([](TExam& e) {
      for (int i = 0; i < 3; ++i) e.Answers()->Add()->SetQuestionID(1);  // ids 4, 5, 6
      e.Answers()->Add()->SetQuestionID(1);                               // id 7: 5th of q1
      e.Answers()->Add()->SetQuestionID(42);                              // id 8: no question
    });
    auto letter = [&](int id) {
      std::string value = std::to_string(id);
      window->PageTag(&window->Exam(), "{ANSWER:ID=%d}", value);
      return value;
    };
    QCOMPARE(letter(0), std::string("a"));
    QCOMPARE(letter(1), std::string("b"));
    QCOMPARE(letter(2), std::string("a"));
    QCOMPARE(letter(7), std::string("e"));
    QCOMPARE(letter(8), std::string("a"));
    std::string other = "3";
    window->PageTag(&window->Exam(), "{TITLE}", other);
    QCOMPARE(other, std::string("3"));
    // Through the renderer: a reference in a question's text.
    window->Exam().Questions()->Items(0)->SetText({"See {ANSWER:ID=1} and {ANSWER:ID=7}"});
    QCOMPARE(window->Exam().ReplaceTags("{ANSWER:ID=1}/{ANSWER:ID=7}"), std::string("b/e"));
    window->Exam().SetModified(false);
  }

  // A bank of 10,000 questions: the lists are models over the schema, a pointer a row,
  // with no widget item and one icon per kind; filter, add and delete keep the rows and
  // the schema in step.
  void largeBankRowsFollowTheSchema() {
    constexpr int Questions = 10000;
    auto window = SampleWindow([](TExam& e) {
      for (int q = 0; q < Questions - 3; ++q) {
        TQuestion* question = e.Questions()->Add();
        question->SetCategoryID(q % 2);
        question->SetText({"Bank question " + std::to_string(q)});
        for (int a = 0; a < 4; ++a) e.Answers()->Add()->SetQuestionID(question->ID());
      }
    });
    TExam& e = window->Exam();
    auto* list = window->findChild<QListView*>("lvQuestions");
    QVERIFY(list);
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
      QVERIFY2(!qobject_cast<QListWidget*>(view), qPrintable(view->objectName()));
    QAbstractItemModel* rows = list->model();
    QCOMPARE(rows->rowCount(), Questions);
    QCOMPARE(window->findChild<QListView*>("lvAnswers")->model()->rowCount(), e.Answers()->Count());
    // Rows of one kind share one painted icon.
    QCOMPARE(rows->index(3, 0).data(Qt::UserRole + 1), rows->index(Questions - 1, 0).data(Qt::UserRole + 1));
    const QIcon first = rows->index(3, 0).data(Qt::DecorationRole).value<QIcon>();
    QCOMPARE(rows->index(Questions - 1, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(), first.cacheKey());

    // The rows are exactly the schema's questions the filter lets through, in order.
    auto inStep = [&](int category) {
      std::vector<const void*> expected;
      for (TQuestion* q : *e.Questions())
        if (category < 0 || q->CategoryID() == category) expected.push_back(q);
      if (rows->rowCount() != int(expected.size())) return false;
      for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, 0).data(Qt::UserRole).value<quintptr>() != reinterpret_cast<quintptr>(expected[row]))
          return false;
      return true;
    };
    QVERIFY(inStep(-1));
    window->findChild<QTabWidget*>("pcMain")->setCurrentIndex(2);
    Choose(*window, "cbCategories", 3);  // "1. History"
    QVERIFY(inStep(1));
    QVERIFY(Click(*window, "btnAddQuestion"));
    QVERIFY(inStep(1));
    QCOMPARE(list->currentIndex().row(), rows->rowCount() - 1);
    QCOMPARE(Rows(*window, "lvQuestions").last(), QStringLiteral("%1. New question").arg(Questions));
    QVERIFY(SelectRow(*window, "lvQuestions", "4. "));
    QVERIFY(Click(*window, "btnDelQuestion"));
    QVERIFY(!e.Questions()->FindByID(4));
    QVERIFY(inStep(1));
    // Whatever row is current now is a question of the schema.
    if (list->currentIndex().isValid()) {
      const quintptr current = list->currentIndex().data(Qt::UserRole).value<quintptr>();
      bool found = false;
      for (TQuestion* q : *e.Questions()) found = found || reinterpret_cast<quintptr>(q) == current;
      QVERIFY(found);
    }
    Choose(*window, "cbCategories", 0);
    QVERIFY(inStep(-1));
    QCOMPARE(rows->rowCount(), Questions);
    // The deleted question's answers now belong to none, and the answers' filter box
    // lost its entry.
    QCOMPARE(int(Entries(*window, "cbQuestions").size()), 2 + Questions);
    // Its pop-up opens at the box's width without measuring every entry, and then shows
    // the entries' captions.
    window->findChild<QTabWidget*>("pcMain")->setCurrentIndex(3);
    auto* box = window->findChild<QComboBox*>("cbQuestions");
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY(box->view()->window()->width() >= box->width());
    QCOMPARE(box->view()->model()->index(2, 0).data().toString(), QStringLiteral("0. Capital of France?"));
    QCOMPARE(box->itemText(3), QStringLiteral("1. Rivers of Europe?"));
    const QString shots = qEnvironmentVariable("PXCREATOR_SCREENSHOTS");
    if (!shots.isEmpty()) box->view()->window()->grab().save(shots + "/largebank-popup.png");
    box->hidePopup();
    e.SetModified(false);
  }

  // Pictures of every tab for a look (kept when PXCREATOR_SCREENSHOTS names a folder).
  void screenshotsOfEveryTab() {
    auto window = SampleWindow([](TExam& e) {
      TBinaryData* item = e.BinariesData()->Add();
      item->SetText("picture.jpg");
      item->SetData(TExam::EncodeStream(PictureBytes("JPEG")));
      TBinaryData* text = e.BinariesData()->Add();
      text->SetText("notes.txt");
      text->SetData(TExam::EncodeStream("some notes"));
    });
    window->resize(800, 560);
    const QString folder = qEnvironmentVariable("PXCREATOR_SCREENSHOTS");
    auto* tabs = window->findChild<QTabWidget*>("pcMain");
    QCOMPARE(tabs->count(), 9);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"Common", "Categories", "Questions", "Answers", "Simple tests",
                                  "Adaptive tests", "Help Items", "HTML Meta Variables", "Binary Data"}));
    for (int i = 0; i <= tabs->count(); ++i) {
      tabs->setCurrentIndex(std::min(i, tabs->count() - 1));
      if (i == tabs->count()) window->findChild<QAction*>("sbTrumb")->setChecked(true);
      QApplication::processEvents();
      const QPixmap shot = window->grab();
      QVERIFY(!shot.isNull());
      if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(QStringLiteral("%1/tab%2.png").arg(folder).arg(i));
      }
    }
    QCOMPARE(window->minimumSize(), QSize(640, 480));
    // The glyph strip and the list icons, for a look at the drawn pictures.
    QCOMPARE(GlyphStrip().size(), QSize(16 * GlyphCount, 16));
    for (int number : {200, 201, 300, 304, 350, 354}) QVERIFY(!ListIcon(number).isNull());
    QVERIFY(ListIcon(305).isNull());
    if (!folder.isEmpty()) {
      GlyphStrip(3).save(folder + "/glyphs.png");
      QPixmap icons(10 * 48, 48);
      icons.fill(Qt::white);
      QPainter p(&icons);
      int x = 0;
      for (int number : {200, 201, 300, 301, 302, 303, 304, 350, 352, 354})
        p.drawPixmap(48 * x++, 0, ListIconPixmap(number, 48));
      p.end();
      icons.save(folder + "/listicons.png");
    }
  }
};

int main(int argc, char** argv) {
  TListsTest tests;
  return RunTests(tests, argc, argv);
}

#include "lists_test.moc"
