// The question editor's own rules: what each type enables and empties, the tab it opens
// on, the value field's picture check and its area picker, and the picker's rectangle.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "editortesting.h"
#include "exeditor.h"
#include "formaddhelpitem.h"
#include "formaddquestion.h"
#include "formhelppointanswer.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// Builds a mouse event at the widget-local point, with its global position mapped from it, and
// delivers it with QApplication::sendEvent, so the widget has handled it before the call returns.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
}

// Imitates a left-button drag: a press at from, a move to the midpoint, a move to to, then a
// release; every event carries the same modifiers, so a key can be held through the whole drag.
void Drag(QWidget* widget, QPoint from, QPoint to,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
  // QPoint division rounds each coordinate, so the drag from (150, 120) to (20, 30) passes through
  // (85, 75).
  SendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
  SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
  // On release the button is the left one, but the held-buttons mask is empty because nothing is
  // down afterwards.
  SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

}  // namespace

// Each slot gets a fresh exam from init, while FDir and the pictures in it are made once in
// initTestCase and kept for the whole run.
class TQuestionEditorTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  // Path of a 300x200 JPEG; it is kept as std::string because MakeExam and the question values
  // take one.
  std::string FPicture;
  std::unique_ptr<TExam> FExam;

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    IsolateSettings(FDir.filePath(Q("settings")));
    SetExternalEditor({});
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    FPicture = FDir.filePath(Q("tower.jpg")).toStdString();
    QVERIFY(picture.save(QString::fromStdString(FPicture), "JPG"));
    // The same picture is also saved as PNG, so valueButtonFollowsThePicture can show that a
    // readable picture that is not a JPEG still leaves the button off.
    QVERIFY(picture.save(FDir.filePath(Q("tower.png")), "PNG"));
  }

  // A new exam for every slot, so edits such as the long category text in
  // addTakesTheFilteredCategory never reach another test.
  void init() { FExam = MakeExam(FPicture); }

  void typeRules_data();
  void typeRules();
  void startingTab_data();
  void startingTab();
  void editFillsTheControls();
  void addTakesTheFilteredCategory();
  void valueButtonFollowsThePicture();
  void unreadablePictureIsReported();
  void pictureOfTheUnsavedSchemaIsFound();
  void areaPickerDragsANormalisedRectangle();
  void areaPickerByKeyboard();
};

void TQuestionEditorTest::typeRules_data() {
  QTest::addColumn<int>("question");
  QTest::addColumn<int>("type");
  QTest::addColumn<bool>("counted");
  QTest::addColumn<bool>("picture");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("value");
  // FPicture is already set here because initTestCase runs before any data function; the row where
  // the type stays a picture expects this exact path back.
  const QString picture = QString::fromStdString(FPicture);
  // Question 3 is a point-on-picture question with one area; question 1 is multi with 2.
  QTest::newRow("picture to multi empties the value") << 3 << 1 << true << false << 1 << QString();
  // Type index 2 disables the count as well as the value and sets the count to 0, where index 1
  // keeps the count enabled and only empties the value.
  QTest::newRow("picture to text also zeroes the count") << 3 << 2 << false << false << 0 << QString();
  QTest::newRow("picture stays picture") << 3 << 4 << true << true << 1 << picture;
  QTest::newRow("multi to single") << 1 << 0 << false << false << 0 << QString();
  QTest::newRow("multi to case-sensitive") << 1 << 3 << false << false << 0 << QString();
  // Changing a question to point-on-picture keeps its answer count (2 here) but gives it an empty
  // value, because the multi question has no picture.
  QTest::newRow("multi to picture keeps the count") << 1 << 4 << true << true << 2 << QString();
}

void TQuestionEditorTest::typeRules() {
  QFETCH(int, question);
  QFETCH(int, type);
  QFETCH(bool, counted);
  QFETCH(bool, picture);
  QFETCH(int, count);
  QFETCH(QString, value);
  // The braces build a TEditorContext that holds only the exam.
  TFAddQuestion dialog(nullptr, {FExam.get()}, FExam->Questions()->Items(question));
  auto* box = Control<QComboBox>(&dialog, "cbType");
  QCOMPARE(box->count(), 5);
  QCOMPARE(box->itemText(4), Q("Point on pictute"));
  // The type handling runs synchronously on the index change, so every check below sees the
  // controls as the new type leaves them.
  box->setCurrentIndex(type);
  QCOMPARE(Control<QSpinBox>(&dialog, "udAnswers")->isEnabled(), counted);
  QCOMPARE(Control<QCheckBox>(&dialog, "cbAllAnswersMustBeCorrect")->isEnabled(), counted);
  QCOMPARE(Control<QLineEdit>(&dialog, "ceValue")->isEnabled(), picture);
  // The picker button is hidden, not just disabled, for any type without a picture.
  QCOMPARE(Control<QToolButton>(&dialog, "btnValue")->isHidden(), !picture);
  QCOMPARE(Control<QSpinBox>(&dialog, "udAnswers")->value(), count);
  QCOMPARE(Control<QLineEdit>(&dialog, "ceValue")->text(), value);
}

