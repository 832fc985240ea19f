// The outside text editor: which program and icon are found (the "editor" setting, or
// the desktop's default application for plain text), the button that shows it, and a
// real run of a program over the memo's temporary file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "editortesting.h"
#include "exeditor.h"
#include "formaddanswer.h"
#include "formaddhelpitem.h"
#include "formaddquestion.h"
#include "registry.h"

using namespace rizuzu;
using namespace rizuzu::testing;

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

bool WriteFile(const QString& path, const QByteArray& bytes, bool executable = false) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.write(bytes);
  file.close();
  if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
  return true;
}

}  // namespace

class TExEditorTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  QString FScript, FIcon, FSeen;
  std::unique_ptr<TExam> FExam;

private slots:
  void initTestCase();
  void init() {
    FExam = MakeExam(FDir.filePath(Q("none.jpg")).toStdString());
    RegDeleteValue(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), Q("editor"));
    QFile::remove(FDir.filePath(Q("config/mimeapps.list")));
  }
  void namedBySetting();
  void settingWithoutIconOffersNoButton();
  void defaultApplicationForPlainText();
  void nothingFound();
  void runEditsTheMemo();
  void programThatCannotStart();
  void buttonOnTheTextTabs();
};

void TExEditorTest::initTestCase() {
  QVERIFY(FDir.isValid());
  IsolateSettings(FDir.filePath(Q("settings")));
  // The desktop's entries and choices come from this folder only.
  qputenv("XDG_DATA_HOME", FDir.filePath(Q("data")).toUtf8());
  qputenv("XDG_DATA_DIRS", FDir.filePath(Q("systemdata")).toUtf8());
  qputenv("XDG_CONFIG_HOME", FDir.filePath(Q("config")).toUtf8());
  qputenv("XDG_CONFIG_DIRS", FDir.filePath(Q("systemconfig")).toUtf8());
  // The program notes the file it was given, then adds a line to it.
  FSeen = FDir.filePath(Q("seen.txt"));
  FScript = FDir.filePath(Q("bin/my editor"));
  QVERIFY(WriteFile(FScript,
                    "#!/bin/sh\nprintf '%s' \"$1\" > '" + FSeen.toUtf8() +
                        "'\nprintf 'added\\n' >> \"$1\"\n",
                    true));
  FIcon = FDir.filePath(Q("icons/editor.png"));
  QDir().mkpath(QFileInfo(FIcon).absolutePath());
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::red);
  QVERIFY(icon.save(FIcon));
  QVERIFY(WriteFile(FDir.filePath(Q("data/applications/myedit.desktop")),
                    "[Desktop Entry]\nType=Application\nName=My editor\nExec=\"" + FScript.toUtf8() +
                        "\" --new %F\nIcon=" + FIcon.toUtf8() + "\n[Desktop Action x]\nExec=other\n"));
}

// The setting names the program; its desktop entry gives the icon.
void TExEditorTest::namedBySetting() {
  RegWriteString(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), Q("editor"), FScript);
  const TExternalEditor editor = FindExternalEditor();
  QCOMPARE(editor.Program, FScript);
  QVERIFY(!editor.Icon.isNull());
  QVERIFY(editor.Available());
}

void TExEditorTest::settingWithoutIconOffersNoButton() {
  const QString plain = FDir.filePath(Q("bin/plain-editor-without-icon"));
  QVERIFY(WriteFile(plain, "#!/bin/sh\n", true));
  RegWriteString(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), Q("editor"), plain);
  const TExternalEditor editor = FindExternalEditor();
  QCOMPARE(editor.Program, plain);
  QVERIFY(!editor.Available());
}

void TExEditorTest::defaultApplicationForPlainText() {
  QVERIFY(WriteFile(FDir.filePath(Q("config/mimeapps.list")),
                    "[Added Associations]\ntext/plain=other.desktop;\n"
                    "[Default Applications]\ntext/html=nothing.desktop\n"
                    "text/plain=missing.desktop;myedit.desktop;\n"));
  const TExternalEditor editor = FindExternalEditor();
  QCOMPARE(editor.Program, FScript);
  QVERIFY(editor.Available());
}

void TExEditorTest::nothingFound() {
  const TExternalEditor editor = FindExternalEditor();
  QVERIFY(editor.Program.isEmpty());
  QVERIFY(!editor.Available());
  SetExternalEditor(editor);
  TFAddAnswer dialog(nullptr, {FExam.get()}, nullptr);
  auto* button = Control<QToolButton>(&dialog, "sbExEditor");
  QVERIFY(button->isHidden());
  QVERIFY(!button->isEnabled());
}

// The program gets the temporary ".txt" file as its one argument, blanks in its own
// path and all; the memo takes back what it wrote; the file is gone afterwards.
void TExEditorTest::runEditsTheMemo() {
  QPlainTextEdit memo;
  memo.setPlainText(Q("first line\nsecond"));
  QVERIFY(EditWithExternalEditor(FScript, &memo));
  QCOMPARE(memo.toPlainText(), Q("first line\nsecondadded\n"));
  QFile seen(FSeen);
  QVERIFY(seen.open(QIODevice::ReadOnly));
  const QString file = QString::fromUtf8(seen.readAll());
  QVERIFY(file.endsWith(Q(".txt")));
  QVERIFY(!QFile::exists(file));
}

void TExEditorTest::programThatCannotStart() {
  QPlainTextEdit memo;
  memo.setPlainText(Q("kept"));
  QVERIFY(!EditWithExternalEditor(FDir.filePath(Q("bin/no such editor")), &memo));
  QCOMPARE(memo.toPlainText(), Q("kept"));
}

// The question editor offers the button on its Text and Grade tabs only, and it edits
// the memo of the tab shown.
void TExEditorTest::buttonOnTheTextTabs() {
  SetExternalEditor({FScript, QIcon(FIcon)});
  TFAddQuestion dialog(nullptr, {FExam.get()}, FExam->Questions()->Items(1));
  auto* tabs = Control<QTabWidget>(&dialog, "pcMain");
  auto* button = Control<QToolButton>(&dialog, "sbExEditor");
  const bool shownOn[] = {false, true, true, false};
  for (int tab = 0; tab < 4; ++tab) {
    tabs->setCurrentIndex(tab);
    QCOMPARE(!button->isHidden(), shownOn[tab]);
  }
  tabs->setCurrentIndex(TFAddQuestion::tsGrade);
  button->click();
  QCOMPARE(Control<QPlainTextEdit>(&dialog, "mGrade")->toPlainText(), Q("Look it up.added\n"));
  QCOMPARE(Control<QPlainTextEdit>(&dialog, "mText")->toPlainText(), Q("Kings of France"));

  TFAddHelpItem help(nullptr, {FExam.get()}, nullptr);
  auto* helpButton = Control<QToolButton>(&help, "sbExEditor");
  QVERIFY(helpButton->isHidden());
  Control<QTabWidget>(&help, "pcMain")->setCurrentIndex(TFAddHelpItem::tsText);
  QVERIFY(!helpButton->isHidden());
  SetExternalEditor({});
}

RIZUZU_EDITOR_TEST_MAIN(TExEditorTest)
#include "exeditor_test.moc"
