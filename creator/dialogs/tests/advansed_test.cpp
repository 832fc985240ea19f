// The advanced options: the tree filled from a schema, what clicks on it write back,
// the password and its confirmation, the address buttons and the caption.

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "editortesting.h"
#include "exam.h"
#include "formadvansed.h"
#include "formmain.h"
#include "openaddress.h"
#include "pxscommon_gui.h"
#include "testsupport.h"

using namespace rizuzu;
using rizuzu::testing::Control;
using rizuzu::testing::DialogNamed;
using rizuzu::testing::RunWith;

namespace {

// Everything the dialog can change, in one line.
QString Options(const TExam& exam) {
  // Puts every option into one space-separated line whose first seven fields are the tree's
  // options, so a test can compare only those through section(' ', 0, 6). The mail lines are
  // joined with '|' so that they fit on that one line.
  QStringList mail;
  for (const std::string& line : exam.Mail()) mail << QString::fromStdString(line);
  return QStringLiteral("score=%1 categories=%2 custom=%3 timer=%4 pause=%5 grade=%6 random=%7 "
                        "web=%8 email=%9 mail=[%10] caption=%11 modified=%12")
      .arg(exam.ShowScoreResult())
      .arg(exam.ShowCategoriesResult())
      .arg(exam.DefineCustomTest())
      .arg(static_cast<int>(exam.DefineTimer()))
      .arg(exam.DefinePause())
      .arg(static_cast<int>(exam.DefineGrade()))
      .arg(static_cast<int>(exam.DefineRandomize()))
      .arg(QString::fromStdString(exam.Web()), QString::fromStdString(exam.Email()),
           mail.join(QLatin1Char('|')), QString::fromStdString(exam.InteractiveItemCaption()))
      .arg(exam.Modified());
}

// The checked and chosen options of the tree, group by group.
QString Chosen(QTreeWidget* tree) {
  // A node counts as on when its picture is imChecked or imChosen. Each group prints as "name:
  // a,b" and the groups are joined by "; ", so a group with nothing on shows as "Scope: ".
  QStringList groups;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = tree->topLevelItem(i);
    QStringList on;
    for (int j = 0; j < group->childCount(); ++j) {
      const int image = TFAdvansed::Image(group->child(j));
      if (image == TFAdvansed::imChecked || image == TFAdvansed::imChosen) on << group->child(j)->text(0);
    }
    groups << group->text(0) + ": " + on.join(QLatin1Char(','));
  }
  return groups.join(QStringLiteral("; "));
}

// Scrolls first so that the centre of the node's rectangle lies inside the viewport, where the
// click is sent.
void ClickNode(QTreeWidget* tree, QTreeWidgetItem* node) {
  tree->scrollToItem(node);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

// The button's name doubles as the failure message when the button is missing or disabled.
void Press(QWidget* dialog, const char* name) {
  auto* button = Control<QAbstractButton>(dialog, name);
  QVERIFY2(button && button->isEnabled(), name);
  button->click();
}

}  // namespace

// Takes the links the dialog hands to the desktop.
class TUrlCatcher : public QObject {
  Q_OBJECT
public:
  QList<QUrl> Opened;
public slots:
  // Registered as a URL handler under the name "Open", so it has to stay a slot that takes a const
  // QUrl&.
  void Open(const QUrl& url) { Opened << url; }
};

