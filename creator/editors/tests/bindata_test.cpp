// The binary data editor: the size limit from the settings (exactly the limit taken,
// one byte more and empty files refused), unreadable files, the caption taken from the
// file name, and names that must differ from the others' regardless of case.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "editors.h"
#include "editortesting.h"
#include "exeditor.h"
#include "formaddbindata.h"
#include "registry.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

// Turns a UTF-8 literal into a QString, so the expected captions and messages can be written as
// they appear.
QString Q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Each test function gets a new exam from init(). The settings live in a temporary folder, so the
// size-limit value written here never reaches the user's real settings.
class TBinDataTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  std::unique_ptr<TExam> FExam;

  // Writes size bytes of 'x' into a file in the temporary folder, replacing any earlier file of
  // that name, and answers its path. It answers an empty string when the file cannot be opened. A
  // size of 0 gives an empty file, which the size-limit rows expect to be refused.
  QString MakeFile(const QString& name, qint64 size) {
    const QString path = FDir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(QByteArray(size, 'x'));
    return path;
  }

private slots:
  // The settings are redirected before anything reads them. Clearing the external editor keeps its
  // button out of the dialogs.
  void initTestCase() {
    QVERIFY(FDir.isValid());
    IsolateSettings(FDir.filePath(Q("settings")));
    SetExternalEditor({});
  }
  // Runs before every test function: a new exam, and no maxbinfilesize value, so a limit written
  // by one row cannot carry over into the next. With no value, the default limit applies: 102400
  // bytes, according to the rows below.
  void init() {
    FExam = MakeExam(FDir.filePath(Q("none.jpg")).toStdString());
    RegDeleteValue(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), Q("maxbinfilesize"));
  }

  void sizeLimit_data();
  void sizeLimit();
  void unreadableFileKeepsTheData();
  void captionFromFileName();
  void browseTakesTheChosenFile();
  void uniqueNames_data();
  void uniqueNames();
};

// A setting of 0 writes no value, so the default applies: 102400 bytes is taken, and 102401 is
// refused with the "100 kb" message. An empty file is refused with that same message. With 2048
// set, 2048 bytes are taken and 2049 are refused; the message then names 2 kb (2048 / 1024).
void TBinDataTest::sizeLimit_data() {
  QTest::addColumn<int>("setting");  // 0: no value
  QTest::addColumn<qint64>("size");
  QTest::addColumn<QString>("message");  // empty: taken
  const QString kb100 = Q("Size of file more that 100 kb and can't be strored.");
  const QString kb2 = Q("Size of file more that 2 kb and can't be strored.");
  QTest::newRow("default limit exactly") << 0 << qint64(102400) << QString();
  QTest::newRow("default limit and a byte") << 0 << qint64(102401) << kb100;
  QTest::newRow("empty file") << 0 << qint64(0) << kb100;
  QTest::newRow("set limit exactly") << 2048 << qint64(2048) << QString();
  QTest::newRow("set limit and a byte") << 2048 << qint64(2049) << kb2;
  QTest::newRow("one byte") << 2048 << qint64(1) << QString();
}

