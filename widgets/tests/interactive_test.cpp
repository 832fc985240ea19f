// The point-on-picture dialog on real pictures and a real page: the k-point cycle, the
// marks on the picture, recorded points shown again, the "404" stand-in, the page with
// its picture button hidden.

#include <functional>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "dialogpictures.h"
#include "exam.h"
#include "forminteractive.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {


int ExecWith(QDialog& dialog, std::function<void()> action) {
  QTimer::singleShot(0, &dialog, [&dialog, action] {
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    action();
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

std::vector<std::pair<int, int>> Pairs(const std::vector<TPoint>& points) {
  std::vector<std::pair<int, int>> pairs;
  for (const TPoint& p : points) pairs.emplace_back(p.X, p.Y);
  return pairs;
}

// Whether the mark whose box starts at (x, y) is on the shown picture: its circle's top
// and left edge and its cross are the clean picture ANDed with red, the inside of the
// circle off the cross is the clean picture.
bool HasMark(const TFInteractive& dialog, int x, int y) {
  const QImage shown = dialog.ShownPicture();
  const QImage& clean = dialog.CleanPicture();
  auto masked = [&](int px, int py) {
    return shown.pixel(px, py) == qRgb(qRed(clean.pixel(px, py)), 0, 0);
  };
  auto kept = [&](int px, int py) {
    return !shown.valid(px, py) || shown.pixel(px, py) == clean.pixel(px, py);
  };
  return masked(x + 7, y) && masked(x, y + 7) && masked(x + 7, y + 7) && masked(x + 7, y + 3) &&
         masked(x + 12, y + 7) && kept(x + 3, y + 3) && kept(x + 11, y + 11) &&
         kept(x + 7, y - 1) && kept(x + 15, y + 7);
}

}  // namespace

class TInteractiveTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  std::unique_ptr<TExam> FExam;
  TQuestion* FQuestion = nullptr;
  QString FPicturePath;

  TQuestion* AddQuestion(int count, const std::string& value) {
    TQuestion* question = FExam->Questions()->Add();
    question->SetID(FExam->Questions()->TakeNextID());
    question->SetQuestionType(TQuestionType::qtPointOnPicture);
    question->SetCountCurrentAnswers(count);
    question->SetDisplayID("Q" + std::to_string(question->ID()));
    question->SetText({"Where is the <b>tower</b>?"});
    question->SetValue(value);
    return question;
  }

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    // A flat picture whose colour survives JPEG coding exactly.
    // Every channel of this colour shows whether the mask pen touched a pixel.
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(QColor(200, 160, 100));
    FPicturePath = FDir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(picture.save(FPicturePath, "JPG", 100));
  }

  void init() {
    FExam = std::make_unique<TExam>();
    FQuestion = AddQuestion(2, FPicturePath.toStdString());
  }

  void cleanup() { FExam.reset(); }

  void controls() {
    TFInteractive dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Interactive Item"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->isDefault());
    QVERIFY(QFile::exists(dialog.PageFileName()));
    dialog.SetQuestion(FQuestion);
    QVERIFY(dialog.PictureLoaded());
    QCOMPARE(dialog.ImageControl()->size(), QSize(200, 150));
    QVERIFY(qAbs(qGreen(dialog.CleanPicture().pixel(100, 75)) - 160) <= 2);
    QCOMPARE(dialog.ImageControl()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(dialog.ImageControl()->cursor().hotSpot(), InteractiveCursor().hotSpot());
    QCOMPARE(Pairs(dialog.Points()), (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}}));
  }

  // k = 2: three clicks leave the third mark alone on the picture; the point list holds
  // the third click first and the second click still second.
  void threeClicksWithTwoPlaces() {
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion);
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        QWidget* image = dialog.ImageControl();
                        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 10));
                        QVERIFY(HasMark(dialog, 10, 10));
                        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(50, 50));
                        QVERIFY(HasMark(dialog, 10, 10));
                        QVERIFY(HasMark(dialog, 50, 50));
                        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(90, 90));
                        QCOMPARE(dialog.Placed(), 1);
                        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOK"),
                                          Qt::LeftButton);
                      }),
             int(QDialog::Accepted));
    QVERIFY(HasMark(dialog, 90, 90));
    QVERIFY(!HasMark(dialog, 10, 10));
    QVERIFY(!HasMark(dialog, 50, 50));
    QCOMPARE(dialog.ShownPicture().pixel(17, 10), dialog.CleanPicture().pixel(17, 10));
    QCOMPARE(Pairs(dialog.Points()), (std::vector<std::pair<int, int>>{{90, 90}, {50, 50}}));
  }

  // Any mouse button places a point; marks clip at the picture's edge.
  void anyButtonMarksEvenAtTheEdge() {
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.ImageControl(), Qt::RightButton, {}, QPoint(195, 145));
    QVERIFY(dialog.ShownPicture() != dialog.CleanPicture());
    // (QTest takes the point (0, 0) for the widget's centre.)
    QTest::mouseClick(dialog.ImageControl(), Qt::MiddleButton, {}, QPoint(1, 0));
    QVERIFY(HasMark(dialog, 1, 0));
    QCOMPARE(Pairs(dialog.Points()), (std::vector<std::pair<int, int>>{{195, 145}, {1, 0}}));
  }

  // The earlier answer is shown and kept: OK without a click gives it back.
  void recordedPointsShownAgain() {
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion, {"10.10", "50.50"});
    QVERIFY(HasMark(dialog, 10, 10));
    QVERIFY(HasMark(dialog, 50, 50));
    QCOMPARE(dialog.Placed(), 2);
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        QTest::keyClick(dialog.findChild<QPushButton*>("btnOK"),
                                        Qt::Key_Return);
                      }),
             int(QDialog::Accepted));
    QCOMPARE(Pairs(dialog.Points()), (std::vector<std::pair<int, int>>{{10, 10}, {50, 50}}));

    // The next click starts a new cycle over the first place only.
    dialog.show();
    QTest::mouseClick(dialog.ImageControl(), Qt::LeftButton, {}, QPoint(120, 20));
    QCOMPARE(Pairs(dialog.Points()), (std::vector<std::pair<int, int>>{{120, 20}, {50, 50}}));
    QVERIFY(HasMark(dialog, 120, 20));
    QVERIFY(!HasMark(dialog, 50, 50));
  }

  // More recorded points than places, and values that are no points.
  void recordedAnswersBeyondTheCount() {
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion, {"10.10", "garbage", "30.40", "60.70"});
    QCOMPARE(Pairs(dialog.Points()), (std::vector<std::pair<int, int>>{{60, 70}, {30, 40}}));
    QVERIFY(HasMark(dialog, 60, 70));
    QVERIFY(!HasMark(dialog, 10, 10));
  }

  void cancelGivesNothingBack() {
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion);
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        QTest::mouseClick(dialog.ImageControl(), Qt::LeftButton, {},
                                          QPoint(5, 5));
                        QTest::keyClick(dialog.ImageControl(), Qt::Key_Escape);
                      }),
             int(QDialog::Rejected));
  }

  void brokenLinkShows404_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("missing file") << FDir.filePath(QStringLiteral("gone.jpg"));
    QTest::newRow("not a JPEG") << FDir.path();
    QTest::newRow("schema link to nothing")
        << QStringLiteral("sch://") + FDir.filePath(QStringLiteral("no.sch/photo.jpg"));
    QTest::newRow("empty") << QString();
  }

  void brokenLinkShows404() {
    QFETCH(QString, link);
    TQuestion* question = AddQuestion(1, link.toStdString());
    TFInteractive dialog;
    dialog.SetQuestion(question);
    QVERIFY(!dialog.PictureLoaded());
    const QImage stand = Picture404().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!stand.isNull());
    QCOMPARE(dialog.ShownPicture(), stand);
    QCOMPARE(dialog.ImageControl()->size(), stand.size());
    dialog.show();
    QTest::mouseClick(dialog.ImageControl(), Qt::LeftButton, {}, QPoint(40, 30));
    QCOMPARE(Pairs(dialog.Points()), (std::vector<std::pair<int, int>>{{40, 30}}));
    QVERIFY(dialog.ShownPicture() != stand);
  }

  // Without a place to keep a point, a click leaves no mark and no point.
  void questionWithoutPlaces() {
    TQuestion* question = AddQuestion(0, FPicturePath.toStdString());
    TFInteractive dialog;
    dialog.SetQuestion(question);
    dialog.show();
    QTest::mouseClick(dialog.ImageControl(), Qt::LeftButton, {}, QPoint(40, 30));
    QVERIFY(dialog.Points().empty());
    QCOMPARE(dialog.ShownPicture(), dialog.CleanPicture());
  }

  // The page shows the question with its picture button hidden, and the schema's own
  // tag handler is back afterwards, untouched by the dialog's.
  void pageHidesPictureButtonAndHandlerReturns() {
    int hostCalls = 0;
    FExam->OnTag = [&hostCalls](TExam*, const std::string& tag, std::string& value) {
      ++hostCalls;
      if (tag == "[%HIDEINTERACTIVE%]") value = "block";
    };
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion);
    QCOMPARE(hostCalls, 0);
    QVERIFY(FExam->OnTag);
    std::string value;
    FExam->OnTag(FExam.get(), "[%HIDEINTERACTIVE%]", value);
    QCOMPARE(value, std::string("block"));

    TWebBrowser* browser = dialog.Browser();
    QVERIFY(browser->WaitForDocument());
    QVERIFY(browser->DocumentLoaded());
    bool ok = false;
    QCOMPARE(browser->Evaluate("document.getElementById('hide_form').style.display", &ok)
                 .toString(),
             QStringLiteral("none"));
    QVERIFY(ok);
    QVERIFY(browser->BodyInnerHTML().contains(QStringLiteral("<b>tower</b>")));
  }

  // Keys alone: the picture has the focus when the dialog opens, arrows (Shift: ten
  // pixels) move the cursor, Space and Return place, Delete takes back; the answer and
  // the marks are those that clicks on the same spots give, and a screen reader is told
  // the cursor's place and the points.
  void keyboardPlacesWhatClicksPlace() {
    TFInteractive byKeys;
    byKeys.SetQuestion(FQuestion);
    byKeys.show();
    QVERIFY(QTest::qWaitForWindowActive(&byKeys));
    QWidget* image = byKeys.ImageControl();
    QCOMPARE(QApplication::focusWidget(), image);
    auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = {}, int times = 1) {
      for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key, mods);
    };
    // From the middle (100, 75) to (70, 70).
    press(Qt::Key_Left, Qt::ShiftModifier, 3);
    press(Qt::Key_Up, {}, 5);
    QVERIFY(image->accessibleDescription().contains(QStringLiteral("Cursor at 70, 70.")));
    press(Qt::Key_Space);
    // To (93, 140), placed with Return, taken back with Delete, placed again with Space.
    press(Qt::Key_Right, Qt::ShiftModifier, 2);
    press(Qt::Key_Right, {}, 3);
    press(Qt::Key_Down, Qt::ShiftModifier, 7);
    press(Qt::Key_Return);
    QVERIFY(byKeys.isVisible());
    QCOMPARE(byKeys.Placed(), 2);
    press(Qt::Key_Delete);
    QCOMPARE(byKeys.Placed(), 1);
    QVERIFY(!HasMark(byKeys, 93, 140));
    QVERIFY(image->accessibleDescription().contains(QStringLiteral("Placed 1 of 2: (70, 70).")));
    // The cursor stops at the picture's edge.
    press(Qt::Key_Down, Qt::ShiftModifier, 3);
    QVERIFY(image->accessibleDescription().contains(QStringLiteral("Cursor at 93, 149.")));
    press(Qt::Key_Up, {}, 9);
    press(Qt::Key_Space);
    QVERIFY(image->accessibleDescription().contains(
        QStringLiteral("Placed 2 of 2: (70, 70), (93, 140).")));

    TFInteractive byMouse;
    byMouse.SetQuestion(FQuestion);
    byMouse.show();
    QTest::mouseClick(byMouse.ImageControl(), Qt::LeftButton, {}, QPoint(70, 70));
    QTest::mouseClick(byMouse.ImageControl(), Qt::LeftButton, {}, QPoint(93, 140));
    QCOMPARE(Pairs(byKeys.Points()), Pairs(byMouse.Points()));
    QCOMPARE(byKeys.ShownPicture(), byMouse.ShownPicture());
  }

  // Focus shows on the picture: the same picture grabbed with and without it differs.
  void focusIsVisible() {
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* image = dialog.ImageControl();
    QVERIFY(image->hasFocus());
    const QImage focused = image->grab().toImage();
    dialog.findChild<QPushButton*>("btnOK")->setFocus();
    QVERIFY(!image->hasFocus());
    const QImage unfocused = image->grab().toImage();
    QVERIFY(focused != unfocused);
  }

  // One question per dialog: a second call changes nothing.
  void secondQuestionIgnored() {
    TQuestion* other = AddQuestion(3, "elsewhere.jpg");
    TFInteractive dialog;
    dialog.SetQuestion(FQuestion);
    dialog.SetQuestion(other);
    QCOMPARE(dialog.Question(), FQuestion);
    QCOMPARE(dialog.Points().size(), std::size_t(2));
    QVERIFY(dialog.PictureLoaded());
  }

  void pageFileGoesWithTheDialog() {
    QString page;
    {
      TFInteractive dialog;
      dialog.SetQuestion(FQuestion);
      page = dialog.PageFileName();
      QVERIFY(QFile(page).size() > 0);
    }
    QVERIFY(!QFile::exists(page));
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  TWebBrowser::RegisterSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TInteractiveTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "interactive_test.moc"
