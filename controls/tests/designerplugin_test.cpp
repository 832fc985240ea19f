// The design tool's plug-in loads and offers both controls in design mode.

#include "scoreresultcmp.h"

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QPluginLoader>
#include <QtTest>

#include <memory>

using namespace rizuzu;

class TestDesignerPlugin : public QObject {
  Q_OBJECT

private slots:
  void offersBothControls();
};

void TestDesignerPlugin::offersBothControls() {
  // The plug-in's path comes from the PXSCONTROLS_DESIGNER_PLUGIN build macro; the loader's error
  // text is printed when loading fails.
  QPluginLoader loader(QStringLiteral(PXSCONTROLS_DESIGNER_PLUGIN));
  QObject* instance = loader.instance();
  QVERIFY2(instance, qPrintable(loader.errorString()));
  auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance);
  QVERIFY(collection);
  const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
  // The order is checked: index 0 must be the score bar and index 1 the section bar, and the
  // createWidget calls below rely on it.
  QCOMPARE(widgets.size(), 2);
  QCOMPARE(widgets[0]->name(), QStringLiteral("rizuzu::TScoreResult"));
  QCOMPARE(widgets[1]->name(), QStringLiteral("rizuzu::TSectionResult"));
  QCOMPARE(widgets[0]->includeFile(), QStringLiteral("scoreresultcmp.h"));
  QVERIFY(widgets[0]->domXml().contains(QStringLiteral("class=\"rizuzu::TScoreResult\"")));

  QWidget form;
  // form is the parent of both created widgets and deletes them when the test ends; createWidget
  // must switch DesignMode on.
  auto* score = qobject_cast<TScoreResult*>(widgets[0]->createWidget(&form));
  QVERIFY(score);
  QVERIFY(score->DesignMode());
  QCOMPARE(score->metaObject()->className(), "rizuzu::TScoreResult");
  auto* section = qobject_cast<TSectionResult*>(widgets[1]->createWidget(&form));
  QVERIFY(section);
  QVERIFY(section->DesignMode());
}

QTEST_MAIN(TestDesignerPlugin)
#include "designerplugin_test.moc"
