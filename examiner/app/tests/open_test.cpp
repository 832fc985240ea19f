// Opening a schema: the password prompt, the licence once per schema, the files that do
// not open, the Start menu a schema gives; the string table and the stored options.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QtTest>
#include <sys/stat.h>

#include "formeula.h"
#include "formmain.h"
#include "formpassword.h"
#include "options.h"
#include "registry.h"
#include "stateicons.h"
#include "stringtable.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

// A schema of one category and three questions, with a licence text; two simple tests
// and an adaptive one.
QString ProtectedSchema(const QString& name, const std::string& password) {
  // Three single-choice questions in one category; the two simple tests and the adaptive test give
  // the Start menu entries checked below.
  TSchema s;
  const int c = s.AddCategory("General");
  TQuestion* q1 = s.AddChoice(c, TQuestionType::qtSingle, {0, 1});
  TQuestion* q2 = s.AddChoice(c, TQuestionType::qtSingle, {1, 0});
  TQuestion* q3 = s.AddChoice(c, TQuestionType::qtSingle, {1, 0, 0});
  // This licence text is looked for in the body of the licence dialog.
  s.Exam().SetEULA({"<p>Licence of the window test</p>"});
  // The "&" in this title tests how the Start menu escapes captions.
  s.AddSimpleTest("First & simple", {q1, q2});
  s.AddSimpleTest("Second simple", {q3});
  s.AddAdaptiveTest("The adaptive one", 5, {{q1, -1, true}, {q2, q1->ID(), true}});
  // An empty password saves the schema without protection, so opening it shows only the licence,
  // as declinedLicenceIsAskedAgain relies on.
  return s.Save(name, password);
}

// Answers the password prompt: checks what it shows, types the password, OK.
TModalAnswerer::TAnswer TypePassword(const QString& password, bool* saveBoxEnabled = nullptr) {
  // The pointer is optional: when it is null, the state of the save box is not recorded.
  return [password, saveBoxEnabled](QWidget* window) {
    auto* dialog = qobject_cast<TFFormPassword*>(window);
    QVERIFY(dialog);
    if (saveBoxEnabled) *saveBoxEnabled = dialog->SavePasswordEnabled();
    dialog->findChild<QLineEdit*>()->setText(password);
    dialog->accept();
  };
}

TModalAnswerer::TAnswer AnswerLicence(bool accept, QString* shown = nullptr) {
  // When the shown text is wanted, the answer waits for the document to load, copies its body
  // text, and then accepts or rejects the dialog.
  return [accept, shown](QWidget* window) {
    auto* dialog = qobject_cast<TFEula*>(window);
    QVERIFY(dialog);
    if (shown) {
      QVERIFY(dialog->Browser()->WaitForDocument());
      *shown = dialog->Browser()->BodyInnerText();
    }
    accept ? dialog->accept() : dialog->reject();
  };
}

}  // namespace

class TOpenTest : public QObject {
  Q_OBJECT

private slots:
  void stringTableFillsItsPlaceholders() {
    QCOMPARE(LoadStr(sAppTitle), QStringLiteral("Provex Examiner"));
    // A "%" inside a file name is the file name's, not a placeholder.
    QCOMPARE(FormatStr(sInvalidFormat, {QStringLiteral("/tmp/a%d.sch")}),
             QStringLiteral("Can't open /tmp/a%d.sch.\nInvalid file format."));
    // Two placeholders are filled in order, the second from another table string.
    QCOMPARE(FormatStr(sYouResponse, {QStringLiteral("ac"), LoadStr(sCorrect)}),
             QStringLiteral("You response: ac  Correct"));
    QCOMPARE(LoadStr(1506), QStringLiteral("7 (36pt):36pt"));
    // Loading 1002 gives an empty string rather than an error.
    QVERIFY(LoadStr(1002).isEmpty());
  }

