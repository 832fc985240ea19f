// The document's life: the save question and its Cancel paths, password schemas opened
// after plain ones and back, captions, the Common tab's counters, the command line.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "errorgen.h"
#include "formerror.h"
#include "formpassword.h"
#include "modalanswerer.h"
#include "stringtable.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// Matcher for TModalAnswerer: qobject_cast gives null for a widget of any other class, so only the
// password form is answered by the action paired with it.
bool IsPasswordPrompt(QWidget* w) { return qobject_cast<TFFormPassword*>(w) != nullptr; }
// Matches any Qt file dialog; the tests use it for Save As and for the icon chooser alike.
bool IsFileDialog(QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }

// Builds the answer for a password prompt, capturing the password and both pointers by value. When
// a pointer is given, it writes the prompt's file name or the enabled state of its save-password
// box into the caller's variable, which must still live when the prompt opens. It then types the
// password into ebPass and accepts.
TModalAnswerer::TAction TypePassword(const QString& password, QString* file = nullptr,
                                     bool* saveBoxEnabled = nullptr) {
  return [=](QWidget* w) {
    auto* dialog = static_cast<TFFormPassword*>(w);
    if (file) *file = dialog->FileName();
    if (saveBoxEnabled) *saveBoxEnabled = dialog->SavePasswordEnabled();
    dialog->findChild<QLineEdit*>(QStringLiteral("ebPass"))->setText(password);
    dialog->accept();
  };
}

// Forwards to TModalAnswerer::Press, so the tests can name a standard button of a message box.
void Press(QWidget* box, QMessageBox::StandardButton button) { TModalAnswerer::Press(box, button); }

