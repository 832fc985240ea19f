// The plug-in folder in a build tree and in an installed tree.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "pluginfolder.h"

using namespace rizuzu;

class TPluginFolderTest : public QObject {
  Q_OBJECT
private slots:
  void buildTreeAndInstalledTree() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir top(root.path());
    // Installed: prefix/bin beside prefix/lib/rizuzu/plugins.
    QVERIFY(top.mkpath(QStringLiteral("prefix/bin")));
    QVERIFY(top.mkpath(QStringLiteral("prefix/lib/rizuzu/plugins")));
    QCOMPARE(PluginFolderOf(top.filePath(QStringLiteral("prefix/bin"))),
             top.filePath(QStringLiteral("prefix/lib/rizuzu/plugins")));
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
             top.filePath(QStringLiteral("odd/lib/rizuzu/plugins")));
  }
};

QTEST_GUILESS_MAIN(TPluginFolderTest)
#include "pluginfolder_test.moc"
