// The plug-in folder in a build tree and in an installed tree.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "pluginfolder.h"
#include "samplefile.h"

using namespace rizuzu;

class TPluginFolderTest : public QObject {
  Q_OBJECT
private slots:
  void buildTreeAndInstalledTree() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir top(root.path());
    // Installed: prefix/bin beside prefix/lib/<triplet>/rizuzu/plugins.
    const QString installed = QDir::cleanPath(QStringLiteral("prefix/bin/" RIZUZU_PLUGIN_DIR_FROM_BIN));
    QVERIFY(installed.startsWith(QStringLiteral("prefix/lib/")));
    QVERIFY(installed.endsWith(QStringLiteral("/rizuzu/plugins")));
    QVERIFY(top.mkpath(QStringLiteral("prefix/bin")));
    QVERIFY(top.mkpath(installed));
    QCOMPARE(PluginFolderOf(top.filePath(QStringLiteral("prefix/bin"))), top.filePath(installed));
    // A build tree: the folder beside the program wins.
    QVERIFY(top.mkpath(QStringLiteral("build/creator/app/plugins")));
    QCOMPARE(PluginFolderOf(top.filePath(QStringLiteral("build/creator/app"))),
             top.filePath(QStringLiteral("build/creator/app/plugins")));
    // A file named "plugins" is not a folder of plug-ins.
    QVERIFY(top.mkpath(QStringLiteral("odd/bin")));
    QFile file(top.filePath(QStringLiteral("odd/bin/plugins")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(PluginFolderOf(top.filePath(QStringLiteral("odd/bin"))),
             QDir::cleanPath(top.filePath(QStringLiteral("odd/bin/" RIZUZU_PLUGIN_DIR_FROM_BIN))));
  }

  void sampleInstalledAndInABuildTree() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir top(root.path());
    auto touch = [&](const QString& name) {
      QVERIFY(top.mkpath(QFileInfo(top.filePath(name)).path()));
      QFile file(top.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    };
    // Installed: prefix/bin beside prefix/share/rizuzu/samples.
    QVERIFY(top.mkpath(QStringLiteral("prefix/bin")));
    QCOMPARE(SampleSchemaOf(top.filePath(QStringLiteral("prefix/bin"))), QString());
    touch(QStringLiteral("prefix/share/rizuzu/samples/sample.sch"));
    QCOMPARE(SampleSchemaOf(top.filePath(QStringLiteral("prefix/bin"))),
             top.filePath(QStringLiteral("prefix/share/rizuzu/samples/sample.sch")));
    // A build tree: the programs and their tests a few folders below its top.
    touch(QStringLiteral("build/CMakeCache.txt"));
    QVERIFY(top.mkpath(QStringLiteral("build/examiner/app/tests")));
    QCOMPARE(SampleSchemaOf(top.filePath(QStringLiteral("build/examiner/app"))), QString());
    touch(QStringLiteral("build/samples/sample.sch"));
    for (const char* folder : {"build/examiner/app", "build/examiner/app/tests"})
      QCOMPARE(SampleSchemaOf(top.filePath(QString::fromLatin1(folder))),
               top.filePath(QStringLiteral("build/samples/sample.sch")));
    // Outside both, nothing is guessed.
    QVERIFY(top.mkpath(QStringLiteral("elsewhere/bin")));
    QCOMPARE(SampleSchemaOf(top.filePath(QStringLiteral("elsewhere/bin"))), QString());
  }
};

QTEST_GUILESS_MAIN(TPluginFolderTest)
#include "pluginfolder_test.moc"
