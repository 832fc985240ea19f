/*
 * Declares the per-control plugin class and the collection that Qt Designer loads through
 * Q_PLUGIN_METADATA; the collection owns one plugin per TKind.
 */
#pragma once
// The design tool's plug-in: offers the score bar and the section bar, each with its
// property page behind the widget's "Properties..." task.

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>

namespace rizuzu {

class TPXSWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
  // Chooses which control every method of the instance describes.
  enum class TKind { Score, Section };
  TPXSWidgetPlugin(TKind kind, QObject* parent);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

private:
  TKind FKind;
  // Set on the first initialize call and reported by isInitialized.
  bool FInitialized = false;
};

class TPXSControlsPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
  explicit TPXSControlsPlugin(QObject* parent = nullptr);
  QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
  // Filled once in the constructor and returned unchanged by customWidgets.
  QList<QDesignerCustomWidgetInterface*> FWidgets;
};

}  // namespace rizuzu
