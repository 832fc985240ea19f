// Templates: their stored form and its round trip through the settings, the hot key
// rules of the template editor, the manager's tabs and its writing on OK, and the
// shortcuts that open the editors of the main window's tabs.

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "editortesting.h"
#include "formaddtemplate.h"
#include "formmain.h"
#include "formtemplates.h"
#include "hotkeyedit.h"
#include "testsupport.h"

using namespace rizuzu;
using rizuzu::testing::Control;
using rizuzu::testing::DialogNamed;
using rizuzu::testing::RunWith;

// Needed so Qt::KeyboardModifiers can be a column type in QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The character with code 1, which separates the fields of a stored entry: type, shortcut, text
// and grade.
const QChar Sep(1);

// The stored settings of the templates, read as the store keeps them.
QSettings* Store() {
  // One static store for the whole run. sync() on each call rereads what the code under test wrote
  // through its own settings object.
  static QSettings settings(QSettings::UserScope, QStringLiteral("Provex Software"), QStringLiteral("Rizuzu"));
  settings.sync();
  return &settings;
}

// Appends a template to the list with the given kind, shortcut, text lines and grade (empty by
// default), and returns it.
TTemplate* AddTemplate(TTemplates& list, TTemplateType type, TShortCut shortCut,
                       const TStrings& text, const TStrings& grade = {}) {
  TTemplate* item = list.Add();
  item->SetTType(type);
  item->SetShortCut(shortCut);
  item->SetText(text);
  item->SetGrade(grade);
  return item;
}

// A template in one line, for comparing.
QString Describe(const TTemplate& item) {
  // Joins lines with '|', e.g. {"Line one", "Line two"} becomes "Line one|Line two".
  auto lines = [](const TStrings& list) {
    QStringList out;
    for (const std::string& line : list) out << QString::fromStdString(line);
    return out.join(QLatin1Char('|'));
  };
  // For example, a question on 0x4031 with text {"Line one", "Line two"} and grade {"Grade"} reads
  // "0 Ctrl+1 [Line one|Line two] [Grade]".
  return QStringLiteral("%1 %2 [%3] [%4]")
      .arg(static_cast<int>(item.TType()))
      .arg(ShortCutText(item.ShortCut()), lines(item.Text()), lines(item.Grade()));
}

// One string per top-level row, its column texts joined with '/', e.g. "Ctrl+1/What is it?/It
// is.". An empty last column leaves a trailing '/'.
QStringList Rows(QTreeWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QStringList columns;
    for (int c = 0; c < list->columnCount(); ++c) columns << list->topLevelItem(i)->text(c);
    rows << columns.join(QLatin1Char('/'));
  }
  return rows;
}

// Ctrl plus the key, typed into the editor's hot key field.
void TypeHotKey(QWidget* dialog, Qt::Key key) {
  QTest::keyClick(Control<THotKeyEdit>(dialog, "hkHotKey"), key, Qt::ControlModifier);
}

// Ctrl and the key in the main window's control; the editor opens right after.
void PressIn(TModalAnswerer& answerer, QWidget* control, Qt::Key key) {
  // Waits up to 15 s until the answerer has handled the editor or has a failure to report, so the
  // test never goes on while a modal dialog may still open.
  QTest::keyClick(control, key, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(answerer.Done() || !answerer.Failed().isEmpty(), 15000);
}

void SetMemo(QWidget* dialog, const char* name, const QString& text) {
  Control<QPlainTextEdit>(dialog, name)->setPlainText(text);
}

void Press(QWidget* dialog, const char* name) {
  auto* button = Control<QAbstractButton>(dialog, name);
  QVERIFY2(button && button->isEnabled(), name);
  button->click();
}

}  // namespace

class TTemplatesTest : public QObject {
  Q_OBJECT
private slots:
  // Each test starts with no stored templates, so entries written by one test never reach the
  // next.
  void init() {
    Store()->remove(QStringLiteral("1.0/Templates"));
    Store()->sync();
  }

