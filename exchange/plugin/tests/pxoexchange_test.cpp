// The exchange plug-in as the Import and Export Wizard meets it: loaded by file name, its
// six exports called in the wizard's order, its pages embedded in a parent window and
// driven through their real widgets, the callback codes collected.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "exam.h"
#include "rizuzu_plugin.h"

using namespace rizuzu;

namespace {

constexpr int ActionCountForTest = 5;

struct TCall {
  int Code;
  QString Text;  // codes 1 and 5
  int Value;     // codes 2 and 3
};

// The wizard's side of the callback.
void Collect(void* data, void*, int32_t code, const void* param) {
  auto* calls = static_cast<QList<TCall>*>(data);
  TCall call{code, {}, 0};
  if ((code == 1 || code == 5) && param) call.Text = QString::fromUtf8(static_cast<const char*>(param));
  if ((code == 2 || code == 3) && param) call.Value = *static_cast<const int32_t*>(param);
  calls->append(call);
}

QList<int> Codes(const QList<TCall>& calls) {
  QList<int> codes;
  for (const TCall& c : calls) codes.append(c.Code);
  return codes;
}

}  // namespace

class TPluginTest : public QObject {
  Q_OBJECT

  QLibrary FLibrary{QStringLiteral(PLUGIN_PATH)};
  TGetExtCount GetExtCount = nullptr;
  TGetExtInfo GetExtInfo = nullptr;
  TCreatePageExt CreatePageExt = nullptr;
  TGetPageExt GetPageExt = nullptr;
  TExtStart ExtStart = nullptr;
  TDestroyPageExt DestroyPageExt = nullptr;
  QMap<int, QString> FStrings;
  QTemporaryDir FDir;

  // A page in a parent window of the wizard's page size, as the wizard shows it.
  struct TPage {
    QWidget Parent;
    QList<TCall> Calls;
    void* Handle = nullptr;
  };
  void Open(TPage& page, int index, TExam& exam) {
    page.Parent.resize(520, 300);
    page.Parent.show();
    page.Handle = CreatePageExt(&page.Parent, index, &exam, Collect, &page.Calls);
    QVERIFY(page.Handle);
    auto* widget = static_cast<QWidget*>(GetPageExt(page.Handle));
    QCOMPARE(widget, static_cast<QWidget*>(page.Handle));
    widget->setGeometry(0, 0, 520, 300);
  }
  QLineEdit* FileEdit(TPage& page) {
    return static_cast<QWidget*>(page.Handle)->findChild<QLineEdit*>("ebFile");
  }
  void Shot(TPage& page, const QString& name) {
    const QByteArray dir = qgetenv("RIZUZU_SHOTS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QVERIFY(page.Parent.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png"));
  }
  // The rows the wizard's action list shows for this library: icon and caption, sorted by
  // caption, with the selected row's description below.
  void ShotActionList() {
    if (qgetenv("RIZUZU_SHOTS_DIR").isEmpty()) return;
    QWidget window;
    window.resize(460, 300);
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QLabel(QStringLiteral("&Choose an action to perform:"));
    layout->addWidget(caption);
    auto* list = new QListWidget;
    caption->setBuddy(list);
    list->setIconSize(QSize(16, 16));
    layout->addWidget(list);
    auto* description = new QLabel;
    description->setWordWrap(true);
    auto* box = new QGroupBox(QStringLiteral(" Description "));
    (new QVBoxLayout(box))->addWidget(description);
    layout->addWidget(box);
    for (int i = 0; i < GetExtCount(); ++i) {
      TExtInfo info{};
      GetExtInfo(&info, i);
      auto* row = new QListWidgetItem(
          QIcon(QStringLiteral(":/plugins/pxoexchange/%1.png").arg(info.IconID)), FStrings.value(info.NameID));
      row->setData(Qt::UserRole, FStrings.value(info.DescriptionID));
      list->addItem(row);
    }
    list->sortItems();
    list->setCurrentRow(3);
    description->setText(list->currentItem()->data(Qt::UserRole).toString());
    window.show();
    QDir().mkpath(QString::fromLocal8Bit(qgetenv("RIZUZU_SHOTS_DIR")));
    QVERIFY(window.grab().save(QString::fromLocal8Bit(qgetenv("RIZUZU_SHOTS_DIR")) + "/actions.png"));
  }

  // Runs the job and gives the final report.
  QString Start(TPage& page) {
    page.Calls.clear();
    ExtStart(page.Handle);
    if (page.Calls.isEmpty() || page.Calls.last().Code != 5) return QStringLiteral("<no code 5>");
    return page.Calls.last().Text;
  }