void TBinDataTest::sizeLimit() {
  QFETCH(int, setting);
  QFETCH(qint64, size);
  QFETCH(QString, message);
  // Only a nonzero row writes the setting; 0 keeps the value deleted by init().
  if (setting)
    RegWriteInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), Q("maxbinfilesize"), setting);
  const QString path = MakeFile(Q("data.bin"), size);
  // Opened on the first embedded item (Photo.jpg from MakeExam), so before holds real data, which
  // a refusal must leave as it was.
  TFAddBinData dialog(nullptr, {FExam.get()}, FExam->BinariesData()->Items(0));
  const std::string before = dialog.Data();
  TModalAnswerer answerer;
  // The refusal box is expected only for rows with a message. It must be a critical "Error" box,
  // and OK is pressed so ChooseFile can return.
  if (!message.isEmpty())
    answerer.ExpectMessage(Q("refusal"), [](QWidget* box) {
      QCOMPARE(box->windowTitle(), Q("Error"));
      QCOMPARE(static_cast<QMessageBox*>(box)->icon(), QMessageBox::Critical);
      TModalAnswerer::Press(box, QMessageBox::Ok);
    });
  bool taken = false;
  // ChooseFile runs inside RunWith so the answerer can press the modal box. RunWith fails the row
  // if an expected box never appeared.
  RunWith(answerer, [&] { taken = dialog.ChooseFile(path); });
  QCOMPARE(taken, message.isEmpty());
  auto* field = Control<QLineEdit>(&dialog, "feFileName");
  if (taken) {
    QVERIFY(answerer.Messages().isEmpty());
    // A taken file is stored in the same encoded form that TExam::EncodeStream gives for its
    // bytes, and the file field shows the full path.
    QCOMPARE(dialog.Data(), TExam::EncodeStream(std::string(size, 'x')));
    QCOMPARE(field->text(), path);
  } else {
    // Exactly one message, the data unchanged and the file field left empty.
    QCOMPARE(answerer.Messages(), QStringList{message});
    QCOMPARE(dialog.Data(), before);
    QCOMPARE(field->text(), QString());
  }
}

// A file that cannot be read (a folder here) leaves the data as it was.
void TBinDataTest::unreadableFileKeepsTheData() {
  // A folder named like a picture exists but cannot be read as a file. The message quotes only the
  // name, not the folder.
  const QString folder = FDir.filePath(Q("folder.jpg"));
  QVERIFY(QDir().mkpath(folder));
  TFAddBinData dialog(nullptr, {FExam.get()}, FExam->BinariesData()->Items(0));
  const std::string before = dialog.Data();
  TModalAnswerer answerer;
  answerer.ExpectMessage(Q("refusal"), [](QWidget* box) { TModalAnswerer::Press(box, QMessageBox::Ok); });
  RunWith(answerer, [&] { QVERIFY(!dialog.ChooseFile(folder)); });
  QCOMPARE(answerer.Messages(), QStringList{Q("Can't read file: \"folder.jpg\".")});
  QCOMPARE(dialog.Data(), before);
}

// An empty caption takes the file's name without its folder; a caption already typed
// stays. Without data OK stays disabled.
void TBinDataTest::captionFromFileName() {
  const QString path = MakeFile(Q("Chart.gif"), 10);
  // A null item opens the dialog for a new item, which starts without data.
  TFAddBinData dialog(nullptr, {FExam.get()}, nullptr);
  auto* caption = Control<QLineEdit>(&dialog, "ebText");
  auto* ok = Control<QPushButton>(&dialog, "btnOK");
  caption->setText(Q("typed"));
  // A typed caption alone does not enable OK while there is no data.
  QVERIFY(!ok->isEnabled());
  caption->clear();
  QVERIFY(dialog.ChooseFile(path));
  QCOMPARE(caption->text(), Q("Chart.gif"));
  QVERIFY(ok->isEnabled());
  caption->setText(Q("Mine"));
  QVERIFY(dialog.ChooseFile(path));
  QCOMPARE(caption->text(), Q("Mine"));
}

