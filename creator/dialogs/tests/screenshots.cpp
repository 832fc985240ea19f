// creator_dialog_screenshots FOLDER: writes pictures of the template manager and
// editor, the advanced options (each tab), the licence editor (text and preview) and
// the Binary Data thumbnails on the bundled sample, to be looked at after a change to
// these windows. Not a test: nothing is checked here.

#include <QDir>
#include <QListView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include "exam.h"
#include "formaddtemplate.h"
#include "formadvansed.h"
#include "formeulaedit.h"
#include "formmain.h"
#include "formtemplates.h"
#include "hotkeyedit.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

// The output folder, set by main before the shots run; every Save writes into it.
QString Folder;

// Lets events run in 20 ms steps: 20 rounds by default, about 400 ms, so layouts and pages finish
// before a picture is taken.
void Settle(int rounds = 20) {
  for (int i = 0; i < rounds; ++i) QTest::qWait(20);
}

// Writes FOLDER/name.png. A failed write only prints a warning and does not stop the run.
void Save(QWidget* widget, const QString& name) {
  Settle();
  const QString path = Folder + "/" + name + ".png";
  if (!widget->grab().save(path)) qWarning("cannot write %s", qPrintable(path));
}

// One picture per tab of pcMain, each made the current tab in turn, named name-0, name-1 and so
// on.
void SaveTabs(QWidget* dialog, const QString& name) {
  auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("pcMain"));
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    Save(dialog, QStringLiteral("%1-%2").arg(name).arg(i));
  }
}

class TShots : public QObject {
  Q_OBJECT
private slots:
  void shots() {
    TExam exam;
    // The bundled sample schema; if it does not load, QVERIFY ends the shots here.
    QVERIFY(exam.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));

    TTemplates templates;
    auto add = [&](TTemplateType type, TShortCut key, const TStrings& text, const TStrings& grade) {
      TTemplate* t = templates.Add();
      t->SetTType(type);
      t->SetShortCut(key);
      t->SetText(text);
      t->SetGrade(grade);
    };
    add(TTemplateType::ttQuestion, 0x4031, {"Which of these is ", "a prime number?"}, {"Primes have two divisors."});
    add(TTemplateType::ttQuestion, 0x4032, {"Choose the correct spelling."}, {});
    add(TTemplateType::ttAnsver, 0x4031, {"None of the above"}, {});
    add(TTemplateType::ttAnsver, 0x4032, {"All of the above"}, {});
    add(TTemplateType::ttHelpItem, 0x4039, {"<p>Read the question twice.</p>"}, {});

    TFTemplates manager(nullptr, templates);
    manager.show();
    QVERIFY(QTest::qWaitForWindowExposed(&manager));
    SaveTabs(&manager, QStringLiteral("templates"));

    // The editor on the first question template, so its tabs show existing text and grade.
    TFAddTemplate editor(nullptr, templates, TTemplateType::ttQuestion, templates.Items(0));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    SaveTabs(&editor, QStringLiteral("addtemplate"));
    TFAddTemplate answer(nullptr, templates, TTemplateType::ttAnsver, nullptr);
    answer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&answer));
    // Ctrl is pressed and never released, so the picture shows the hot key field in its Ctrl-held
    // state.
    QTest::keyPress(answer.findChild<THotKeyEdit*>(QStringLiteral("hkHotKey")), Qt::Key_Control,
                    Qt::ControlModifier);
    Save(&answer, QStringLiteral("addtemplate-new-ctrl-held"));

    TFAdvansed advanced(nullptr, exam, "secret");
    advanced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&advanced));
    SaveTabs(&advanced, QStringLiteral("advansed"));

    authoring::TFEula eula(nullptr, exam);
    eula.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eula));
    auto* tabs = eula.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    // When the sample has no licence, markup is filled in so that the preview picture has headings
    // and bold text to show.
    if (eula.findChild<QPlainTextEdit*>()->toPlainText().isEmpty())
      eula.findChild<QPlainTextEdit*>()->setPlainText(
          QStringLiteral("<h3>Licence</h3>\nYou may take this test <b>once</b>.\nNo copies."));
    Save(&eula, QStringLiteral("eula-0"));
    // The preview page loads after the tab switch, so the browser's document is awaited and given
    // a longer settle of 30 rounds before the picture.
    tabs->setCurrentIndex(authoring::TFEula::tsPreview);
    eula.Browser()->WaitForDocument();
    Settle(30);
    Save(&eula, QStringLiteral("eula-1"));

    TFMain window;
    // A fixed window size keeps pictures from one run comparable with the next.
    window.resize(800, 560);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.OpenFile(QStringLiteral(PXCREATOR_SAMPLE_SCHEMA));
    auto* main = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    main->setCurrentIndex(0);
    Save(&window, QStringLiteral("main-common"));
    // The last tab of the main window is shown, and the sbTrumb action is checked before the
    // picture.
    main->setCurrentIndex(main->count() - 1);
    window.findChild<QAction*>(QStringLiteral("sbTrumb"))->setChecked(true);
    Save(&window, QStringLiteral("main-thumbnails"));
  }
};

}  // namespace

// The folder is the first argument, or the temporary directory if none is given. Only the program
// name is passed on to RunTests, so the folder is never read as a QtTest option.
int main(int argc, char** argv) {
  Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  QDir().mkpath(Folder);
  TShots shots;
  char* args[] = {argv[0]};
  return creatortest::RunTests(shots, 1, args);
}

#include "screenshots.moc"
