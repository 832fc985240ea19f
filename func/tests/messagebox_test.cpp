/*
 * Checks that ShowMessageBox turns a flag word of button, icon and default-button bits into a Qt
 * message box with the matching standard buttons, icon, default button, title and text, and that
 * the pressed button comes back as the matching id value. ShowMessageBox does not return until its
 * box is closed, so each test first arms WhenShown. WhenShown's timer finds the box as the active
 * modal widget, records what it shows into locals captured by reference, and closes it with a
 * click or an Escape key. The test compares those locals after the call returns.
 */
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "messagebox.h"

using namespace rizuzu;

// Lets QTest data columns and QFETCH carry these Qt enum and flag types.
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class TMessageBoxTest : public QObject {
  Q_OBJECT

private slots:
  void buttonsIconAndAnswer_data();
  void buttonsIconAndAnswer();
  void escape_data();
  void escape();
  void ownedByActiveWindowAndPlainText();

private:
  // Runs check on the message box once it is up; gives up after five seconds.
  void WhenShown(std::function<void(QMessageBox*)> check);
};

void TMessageBoxTest::WhenShown(std::function<void(QMessageBox*)> check) {
  // Parented to the test object so it lives on after WhenShown returns. It polls every 5 ms
  // because the box only appears once ShowMessageBox has been entered.
  auto* timer = new QTimer(this);
  // Shared so that every copy of the lambda reads the same start time.
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  timer->setInterval(5);
  connect(timer, &QTimer::timeout, this, [timer, started, check] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      timer->stop();
      // Stopped first so that check runs only once. It uses deleteLater rather than delete because
      // the timer is still delivering the timeout that runs this lambda.
      timer->deleteLater();
      check(box);
    } else if (started->hasExpired(5000)) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

// Each row gives the flags, the buttons and icon expected, the default button, the button to
// press, and the id expected back. Without an mbDefButton bit the first button is the default (Yes
// in the Yes/No row). With mbDefButton2 on Yes/No/Cancel the default is No, and pressing Cancel
// returns idCancel. A flag word with only an icon bit still shows OK, and one without icon bits
// shows no icon.
void TMessageBoxTest::buttonsIconAndAnswer_data() {
  QTest::addColumn<unsigned>("flags");
  QTest::addColumn<QMessageBox::StandardButtons>("buttons");
  QTest::addColumn<QMessageBox::Icon>("icon");
  QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
  QTest::addColumn<QMessageBox::StandardButton>("press");
  QTest::addColumn<int>("answer");
  using B = QMessageBox;
  QTest::newRow("error OK") << unsigned(mbOK | mbIconError) << B::StandardButtons(B::Ok)
                            << B::Critical << B::Ok << B::Ok << int(idOK);
  QTest::newRow("information OK") << unsigned(mbIconInformation) << B::StandardButtons(B::Ok)
                                  << B::Information << B::Ok << B::Ok << int(idOK);
  QTest::newRow("question Yes/No, No") << unsigned(mbYesNo | mbIconQuestion)
                                       << (B::Yes | B::No) << B::Question << B::Yes << B::No
                                       << int(idNo);
  QTest::newRow("Yes/No/Cancel, second default")
      << unsigned(mbYesNoCancel | mbIconQuestion | mbDefButton2) << (B::Yes | B::No | B::Cancel)
      << B::Question << B::No << B::Cancel << int(idCancel);
  QTest::newRow("Retry/Cancel, Retry") << unsigned(mbRetryCancel | mbIconQuestion)
                                       << (B::Retry | B::Cancel) << B::Question << B::Retry
                                       << B::Retry << int(idRetry);
  QTest::newRow("warning OK/Cancel") << unsigned(mbOKCancel | mbIconWarning) << (B::Ok | B::Cancel)
                                     << B::Warning << B::Ok << B::Ok << int(idOK);
  QTest::newRow("Abort/Retry/Ignore, third default")
      << unsigned(mbAbortRetryIgnore | mbDefButton3) << (B::Abort | B::Retry | B::Ignore)
      << B::NoIcon << B::Ignore << B::Ignore << int(idIgnore);
}

void TMessageBoxTest::buttonsIconAndAnswer() {
  QFETCH(unsigned, flags);
  QFETCH(QMessageBox::StandardButtons, buttons);
  QFETCH(QMessageBox::Icon, icon);
  QFETCH(QMessageBox::StandardButton, defaultButton);
  QFETCH(QMessageBox::StandardButton, press);
  QFETCH(int, answer);

  QMessageBox::StandardButtons shown;
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QString title, text;
  QAbstractButton* shownDefault = nullptr;
  QAbstractButton* expectedDefault = nullptr;
  WhenShown([&](QMessageBox* box) {
    shown = box->standardButtons();
    shownIcon = box->icon();
    title = box->windowTitle();
    text = box->text();
    shownDefault = box->defaultButton();
    expectedDefault = box->button(defaultButton);
    // Clicking closes the box, so ShowMessageBox returns the id of this button.
    box->button(press)->click();
  });
  const auto result = ShowMessageBox(QStringLiteral("Do you want to save changes?"),
                                     QStringLiteral("Provex Creator"), flags);
  QCOMPARE(shown, buttons);
  QCOMPARE(shownIcon, icon);
  QCOMPARE(title, QStringLiteral("Provex Creator"));
  QCOMPARE(text, QStringLiteral("Do you want to save changes?"));
  // Checked for non-null first, so a box with no default button cannot pass by comparing two null
  // pointers.
  QVERIFY(shownDefault && shownDefault == expectedDefault);
  QCOMPARE(int(result), answer);
}

// Escape answers Cancel when the box has one, No for Yes/No, and OK when OK is the only button.
void TMessageBoxTest::escape_data() {
  QTest::addColumn<unsigned>("flags");
  QTest::addColumn<int>("answer");
  QTest::newRow("OK") << unsigned(mbOK) << int(idOK);
  QTest::newRow("OK/Cancel") << unsigned(mbOKCancel) << int(idCancel);
  QTest::newRow("Yes/No/Cancel") << unsigned(mbYesNoCancel) << int(idCancel);
  QTest::newRow("Retry/Cancel") << unsigned(mbRetryCancel) << int(idCancel);
  QTest::newRow("Yes/No") << unsigned(mbYesNo) << int(idNo);
}

void TMessageBoxTest::escape() {
  QFETCH(unsigned, flags);
  QFETCH(int, answer);
  WhenShown([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  QCOMPARE(int(ShowMessageBox(QStringLiteral("t"), QStringLiteral("c"), flags)), answer);
}

void TMessageBoxTest::ownedByActiveWindowAndPlainText() {
  QMainWindow window;
  window.show();
  window.activateWindow();
  // The box is expected to take as its parent the window that is active when it opens, so the
  // window must be active before the call.
  QVERIFY(QTest::qWaitForWindowActive(&window));

  QWidget* owner = nullptr;
  Qt::TextFormat format = Qt::AutoText;
  WhenShown([&](QMessageBox* box) {
    owner = box->parentWidget();
    format = box->textFormat();
    box->button(QMessageBox::Ok)->click();
  });
  ShowMessageBox(QStringLiteral("Can't open <b>a.sch</b>."), QStringLiteral("Error"), mbIconError);
  QCOMPARE(owner, &window);
  // Plain text means the markup in the message is shown as written, not rendered bold.
  QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(TMessageBoxTest)
#include "messagebox_test.moc"
