// Pictures that travel with the schema, and the text memo's bar and live preview: the
// question editor stores a picture file in the schema on OK (and nothing on Cancel),
// links are judged by whether they leave the schema behind, the bar writes markup at
// the cursor, and the preview follows the typing after a pause, showing pictures that
// are not saved yet.

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "editortesting.h"
#include "exeditor.h"
#include "formaddanswer.h"
#include "formaddquestion.h"
#include "schemapictures.h"
#include "texteditpanel.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// A picture for a person to look at, written only when RIZUZU_SHOTS_DIR names a folder
// (run under Xvfb with QT_QPA_PLATFORM=xcb for the real look).
void Shot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("RIZUZU_SHOTS_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

const TBinaryData* Embedded(TExam& exam, const std::string& name) {
  for (const TBinaryData* item : *exam.BinariesData())
    if (item->Text() == name) return item;
  return nullptr;
}

}  // namespace

class TPicturesTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  QString FPicture;
  std::unique_ptr<TExam> FExam;

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    IsolateSettings(FDir.filePath(Q("settings")));
    SetExternalEditor({});
    // The desktop's own file dialog is no widget of ours to fill in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    FPicture = FDir.filePath(Q("shapes.jpg"));
    QVERIFY(picture.save(FPicture, "JPG"));
  }

  void init() {
    SetLinkPicturesByPath(false);
    FExam = MakeExam(FPicture.toStdString());
  }

  void placeOfLinks_data();
  void placeOfLinks();
  void imageSourcesInAnyQuoting();
  void pictureFileIsStoredOnOk();
  void cancelStoresNothing();
  void optionKeepsThePlainPath();
  void schemaPicturesAreOffered();
  void barWritesMarkupAtTheCursor();
  void previewFollowsTypingAfterAPause();
  void outsideLinksAreFoundAndStored();
};

void TPicturesTest::placeOfLinks_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<bool>("outside");
  QTest::addColumn<bool>("storable");
  QTest::newRow("portable") << Q("sch://{TEST_PATH}{TEST_FILE_NAME}/Photo.jpg") << false << false;
  QTest::newRow("program's own") << Q("res://pxcreator/LOGO.GIF") << false << false;
  QTest::newRow("inline") << Q("data:image/png;base64,AAAA") << false << false;
  QTest::newRow("empty") << Q("") << false << false;
  QTest::newRow("file path") << Q("%1") << true << true;
  QTest::newRow("file URL") << Q("file://%1") << true << true;
  QTest::newRow("missing file") << Q("/nowhere/shapes.jpg") << true << false;
  QTest::newRow("web") << Q("https://example.org/shapes.jpg") << true << false;
  QTest::newRow("archive") << Q("zip:///tmp/a.zip/shapes.jpg") << true << false;
}

void TPicturesTest::placeOfLinks() {
  QFETCH(QString, link);
  QFETCH(bool, outside);
  QFETCH(bool, storable);
  if (link.contains(Q("%1"))) link = link.arg(FPicture);
  const TLinkPlace place = PlaceOfLink(FExam.get(), link);
  QCOMPARE(place.Outside, outside);
  QCOMPARE(!place.File.isEmpty(), storable);
}

void TPicturesTest::imageSourcesInAnyQuoting() {
  const QString html = Q("<p>a<IMG class=x SRC='one.png'> <img src=two.gif alt=\"\">"
                         "<img\nwidth=3 src = \"three.jpg\"><image src=not.png></p>");
  QCOMPARE(ImageSources(html), QStringList({Q("one.png"), Q("two.gif"), Q("three.jpg")}));
}