  // Each entry is a list of fields joined with Sep; "skipped" means DecodeEntry refused the entry.
  void storedEntriesRead_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // The shortcut field is hexadecimal without a prefix: 4031 reads as 0x4031, shown as Ctrl+1.
    // "\r\n" splits a field into lines.
    QTest::newRow("question") << QStringList({"0", "4031", "Line one\r\nLine two", "Grade"}).join(Sep)
                              << "0 Ctrl+1 [Line one|Line two] [Grade]";
    QTest::newRow("answer, empty last field dropped")
        << QStringList({"1", "4035", "Paris", ""}).join(Sep) << "1 Ctrl+5 [Paris] []";
    QTest::newRow("help item, three fields") << QStringList({"2", "4030", "See"}).join(Sep)
                                             << "2 Ctrl+0 [See] []";
    // Lower-case hexadecimal is accepted. 0x400a reads, and its shortcut text is "Ctrl+" with
    // nothing after it.
    QTest::newRow("lower-case hexadecimal") << QStringList({"1", "400a", "x"}).join(Sep)
                                            << "1 Ctrl+ [x] []";
    // An entry needs three or four fields; two or five are refused.
    QTest::newRow("two fields") << QStringList({"0", "4031"}).join(Sep) << "skipped";
    QTest::newRow("five fields") << QStringList({"0", "4031", "a", "b", "c"}).join(Sep) << "skipped";
    QTest::newRow("shortcut not hexadecimal") << QStringList({"0", "Ctrl", "a", "b"}).join(Sep)
                                              << "skipped";
    // 0x14031 needs more than 16 bits and is refused.
    QTest::newRow("shortcut past 16 bits") << QStringList({"0", "14031", "a", "b"}).join(Sep)
                                           << "skipped";
    QTest::newRow("type not a number") << QStringList({"q", "4031", "a", "b"}).join(Sep) << "skipped";
    // Types 0, 1 and 2 read; 3 and a non-number are refused.
    QTest::newRow("type of no list") << QStringList({"3", "4031", "a", "b"}).join(Sep) << "skipped";
  }
  void storedEntriesRead() {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    TTemplate item;
    const bool read = TTemplates::DecodeEntry(entry, item);
    QCOMPARE(read ? Describe(item) : QStringLiteral("skipped"), expected);
  }

  void storedEntriesWritten() {
    TTemplates list;
    AddTemplate(list, TTemplateType::ttQuestion, 0x4031, {"Line one", "Line two"}, {"Why", "Because"});
    // An answer's grade is never stored; the field separator cannot enter a text.
    AddTemplate(list, TTemplateType::ttAnsver, 0x4039, {"Pa\x01ris"}, {"ignored"});
    // Type and shortcut are written as bare hexadecimal, and text and grade lines are joined with
    // "\r\n".
    QCOMPARE(TTemplates::EncodeEntry(*list.Items(0)),
             QStringList({"0", "4031", "Line one\r\nLine two", "Why\r\nBecause"}).join(Sep));
    // The separator character is dropped from "Pa\x01ris", leaving "Paris". The answer's grade
    // "ignored" is written as an empty fourth field.
    QCOMPARE(TTemplates::EncodeEntry(*list.Items(1)), QStringList({"1", "4039", "Paris", ""}).join(Sep));
  }

  // Lines, order and awkward characters survive the settings file; entries that do not
  // read are left out and the others load.
  void settingsRoundTrip() {
    TTemplates written;
    AddTemplate(written, TTemplateType::ttQuestion, 0x4031, {"Capital of France?", "Name it."},
                {"Paris, \"of course\"", "a = b; c # d"});
    AddTemplate(written, TTemplateType::ttAnsver, 0x4031, {"Zürich ½ — [x]"});
    AddTemplate(written, TTemplateType::ttHelpItem, 0x4000, {"<b>Help</b>", "", "end"});
    // Nine more answers, for i = 3 to 11, each with shortcut 0x4030 + i % 10: i = 10 gives Ctrl+0
    // and i = 11 gives Ctrl+1 again. That makes 12 templates in all.
    for (int i = 3; i < 12; ++i)
      AddTemplate(written, TTemplateType::ttAnsver, static_cast<TShortCut>(0x4030 + i % 10),
                  {std::to_string(i)});
    written.Write();

    QSettings* store = Store();
    store->beginGroup(QStringLiteral("1.0/Templates"));
    // Write stores each template under its index as key, so key "1" is the second template.
    QCOMPARE(store->childKeys().size(), 12);
    QCOMPARE(store->value(QStringLiteral("1")).toString(),
             QStringList({"1", "4031", "Zürich ½ — [x]", ""}).join(Sep));
    // Entries a hand or another version left behind.
    store->setValue(QStringLiteral("20"), QStringList({"0", "4031"}).join(Sep));
    // Keys 20 and 21 are refused when read: one has two fields, the other a shortcut that is not
    // hexadecimal.
    store->setValue(QStringLiteral("21"), QStringList({"0", "zz", "a", "b"}).join(Sep));
    store->endGroup();
    store->sync();

    TTemplates read;
    // A template already in the list before Read. The count of 12, not 13, shows that reading
    // replaces the list instead of appending to it.
    AddTemplate(read, TTemplateType::ttQuestion, 0x4039, {"replaced on reading"});
    read.Read();
    QCOMPARE(read.Count(), 12);
    // Same order as written; the two refused entries are left out without shifting the others.
    for (int i = 0; i < 12; ++i) QCOMPARE(Describe(*read.Items(i)), Describe(*written.Items(i)));
  }

  // init removed the stored group, so Read empties the list even though it held a template.
  void noStoredTemplates() {
    TTemplates read;
    AddTemplate(read, TTemplateType::ttQuestion, 0x4031, {"x"});
    read.Read();
    QCOMPARE(read.Count(), 0);
  }

  // Only Ctrl alone (while held) and Ctrl+0 ... Ctrl+9 stay in the field.
  void hotKeyRules_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier) << "Ctrl+5";
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::ControlModifier) << "Ctrl+0";
    // The keypad modifier does not count against the key: Ctrl+9 on the keypad is kept as Ctrl+9.
    QTest::newRow("Ctrl+9 on the keypad")
        << int(Qt::Key_9) << (Qt::ControlModifier | Qt::KeypadModifier) << "Ctrl+9";
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "None";
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ControlModifier) << "None";
    QTest::newRow("5 alone") << int(Qt::Key_5) << Qt::KeyboardModifiers() << "None";
    QTest::newRow("Shift+5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "None";
    // Any modifier besides Ctrl, and the keypad, refuses the key.
    QTest::newRow("Ctrl+Shift+5") << int(Qt::Key_5) << (Qt::ControlModifier | Qt::ShiftModifier) << "None";
    QTest::newRow("Ctrl+Alt+5") << int(Qt::Key_5) << (Qt::ControlModifier | Qt::AltModifier) << "None";
  }
  void hotKeyRules() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, shown);
    TTemplates working;
    TFAddTemplate dialog(nullptr, working, TTemplateType::ttAnsver, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* field = Control<THotKeyEdit>(&dialog, "hkHotKey");
    // The text is set first, so the OK button's state depends on the hot key alone.
    SetMemo(&dialog, "mText", QStringLiteral("Paris"));
    // From a kept value, so that a refused key visibly clears it.
    field->SetHotKey(0x4031);
    QTest::keyClick(field, static_cast<Qt::Key>(key), modifiers);
    // A refused key shows "None", and the OK button follows: it is enabled only while a key is
    // kept.
    QCOMPARE(field->Text(), shown);
    QCOMPARE(Control<QPushButton>(&dialog, "btnOK")->isEnabled(), shown != QLatin1String("None"));
  }

  void ctrlAloneOnlyWhileHeld() {
    TTemplates working;
    TFAddTemplate dialog(nullptr, working, TTemplateType::ttQuestion, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* field = Control<THotKeyEdit>(&dialog, "hkHotKey");
    // Ctrl alone shows "Ctrl+" only while it is held; releasing it without a digit clears the
    // field to "None".
    QTest::keyPress(field, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(field->Text(), QStringLiteral("Ctrl+"));
    QTest::keyRelease(field, Qt::Key_Control, Qt::NoModifier);
    QCOMPARE(field->Text(), QStringLiteral("None"));
    // With a digit typed while Ctrl is held, the later release of Ctrl keeps 0x4033 instead of
    // clearing it.
    QTest::keyPress(field, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_3, Qt::ControlModifier);
    QTest::keyRelease(field, Qt::Key_Control, Qt::NoModifier);
    QCOMPARE(field->HotKey(), TShortCut(0x4033));
  }

  // OK wants a hot key and a text; a question's grade counts as its text. Answer and
  // help item templates have no Grade tab.
  void okNeedsHotKeyAndText() {
    TTemplates working;
    TFAddTemplate question(nullptr, working, TTemplateType::ttQuestion, nullptr);
    auto* ok = Control<QPushButton>(&question, "btnOK");
    QCOMPARE(question.windowTitle(), QStringLiteral("Add template"));
    // A question template has two tabs, text and grade; a help item template has one.
    QCOMPARE(Control<QTabWidget>(&question, "pcMain")->count(), 2);
    SetMemo(&question, "mText", QStringLiteral("Text"));
    // Text without a hot key leaves OK disabled.
    QVERIFY(!ok->isEnabled());
    TypeHotKey(&question, Qt::Key_1);
    QVERIFY(ok->isEnabled());
    // Clearing the text disables OK again; a grade alone then enables it.
    SetMemo(&question, "mText", QString());
    QVERIFY(!ok->isEnabled());
    SetMemo(&question, "mGrade", QStringLiteral("Grade only"));
    QVERIFY(ok->isEnabled());

    TFAddTemplate help(nullptr, working, TTemplateType::ttHelpItem, nullptr);
    QCOMPARE(Control<QTabWidget>(&help, "pcMain")->count(), 1);
    QVERIFY(help.Grade().empty());
  }

  // The same shortcut twice in one kind is refused and the editor stays; the other
  // kinds and the template itself do not count.
  void shortcutInUse() {
    TTemplates working;
    TTemplate* question = AddTemplate(working, TTemplateType::ttQuestion, 0x4031, {"Q"});
    // An answer on Ctrl+2 does not block a question on Ctrl+2, because only templates of the same
    // kind count.
    AddTemplate(working, TTemplateType::ttAnsver, 0x4032, {"A"});

    TFAddTemplate added(nullptr, working, TTemplateType::ttQuestion, nullptr);
    TModalAnswerer answerer;
    QString caption;
    // The first OK uses Ctrl+1, which the existing question template already has.
    answerer.Expect(QStringLiteral("editor"), DialogNamed("FAddTemplate"), [](QWidget* w) {
      TypeHotKey(w, Qt::Key_1);
      SetMemo(w, "mText", QStringLiteral("Another"));
      Press(w, "btnOK");
    });
    // The refusal is a critical message box; pressing Ok closes it and leaves the editor open.
    answerer.ExpectMessage(QStringLiteral("in use"), [&caption](QWidget* box) {
      caption = box->windowTitle();
      QCOMPARE(static_cast<QMessageBox*>(box)->icon(), QMessageBox::Critical);
      TModalAnswerer::Press(box, QMessageBox::Ok);
    });
    // The same editor is handled again, now with Ctrl+2, which no question template uses.
    answerer.Expect(QStringLiteral("editor still open"), DialogNamed("FAddTemplate"), [](QWidget* w) {
      TypeHotKey(w, Qt::Key_2);
      Press(w, "btnOK");
    });
    bool accepted = false;
    RunWith(answerer, [&] { accepted = added.Execute(); });
    QVERIFY(accepted);
    QCOMPARE(answerer.Messages(), QStringList({"Shortcut \"Ctrl+1\" already in use."}));
    QCOMPARE(caption, QStringLiteral("Error"));
    // After the accepted OK, the editor reports the key it was accepted with.
    QCOMPARE(added.HotKey(), TShortCut(0x4032));

    // Editing the template on Ctrl+1 and keeping Ctrl+1 is no clash, because the template itself
    // does not count.
    TFAddTemplate edited(nullptr, working, TTemplateType::ttQuestion, question);
    QCOMPARE(edited.windowTitle(), QStringLiteral("Edit template"));
    TModalAnswerer again;
    again.Expect(QStringLiteral("unchanged edit"), DialogNamed("FAddTemplate"),
                 [](QWidget* w) { Press(w, "btnOK"); });
    RunWith(again, [&] { accepted = edited.Execute(); });
    QVERIFY(accepted);
    QCOMPARE(edited.HotKey(), TShortCut(0x4031));
    QCOMPARE(edited.Text(), TStrings({"Q"}));
  }

  void managerTabsAndButtons() {
    TTemplates program;
    AddTemplate(program, TTemplateType::ttQuestion, 0x4031, {"What ", "is it?"}, {"It is."});
    AddTemplate(program, TTemplateType::ttAnsver, 0x4031, {"Yes"});
    AddTemplate(program, TTemplateType::ttHelpItem, 0x4032, {"Look"});
    TFTemplates dialog(nullptr, program);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Templates"));
    auto* tabs = Control<QTabWidget>(&dialog, "pcMain");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Questions"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Answers"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Help Items"));
    auto* questions = Control<QTreeWidget>(&dialog, "lvQuestions");
    auto* answers = Control<QTreeWidget>(&dialog, "lvAnswers");
    auto* help = Control<QTreeWidget>(&dialog, "lvHelpItems");
    QCOMPARE(questions->headerItem()->text(2), QStringLiteral("Grade"));
    // The answer list has no Grade column, only shortcut and text.
    QCOMPARE(answers->columnCount(), 2);
    // A question's text lines are joined without a separator: "What " and "is it?" show as "What
    // is it?".
    QCOMPARE(Rows(questions), QStringList({"Ctrl+1/What is it?/It is."}));
    QCOMPARE(Rows(answers), QStringList({"Ctrl+1/Yes"}));
    QCOMPARE(Rows(help), QStringList({"Ctrl+2/Look"}));

    auto* buttons = Control<QWidget>(&dialog, "pnlButtons");
    auto* remove = Control<QPushButton>(&dialog, "btnDelete");
    // The button panel follows the current tab. The order 1, 2, 0 also checks that it moves back
    // to the first tab.
    for (int tab : {1, 2, 0}) {
      tabs->setCurrentIndex(tab);
      QVERIFY(tabs->widget(tab)->isAncestorOf(buttons));
      QVERIFY(buttons->isVisible());
    }
    // With nothing selected, Delete and Properties are disabled. Selecting a question enables
    // Delete, and switching to a tab with no selection disables it again.
    QVERIFY(!remove->isEnabled());
    QVERIFY(!Control<QPushButton>(&dialog, "btnProperties")->isEnabled());
    questions->setCurrentItem(questions->topLevelItem(0));
    QVERIFY(remove->isEnabled());
    tabs->setCurrentIndex(1);
    QVERIFY(!remove->isEnabled());
  }

  // Add and Properties go through the editor; Delete and Cancel touch only the copy;
  // OK replaces the program's templates and the stored ones, renumbered.
  void managerEditsAndWrites() {
    TTemplates program;
    AddTemplate(program, TTemplateType::ttQuestion, 0x4031, {"First"});
    AddTemplate(program, TTemplateType::ttQuestion, 0x4032, {"Second"});
    AddTemplate(program, TTemplateType::ttQuestion, 0x4033, {"Third"});
    program.Write();

    {
      TFTemplates dialog(nullptr, program);
      dialog.show();
      auto* questions = Control<QTreeWidget>(&dialog, "lvQuestions");
      questions->setCurrentItem(questions->topLevelItem(1));
      // The delete acts on the dialog's working copy. Cancel afterwards leaves the program's three
      // templates.
      dialog.DeleteTemplate();
      QCOMPARE(dialog.Working().Count(), 2);
      // Shown again as a modal dialog, as the main window shows it.
      dialog.hide();
      TModalAnswerer answerer;
      answerer.Expect(QStringLiteral("manager"), DialogNamed("FTemplates"),
                      [](QWidget* w) { Press(w, "btnCancel"); });
      RunWith(answerer, [&] { QVERIFY(!dialog.Execute()); });
      QCOMPARE(program.Count(), 3);
    }

    TFTemplates dialog(nullptr, program);
    dialog.show();
    auto* tabs = Control<QTabWidget>(&dialog, "pcMain");
    auto* questions = Control<QTreeWidget>(&dialog, "lvQuestions");
    questions->setCurrentItem(questions->topLevelItem(1));
    // After "Second" is deleted, row 1 is "Third", which Properties then opens.
    dialog.DeleteTemplate();
    questions->setCurrentItem(questions->topLevelItem(1));
    TModalAnswerer answerer;
    answerer.Expect(QStringLiteral("properties"), DialogNamed("FAddTemplate"), [](QWidget* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("Edit template"));
      QCOMPARE(Control<QPlainTextEdit>(w, "mText")->toPlainText(), QStringLiteral("Third"));
      SetMemo(w, "mText", QStringLiteral("Third\nchanged"));
      Press(w, "btnOK");
    });
    // Added while the Answers tab is current, so the new template is an answer, on Ctrl+4.
    answerer.Expect(QStringLiteral("add"), DialogNamed("FAddTemplate"), [](QWidget* w) {
      TypeHotKey(w, Qt::Key_4);
      SetMemo(w, "mText", QStringLiteral("New answer"));
      Press(w, "btnOK");
    });
    answerer.Expect(QStringLiteral("manager"), DialogNamed("FTemplates"),
                    [](QWidget* w) { Press(w, "btnOK"); });
    // The expectations above are listed in the order these calls open the dialogs: Properties,
    // then Add, then the manager itself.
    RunWith(answerer, [&] {
      dialog.EditTemplate();
      tabs->setCurrentIndex(1);
      dialog.AddTemplate();
      dialog.hide();
      QVERIFY(dialog.Execute());
    });
    // The edited text shows as "Thirdchanged" because lines are joined without a separator. The
    // empty grade column leaves the trailing '/'.
    QCOMPARE(Rows(questions), QStringList({"Ctrl+1/First/", "Ctrl+3/Thirdchanged/"}));
    QCOMPARE(Rows(Control<QTreeWidget>(&dialog, "lvAnswers")), QStringList({"Ctrl+4/New answer"}));

    // OK replaced the program's list with First, the changed Third and the new answer.
    QCOMPARE(program.Count(), 3);
    QCOMPARE(Describe(*program.Items(1)), QStringLiteral("0 Ctrl+3 [Third|changed] []"));
    QCOMPARE(Describe(*program.Items(2)), QStringLiteral("1 Ctrl+4 [New answer] []"));
    QSettings* store = Store();
    store->beginGroup(QStringLiteral("1.0/Templates"));
    // The stored keys are renumbered 0 to 2; the three keys written before were replaced, not
    // added to.
    QCOMPARE(store->childKeys(), QStringList({"0", "1", "2"}));
    store->endGroup();
    TTemplates read;
    read.Read();
    QCOMPARE(read.Count(), 3);
    QCOMPARE(Describe(*read.Items(2)), Describe(*program.Items(2)));
  }

  // The shortcut opens the Add editor of the tab shown with the template of its kind:
  // a question and an answer template share Ctrl+1.
  void shortcutsOpenTheTabsEditors() {
    TTemplates stored;
    AddTemplate(stored, TTemplateType::ttQuestion, 0x4031, {"Line one", "Line two"}, {"Why"});
    AddTemplate(stored, TTemplateType::ttAnsver, 0x4031, {"Answer text"});
    AddTemplate(stored, TTemplateType::ttHelpItem, 0x4032, {"<b>Help</b>"});
    // Stored before the window is made, because the window reads the templates when it is
    // constructed.
    stored.Write();

    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read when the window was made.
    QCOMPARE(window.Templates().Count(), 3);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    // Makes the tab with the given caption current and focuses the named list, returning it so the
    // key press goes there.
    auto showTab = [&](const QString& caption, const char* list) {
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) tabs->setCurrentIndex(i);
      QWidget* focus = window.findChild<QWidget*>(QString::fromLatin1(list));
      focus->setFocus();
      return focus;
    };

    // What each editor showed, read before it is closed: a failed check must not leave
    // a modal dialog open.
    QStringList seen;
    // Builds a handler that records the editor's title, its text fields and, for the question
    // editor, its current tab. It then clicks the given button, or rejects the dialog if that
    // button is missing or disabled, so the dialog always closes.
    auto record = [&seen](const char* button) {
      return [&seen, button](QWidget* w) {
        QStringList texts = {w->windowTitle()};
        for (const char* memo : {"mText", "mGrade"})
          if (auto* m = w->findChild<QPlainTextEdit*>(QString::fromLatin1(memo))) texts << m->toPlainText();
        // The question editor opens on Common whatever keys are held.
        if (w->objectName() == QLatin1String("FAddQuestion"))
          texts << QString::number(w->findChild<QTabWidget*>(QStringLiteral("pcMain"))->currentIndex());
        seen << texts.join(QLatin1Char('/'));
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
        if (b && b->isEnabled())
          b->click();
        else
          static_cast<QDialog*>(w)->reject();
      };
    };

    QWidget* list = showTab(QStringLiteral("Questions"), "lvQuestions");
    TModalAnswerer answerer;
    answerer.Expect(QStringLiteral("question editor"), DialogNamed("FAddQuestion"), record("btnOK"));
    // Ctrl+1 on the Questions tab opens the question editor filled from the question template. OK
    // then adds one question with that text and grade.
    RunWith(answerer, [&] { PressIn(answerer, list, Qt::Key_1); });
    // Title, text, grade and tab index 0: the editor opened on its first tab.
    QCOMPARE(seen, QStringList({"Add question/Line one\nLine two/Why/0"}));
    QCOMPARE(window.Exam().Questions()->Count(), 1);
    QCOMPARE(window.Exam().Questions()->Items(0)->Text(), TStrings({"Line one", "Line two"}));
    QCOMPARE(window.Exam().Questions()->Items(0)->Grade(), TStrings({"Why"}));

    list = showTab(QStringLiteral("Answers"), "lvAnswers");
    TModalAnswerer answers;
    // The answer template shares Ctrl+1 with the question template, so the kind of the current tab
    // decides which template is used. Cancel adds no answer.
    answers.Expect(QStringLiteral("answer editor"), DialogNamed("FAddAnswer"), record("btnCancel"));
    RunWith(answers, [&] { PressIn(answers, list, Qt::Key_1); });
    QCOMPARE(window.Exam().Answers()->Count(), 0);

    list = showTab(QStringLiteral("Help Items"), "lvHelpItems");
    TModalAnswerer help;
    help.Expect(QStringLiteral("help item editor"), DialogNamed("FAddHelpItem"), record("btnCancel"));
    RunWith(help, [&] { PressIn(help, list, Qt::Key_2); });
    // The help item editor has no grade field, so only its title and text were recorded.
    QCOMPARE(seen.mid(1), QStringList({"Add answer/Answer text", "Add help item/<b>Help</b>"}));

    // No template of the tab's kind, or a tab without templates: nothing opens.
    for (auto [caption, name, key] : {std::tuple{"Questions", "lvQuestions", Qt::Key_2},
                                      std::tuple{"Categories", "lvCategories", Qt::Key_1},
                                      std::tuple{"Answers", "lvAnswers", Qt::Key_2}}) {
      // Questions has no question template on Ctrl+2, Categories has no templates, and Answers has
      // no answer template on Ctrl+2.
      list = showTab(QString::fromLatin1(caption), name);
      QTest::keyClick(list, key, Qt::ControlModifier);
      // Whatever would open, opens with the next round of events.
      QCoreApplication::processEvents();
      // After one round of events, no modal widget has appeared; the caption names the case that
      // failed.
      QVERIFY2(!QApplication::activeModalWidget(), caption);
    }
    QCOMPARE(window.Exam().Questions()->Count(), 1);
    window.Exam().SetModified(false);
  }

  void menuOpensTheManager() {
    TFMain window;
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuTemplates"));
    QVERIFY(action->isEnabled());
    TModalAnswerer answerer;
    answerer.Expect(QStringLiteral("manager"), DialogNamed("FTemplates"), [](QWidget* w) {
      TFTemplates* manager = qobject_cast<TFTemplates*>(w);
      QVERIFY(manager);
      // Queued, so the manager's Add runs from the event loop after this handler returns, rather
      // than opening the editor inside it.
      QMetaObject::invokeMethod(manager, &TFTemplates::AddTemplate, Qt::QueuedConnection);
    });
    answerer.Expect(QStringLiteral("editor"), DialogNamed("FAddTemplate"), [](QWidget* w) {
      TypeHotKey(w, Qt::Key_7);
      SetMemo(w, "mText", QStringLiteral("From the menu"));
      Press(w, "btnOK");
    });
    answerer.Expect(QStringLiteral("manager OK"), DialogNamed("FTemplates"),
                    [](QWidget* w) { Press(w, "btnOK"); });
    RunWith(answerer, [&] { action->trigger(); });
    // OK on the manager replaced the window's templates with the single new one.
    QCOMPARE(window.Templates().Count(), 1);
    QCOMPARE(Describe(*window.Templates().Items(0)), QStringLiteral("0 Ctrl+7 [From the menu] []"));
  }
};

int main(int argc, char** argv) {
  // Runs every test slot of TTemplatesTest with the command-line arguments.
  TTemplatesTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "templates_test.moc"