private slots:
  void initTestCase() {
    FLibrary.setLoadHints(QLibrary::PreventUnloadHint);
    QVERIFY2(FLibrary.load(), qPrintable(FLibrary.errorString()));
    GetExtCount = reinterpret_cast<TGetExtCount>(FLibrary.resolve(RIZUZU_PLUGIN_GETEXTCOUNT));
    GetExtInfo = reinterpret_cast<TGetExtInfo>(FLibrary.resolve(RIZUZU_PLUGIN_GETEXTINFO));
    CreatePageExt = reinterpret_cast<TCreatePageExt>(FLibrary.resolve(RIZUZU_PLUGIN_CREATEPAGEEXT));
    GetPageExt = reinterpret_cast<TGetPageExt>(FLibrary.resolve(RIZUZU_PLUGIN_GETPAGEEXT));
    ExtStart = reinterpret_cast<TExtStart>(FLibrary.resolve(RIZUZU_PLUGIN_EXTSTART));
    DestroyPageExt = reinterpret_cast<TDestroyPageExt>(FLibrary.resolve(RIZUZU_PLUGIN_DESTROYPAGEEXT));
    QVERIFY(GetExtCount && GetExtInfo && CreatePageExt && GetPageExt && ExtStart && DestroyPageExt);
    QFile strings(QStringLiteral(":/plugins/pxoexchange/strings.txt"));
    QVERIFY(strings.open(QIODevice::ReadOnly));
    for (const QByteArray& line : strings.readAll().split('\n')) {
      const int tab = line.indexOf('\t');
      if (tab > 0) FStrings[line.left(tab).toInt()] = QString::fromUtf8(line.mid(tab + 1));
    }
    QVERIFY(FDir.isValid());
  }

  // What discovery lists: five actions, each with a name, a description and an icon.
  void listsFiveActionsWithNamesAndIcons() {
    QCOMPARE(GetExtCount(), 5);
    QStringList names;
    for (int i = 0; i < 5; ++i) {
      TExtInfo info{};
      GetExtInfo(&info, i);
      QVERIFY(!FStrings.value(info.NameID).isEmpty());
      QVERIFY(!FStrings.value(info.DescriptionID).isEmpty());
      QVERIFY(!QImage(QStringLiteral(":/plugins/pxoexchange/%1.png").arg(info.IconID)).isNull());
      names << FStrings.value(info.NameID);
    }
    QCOMPARE(names, (QStringList{"Import GIFT", "Import Aiken", "Export GIFT",
                                 "Import QTI 3.0 content package", "Export QTI 3.0 content package"}));
    ShotActionList();
    TExtInfo none{1, 2, 3};
    GetExtInfo(&none, 5);
    QVERIFY(none.NameID == 0 && none.DescriptionID == 0 && none.IconID == 0);
    TExam exam;
    QWidget parent;
    QList<TCall> calls;
    QVERIFY(!CreatePageExt(&parent, 5, &exam, Collect, &calls));
    QVERIFY(parent.findChildren<QWidget*>().isEmpty());
    QVERIFY(!GetPageExt(&parent));
    ExtStart(&parent);      // not a page: nothing happens
    DestroyPageExt(&parent);
    QVERIFY(calls.isEmpty());
  }

  // Import GIFT: Next follows the file's existence; the job reports progress, the change
  // and the counts, and adds the simple test asked for.
  void importGiftReportsAndChangesTheSchema() {
    TExam exam;
    exam.Reset();
    TPage page;
    Open(page, 0, exam);
    QCOMPARE(Codes(page.Calls), QList<int>{1});
    FileEdit(page)->setText(FDir.filePath("missing.gift"));
    QCOMPARE(page.Calls.last().Code, 1);
    FileEdit(page)->setText(QStringLiteral(EXCHANGE_DATA_DIR "/examples.gift"));
    QCOMPARE(page.Calls.last().Code, 0);
    static_cast<QWidget*>(page.Handle)->findChild<QCheckBox*>("cbMakeTest")->setChecked(true);
    Shot(page, "import-gift");
    const QString report = Start(page);
    // The questions above the file's one "$CATEGORY:" line go to the category the page
    // offers a schema without any: none is left without one.
    QVERIFY2(report.startsWith("Imported 10 questions, 29 answers, 2 new categories, 1 simple test."),
             qPrintable(report));
    for (const TQuestion* q : *exam.Questions()) QVERIFY(q->CategoryID() >= 0);
    QCOMPARE(exam.Categories()->Items(1)->Text(), std::string("Imported"));
    QCOMPARE(exam.Questions()->Items(0)->CategoryID(), exam.Categories()->Items(1)->ID());
    QVERIFY2(report.contains("Skipped line 61: numeric"), qPrintable(report));
    QVERIFY(report.toUtf8().size() <= 255);
    const QList<int> codes = Codes(page.Calls);
    QVERIFY(codes.contains(1) && codes.contains(2) && codes.contains(3) && codes.contains(4));
    QCOMPARE(page.Calls.last().Code, 5);
    QCOMPARE(exam.Questions()->Count(), 10);
    QCOMPARE(exam.SimpleTests()->Count(), 1);
    QCOMPARE(exam.SimpleTests()->Items(0)->Questions()->Count(), 10);
    QVERIFY(exam.Modified());
    DestroyPageExt(page.Handle);
    QVERIFY(!GetPageExt(page.Handle));
  }

  // The category the author picks takes the questions that the file leaves without one;
  // "$CATEGORY:" lines still make and fill their own; a typed name makes a category, an
  // empty box leaves them without.
  void importGiftIntoTheChosenCategory_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("categories");
    QTest::addColumn<QString>("unplaced");
    QTest::newRow("existing") << "Geography" << 2 << "Geography";
    QTest::newRow("typed anew") << "Quiz one" << 3 << "Quiz one";
    QTest::newRow("none") << "" << 2 << "";
  }
  void importGiftIntoTheChosenCategory() {
    QFETCH(QString, choice);
    QFETCH(int, categories);
    QFETCH(QString, unplaced);
    TExam exam;
    exam.Reset();
    exam.Categories()->Add()->SetText("Geography");
    TPage page;
    Open(page, 0, exam);
    auto* box = static_cast<QWidget*>(page.Handle)->findChild<QComboBox*>("cbCategories");
    QVERIFY(box);
    QCOMPARE(box->currentText(), QString());
    box->setEditText(choice);
    FileEdit(page)->setText(QStringLiteral(EXCHANGE_DATA_DIR "/examples.gift"));
    Start(page);
    QCOMPARE(exam.Categories()->Count(), categories);
    int presidents = -1;
    for (const TCategory* c : *exam.Categories())
      if (c->Text() == "Presidents") presidents = c->ID();
    QVERIFY(presidents >= 0);
    int inChosen = 0, inPresidents = 0, without = 0;
    for (const TQuestion* q : *exam.Questions()) {
      if (q->CategoryID() == presidents) ++inPresidents;
      else if (q->CategoryID() < 0) ++without;
      else ++inChosen;
    }
    QVERIFY(inPresidents > 0);
    QCOMPARE(inChosen + inPresidents + without, 10);
    QCOMPARE(without > 0, unplaced.isEmpty());
    QCOMPARE(inChosen > 0, !unplaced.isEmpty());
    DestroyPageExt(page.Handle);
  }

  // Each page names its format's page of the manual for F1, and its "Format..." link
  // asks for it the same way.
  void pagesNameTheirFormatsHelp() {
    TExam exam;
    const int topics[ActionCountForTest] = {136, 137, 138, 139, 140};
    for (int index = 0; index < ActionCountForTest; ++index) {
      TPage page;
      Open(page, index, exam);
      auto* widget = static_cast<QWidget*>(page.Handle);
      QCOMPARE(widget->property("HelpTopic").toInt(), topics[index]);
      struct TF1 : QObject {
        int Presses = 0;
        bool eventFilter(QObject*, QEvent* event) override {
          if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) ++Presses;
          return false;
        }
      } f1;
      widget->installEventFilter(&f1);
      auto* link = widget->findChild<QLabel*>("lblFormat");
      QVERIFY(link);
      emit link->linkActivated(QStringLiteral("#format"));
      QCOMPARE(f1.Presses, 1);
      DestroyPageExt(page.Handle);
    }
  }

  // The other pages, and a refused file: the schema stays, no code 4, the reason shown.
  void otherPagesRunTheirJobs() {
    TExam exam;
    QVERIFY(exam.LoadFromFile(SAMPLE_DIR "/sample.sch", "", false));
    const int questions = exam.Questions()->Count();
    const QString package = FDir.filePath("sample.zip");
    {
      TPage page;
      Open(page, 4, exam);
      QCOMPARE(page.Calls.last().Code, 1);
      FileEdit(page)->setText(package);
      QCOMPARE(page.Calls.last().Code, 0);
      Shot(page, "export-qti");
      const QString report = Start(page);
      QVERIFY2(report.startsWith("Exported 8 questions"), qPrintable(report));
      // The sample's adaptive test has no QTI form: the report says other players miss it.
      QVERIFY2(report.contains("1 adaptive test: QTI tests cannot branch on the answers"),
               qPrintable(report));
      QVERIFY(QFileInfo(package).size() > 0);
      QVERIFY(!Codes(page.Calls).contains(4));
      DestroyPageExt(page.Handle);
    }
    {
      TPage page;
      Open(page, 2, exam);
      FileEdit(page)->setText(FDir.filePath("sample.gift"));
      Shot(page, "export-gift");
      QString report = Start(page);
      QVERIFY2(report.startsWith("Exported 7 questions"), qPrintable(report));
      QVERIFY2(report.contains("point-on-picture"), qPrintable(report));
      // Without the option the case-sensitive question stays out as well.
      static_cast<QWidget*>(page.Handle)->findChild<QCheckBox*>("cbExportOption")->setChecked(false);
      report = Start(page);
      QVERIFY2(report.startsWith("Exported 6 questions"), qPrintable(report));
      QVERIFY2(report.contains("no case-sensitive short answer"), qPrintable(report));
      DestroyPageExt(page.Handle);
    }
    {
      TPage page;
      Open(page, 3, exam);
      FileEdit(page)->setText(package);
      Shot(page, "import-qti");
      const QString report = Start(page);
      QVERIFY2(report.startsWith("Imported 8 questions"), qPrintable(report));
      QCOMPARE(exam.Questions()->Count(), 2 * questions);
      DestroyPageExt(page.Handle);
    }
    {
      exam.SetModified(false);
      const QString bad = FDir.filePath("bad.zip");
      QFile file(bad);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("PK but not really");
      file.close();
      TPage page;
      Open(page, 3, exam);
      FileEdit(page)->setText(bad);
      const QString report = Start(page);
      QVERIFY2(report.startsWith("Nothing was imported.") && report.contains("not a ZIP archive"),
               qPrintable(report));
      QVERIFY(!Codes(page.Calls).contains(4));
      QCOMPARE(exam.Questions()->Count(), 2 * questions);
      QVERIFY(!exam.Modified());
      DestroyPageExt(page.Handle);
    }
    {
      TExam fresh;
      fresh.Reset();
      TPage page;
      Open(page, 1, fresh);
      FileEdit(page)->setText(QStringLiteral(EXCHANGE_DATA_DIR "/examples.aiken"));
      Shot(page, "import-aiken");
      QVERIFY(Start(page).startsWith("Imported 3 questions, 8 answers, 1 new category."));
      for (const TQuestion* q : *fresh.Questions()) QVERIFY(q->CategoryID() >= 0);
      DestroyPageExt(page.Handle);
    }
  }
};

QTEST_MAIN(TPluginTest)
#include "pxoexchange_test.moc"