// The file field's button opens a file dialog; the file accepted there is taken.
void TBinDataTest::browseTakesTheChosenFile() {
  const QString path = MakeFile(Q("Notes.txt"), 12);
  TFAddBinData dialog(nullptr, {FExam.get()}, nullptr);
  TModalAnswerer answerer;
  // Any QFileDialog matches. The answer then checks that only an existing file can be chosen.
  answerer.Expect(Q("file dialog"),
                  [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                  [path](QWidget* w) {
                    auto* files = static_cast<QFileDialog*>(w);
                    QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
                    // Typed as the user would: the dialog's folder listing loads later.
                    auto* name = files->findChild<QLineEdit*>(Q("fileNameEdit"));
                    QVERIFY(name);
                    name->setText(path);
                    // accept() on a non-native dialog with the path typed should close it.
                    static_cast<QDialog*>(files)->accept();
                    // If it stays open, it is rejected first, so the modal loop returns before the
                    // test is failed.
                    if (files->isVisible()) {
                      files->reject();
                      QFAIL("the file dialog did not take the file");
                    }
                  });
  // The Browse click opens the file dialog modally, so it must run inside RunWith.
  RunWith(answerer, [&] { Click(&dialog, "btnBrowse"); });
  QCOMPARE(Control<QLineEdit>(&dialog, "feFileName")->text(), path);
  QCOMPARE(Control<QLineEdit>(&dialog, "ebText")->text(), Q("Notes.txt"));
  QCOMPARE(dialog.Data(), TExam::EncodeStream(std::string(12, 'x')));
}

// Item -1 opens the Add dialog. Item 0 is Photo.jpg and item 1 is Map.png, which the test adds.
// For example, "photo.JPG" for a new item clashes with Photo.jpg when case is ignored, and so does
// renaming Map.png to "PHOTO.jpg". Renaming Photo.jpg to "PHOTO.JPG" is only its own name and is
// accepted.
void TBinDataTest::uniqueNames_data() {
  QTest::addColumn<int>("item");  // -1: Add
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("new item, other case of a name") << -1 << Q("photo.JPG") << false;
  QTest::newRow("new item, new name") << -1 << Q("Photo2.jpg") << true;
  QTest::newRow("renamed to another's name") << 1 << Q("PHOTO.jpg") << false;
  QTest::newRow("renamed to its own name in other case") << 0 << Q("PHOTO.JPG") << true;
}

void TBinDataTest::uniqueNames() {
  QFETCH(int, item);
  QFETCH(QString, caption);
  QFETCH(bool, accepted);
  TBinaryData* map = FExam->BinariesData()->Add();
  map->SetText("Map.png");
  map->SetData(TExam::EncodeStream("png"));
  // Clearing the flag before the snapshot lets the comparison also prove that a refusal left the
  // model unmodified.
  FExam->SetModified(false);
  const std::string before = Snapshot(*FExam);
  const QString path = MakeFile(Q("new.bin"), 5);
  TBinaryData* edited = item < 0 ? nullptr : FExam->BinariesData()->Items(item);

  TModalAnswerer answerer;
  answerer.Expect(Q("editor"), DialogNamed("FAddBinData"), [&](QWidget* d) {
    // A new item needs data, or OK stays disabled, so the Add rows choose a file before typing the
    // caption.
    if (!edited) QVERIFY(static_cast<TFAddBinData*>(d)->ChooseFile(path));
    Control<QLineEdit>(d, "ebText")->setText(caption);
    Click(d, "btnOK");
    // A refused name keeps the dialog open.
    if (!accepted) {
      // Waits until the refusal has been answered while the editor is still open, then cancels it.
      QTRY_VERIFY(d->isVisible() && !answerer.Messages().isEmpty());
      Click(d, "btnCancel");
    }
  });
  if (!accepted)
    answerer.ExpectMessage(Q("refusal"), [](QWidget* box) { TModalAnswerer::Press(box, QMessageBox::Ok); });
  TBinaryData* result = nullptr;
  RunWith(answerer, [&] { result = EditBinaryData(nullptr, {FExam.get()}, edited); });
  if (accepted) {
    QVERIFY(result);
    QCOMPARE(QString::fromStdString(result->Text()), caption);
  } else {
    QCOMPARE(answerer.Messages(),
             QStringList{Q("File named '%1' already exists in test shema.").arg(caption)});
    QCOMPARE(result, nullptr);
    // After a refused name and Cancel, nothing is written and the modified flag stays cleared.
    QCOMPARE(Snapshot(*FExam), before);
  }
}

RIZUZU_EDITOR_TEST_MAIN(TBinDataTest)
#include "bindata_test.moc"