// The two editors read the same keys differently: for a question Ctrl opens tab 1 and Alt opens
// tab 2, even when Ctrl is held too, while for a help item Shift opens tab 1 and Ctrl opens tab 2.
void TQuestionEditorTest::startingTab_data() {
  QTest::addColumn<bool>("help");
  QTest::addColumn<Qt::KeyboardModifiers>("keys");
  QTest::addColumn<int>("tab");
  QTest::newRow("question, no key") << false << Qt::KeyboardModifiers() << 0;
  QTest::newRow("question, Ctrl") << false << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
  QTest::newRow("question, Alt") << false << Qt::KeyboardModifiers(Qt::AltModifier) << 2;
  QTest::newRow("question, Ctrl+Alt") << false
                                      << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                      << 2;
  QTest::newRow("question, Shift") << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
  QTest::newRow("help item, no key") << true << Qt::KeyboardModifiers() << 0;
  QTest::newRow("help item, Shift") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
  QTest::newRow("help item, Ctrl") << true << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
}

void TQuestionEditorTest::startingTab() {
  QFETCH(bool, help);
  QFETCH(Qt::KeyboardModifiers, keys);
  QFETCH(int, tab);
  // Both editors are held as a QDialog, so the single check at the end covers either kind.
  std::unique_ptr<QDialog> dialog;
  if (help)
    dialog = std::make_unique<TFAddHelpItem>(nullptr, TEditorContext{FExam.get()},
                                             FExam->HelpItems()->Items(0), keys);
  else
    dialog = std::make_unique<TFAddQuestion>(nullptr, TEditorContext{FExam.get()},
                                             FExam->Questions()->Items(0), keys);
  QCOMPARE(Control<QTabWidget>(dialog.get(), "pcMain")->currentIndex(), tab);
}

void TQuestionEditorTest::editFillsTheControls() {
  TFAddQuestion dialog(nullptr, {FExam.get()}, FExam->Questions()->Items(0));
  QCOMPARE(Control<QPlainTextEdit>(&dialog, "mText")->toPlainText(), Q("Capital of \nFrance?"));
  QCOMPARE(Control<QLineEdit>(&dialog, "ebID")->text(), Q("1"));
  auto* categories = Control<QComboBox>(&dialog, "cbCategories");
  // Categories appear as their index, a dot and their text.
  QCOMPARE(categories->currentText(), Q("0. Geography"));
  // The question's answers, read only, with their cost icons.
  auto* answers = Control<QListWidget>(&dialog, "lvAnswers");
  // The answers list is disabled, which keeps it read only in this dialog.
  QVERIFY(!answers->isEnabled());
  QCOMPARE(answers->count(), 2);
  QCOMPARE(answers->item(0)->text(), Q("0. Paris"));
  QCOMPARE(answers->item(1)->text(), Q("1. Lyon"));
}

// A new question starts on the category the Questions tab shows, and on none when the
// tab shows more than one; the category box cuts captions at 40.
void TQuestionEditorTest::addTakesTheFilteredCategory() {
  FExam->Categories()->Items(1)->SetText(std::string(60, 'h'));
  // The second member of the context is the category the Questions tab filters on, here index 1.
  TFAddQuestion filtered(nullptr, {FExam.get(), 1}, nullptr);
  auto* box = Control<QComboBox>(&filtered, "cbCategories");
  QCOMPARE(box->currentIndex(), 1);
  // The 60-character text is cut to its first 37 characters plus "...", 40 in all, after the "1. "
  // prefix.
  QCOMPARE(box->currentText(), Q("1. ") + QString(37, QLatin1Char('h')) + Q("..."));
  QCOMPARE(Control<QComboBox>(&filtered, "cbType")->currentIndex(), 0);
  TFAddQuestion unfiltered(nullptr, {FExam.get()}, nullptr);
  // -1 means no category is selected when the tab is unfiltered.
  QCOMPARE(Control<QComboBox>(&unfiltered, "cbCategories")->currentIndex(), -1);
}

