// Remembered schema passwords. Run twice: under a private session bus with an unlocked
// Secret Service (PROVEX_TEST_KEYRING set), where the password is kept in the keyring
// and never in the settings; and with no Secret Service, where the "Save password" box
// is disabled.

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QtTest>

#include "formmain.h"
#include "formpassword.h"
#include "passwordstore.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

bool KeyringRun() { return qEnvironmentVariableIsSet("PROVEX_TEST_KEYRING"); }

struct TPrompt {
  bool Shown = false;
  bool SaveEnabled = false;
};

TModalAnswerer::TAnswer Password(const QString& password, bool save, TPrompt* prompt) {
  return [password, save, prompt](QWidget* window) {
    auto* dialog = qobject_cast<TFFormPassword*>(window);
    QVERIFY(dialog);
    prompt->Shown = true;
    prompt->SaveEnabled = dialog->SavePasswordEnabled();
    dialog->findChild<QLineEdit*>()->setText(password);
    if (save) dialog->findChild<QCheckBox*>()->setChecked(true);
    dialog->accept();
  };
}

// Any file under folder whose bytes hold text.
QStringList FilesHolding(const QString& folder, const QByteArray& text) {
  QStringList found;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) found << file.fileName();
  }
  return found;
}

// The real store, counting what it is asked.
class TCountingStore : public TPasswordStore {
public:
  int Requests = 0;
  bool Available() override {
    ++Requests;
    return TPasswordStore::Available();
  }
  std::optional<QString> Read(const QString& guid) override {
    ++Requests;
    return TPasswordStore::Read(guid);
  }
  bool Write(const QString& guid, const QString& password) override {
    ++Requests;
    return TPasswordStore::Write(guid, password);
  }
  void Remove(const QString& guid) override {
    ++Requests;
    TPasswordStore::Remove(guid);
  }
};

}  // namespace

class TKeyringTest : public QObject {
  Q_OBJECT

  TSchema FSchema;
  QString FFile;

  QString Guid() { return QString::fromStdString(FSchema.Exam().Guid()); }

private slots:
  void initTestCase() {
    const int c = FSchema.AddCategory("General");
    FSchema.AddSimpleTest("Only", {FSchema.AddChoice(c, TQuestionType::qtSingle, {1, 0})});
    FFile = FSchema.Save("kept.sch", "first-Secret");
  }

  void saveBoxFollowsTheSecretService() {
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    TPrompt prompt;
    modal.Expect(Password("first-Secret", KeyringRun(), &prompt));
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });  // licence
    window.OpenSchema(FFile);
    QVERIFY(modal.Unexpected().isEmpty());
    QVERIFY(prompt.Shown);
    QCOMPARE(prompt.SaveEnabled, KeyringRun());
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
    QCOMPARE(TPasswordStore().Available(), KeyringRun());
  }

  void rememberedPasswordOpensWithoutAPrompt() {
    if (!KeyringRun()) QSKIP("needs a Secret Service");
    QCOMPARE(TPasswordStore().Read(Guid()).value_or(QString()), QStringLiteral("first-Secret"));
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    window.OpenSchema(FFile);
    QVERIFY2(modal.Seen().isEmpty(), qPrintable(modal.Seen().join("; ")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
    // Kept by the keyring only: no file of the run holds it.
    QCOMPARE(FilesHolding(RunFolder(), "first-Secret"), QStringList());
  }

  void keyringIsAskedOnlyForAPasswordFile() {
    TSchema open;
    const int c = open.AddCategory("General");
    open.AddSimpleTest("Only", {open.AddChoice(c, TQuestionType::qtSingle, {1, 0})});
    const QString openFile = open.Save("open.sch");
    TOptions options;
    auto store = std::make_shared<TCountingStore>();
    TFMain window(options, store);
    TModalAnswerer modal;
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });  // licence
    window.OpenSchema(openFile);
    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
    QCOMPARE(store->Requests, 0);

    // A file with a password: the keyring is asked (and a prompt follows without one).
    QVERIFY(Trigger(window, "acFileCloseSchema"));
    TPrompt prompt;
    if (!KeyringRun()) modal.Expect(Password("first-Secret", false, &prompt));
    window.OpenSchema(FFile);
    QVERIFY(modal.Unexpected().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
    QVERIFY(store->Requests > 0);
  }

  void stalePasswordIsAskedForAgain() {
    if (!KeyringRun()) QSKIP("needs a Secret Service");
    // The author changed the password; the schema keeps its Guid.
    FSchema.Save("kept.sch", "second-Secret");
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    TPrompt prompt;
    modal.Expect(Password("second-Secret", false, &prompt));
    window.OpenSchema(FFile);
    QVERIFY(modal.Unexpected().isEmpty());
    QVERIFY(prompt.Shown);
    QCOMPARE(window.windowTitle(), QStringLiteral("Window test schema"));
    // Not to be remembered any more.
    QVERIFY(!TPasswordStore().Read(Guid()).has_value());
  }
};

int main(int argc, char** argv) {
  PrepareProcess("keyring");
  TKeyringTest tests;
  return RunTests(tests, argc, argv, "keyring");
}

#include "keyring_test.moc"