  void stateIconsAreTheSixPictures() {
    // The colour that most of an icon's drawn pixels lean to.
    auto lean = [](int index) {
      // Pixels with alpha below 128 are skipped so a transparent background does not count. The
      // result is b when blue's sum beats both others, otherwise r when red beats green, and
      // otherwise g, so ties fall to g.
      const QImage image = StateIconPixmap(index, 32).toImage();
      long r = 0, g = 0, b = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          if (c.alpha() < 128) continue;
          r += c.red(); g += c.green(); b += c.blue();
        }
      return b > r && b > g ? 'b' : r > g ? 'r' : 'g';
    };
    QCOMPARE(lean(siNotAnswered), 'b');
    QCOMPARE(lean(siAnswered), 'b');
    QCOMPARE(lean(siWrong), 'r');
    QCOMPARE(lean(siRight), 'g');
    // Every pair is compared, so each icon differs from all the others; for six icons that is 15
    // pairs.
    for (int i = 0; i < StateIconCount; ++i)
      for (int j = i + 1; j < StateIconCount; ++j)
        QVERIFY(StateIconPixmap(i).toImage() != StateIconPixmap(j).toImage());
  }

  // A desktop set to larger text gets larger pages until the candidate chooses a size.
  void pageFontFollowsTheDesktopsTextSize_data() {
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QString>("page");
    // Desktop sizes below 10pt still give 10pt pages, 15pt maps to 18pt, and 40pt is capped at
    // 36pt.
    QTest::newRow("small desktop text keeps 10pt") << 8.0 << "10pt";
    QTest::newRow("usual") << 10.0 << "10pt";
    QTest::newRow("larger") << 15.0 << "18pt";
    QTest::newRow("beyond the largest") << 40.0 << "36pt";
  }

  void pageFontFollowsTheDesktopsTextSize() {
    QFETCH(double, desktop);
    QFETCH(QString, page);
    const QFont before = QApplication::font();
    // The scope guard restores the application font even if a QCOMPARE fails and returns early.
    auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont font = before;
    font.setPointSizeF(desktop);
    QApplication::setFont(font);
    // Stored options and default-constructed options both derive the page size from the
    // application font.
    QCOMPARE(ReadOptions().FontSize, page);
    QCOMPARE(TOptions().FontSize, page);
  }

  void optionsKeepTheirDefaultsAndRoundTrip() {
    const QString key = QString::fromLatin1(ProgramKey);
    TOptions options = ReadOptions();
    // The font was never chosen: the desktop's own, not a Windows font it lacks.
    QCOMPARE(options.FontName, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QVERIFY(options.FontName != QStringLiteral("Tahoma"));
    QCOMPARE(options.FontSize, QStringLiteral("10pt"));
    QCOMPARE(options.StudentName, QStringLiteral("Student"));
    QVERIFY(!options.TimerOn && !options.ShowGradeItem && !options.RandomizeChoices);

    options.StudentName = "Ann Example";
    options.FontName = "DejaVu Sans";
    options.TimerOn = true;
    options.ShowGradeItem = true;
    WriteOptions(options);
    // Booleans are stored as integers, 1 for true and 0 for false.
    QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, key, "timeron"), 1);
    QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, key, "randomizechioces"), 0);
    // A number that cannot be read reads as 0.
    RegWriteString(TRegRoot::CurrentUser, key, "showgradeitem", "yes");
    const TOptions back = ReadOptions();
    QCOMPARE(back.StudentName, QStringLiteral("Ann Example"));
    QCOMPARE(back.FontName, QStringLiteral("DejaVu Sans"));
    QVERIFY(back.TimerOn);
    QVERIFY(!back.ShowGradeItem);
    // Writes the defaults back so later tests start from them.
    WriteOptions(TOptions());
  }

  void passwordLicenceAndStartMenu() {
    const QString file = ProtectedSchema("protected.sch", "s3cret");
    TOptions options;
    TFMain window(options);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Provex Examiner"));
    // With no schema open, the Start menu holds only the custom-test entry.
    QCOMPARE(StartMenu(window), QStringList({"Custom test..."}));

    TModalAnswerer modal;
    // The flag starts true, so a false value afterwards proves that the prompt set it.
    bool saveEnabled = true;
    QString licence;
    modal.Expect(TypePassword("s3cret", &saveEnabled));
    modal.Expect(AnswerLicence(true, &licence));
    window.OpenSchema(file);
    QVERIFY2(modal.Unexpected().isEmpty(), qPrintable(modal.Unexpected().join("; ")));
    // Pending is 0 when both expected modals have been consumed.
    QCOMPARE(modal.Pending(), 0);
    // No Secret Service in this run: nothing can be remembered.
    QVERIFY(!saveEnabled);
    QVERIFY(licence.contains("Licence of the window test"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
    // While a schema is open, Open is disabled, and Close, Options and the custom test are
    // enabled.
    QVERIFY(!Action(window, "acFileOpenSchema")->isEnabled());
    QVERIFY(Action(window, "acFileCloseSchema")->isEnabled());
    QVERIFY(Action(window, "acOptions")->isEnabled());
    QVERIFY(Action(window, "acStartCustomTest")->isEnabled());
    // Simple tests, then adaptive ones; the "&" of a caption is shown as written.
    QCOMPARE(StartMenu(window), QStringList({"First && simple", "Second simple",
                                             "The adaptive one", "-", "Custom test..."}));
    // The page is loaded before the schema is closed.
    QVERIFY(WaitForPage(window));

    // Closed and opened again: the password is asked again, the licence is not.
    QVERIFY(Trigger(window, "acFileCloseSchema"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Provex Examiner"));
    QCOMPARE(StartMenu(window), QStringList({"Custom test..."}));
    QVERIFY(!Action(window, "acStartCustomTest")->isEnabled());
    modal.Clear();
    modal.Expect(TypePassword("s3cret"));
    window.OpenSchema(file);
    // Only the password prompt appears the second time, because the licence of this schema was
    // already accepted.
    QCOMPARE(modal.Seen(), QStringList({"Password"}));
    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
  }

  void longTitlesAreElidedInTheMenu() {
    TSchema s;
    const int c = s.AddCategory("General");
    TQuestion* q = s.AddChoice(c, TQuestionType::qtSingle, {1, 0});
    std::string title;
    while (title.size() < 3000) title += "A very long test title & more ";
    s.AddSimpleTest(title, {q});
    s.AddSimpleTest("Short & plain", {q});
    const QString file = s.Save("longtitle.sch");

    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    modal.Expect(AnswerLicence(true));
    window.OpenSchema(file);
    QVERIFY(modal.Unexpected().isEmpty());
    auto* menu = window.findChild<QMenu*>("mnuStart");
    // Tooltips are turned on for the menu so the full title can be seen on hover.
    QVERIFY(menu->toolTipsVisible());
    const QList<QAction*> items = menu->actions();
    // The tooltip holds the full, unescaped title. The item's text is escaped, shortened and ends
    // with the ellipsis character U+2026.
    QCOMPARE(items[0]->toolTip(), QString::fromStdString(title));
    QVERIFY(items[0]->text().startsWith("A very long test title && more"));
    QVERIFY(items[0]->text().endsWith(QChar(0x2026)));
    QCOMPARE(items[1]->text(), QStringLiteral("Short && plain"));
    QCOMPARE(items[1]->toolTip(), QStringLiteral("Short & plain"));
    // The elided menu must fit within the screen's available width; the failure message prints the
    // width it had.
    QVERIFY2(menu->sizeHint().width() <= window.screen()->availableGeometry().width(),
             qPrintable(QString::number(menu->sizeHint().width())));
  }

  void filesThatDoNotOpen() {
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;

    // A wrong password says so; a cancelled prompt and a damaged file: 1001.
    const QString protectedFile = ProtectedSchema("wrong.sch", "right");
    // A wrong password gets a prompt and then a message box.
    modal.Expect(TypePassword("wrong"));
    modal.ExpectMessage(QMessageBox::Ok);
    window.OpenSchema(protectedFile);
    // A cancelled prompt also ends in a message, which reads as an invalid format.
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    modal.ExpectMessage(QMessageBox::Ok);
    window.OpenSchema(protectedFile);
    const QString damaged = RunFolder() + "/damaged.sch";
    QFile out(damaged);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Unterminated XML with no password, which cannot be read as a schema.
    out.write("<exam><title>not protected</title>");
    out.close();
    modal.ExpectMessage(QMessageBox::Ok);
    window.OpenSchema(damaged);

    // A schema that fails validation (a category without questions): 1006.
    TSchema invalid;
    const int c = invalid.AddCategory("Used");
    // A category with no questions makes the schema fail validation.
    invalid.AddCategory("Empty");
    invalid.AddSimpleTest("T", {invalid.AddChoice(c, TQuestionType::qtSingle, {1, 0})});
    const QString invalidFile = invalid.Save("invalid.sch");
    modal.ExpectMessage(QMessageBox::Ok);
    window.OpenSchema(invalidFile);

    // A picture linked from the author's disk: the refusal names the question and the
    // link, so that the author knows what to mend.
    TSchema outside;
    const int shapes = outside.AddCategory("Shapes");
    TQuestion* picture = outside.AddQuestion(shapes, TQuestionType::qtPointOnPicture, {{"1.1:5.5", 1}}, 1);
    // The picture points to an absolute path on the author's disk; the message names P-7, the
    // question ID and this path.
    picture->SetValue("/home/t/shapes.jpg");
    picture->SetDisplayID("P-7");
    outside.AddSimpleTest("T", {picture});
    const QString outsideFile = outside.Save("outside.sch");
    modal.ExpectMessage(QMessageBox::Ok);
    window.OpenSchema(outsideFile);

    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(modal.Pending(), 0);
    // Each recorded message is its caption and its text, joined by "|".
    const QString caption = "Provex Examiner|";
    QCOMPARE(modal.Messages(),
             QStringList({caption + "Can't open " + protectedFile + ".\nThe password is wrong.",
                          caption + "Can't open " + protectedFile + ".\nInvalid file format.",
                          caption + "Can't open " + damaged + ".\nInvalid file format.",
                          caption + "Can't open " + invalidFile + ".\nIncorrect schema file.",
                          caption + "Can't open " + outsideFile + ".\nIncorrect schema file.\n\n"
                              "Question " + QString::number(picture->ID()) +
                              " (P-7): the picture /home/t/shapes.jpg cannot be opened."}));
    // After every failed open, no schema is loaded and Open is available again.
    QCOMPARE(window.windowTitle(), QStringLiteral("Provex Examiner"));
    QVERIFY(Action(window, "acFileOpenSchema")->isEnabled());
  }

  // A FIFO would hold the window for ever waiting for a writer; a folder or a device
  // is no schema either. Each gets the message at once.
  void whatIsNotAFileIsRefusedAtOnce() {
    const QString fifo = RunFolder() + "/fifo.sch";
    // mkfifo returns 0 on success; the FIFO is created with owner-only read and write.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    // A FIFO, the run folder itself (a directory), and /dev/zero, a device that never ends.
    const QStringList files = {fifo, RunFolder(), QStringLiteral("/dev/zero")};
    QStringList expected;
    for (const QString& file : files) {
      modal.ExpectMessage(QMessageBox::Ok);
      window.OpenSchema(file);
      // Each of the three is refused with the same invalid-format text.
      expected << "Provex Examiner|Can't open " + file + ".\nInvalid file format.";
    }
    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(modal.Messages(), expected);
    QVERIFY(Action(window, "acFileOpenSchema")->isEnabled());
  }

  void declinedLicenceIsAskedAgain() {
    const QString file = ProtectedSchema("licence.sch", "");
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    modal.Expect(AnswerLicence(false));
    window.OpenSchema(file);
    // Declined: no message, no schema.
    QCOMPARE(modal.Seen(), QStringList({"License Agreement"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Provex Examiner"));
    modal.Clear();
    modal.Expect(AnswerLicence(true));
    // Because the licence was declined, reopening asks for it again; accepting it opens the
    // schema.
    window.OpenSchema(file);
    QCOMPARE(modal.Seen(), QStringList({"License Agreement"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
  }

  void openDialogOpensTheChosenFile() {
    const QString file = ProtectedSchema("chosen.sch", "");
    TOptions options;
    TFMain window(options);
    window.show();
    TModalAnswerer modal;
    QStringList filters;
    // The lambda captures filters by reference so the dialog's filters can be checked after it
    // closes. It also checks the title and the existing-file mode, then selects the schema file.
    modal.Expect([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Open test schema..."));
      QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
      filters = dialog->nameFilters();
      dialog->selectFile(file);
      // accept is called as a slot by name through the meta-object system.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });  // licence
    QVERIFY(Trigger(window, "acFileOpenSchema"));
    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(filters, QStringList({"Provex Schema Files (*.sch)", "All files (*)"}));
    QCOMPARE(window.SchemaFileName(), file);
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
  }

  void customTestFollowsTheSchema() {
    TSchema s;
    const int c = s.AddCategory("General");
    s.AddSimpleTest("Only", {s.AddChoice(c, TQuestionType::qtSingle, {1, 0})});
    // With custom tests turned off, the Start menu still lists the custom-test entry, but its
    // action is disabled.
    s.Exam().SetDefineCustomTest(false);
    const QString file = s.Save("nocustom.sch");
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    // Even an empty licence text is accepted once.
    modal.Expect(AnswerLicence(true));
    window.OpenSchema(file);
    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(StartMenu(window), QStringList({"Only", "-", "Custom test..."}));
    QVERIFY(!Action(window, "acStartCustomTest")->isEnabled());
  }
};

int main(int argc, char** argv) {
  // Named "keyboard" tests… in this file the runner is named "open", matching the name given to
  // PrepareProcess.
  PrepareProcess("open");
  TOpenTest tests;
  return RunTests(tests, argc, argv, "open");
}

#include "open_test.moc"