// The pupil's computer has no /home/t/shapes.jpg: a file chosen in the editor goes
// into the schema and the value links it in the form that travels.
void TPicturesTest::pictureFileIsStoredOnOk() {
  const int before = FExam->BinariesData()->Count();
  TModalAnswerer answerer;
  QString value;
  bool pickerEnabled = false;
  answerer.Expect(Q("question editor"), DialogNamed("FAddQuestion"), [&](QWidget* dialog) {
    Control<QComboBox>(dialog, "cbType")->setCurrentIndex(int(TQuestionType::qtPointOnPicture));
    Control<QPlainTextEdit>(dialog, "mText")->setPlainText(Q("Click the square"));
    auto* menu = Control<QMenu>(dialog, "mnuValuePicture");
    emit menu->aboutToShow();
    menu->findChild<QAction*>(Q("actPictureFile"))->trigger();  // waits in the file dialog
    value = Control<QLineEdit>(dialog, "ceValue")->text();
    pickerEnabled = Control<QToolButton>(dialog, "btnValue")->isEnabled();
    Shot(dialog, Q("question-picture-stored"));
    // Not in the schema before OK.
    QVERIFY(!Embedded(*FExam, "shapes.jpg"));
    Click(dialog, "btnOK");
  });
  answerer.Expect(Q("file dialog"), [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                  [this](QWidget* w) {
                    auto* dialog = static_cast<QFileDialog*>(w);
                    // Typed, as the author would: the dialog's own list fills later.
                    dialog->findChild<QLineEdit*>(Q("fileNameEdit"))->setText(FPicture);
                    static_cast<QDialog*>(dialog)->accept();
                  });
  TQuestion* written = nullptr;
  RunWith(answerer, [&] {
    written = EditQuestion(nullptr, TEditorContext{FExam.get()}, nullptr);
  });
  QVERIFY(written);
  QCOMPARE(value, Q("sch://{TEST_PATH}{TEST_FILE_NAME}/shapes.jpg"));
  QVERIFY(pickerEnabled);
  QCOMPARE(QString::fromStdString(written->Value()), value);
  QCOMPARE(FExam->BinariesData()->Count(), before + 1);
  const TBinaryData* stored = Embedded(*FExam, "shapes.jpg");
  QVERIFY(stored);
  QFile file(FPicture);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(TExam::DecodeToStream(stored->Data()), file.readAll().toStdString());
  QVERIFY(!PlaceOfLink(FExam.get(), value).Outside);
}

void TPicturesTest::cancelStoresNothing() {
  const std::string before = Snapshot(*FExam);
  TModalAnswerer answerer;
  QString value;
  answerer.Expect(Q("question editor"), DialogNamed("FAddQuestion"), [&](QWidget* dialog) {
    auto* menu = Control<QMenu>(dialog, "mnuValuePicture");
    emit menu->aboutToShow();
    menu->findChild<QAction*>(Q("actPictureFile"))->trigger();
    value = Control<QLineEdit>(dialog, "ceValue")->text();
    static_cast<QDialog*>(dialog)->reject();
  });
  answerer.Expect(Q("file dialog"), [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                  [this](QWidget* w) {
                    auto* dialog = static_cast<QFileDialog*>(w);
                    // Typed, as the author would: the dialog's own list fills later.
                    dialog->findChild<QLineEdit*>(Q("fileNameEdit"))->setText(FPicture);
                    static_cast<QDialog*>(dialog)->accept();
                  });
  RunWith(answerer, [&] {
    QVERIFY(!EditQuestion(nullptr, TEditorContext{FExam.get()}, FExam->Questions()->Items(3)));
  });
  QCOMPARE(value, SchemaLink(Q("shapes.jpg")));
  QCOMPARE(Snapshot(*FExam), before);
}

void TPicturesTest::optionKeepsThePlainPath() {
  SetLinkPicturesByPath(true);
  TNewPictures pictures(FExam.get());
  QCOMPARE(LinkForPictureFile(nullptr, &pictures, FPicture), FPicture);
  QCOMPARE(pictures.Names(), EmbeddedPictureNames(FExam.get()));
  SetLinkPicturesByPath(false);
  // Stored twice, the second copy gets a free name.
  QCOMPARE(LinkForPictureFile(nullptr, &pictures, FPicture), SchemaLink(Q("shapes.jpg")));
  QCOMPARE(LinkForPictureFile(nullptr, &pictures, FPicture), SchemaLink(Q("shapes-2.jpg")));
}

void TPicturesTest::schemaPicturesAreOffered() {
  TFAddQuestion dialog(nullptr, TEditorContext{FExam.get()}, FExam->Questions()->Items(3));
  auto* menu = Control<QMenu>(&dialog, "mnuValuePicture");
  emit menu->aboutToShow();
  QAction* photo = menu->findChild<QAction*>(Q("actPicture_Photo.jpg"));
  QVERIFY(photo);
  photo->trigger();
  QCOMPARE(Control<QLineEdit>(&dialog, "ceValue")->text(), SchemaLink(Q("Photo.jpg")));
  QVERIFY(menu->findChild<QAction*>(Q("actPictureByPath"))->isCheckable());
}

void TPicturesTest::barWritesMarkupAtTheCursor() {
  TFAddAnswer dialog(nullptr, TEditorContext{FExam.get()}, nullptr);
  auto* memo = Control<QPlainTextEdit>(&dialog, "mText");
  auto* panel = Control<TTextEditPanel>(&dialog, "pnlText");
  memo->setPlainText(Q("a word here"));
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(2);
  cursor.setPosition(6, QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
  Click(panel, "btnBold");
  QCOMPARE(memo->toPlainText(), Q("a <b>word</b> here"));
  cursor.movePosition(QTextCursor::End);
  memo->setTextCursor(cursor);
  Click(panel, "btnItalic");
  memo->insertPlainText(Q("x"));
  QCOMPARE(memo->toPlainText(), Q("a <b>word</b> here<i>x</i>"));

  memo->setPlainText(Q("one\ntwo"));
  memo->selectAll();
  Click(panel, "btnNumbers");
  QCOMPARE(memo->toPlainText(), Q("<ol>\n<li>one</li>\n<li>two</li>\n</ol>"));

  memo->clear();
  auto* help = Control<QMenu>(&dialog, "mnuHelpLink");
  emit help->aboutToShow();
  const THelpItem* hints = FExam->HelpItems()->Items(0);
  help->findChild<QAction*>(QStringLiteral("actHelpLink%1").arg(hints->SeqNo()))->trigger();
  QCOMPARE(memo->toPlainText(), QStringLiteral("<a href=\"javascript:tabchange(hlp%1, 'h%1')\">Hints</a>")
                                    .arg(hints->SeqNo()));
  auto* picture = Control<QMenu>(&dialog, "mnuPicture");
  emit picture->aboutToShow();
  memo->clear();
  picture->findChild<QAction*>(Q("actPicture_Photo.jpg"))->trigger();
  QCOMPARE(memo->toPlainText(), Q("<img src=\"sch://{TEST_PATH}{TEST_FILE_NAME}/Photo.jpg\">"));
}

// Typing renders once after the pause, not once a key; the page is the examiner's
// rendering of the text, with a picture that exists only in the editor so far.
void TPicturesTest::previewFollowsTypingAfterAPause() {
  TFAddQuestion dialog(nullptr, TEditorContext{FExam.get()}, nullptr, Qt::ControlModifier);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* panel = Control<TTextEditPanel>(&dialog, "pnlText");
  QTRY_COMPARE(panel->PreviewRenders(), 1);  // the empty text, when the tab showed
  auto* memo = Control<QPlainTextEdit>(&dialog, "mText");
  memo->setFocus();
  QTest::keyClicks(memo, Q("Which <b>shape</b>?"));
  QVERIFY(panel->PreviewPending());
  QCOMPARE(panel->PreviewRenders(), 1);
  QTRY_COMPARE(panel->PreviewRenders(), 2);
  QVERIFY(panel->Preview()->WaitForDocument());
  QTRY_VERIFY(panel->Preview()->BodyInnerText().contains(Q("Which shape?")));
  QCOMPARE(memo->toPlainText(), Q("Which <b>shape</b>?"));  // nothing rewritten

  // A picture of a schema never saved, so in no file: shown from memory.
  FExam->BinariesData()->Items(0)->SetData(TExam::EncodeFile(FPicture.toStdString()));
  panel->Insert(Q("<img src=\"sch://{TEST_PATH}{TEST_FILE_NAME}/Photo.jpg\">"));
  panel->RenderPreview();
  QVERIFY(panel->Preview()->WaitForDocument());
  auto loaded = [&] {
    for (const TWebImage& image : panel->Preview()->Images())
      if (image.Source.contains(Q("Photo.jpg")) && image.Complete) return true;
    return false;
  };
  QTRY_VERIFY(loaded());
  // The engine paints a moment after it loaded; only the picture waits for that.
  if (!qEnvironmentVariableIsEmpty("RIZUZU_SHOTS_DIR")) QTest::qWait(200);
  Shot(&dialog, Q("question-live-preview"));
}

void TPicturesTest::outsideLinksAreFoundAndStored() {
  TQuestion* picture = FExam->Questions()->Items(3);
  TQuestion* first = FExam->Questions()->Items(0);
  first->SetText({"See <img src=\"" + FPicture.toStdString() + "\"> and <img src='http://x.org/a.png'>"});
  const std::vector<TOutsideLink> links = FindOutsideLinks(FExam.get());
  QCOMPARE(int(links.size()), 3);
  QCOMPARE(links[0].Where, QStringLiteral("Question %1").arg(first->ID()));
  QCOMPARE(links[2].Field, TOutsideLink::QuestionValue);
  QStringList errors;
  QCOMPARE(StoreOutsideLinks(FExam.get(), links, &errors), 2);
  QVERIFY(errors.isEmpty());
  // One file, one item, both links changed; the web address stays as the author wrote it.
  const QString link = SchemaLink(Q("shapes.jpg"));
  QCOMPARE(QString::fromStdString(picture->Value()), link);
  QCOMPARE(QString::fromStdString(first->Text()[0]),
           Q("See <img src=\"%1\"> and <img src='http://x.org/a.png'>").arg(link));
  QVERIFY(Embedded(*FExam, "shapes.jpg"));
  QCOMPARE(int(FindOutsideLinks(FExam.get()).size()), 1);
}

RIZUZU_EDITOR_TEST_MAIN(TPicturesTest)
#include "pictures_test.moc"
