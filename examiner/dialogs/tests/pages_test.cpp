// The two dialogs that show a page the caller rendered: the immediate feedback and the
// licence text.

#include <functional>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "exam.h"
#include "formeula.h"
#include "formgrade.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

// Same helper as in the options test: the action runs once exec() has shown the dialog, and a
// dialog still open afterwards is ended with -1.
int ExecWith(QDialog& dialog, std::function<void()> action) {
  QTimer::singleShot(0, &dialog, [&dialog, action] {
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    action();
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

// Finds a push button by object name; a missing one stops the whole run through qFatal.
QPushButton* Button(QWidget& parent, const char* name) {
  auto* button = parent.findChild<QPushButton*>(QString::fromLatin1(name));
  if (!button) qFatal("no button %s", name);
  return button;
}

}  // namespace

// Every test function shares one exam, built once in initTestCase. Rendered pages go into FDir,
// which keeps them on disk for as long as the test object lives.
class TPagesTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  TExam FExam;
  // Points into FExam's question collection; set by initTestCase.
  TQuestion* FQuestion = nullptr;

private slots:
  // Runs once before the tests. The question takes its ID from the exam's counter. Its grade text
  // holds markup and a second line, and the licence text holds markup, so the page tests can
  // compare plain text with HTML.
  void initTestCase() {
    QVERIFY(FDir.isValid());
    FQuestion = FExam.Questions()->Add();
    FQuestion->SetID(FExam.Questions()->TakeNextID());
    FQuestion->SetText({"Which one?"});
    FQuestion->SetGrade({"Because <i>B</i> is right.", "Second line"});
    FExam.SetEULA({"You may use this test.", "<b>Terms</b> apply."});
  }

  void gradeShowsTextsAndPage() {
    const std::string page = FDir.filePath(QStringLiteral("grade.html")).toStdString();
    // Renders the question's grade page into the temporary folder; SetPage below loads it by path.
    FExam.RenderGrade(FQuestion, page);

    TFGrade dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Immediate Feedback"));
    QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Removing '&' compares the caption without its mnemonic, wherever the mnemonic sits.
    QCOMPARE(Button(dialog, "btnReturn")->text().remove(QLatin1Char('&')), QStringLiteral("Return To Item"));
    QCOMPARE(Button(dialog, "btnNextItem")->text().remove(QLatin1Char('&')), QStringLiteral("Next Item"));
    QVERIFY(Button(dialog, "btnNextItem")->isDefault());

    // The category text contains "<Maths>". The label is PlainText, so the brackets are shown as
    // written and not parsed as a tag.
    dialog.SetCategory(QStringLiteral("Category: <Maths>"), Qt::black);
    dialog.SetResponse(QStringLiteral("You response: b  Correct"), QColor(0, 128, 0));
    auto* lblCategory = dialog.findChild<QLabel*>(QStringLiteral("lblCategory"));
    auto* lblResponse = dialog.findChild<QLabel*>(QStringLiteral("lblResponse"));
    QCOMPARE(lblCategory->text(), QStringLiteral("Category: <Maths>"));
    QCOMPARE(lblCategory->textFormat(), Qt::PlainText);
    // The response colour is checked through the label palette's WindowText role.
    QCOMPARE(lblResponse->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(dialog.ResponseText(), QStringLiteral("You response: b  Correct"));

    dialog.SetPage(QString::fromStdString(page));
    // WaitForDocument blocks until the page has loaded. The body text then has the markup stripped
    // ("<i>B</i>" becomes "B"), while the HTML still holds the tag.
    QVERIFY(dialog.Browser()->WaitForDocument());
    QVERIFY(dialog.Browser()->DocumentLoaded());
    const QString text = dialog.Browser()->BodyInnerText();
    QVERIFY2(text.contains(QStringLiteral("Because B is right.")), qPrintable(text));
    QVERIFY(dialog.Browser()->BodyInnerHTML().contains(QStringLiteral("<i>B</i>")));

    QCOMPARE(ExecWith(dialog,
                      [&] {
                        // Centred on the desktop.
                        const QPoint centre = dialog.screen()->availableGeometry().center();
                        // A Manhattan distance of up to 2 pixels between the two centres allows
                        // for rounding when the sizes are odd.
                        QVERIFY((dialog.frameGeometry().center() - centre).manhattanLength() <= 2);
                        QTest::mouseClick(Button(dialog, "btnNextItem"), Qt::LeftButton);
                      }),
             int(QDialog::Accepted));
  }

  void gradeWithNextItemDisabled() {
    TFGrade dialog;
    dialog.SetNextItemEnabled(false);
    QVERIFY(!dialog.NextItemEnabled());
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        // Away from the buttons, Return presses the default button
                        // only while it is enabled.
                        dialog.Browser()->setFocus();
                        QTest::keyClick(&dialog, Qt::Key_Return);
                        QVERIFY(dialog.isVisible());
                        QTest::mouseClick(Button(dialog, "btnReturn"), Qt::LeftButton);
                      }),
             int(QDialog::Rejected));
  }

  // Renders the licence, checks caption and button, checks text and HTML as in the grade test, and
  // confirms that Accept ends with Accepted.
  void licenceShowsPageAndAccepts() {
    const std::string page = FDir.filePath(QStringLiteral("eula.html")).toStdString();
    FExam.RenderEULA(page);
    TFEula dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("License Agreement"));
    QCOMPARE(Button(dialog, "btnAccept")->text().remove(QLatin1Char('&')), QStringLiteral("Accept"));
    dialog.SetPage(QString::fromStdString(page));
    QVERIFY(dialog.Browser()->WaitForDocument());
    const QString text = dialog.Browser()->BodyInnerText();
    QVERIFY2(text.contains(QStringLiteral("You may use this test.")), qPrintable(text));
    QVERIFY(dialog.Browser()->BodyInnerHTML().contains(QStringLiteral("<b>Terms</b>")));
    QCOMPARE(ExecWith(dialog,
                      [&] { QTest::mouseClick(Button(dialog, "btnAccept"), Qt::LeftButton); }),
             int(QDialog::Accepted));
  }

  // The key preview of the dialog base sees Escape even while the page has the focus.
  void escapeInThePageCancelsLicence() {
    // Its own file name, so the page rendered here does not overwrite the one the previous test
    // loaded.
    const std::string page = FDir.filePath(QStringLiteral("eula2.html")).toStdString();
    FExam.RenderEULA(page);
    TFEula dialog;
    dialog.SetPage(QString::fromStdString(page));
    QVERIFY(dialog.Browser()->WaitForDocument());
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        dialog.Browser()->setFocus();
                        // The key goes to the browser's focus proxy when it has one, the widget
                        // that actually receives input inside the view, and otherwise to the
                        // browser itself.
                        QWidget* inner = dialog.Browser()->focusProxy();
                        QTest::keyClick(inner ? inner : dialog.Browser(), Qt::Key_Escape);
                      }),
             int(QDialog::Rejected));
  }

  // No page is loaded: Cancel alone must end the licence dialog with Rejected.
  void cancelDeclinesLicence() {
    TFEula dialog;
    QCOMPARE(ExecWith(dialog,
                      [&] { QTest::mouseClick(Button(dialog, "btnCancel"), Qt::LeftButton); }),
             int(QDialog::Rejected));
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  TWebBrowser::RegisterSchemes();
  // Qt WebEngine needs shared OpenGL contexts, and the attribute must be set before the
  // QApplication is created.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TPagesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "pages_test.moc"
