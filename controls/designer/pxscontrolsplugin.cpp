/*
 * Two instances of one widget-plugin class describe the score bar and the section bar to Qt
 * Designer, and every method switches on FKind. The collection creates both instances and hands
 * them to Designer. Each widget created here is put into design mode. Only the Score instance's
 * initialize registers the task-menu factory, and that one factory serves both controls.
 */
#include "pxscontrolsplugin.h"

#include "pxstaskmenu.h"
#include "scoreresultcmp.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

namespace rizuzu {

TPXSWidgetPlugin::TPXSWidgetPlugin(TKind kind, QObject* parent) : QObject(parent), FKind(kind) {}

QString TPXSWidgetPlugin::name() const {
  // This is also the class that domXml writes, so forms record and later construct this exact
  // class.
  return FKind == TKind::Score ? QStringLiteral("rizuzu::TScoreResult")
                               : QStringLiteral("rizuzu::TSectionResult");
}

QString TPXSWidgetPlugin::group() const {
  return QStringLiteral("Rizuzu");
}

QString TPXSWidgetPlugin::toolTip() const {
  return FKind == TKind::Score ? QStringLiteral("PXSScoreResult Control")
                               : QStringLiteral("PXSSectionResult Control");
}

QString TPXSWidgetPlugin::whatsThis() const {
  return FKind == TKind::Score
             ? QStringLiteral("The score against the passing score on a common scale.")
             : QStringLiteral("One category's result as a small bar.");
}

// Both controls are declared in the same header.
QString TPXSWidgetPlugin::includeFile() const {
  return QStringLiteral("scoreresultcmp.h");
}

QIcon TPXSWidgetPlugin::icon() const {
  return {};
}

bool TPXSWidgetPlugin::isContainer() const {
  return false;
}

QWidget* TPXSWidgetPlugin::createWidget(QWidget* parent) {
  if (FKind == TKind::Score) {
    auto* control = new TScoreResult(parent);
    // Widgets made for Designer are switched into design mode; those painted by scorepaint are
    // not.
    control->SetDesignMode(true);
    return control;
  }
  auto* control = new TSectionResult(parent);
  control->SetDesignMode(true);
  return control;
}

bool TPXSWidgetPlugin::isInitialized() const {
  return FInitialized;
}

void TPXSWidgetPlugin::initialize(QDesignerFormEditorInterface* core) {
  // The flag makes repeated initialize calls do nothing.
  if (FInitialized)
    return;
  FInitialized = true;
  // One factory serves both controls; registering it per control would open the
  // page twice.
  if (FKind == TKind::Score && core && core->extensionManager()) {
    QExtensionManager* manager = core->extensionManager();
    manager->registerExtensions(new TPXSTaskMenuFactory(manager),
                                Q_TYPEID(QDesignerTaskMenuExtension));
  }
}

QString TPXSWidgetPlugin::domXml() const {
  const bool score = FKind == TKind::Score;
  // Default geometry is 300 wide, and 70 high for the score bar or 18 for the section bar. %1 is
  // the class name and %2 the object name.
  return QStringLiteral(
             "<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
             "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
             "<width>300</width><height>%3</height></rect></property>"
             "</widget></ui>")
      .arg(name(), score ? QStringLiteral("scoreResult") : QStringLiteral("sectionResult"),
           score ? QStringLiteral("70") : QStringLiteral("18"));
}

TPXSControlsPlugin::TPXSControlsPlugin(QObject* parent) : QObject(parent) {
  // Both instances are parented to the collection, so they are destroyed with it.
  FWidgets << new TPXSWidgetPlugin(TPXSWidgetPlugin::TKind::Score, this)
           << new TPXSWidgetPlugin(TPXSWidgetPlugin::TKind::Section, this);
}

QList<QDesignerCustomWidgetInterface*> TPXSControlsPlugin::customWidgets() const {
  return FWidgets;
}

}  // namespace rizuzu