// Reads what a named line edit of the main window shows now.
QString Field(TFMain& window, const char* name) {
  return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// setText reaches the exam as well: the checks of Modified and of the exam's fields after each
// Type depend on that.
void Type(TFMain& window, const char* name, const QString& text) {
  window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

// Whether a file opens with this password and no other.
bool OpensWith(const QString& file, const std::string& password) {
  // A fresh exam each time, so nothing from an earlier load can make a later one seem to succeed.
  TExam exam;
  return exam.LoadFromFile(QFile::encodeName(file).toStdString(), password, false);
}

// The load's result is ignored; callers compare the title to tell which content the file holds.
std::string TitleIn(const QString& file, const std::string& password) {
  TExam exam;
  exam.LoadFromFile(QFile::encodeName(file).toStdString(), password, false);
  return exam.Title();
}

}  // namespace

// QtTest runs the slots in the order they are declared; the error report installed by the last
// slot stays for the rest of the run, so it must stay last.
class TLifecycleTest : public QObject {
  Q_OBJECT

private slots:
  // answer is the button pressed in the save question, withFile whether a saved schema was opened
  // first, reset whether New cleared the form, and savedOnDisk whether the file got the changed
  // title. For example, "no" resets without writing, and "cancel" neither resets nor writes.
  void newAsksBeforeDroppingChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("savedOnDisk");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << false << false;
    QTest::newRow("no") << int(QMessageBox::No) << true << true << false;
    QTest::newRow("yes, saved to its file") << int(QMessageBox::Yes) << true << true << true;
    // Yes on a schema without a file name opens Save As; cancelling it stops New.
    QTest::newRow("yes, save as cancelled") << int(QMessageBox::Yes) << false << false << false;
  }
  // Opens (or not) a sample, changes its title, then triggers New with the answerer replying to
  // the save question and, on the path without a file, to Save As.
  void newAsksBeforeDroppingChanges() {
    QFETCH(int, answer);
    QFETCH(bool, withFile);
    QFETCH(bool, reset);
    QFETCH(bool, savedOnDisk);
    TExam source;
    FillSample(source);
    // The data tag names the file with blanks made underscores, e.g. "yes, saved to its file"
    // gives new-yes,_saved_to_its_file.sch; the caption check below rebuilds the same name.
    const QString file = Save(source, QStringLiteral("new-%1.sch").arg(QString::fromLatin1(QTest::currentDataTag())).replace(' ', '_'));
    auto window = NewWindow();
    if (withFile) window->OpenFile(file);
    Type(*window, "ebTitle", QStringLiteral("Changed title"));
    QVERIFY(window->Exam().Modified());

    TModalAnswerer modal;
    QString question;
    modal.ExpectMessage("save question", [&](QWidget* w) {
      question = w->windowTitle() + "|" + static_cast<QMessageBox*>(w)->text();
      Press(w, QMessageBox::StandardButton(answer));
    });
    // Yes without a file name has nowhere to save, so Save As opens; rejecting it must stop New as
    // Cancel would.
    if (!withFile)
      modal.Expect("save as", IsFileDialog, [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    modal.Start();
    QVERIFY(window->findChild<QAction*>("acFileNew"));
    window->findChild<QAction*>("acFileNew")->trigger();
    // Done means every expected window came and was answered; otherwise Failed explains which one
    // did not.
    QVERIFY2(modal.Done(), qPrintable(modal.Failed()));
    QCOMPARE(question, QStringLiteral("Provex Creator|Do you want to save changes?"));
    QCOMPARE(Field(*window, "ebTitle").isEmpty(), reset);
    QCOMPARE(window->Exam().Title().empty(), reset);
    // After a reset, or when nothing was opened, the caption is the bare program name; otherwise
    // it keeps the file's name without .sch, e.g. "new-cancel - Provex Creator".
    QCOMPARE(window->windowTitle(),
             reset || !withFile ? QStringLiteral("Provex Creator")
                                : QStringLiteral("new-%1 - Provex Creator")
                                      .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    // Only a schema with a file can be compared on disk: Cancel and No leave the saved sample's
    // own title there.
    if (withFile)
      QCOMPARE(TitleIn(file, ""), savedOnDisk ? std::string("Changed title") : source.Title());
  }

  void newWithoutChangesAsksNothing() {
    // Typing and clearing touches the exam; clearing the flag afterwards makes it count as
    // unchanged, so New must go ahead without a question.
    auto window = NewWindow();
    Type(*window, "ebTitle", QStringLiteral("x"));
    Type(*window, "ebTitle", QString());
    window->Exam().SetModified(false);
    window->FileNew();  // an unexpected question would hang here until the timeout
    // New leaves the counters' reset positions on show and the model's reset values.
    QCOMPARE(Field(*window, "ebTScp"), QStringLiteral("1000"));
    QCOMPARE(Field(*window, "ebPScp"), QStringLiteral("800"));
    QCOMPARE(Field(*window, "ebTime"), QStringLiteral("90"));
    QCOMPARE(window->Exam().TotalScore(), 0);
    QVERIFY(!window->Exam().Modified());
  }

  // Opening another file over unsaved work asks first; Cancel keeps the work.
  void openAsksBeforeReplacingChanges() {
    TExam source;
    FillSample(source);
    source.SetTitle("Other");
    const QString file = Save(source, "other.sch");
    auto window = NewWindow();
    Type(*window, "ebTitle", QStringLiteral("Work"));
    TModalAnswerer modal;
    modal.ExpectMessage("cancel", [](QWidget* w) { Press(w, QMessageBox::Cancel); });
    modal.Start();
    window->OpenFile(file);
    QVERIFY(modal.Done());
    QCOMPARE(window->Exam().Title(), std::string("Work"));
    modal.ExpectMessage("no", [](QWidget* w) { Press(w, QMessageBox::No); });
    modal.Start();
    window->OpenFile(file);
    QVERIFY(modal.Done());
    QCOMPARE(window->Exam().Title(), std::string("Other"));
  }

  // close returns false when Cancel is pressed and the window stays shown; pressing No in the
  // second round lets close go through.
  void closeAsksAndCancelKeepsTheWindow() {
    auto window = NewWindow();
    Type(*window, "ebMan", QStringLiteral("Maker"));
    TModalAnswerer modal;
    modal.ExpectMessage("cancel", [](QWidget* w) { Press(w, QMessageBox::Cancel); });
    modal.Start();
    QVERIFY(!window->close());
    QVERIFY(modal.Done());
    QVERIFY(window->isVisible());

    modal.ExpectMessage("no", [](QWidget* w) { Press(w, QMessageBox::No); });
    modal.Start();
    QVERIFY(window->close());
    QVERIFY(modal.Done());
  }

  // The schema's folder is removed after opening, so saving back to its file must fail.
  void closeStaysOpenWhenTheSaveFails() {
    QDir().mkpath(RunFolder() + "/gone");
    TExam source;
    FillSample(source);
    const QString file = Save(source, QStringLiteral("gone/schema.sch"));
    auto window = NewWindow();
    window->OpenFile(file);
    QVERIFY(QDir(RunFolder() + "/gone").removeRecursively());
    Type(*window, "ebTitle", QStringLiteral("Unsaved"));
    TModalAnswerer modal;
    // Yes to the save question tries the save, which fails and is followed by the save error box.
    modal.ExpectMessage("question", [](QWidget* w) { Press(w, QMessageBox::Yes); });
    // No report window is installed in the tests: the error comes as a message box.
    modal.ExpectMessage("save error", [](QWidget* w) { static_cast<QMessageBox*>(w)->accept(); });
    modal.Start();
    QVERIFY(!window->close());
    QVERIFY2(modal.Done(), qPrintable(modal.Failed()));
    QVERIFY(window->isVisible());
    QVERIFY(window->Exam().Modified());
    QCOMPARE(window->Exam().Title(), std::string("Unsaved"));
    // The exam is marked unchanged once the checks are done, so no save question is left pending
    // when the window goes.
    window->Exam().SetModified(false);
  }

  // Protected after plain and plain after protected: only the protected one asks, and
  // each is saved back with its own password.
  void passwordsFollowTheirSchemas() {
    TExam plainSource, lockedSource;
    FillSample(plainSource);
    FillSample(lockedSource);
    lockedSource.SetTitle("Locked");
    const QString plain = Save(plainSource, "plain.sch");
    const QString locked = Save(lockedSource, "locked.sch", "s3cret");
    auto window = NewWindow();

    window->OpenFile(plain);  // no prompt expected
    QCOMPARE(window->Password(), std::string());

    TModalAnswerer modal;
    QString shownFile;
    // Starts as true, so the check below proves the prompt reported its save-password box as
    // disabled.
    bool saveBox = true;
    modal.Expect("password", IsPasswordPrompt, TypePassword("s3cret", &shownFile, &saveBox));
    modal.Start();
    window->OpenFile(locked);
    QVERIFY2(modal.Done(), qPrintable(modal.Failed()));
    // The prompt names the full path it was opened for, not only the base name.
    QCOMPARE(shownFile, locked);
    QVERIFY(!saveBox);
    QCOMPARE(window->Exam().Title(), std::string("Locked"));
    QCOMPARE(window->Password(), std::string("s3cret"));
    QCOMPARE(window->windowTitle(), QStringLiteral("locked - Provex Creator"));
    Type(*window, "ebMan", QStringLiteral("Locked maker"));
    // The save keeps the password it was opened with: the file opens with "s3cret" and no longer
    // without one.
    QVERIFY(window->FileSave());
    QVERIFY(OpensWith(locked, "s3cret"));
    QVERIFY(!OpensWith(locked, ""));

    // Opening a plain file clears the remembered password, so its save needs none.
    window->OpenFile(plain);  // again no prompt
    QCOMPARE(window->Password(), std::string());
    Type(*window, "ebMan", QStringLiteral("Plain maker"));
    QVERIFY(window->FileSave());
    QVERIFY(OpensWith(plain, ""));
  }

  // A cancelled prompt gives "Can't open", a wrong password says that it was wrong; the
  // schema that was open stays, with its own password.
  void failedOpenKeepsTheOpenSchema_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("prompt cancelled") << true;
    QTest::newRow("wrong password") << false;
  }
  // The first schema is opened with "one". Opening the second either has its prompt cancelled or
  // is given the wrong password; either way the open fails.
  void failedOpenKeepsTheOpenSchema() {
    QFETCH(bool, cancel);
    TExam first, second;
    FillSample(first);
    FillSample(second);
    first.SetTitle("First");
    const QString firstFile = Save(first, "first.sch", "one");
    const QString secondFile = Save(second, "second.sch", "two");
    auto window = NewWindow();
    TModalAnswerer modal;
    modal.Expect("first password", IsPasswordPrompt, TypePassword("one"));
    if (cancel) {
      modal.Expect("second password", IsPasswordPrompt,
                   [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    } else {
      modal.Expect("second password", IsPasswordPrompt, TypePassword("wrong"));
    }
    QString message;
    modal.ExpectMessage("can't open", [&](QWidget* w) {
      message = w->windowTitle() + "|" + static_cast<QMessageBox*>(w)->text();
      Press(w, QMessageBox::Ok);
    });
    modal.Start();
    window->OpenFile(firstFile);
    window->OpenFile(secondFile);
    QVERIFY2(modal.Done(), qPrintable(modal.Failed()));
    QCOMPARE(message, "Provex Creator|Can't open " + secondFile +
                          (cancel ? "." : ".\nThe password is wrong."));
    QCOMPARE(window->Exam().Title(), std::string("First"));
    QCOMPARE(window->Password(), std::string("one"));
    // Saving after the failed open must still use the first schema's password, as the reload with
    // "one" checks.
    Type(*window, "ebTitle", QStringLiteral("First again"));
    QVERIFY(window->FileSave());
    QCOMPARE(TitleIn(firstFile, "one"), std::string("First again"));
  }

  void captionsAndCreatedVersion() {
    TExam source;
    FillSample(source);
    const QString file = Save(source, "my.test.sch");
    auto window = NewWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Provex Creator"));
    window->OpenFile(file);
    // Only the last extension is dropped: my.test.sch is captioned "my.test".
    QCOMPARE(window->windowTitle(), QStringLiteral("my.test - Provex Creator"));
    // ebCrtd shows the creation stamp and the version, joined by a slash.
    QCOMPARE(Field(*window, "ebCrtd"),
             QString::fromStdString(source.Created()) + "/" + QString::number(source.Version()));
    QCOMPARE(Field(*window, "ebTitle"), QStringLiteral("Sample for the window"));
    QCOMPARE(Field(*window, "ebTScp"), QStringLiteral("100"));
    QVERIFY(!window->Exam().Modified());
    // Save as: the new name in the caption, the version raised.
    TModalAnswerer modal;
    const QString other = RunFolder() + "/renamed.sch";
    modal.Expect("save as", IsFileDialog, [&](QWidget* w) { ChooseFile(w, other); });
    modal.Start();
    QVERIFY(window->FileSaveAs());
    QVERIFY(modal.Done());
    QCOMPARE(window->windowTitle(), QStringLiteral("renamed - Provex Creator"));
    // Save As raises the stored version by one, and the caption takes the new name.
    QVERIFY(Field(*window, "ebCrtd").endsWith("/" + QString::number(source.Version() + 1)));
  }

  // Counter texts set their property when they read as a number; at save the counters'
  // positions, which keep to 1...32767, are stored.
  void countersKeepToTheirRange() {
    // 99999 reaches TotalScore as typed, while the counter's position keeps to 32767, which is
    // what the save writes. "7x" is no number, so PassingScore keeps 750. A time of 0 is taken,
    // but its counter stays at 1, so Up gives 2; after Down and 0 again, the save stores 1.
    auto window = NewWindow();
    Type(*window, "ebTScp", QStringLiteral("99999"));
    QCOMPARE(window->Exam().TotalScore(), 99999);
    Type(*window, "ebPScp", QStringLiteral("750"));
    Type(*window, "ebPScp", QStringLiteral("7x"));
    QCOMPARE(window->Exam().PassingScore(), 750);
    Type(*window, "ebTime", QStringLiteral("0"));
    QCOMPARE(window->Exam().Time(), 0);
    // The arrows step from the counter's position, which kept to 1.
    QTest::keyClick(window->findChild<QLineEdit*>("ebTime"), Qt::Key_Up);
    QCOMPARE(Field(*window, "ebTime"), QStringLiteral("2"));
    QCOMPARE(window->Exam().Time(), 2);
    QTest::keyClick(window->findChild<QLineEdit*>("ebTime"), Qt::Key_Down);
    Type(*window, "ebTime", QStringLiteral("0"));
    QVERIFY(window->SaveTo(RunFolder() + "/counters.sch"));
    TExam stored;
    QVERIFY(stored.LoadFromFile(QFile::encodeName(RunFolder() + "/counters.sch").toStdString(), "", false));
    QCOMPARE(stored.TotalScore(), 32767);
    QCOMPARE(stored.PassingScore(), 750);
    QCOMPARE(stored.Time(), 1);
  }

  // A schema built elsewhere with a time of 0 (and scores outside the counters' range)
  // shows the numbers a save will write, and the save writes them.
  void openedOutOfRangeShowsWhatIsSaved() {
    // Values outside 1...32767 are clamped for display: time 0 and total 0 show 1, and passing
    // 40000 shows 32767. The save then writes exactly those numbers.
    TExam source;
    FillSample(source);
    source.SetTime(0);
    source.SetTotalScore(0);
    source.SetPassingScore(40000);
    const QString file = Save(source, "time0.sch");
    auto window = NewWindow();
    window->OpenFile(file);
    QCOMPARE(Field(*window, "ebTime"), QStringLiteral("1"));
    QCOMPARE(Field(*window, "ebTScp"), QStringLiteral("1"));
    QCOMPARE(Field(*window, "ebPScp"), QStringLiteral("32767"));
    // Showing is no change of its own.
    QVERIFY(!window->Exam().Modified());
    QVERIFY(window->SaveTo(RunFolder() + "/time0-saved.sch"));
    TExam stored;
    QVERIFY(stored.LoadFromFile(QFile::encodeName(RunFolder() + "/time0-saved.sch").toStdString(), "", false));
    QCOMPARE(stored.Time(), 1);
    QCOMPARE(stored.TotalScore(), 1);
    QCOMPARE(stored.PassingScore(), 32767);
  }

  // The command line is joined with blanks: an unquoted path with blanks opens.
  void commandLineOpensOnePath() {
    QDir().mkpath(RunFolder() + "/My Tests");
    TExam source;
    FillSample(source);
    source.SetTitle("Blanks");
    const QString file = Save(source, "My Tests/a b.sch");
    // Built directly rather than by NewWindow, so the command line is set before the window is
    // shown; opening follows show, which is why the title is polled.
    auto window = std::make_unique<TFMain>();
    window->SetCommandLine(file.split(' '));
    // Three pieces, one blank in "My Tests" and one in "a b"; the window must join them back into
    // one path.
    QCOMPARE(int(file.split(' ').size()), 3);
    window->show();
    QTRY_COMPARE(window->Exam().Title(), std::string("Blanks"));
    QCOMPARE(window->windowTitle(), QStringLiteral("a b - Provex Creator"));
  }

  // The first click on the icon button picks the corrupt file: the error message comes, the icon
  // stays empty and the exam unchanged. The second click picks the good one.
  void iconChangeAndCorruptIcon() {
    auto window = NewWindow();
    // A real icon file: written by Qt's own icon writer.
    const QString good = RunFolder() + "/good.ico";
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(good, "ICO"));
    const QString bad = RunFolder() + "/bad.ico";
    QFile badFile(bad);
    QVERIFY(badFile.open(QIODevice::WriteOnly));
    badFile.write("not an icon at all");
    badFile.close();

    TModalAnswerer modal;
    modal.Expect("icon", IsFileDialog, [&](QWidget* w) { ChooseFile(w, bad); });
    QString message;
    modal.ExpectMessage("corrupted", [&](QWidget* w) {
      message = w->windowTitle() + "|" + static_cast<QMessageBox*>(w)->text();
      Press(w, QMessageBox::Ok);
    });
    modal.Expect("icon", IsFileDialog, [&](QWidget* w) { ChooseFile(w, good); });
    modal.Start();
    QVERIFY(Click(*window, "btnBrouseIcon"));
    QCOMPARE(message, "Error|Icon file '" + bad + "' is corrupted.");
    QVERIFY(window->Exam().IconData().empty());
    QVERIFY(!window->Exam().Modified());
    QVERIFY(Click(*window, "btnBrouseIcon"));
    QVERIFY2(modal.Done(), qPrintable(modal.Failed()));
    QVERIFY(!window->Exam().IconData().empty());
    QVERIFY(window->Exam().Modified());
    // The centre pixel of the window's icon shows that the chosen file was applied.
    const QImage shown = window->windowIcon().pixmap(16, 16).toImage();
    QCOMPARE(QColor(shown.pixel(8, 8)), QColor(Qt::red));
    window->Exam().SetModified(false);
  }

  // Last: it installs the error report window, which must not see a failed save. A
  // file the author cannot write is a plain message naming the file and the reason.
  void failedSaveIsAMessageNotAReport() {
    // The report window is installed first so that the test can show it stayed hidden during the
    // failed save.
    InstallErrorReport();
    QVERIFY(ErrorReport());
    // Should the report open after all, it is closed again so that the test ends.
    QTimer::singleShot(15000, [] {
      if (ErrorReport()) static_cast<QDialog*>(ErrorReport())->done(QDialog::Rejected);
    });
    QDir().mkpath(RunFolder() + "/vanishing");
    TExam source;
    FillSample(source);
    const QString file = Save(source, QStringLiteral("vanishing/schema.sch"));
    auto window = NewWindow();
    window->OpenFile(file);
    QVERIFY(QDir(RunFolder() + "/vanishing").removeRecursively());
    Type(*window, "ebTitle", QStringLiteral("Unsaved"));
    TModalAnswerer modal;
    QString text;
    modal.ExpectMessage("save error", [&text](QWidget* w) {
      text = static_cast<QMessageBox*>(w)->text();
      // For looking at: RIZUZU_SHOTS_DIR=folder keeps a picture of the box.
      if (qEnvironmentVariableIsSet("RIZUZU_SHOTS_DIR"))
        w->grab().save(qEnvironmentVariable("RIZUZU_SHOTS_DIR") + "/save-failed.png");
      static_cast<QMessageBox*>(w)->accept();
    });
    modal.Start();
    // FileSave reports the failure as false; the text must name the file and the system's reason.
    QVERIFY(!window->FileSave());
    QVERIFY2(modal.Done(), qPrintable(modal.Failed()));
    QVERIFY2(text.contains(file) && text.contains("No such file or directory"), qPrintable(text));
    QVERIFY(!ErrorReport()->isVisible());
    QVERIFY(window->Exam().Modified());
    window->Exam().SetModified(false);
    // The report installed above is deleted when the run ends.
    delete ErrorReport();
  }
};

// Runs the test slots through RunTests with the process arguments and returns its result.
int main(int argc, char** argv) {
  TLifecycleTest tests;
  return RunTests(tests, argc, argv);
}

#include "lifecycle_test.moc"
