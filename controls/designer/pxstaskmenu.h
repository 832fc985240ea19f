#pragma once
// "Properties..." on a score or section bar in the design tool opens the control's
// property page, the design-time counterpart of the page a browser's design tools show.

#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

#include <QObject>

class QAction;
class QWidget;

namespace rizuzu {

class TPXSTaskMenu : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)

public:
  TPXSTaskMenu(QWidget* control, QObject* parent);

  QAction* preferredEditAction() const override;
  QList<QAction*> taskActions() const override;

private:
  void EditProperties();

  QWidget* FControl;
  QAction* FEditAction;
};

class TPXSTaskMenuFactory : public QExtensionFactory {
  Q_OBJECT

public:
  explicit TPXSTaskMenuFactory(QExtensionManager* parent);

protected:
  QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

}  // namespace rizuzu