void TQuestionEditorTest::valueButtonFollowsThePicture() {
  TFAddQuestion dialog(nullptr, {FExam.get()}, FExam->Questions()->Items(3));
  auto* value = Control<QLineEdit>(&dialog, "ceValue");
  auto* button = Control<QToolButton>(&dialog, "btnValue");
  // The check runs on each edit of the value: the JPEG enables the button, while a PNG or a path
  // with no file behind it disables it.
  QVERIFY(button->isEnabled());
  value->setText(FDir.filePath(Q("tower.png")));
  QVERIFY(!button->isEnabled());
  value->setText(FDir.filePath(Q("missing.jpg")));
  QVERIFY(!button->isEnabled());
  value->setText(QString::fromStdString(FPicture));
  QVERIFY(button->isEnabled());

  // The button opens the area picker on that picture.
  TModalAnswerer answerer;
  // The picker is matched by its object name; its picture control takes the picture's own 300x200
  // size.
  answerer.Expect(Q("area picker"), DialogNamed("FHelpPointAnswer"), [](QWidget* picker) {
    QCOMPARE(picker->windowTitle(), Q("Point-On-Pictupe answers creator"));
    auto* area = static_cast<TFHelpPointAnswer*>(picker);
    QCOMPARE(area->PictureControl()->size(), QSize(300, 200));
    Click(picker, "btnClose");
  });
  // RunWith performs the click while the answerer deals with the modal picker that the click
  // opens.
  RunWith(answerer, [&] { button->click(); });
}

// The picture went away after the value was checked: the button says so and opens
// nothing.
void TQuestionEditorTest::unreadablePictureIsReported() {
  const QString moved = FDir.filePath(Q("gone.jpg"));
  // A copy is made so that it can pass the value check first and then be deleted before the picker
  // tries to read it.
  QVERIFY(QFile::copy(QString::fromStdString(FPicture), moved));
  TFAddQuestion dialog(nullptr, {FExam.get()}, FExam->Questions()->Items(3));
  Control<QLineEdit>(&dialog, "ceValue")->setText(moved);
  auto* button = Control<QToolButton>(&dialog, "btnValue");
  QVERIFY(button->isEnabled());
  QVERIFY(QFile::remove(moved));

  TModalAnswerer answerer;
  answerer.ExpectMessage(Q("error"), [](QWidget* box) {
    auto* message = static_cast<QMessageBox*>(box);
    QCOMPARE(message->windowTitle(), Q("Error"));
    QCOMPARE(message->icon(), QMessageBox::Critical);
    TModalAnswerer::Press(box, QMessageBox::Ok);
  });
  // ShowAreaPicker is called directly, because the button was enabled while the file still
  // existed.
  RunWith(answerer, [&] { dialog.ShowAreaPicker(); });
  QCOMPARE(answerer.Messages(),
           QStringList{Q("Invalid graphic file %1.\nThe file must be a jpeg image.").arg(moved)});
}

// A picture just added to a schema that has no file yet: the link into the schema finds
// it in memory, by its name in any case; a name the schema lacks, or an item that is
// not a JPEG picture, leaves the button off.
void TQuestionEditorTest::pictureOfTheUnsavedSchemaIsFound() {
  QFile file(QString::fromStdString(FPicture));
  QVERIFY(file.open(QIODevice::ReadOnly));
  TBinaryData* map = FExam->BinariesData()->Add();
  map->SetText("Map.JPG");
  // The item holds the JPEG bytes only in memory; the exam has no file on disk.
  map->SetData(TExam::EncodeStream(file.readAll().toStdString()));
  TFAddQuestion dialog(nullptr, {FExam.get()}, FExam->Questions()->Items(3));
  auto* value = Control<QLineEdit>(&dialog, "ceValue");
  auto* button = Control<QToolButton>(&dialog, "btnValue");
  for (const char* link : {"sch://{TEST_PATH}new.sch/photo.jpg", "sch://{TEST_PATH}new.sch/none.jpg"}) {
    value->setText(Q(link));
    // QVERIFY2 puts the failing link in the message, so a failure shows which of the two enabled
    // the button.
    QVERIFY2(!button->isEnabled(), link);
  }
  // The lower-case map.jpg still finds the item stored as Map.JPG.
  value->setText(Q("sch://{TEST_PATH}new.sch/map.jpg"));
  QVERIFY(button->isEnabled());
  TModalAnswerer answerer;
  answerer.Expect(Q("area picker"), DialogNamed("FHelpPointAnswer"), [](QWidget* picker) {
    QCOMPARE(static_cast<TFHelpPointAnswer*>(picker)->PictureControl()->size(), QSize(300, 200));
    Click(picker, "btnClose");
  });
  RunWith(answerer, [&] { button->click(); });
}