class TAdvansedTest : public QObject {
  Q_OBJECT
  TUrlCatcher FCatcher;

private slots:
  // Sends every scheme the dialog might open, the refused ones included, to the catcher. No test
  // then starts a real browser or mail program, and an address that gets through anyway shows up
  // in Opened.
  void initTestCase() {
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FCatcher, "Open");
  }

  // Removes the handlers set in initTestCase, so they do not outlive the catcher.
  void cleanupTestCase() {
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  // A schema's values pick the tree's options; clicks (a group node: -1) change them,
  // and OK writes the tree back.
  void treeFillsAndWritesBack_data() {
    // Each row gives: the schema value that setup changes; the clicks, as points with the group in
    // x and the option's index in y; the tree's choices before the clicks; and the first seven
    // option fields after WriteTo.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QList<QPoint>>("clicks");  // (group, state)
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The tree's choices for a new schema: nothing on in Scope, Disable for custom test and pause,
    // and User defined for the rest.
    const QString defaults =
        "Scope: ; Custom test: Disable; Timer: User defined; Pause: Disable; "
        "Grade Items: User defined; Randomize Choices: User defined";
    QTest::newRow("timer enabled, then user defined")
        << 1 << QList<QPoint>{{TFAdvansed::grTimer, 0}}
        << QString(defaults).replace("Timer: User defined", "Timer: Enable")
        << "score=0 categories=0 custom=0 timer=0 pause=0 grade=0 random=0";
    QTest::newRow("pause off shows Disable, Enable turns it on")
        << 0 << QList<QPoint>{{TFAdvansed::grPause, 2}} << defaults
        << "score=0 categories=0 custom=0 timer=0 pause=1 grade=0 random=0";
    // Clicking the option that is already chosen leaves it chosen rather than clearing the group,
    // so grade stays at 1.
    QTest::newRow("a chosen choice stays chosen")
        << 2 << QList<QPoint>{{TFAdvansed::grGradeItems, 1}}
        << QString(defaults).replace("Grade Items: User defined", "Grade Items: Disable")
        << "score=0 categories=0 custom=0 timer=0 pause=0 grade=1 random=0";
    // Setup 3 turns score on; clicking both Scope boxes toggles each of them, so score goes off
    // and categories comes on.
    QTest::newRow("check boxes toggle")
        << 3 << QList<QPoint>{{TFAdvansed::grScope, 0}, {TFAdvansed::grScope, 1}}
        << QString(defaults).replace("Scope: ", "Scope: Show score result")
        << "score=0 categories=1 custom=0 timer=0 pause=0 grade=0 random=0";
    // Clicking a group's own node (index -1) changes nothing: the result equals the defaults.
    QTest::newRow("a group node does nothing")
        << 0 << QList<QPoint>{{TFAdvansed::grScope, -1}, {TFAdvansed::grTimer, -1}} << defaults
        << "score=0 categories=0 custom=0 timer=0 pause=0 grade=0 random=0";
    QTest::newRow("custom test enabled, randomize disabled")
        << 0 << QList<QPoint>{{TFAdvansed::grCustomTest, 2}, {TFAdvansed::grRandomize, 1}} << defaults
        << "score=0 categories=0 custom=1 timer=0 pause=0 grade=0 random=1";
    // In Grade Items, option 2 prints grade=2, option 1 prints grade=1 in the row above, and User
    // defined prints 0.
    QTest::newRow("grade enabled")
        << 0 << QList<QPoint>{{TFAdvansed::grGradeItems, 2}} << defaults
        << "score=0 categories=0 custom=0 timer=0 pause=0 grade=2 random=0";
  }
  // The exam starts as a new schema that only setup has changed. The password that WriteTo hands
  // out is not checked here.
  void treeFillsAndWritesBack() {
    QFETCH(int, setup);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TExam exam;
    if (setup == 1) exam.SetDefineTimer(TDefineType::dtEnabled);
    if (setup == 2) exam.SetDefineGrade(TDefineType::dtDisabled);
    if (setup == 3) exam.SetShowScoreResult(true);
    TFAdvansed dialog(nullptr, exam, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = Control<QTreeWidget>(&dialog, "tvAdvansed");
    QCOMPARE(Chosen(tree), before);
    for (const QPoint& click : clicks) {
      // A negative y picks the group node itself by its top-level index; otherwise Option looks up
      // the option node.
      QTreeWidgetItem* node = click.y() < 0 ? tree->topLevelItem(click.x()) : dialog.Option(click.x(), click.y());
      QVERIFY(node);
      ClickNode(tree, node);
    }
    std::string password;
    dialog.WriteTo(exam, password);
    QCOMPARE(Options(exam).section(QLatin1Char(' '), 0, 6), after);
  }

  // Every node shows its picture from the common library; the tree cannot be folded.
  void picturesAndNoCollapsing() {
    TExam exam;
    TFAdvansed dialog(nullptr, exam, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = Control<QTreeWidget>(&dialog, "tvAdvansed");
    // Six groups at the top level.
    QCOMPARE(tree->topLevelItemCount(), 6);
    QTreeWidgetItemIterator it(tree);
    int nodes = 0;
    for (; *it; ++it, ++nodes) {
      // The icon shown at 16 by 16 must match, pixel for pixel, the common picture numbered
      // FirstCommonIcon plus the node's image index. Both are converted to ARGB32 so that their
      // formats cannot differ.
      const QImage shown = (*it)->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage wanted =
          QImage(QString::fromLatin1(CommonIconPathFormat).arg(FirstCommonIcon + TFAdvansed::Image(*it)))
              .convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(!wanted.isNull() && shown == wanted, qPrintable((*it)->text(0)));
    }
    // Six group nodes plus 2, 2, 3, 2, 3 and 3 options: 21 nodes in all.
    QCOMPARE(nodes, 6 + 2 + 2 + 3 + 2 + 3 + 3);

    // Left on a group and a double click on another are the usual ways to fold a tree; every group
    // must still be open afterwards.
    tree->setCurrentItem(tree->topLevelItem(2));
    QTest::keyClick(tree, Qt::Key_Left);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                       tree->visualItemRect(tree->topLevelItem(3)).center());
    for (int i = 0; i < tree->topLevelItemCount(); ++i) QVERIFY(tree->topLevelItem(i)->isExpanded());
    // Space does what a click does.
    tree->setCurrentItem(dialog.Option(TFAdvansed::grScope, 1));
    QTest::keyClick(tree, Qt::Key_Space);
    QCOMPARE(TFAdvansed::Image(dialog.Option(TFAdvansed::grScope, 1)), int(TFAdvansed::imChecked));

    // An option that is not there counts as checked.
    delete dialog.Option(TFAdvansed::grScope, 0);
    std::string password;
    dialog.WriteTo(exam, password);
    QVERIFY(exam.ShowScoreResult());
  }

  // The dialog is run through the answerer. OK with only the first field changed brings up a
  // critical message and leaves the dialog open; once the second field matches, OK accepts.
  // WriteTo then hands out the new password and leaves the exam unmodified.
  void passwordMustBeConfirmed() {
    TExam exam;
    TFAdvansed dialog(nullptr, exam, "secret");
    QCOMPARE(Control<QLineEdit>(&dialog, "ebPassword")->text(), QStringLiteral("secret"));
    QCOMPARE(Control<QLineEdit>(&dialog, "ebConfirm")->echoMode(), QLineEdit::Password);
    TModalAnswerer answerer;
    QString caption;
    answerer.Expect(QStringLiteral("dialog"), DialogNamed("FAdvansed"), [](QWidget* w) {
      Control<QLineEdit>(w, "ebPassword")->setText(QStringLiteral("new one"));
      Press(w, "btnOK");
    });
    answerer.ExpectMessage(QStringLiteral("not identical"), [&caption](QWidget* box) {
      caption = box->windowTitle();
      QCOMPARE(static_cast<QMessageBox*>(box)->icon(), QMessageBox::Critical);
      TModalAnswerer::Press(box, QMessageBox::Ok);
    });
    answerer.Expect(QStringLiteral("still open"), DialogNamed("FAdvansed"), [](QWidget* w) {
      Control<QLineEdit>(w, "ebConfirm")->setText(QStringLiteral("new one"));
      Press(w, "btnOK");
    });
    bool accepted = false;
    RunWith(answerer, [&] { accepted = dialog.Execute(); });
    QVERIFY(accepted);
    QCOMPARE(answerer.Messages(), QStringList({"Confirmation password is not identical."}));
    QCOMPARE(caption, QStringLiteral("Provex Creator"));
    std::string password;
    dialog.WriteTo(exam, password);
    QCOMPARE(password, std::string("new one"));
    QVERIFY(!exam.Modified());
  }

  // Emptying both fields drops the document password: the next save needs none. The
  // password alone does not make the schema modified.
  void emptyPasswordSavesUnprotected() {
    // A file saved with a password does not load with an empty one. After both fields are cleared
    // through the dialog, the window holds no password and the next file loads without one.
    TFMain window;
    window.show();
    window.SetPassword("secret");
    const QString first = creatortest::RunFolder() + "/protected.sch";
    QVERIFY(window.SaveTo(first));
    TExam probe;
    QVERIFY(!probe.LoadFromFile(QFile::encodeName(first).toStdString(), "", false));
    QVERIFY(!window.Exam().Modified());

    TModalAnswerer answerer;
    answerer.Expect(QStringLiteral("advanced options"), DialogNamed("FAdvansed"), [](QWidget* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("Advansed options"));
      QCOMPARE(Control<QLineEdit>(w, "ebConfirm")->text(), QStringLiteral("secret"));
      Control<QLineEdit>(w, "ebPassword")->clear();
      Control<QLineEdit>(w, "ebConfirm")->clear();
      Press(w, "btnOK");
    });
    RunWith(answerer, [&] { Control<QPushButton>(&window, "btnAdvansed")->click(); });
    QCOMPARE(window.Password(), std::string());
    QVERIFY(!window.Exam().Modified());
    const QString second = creatortest::RunFolder() + "/open.sch";
    QVERIFY(window.SaveTo(second));
    QVERIFY(probe.LoadFromFile(QFile::encodeName(second).toStdString(), "", false));
  }

  // OK without a change changes nothing, also lines of the mail text; Cancel after
  // changes changes nothing; an empty caption keeps the schema's.
  void untouchedAndCancelledChangeNothing() {
    // The exam's state as one line, which each block below must leave unchanged.
    TExam exam;
    exam.SetWeb("https://example.com/tests");
    exam.SetEmail("ann@example.com");
    // The mail text ends in an empty line; an untouched dialog must write all three lines back,
    // the empty one included.
    exam.SetMail({"Ann Author", "1 Long Road", ""});
    exam.SetInteractiveItemCaption("Mark it");
    exam.SetModified(false);
    const QString start = Options(exam);
    {
      TFAdvansed dialog(nullptr, exam, "pw");
      std::string password = "pw";
      dialog.WriteTo(exam, password);
      QCOMPARE(Options(exam), start);
      QCOMPARE(password, std::string("pw"));
    }
    {
      TFAdvansed dialog(nullptr, exam, "pw");
      // These edits are made but never written, since only Execute runs and it is cancelled.
      Control<QLineEdit>(&dialog, "ceURL")->setText(QStringLiteral("changed"));
      Control<QPlainTextEdit>(&dialog, "mMail")->setPlainText(QStringLiteral("Other"));
      TModalAnswerer answerer;
      answerer.Expect(QStringLiteral("cancel"), DialogNamed("FAdvansed"),
                      [](QWidget* w) { Press(w, "btnCancel"); });
      RunWith(answerer, [&] { QVERIFY(!dialog.Execute()); });
      QCOMPARE(Options(exam), start);
    }
    // An emptied caption keeps the schema's caption, while the new mail text replaces the old
    // lines and marks the exam modified.
    TFAdvansed dialog(nullptr, exam, {});
    Control<QLineEdit>(&dialog, "ebCaption")->clear();
    Control<QPlainTextEdit>(&dialog, "mMail")->setPlainText(QStringLiteral("Ann\nElsewhere"));
    std::string password;
    dialog.WriteTo(exam, password);
    QCOMPARE(QString::fromStdString(exam.InteractiveItemCaption()), QStringLiteral("Mark it"));
    QCOMPARE(exam.Mail(), TStrings({"Ann", "Elsewhere"}));
    QVERIFY(exam.Modified());
  }

  // An empty expected string means refused, since an empty QUrl prints as an empty string.
  void addressesAccepted_data() {
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");  // empty: refused
    QTest::newRow("bare host") << false << "www.example.com" << "http://www.example.com";
    // The blanks around the text are trimmed, and the query is kept.
    QTest::newRow("https with query") << false << " https://example.com/a?b=1 " << "https://example.com/a?b=1";
    QTest::newRow("file link") << false << "file:///etc/passwd" << "";
    QTest::newRow("local path") << false << "/etc/passwd" << "";
    QTest::newRow("script") << false << "javascript:alert(1)" << "";
    QTest::newRow("other scheme") << false << "ftp://example.com/" << "";
    QTest::newRow("address") << true << "ann@example.com" << "mailto:ann@example.com";
    QTest::newRow("mail link typed") << true << "mailto:ann@example.com" << "mailto:ann@example.com";
    // A "?" or an "&" makes the text more than a plain address, so it is refused.
    QTest::newRow("attachment asked for") << true << "ann@example.com?attach=/etc/passwd" << "";
    QTest::newRow("more headers") << true << "ann@example.com&cc=bob@example.com" << "";
    QTest::newRow("no at") << true << "ann.example.com" << "";
    QTest::newRow("blank inside") << true << "ann @example.com" << "";
  }
  void addressesAccepted() {
    QFETCH(bool, email);
    QFETCH(QString, text);
    QFETCH(QString, opened);
    const QUrl url = email ? EmailAddressUrl(text) : WebAddressUrl(text);
    QCOMPARE(url.toString(), opened);
  }

  // The buttons wait for a text, open what is allowed through the desktop, and say
  // why they open nothing else.
  void addressButtons() {
    // With only the web field filled, only its action starts enabled; each action follows the text
    // of its own field.
    TExam exam;
    exam.SetWeb("example.com");
    TFAdvansed dialog(nullptr, exam, {});
    auto* url = Control<QAction>(&dialog, "ceURLButton");
    auto* mail = Control<QAction>(&dialog, "ceEmailButton");
    QVERIFY(url->isEnabled());
    QVERIFY(!mail->isEnabled());
    Control<QLineEdit>(&dialog, "ceURL")->clear();
    QVERIFY(!url->isEnabled());
    Control<QLineEdit>(&dialog, "ceEmail")->setText(QStringLiteral("ann@example.com"));
    QVERIFY(mail->isEnabled());
    // Opened is cleared because the catcher lives for the whole run of tests.
    FCatcher.Opened.clear();
    mail->trigger();
    QCOMPARE(FCatcher.Opened, QList<QUrl>({QUrl(QStringLiteral("mailto:ann@example.com"))}));

    Control<QLineEdit>(&dialog, "ceURL")->setText(QStringLiteral("https://example.com/"));
    url->trigger();
    QCOMPARE(FCatcher.Opened.size(), 2);
    QCOMPARE(FCatcher.Opened.back(), QUrl(QStringLiteral("https://example.com/")));

    // A refused address raises a message and reaches no handler, so the count stays at 2.
    Control<QLineEdit>(&dialog, "ceURL")->setText(QStringLiteral("file:///etc/passwd"));
    TModalAnswerer answerer;
    answerer.ExpectMessage(QStringLiteral("refused"),
                           [](QWidget* box) { TModalAnswerer::Press(box, QMessageBox::Ok); });
    RunWith(answerer, [&] { url->trigger(); });
    QCOMPARE(FCatcher.Opened.size(), 2);
    QCOMPARE(answerer.Messages(),
             QStringList({"\"file:///etc/passwd\" is not a web address.\nOnly http and https "
                          "addresses are opened."}));
  }
};

// Runs the slots of the test object through creatortest::RunTests and returns its result as the
// exit code.
int main(int argc, char** argv) {
  TAdvansedTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "advansed_test.moc"