void TQuestionEditorTest::areaPickerDragsANormalisedRectangle() {
  QImage picture(400, 300, QImage::Format_RGB32);
  picture.fill(Qt::white);
  // The picker takes a QImage directly, with no file involved.
  TFHelpPointAnswer dialog(nullptr, picture);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QWidget* image = dialog.PictureControl();
  auto* value = Control<QLineEdit>(&dialog, "ebValue");
  QVERIFY(value->isReadOnly());
  QCOMPARE(image->cursor().shape(), Qt::CrossCursor);

  // Dragged up and to the left: the text still reads left.top:right.bottom.
  Drag(image, QPoint(150, 120), QPoint(20, 30));
  // The corners are sorted before the text is written, so the drag from (150, 120) to (20, 30)
  // gives left 20, top 30, right 150 and bottom 120.
  QCOMPARE(value->text(), Q("20.30:150.120"));
  // QRect built from two points includes both corners, so the area is 131 wide (150-20+1) and 91
  // high (120-30+1).
  QCOMPARE(dialog.Area(), QRect(QPoint(20, 30), QPoint(150, 120)));
  // The dotted frame is on the picture.
  const QImage shown = image->grab().toImage();
  int dots = 0;
  // Counts black pixels down the left edge x=20 for y from 40 to 109, 70 pixels; a dotted frame
  // leaves some of them black but not all of them.
  for (int y = 40; y < 110; ++y) dots += shown.pixelColor(20, y) == QColor(Qt::black);
  QVERIFY2(dots > 10 && dots < 60, qPrintable(QString::number(dots)));
  // A point inside the rectangle stays white, so only a frame is drawn and the area is never
  // filled.
  QCOMPARE(shown.pixelColor(80, 80), QColor(Qt::white));

  // A key held with the button starts nothing; the last rectangle stays.
  Drag(image, QPoint(5, 5), QPoint(60, 60), Qt::ShiftModifier);
  QCOMPARE(value->text(), Q("20.30:150.120"));
  // Dragging beyond the picture stops at its edge.
  Drag(image, QPoint(390, 10), QPoint(450, 320));
  // The release at (450, 320) is clamped to the picture's last pixel, (399, 299) for a 400x300
  // image.
  QCOMPARE(value->text(), Q("390.10:399.299"));
}

// Keys alone draw the same rectangle a drag draws, the cursor and the area are told to a
// screen reader, and focus on the picture shows.
void TQuestionEditorTest::areaPickerByKeyboard() {
  QImage picture(400, 300, QImage::Format_RGB32);
  picture.fill(Qt::white);
  TFHelpPointAnswer dialog(nullptr, picture);
  dialog.show();
  // Waiting until the window is active, not just exposed, makes the focus checks below reliable.
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QWidget* image = dialog.PictureControl();
  QCOMPARE(QApplication::focusWidget(), image);
  // The cursor starts in the middle of the picture: 400/2 = 200 and 300/2 = 150.
  QVERIFY(image->accessibleDescription().startsWith(Q("Cursor at 200, 150.")));
  auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = {}, int times = 1) {
    // Each key goes to whatever widget has focus at that moment, so the keys follow focus wherever
    // it moves.
    for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key, mods);
  };
  // From the middle to (150, 120), a corner; then to (20, 30) and Return ends it.
  press(Qt::Key_Left, Qt::ShiftModifier, 5);
  press(Qt::Key_Up, Qt::ShiftModifier, 3);
  press(Qt::Key_Space);
  press(Qt::Key_Left, Qt::ShiftModifier, 13);
  press(Qt::Key_Up, Qt::ShiftModifier, 9);
  press(Qt::Key_Return);
  // Return finishes the rectangle without closing the dialog.
  QVERIFY(dialog.isVisible());
  QCOMPARE(Control<QLineEdit>(&dialog, "ebValue")->text(), Q("20.30:150.120"));
  QCOMPARE(dialog.Area(), QRect(QPoint(20, 30), QPoint(150, 120)));
  QCOMPARE(image->accessibleDescription(), Q("Cursor at 20, 30. From 20, 30 to 150, 120"));
  // After the end, the arrows move the cursor only.
  press(Qt::Key_Right, {}, 4);
  QCOMPARE(dialog.Area(), QRect(QPoint(20, 30), QPoint(150, 120)));

  const QImage focused = image->grab().toImage();
  Control<QLineEdit>(&dialog, "ebValue")->setFocus();
  QVERIFY(!image->hasFocus());
  // The picture looks different with focus than without it, so the focus indicator is actually
  // painted.
  QVERIFY(focused != image->grab().toImage());
}

// The macro supplies the test program's main for this class.
RIZUZU_EDITOR_TEST_MAIN(TQuestionEditorTest)
#include "questioneditor_test.moc"
