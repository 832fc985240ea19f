/*
 * A Designer task-menu extension for the two controls. The factory attaches a TPXSTaskMenu to each
 * score or section bar, and its one "Properties..." action opens the matching page modally on an
 * adapter kept on the stack. Afterwards it compares the control's own properties with a snapshot
 * taken before the page opened. It then passes only the changed ones through the form's cursor, so
 * Designer learns of them.
 */
#include "pxstaskmenu.h"

#include "PXSScoreResultImpl.h"
#include "PXSScoreResultPage.h"
#include "PXSSectionResultImpl.h"
#include "PXSSectionResultPage.h"
#include "scoreresultcmp.h"

#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

#include <QAction>
#include <QMetaProperty>
#include <QVariantMap>

namespace rizuzu {

namespace {

// The control's own properties, those the form saves.
QVariantMap OwnProperties(const QWidget& control) {
  QVariantMap values;
  const QMetaObject* meta = control.metaObject();
  // Starting at propertyOffset skips properties inherited from base classes and reads only those
  // declared by the control's own class.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    values.insert(QLatin1String(property.name()), property.read(&control));
  }
  return values;
}

}  // namespace

TPXSTaskMenu::TPXSTaskMenu(QWidget* control, QObject* parent)
    : QObject(parent), FControl(control),
      FEditAction(new QAction(QStringLiteral("Properties..."), this)) {
  connect(FEditAction, &QAction::triggered, this, &TPXSTaskMenu::EditProperties);
}

QAction* TPXSTaskMenu::preferredEditAction() const {
  return FEditAction;
}

QList<QAction*> TPXSTaskMenu::taskActions() const {
  return {FEditAction};
}

void TPXSTaskMenu::EditProperties() {
  // The snapshot must come first, because the page writes straight into the control through the
  // adapter.
  const QVariantMap before = OwnProperties(*FControl);
  if (auto* score = qobject_cast<TScoreResult*>(FControl)) {
    TPXSScoreResult target(*score);
    // The page is modal over the form's window. The adapter and the page live on the stack and are
    // destroyed when this branch ends.
    TTPXSScoreResultPage page(target, FControl->window());
    page.exec();
  } else if (auto* section = qobject_cast<TSectionResult*>(FControl)) {
    TPXSSectionResult target(*section);
    TTPXSSectionResultPage page(target, FControl->window());
    page.exec();
  }
  // The form keeps its own record of each property; what the page changed goes through
  // it, so the form is marked modified and saves the new values.
  QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(FControl);
  // Outside a form window, the changes stay on the control alone.
  if (!form)
    return;
  const QVariantMap after = OwnProperties(*FControl);
  for (auto it = after.cbegin(); it != after.cend(); ++it)
    if (before.value(it.key()) != it.value())
      form->cursor()->setWidgetProperty(FControl, it.key(), it.value());
}

TPXSTaskMenuFactory::TPXSTaskMenuFactory(QExtensionManager* parent) : QExtensionFactory(parent) {}

QObject* TPXSTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                              QObject* parent) const {
  // Any other extension id gets nullptr here.
  if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
    return nullptr;
  if (auto* score = qobject_cast<TScoreResult*>(object))
    return new TPXSTaskMenu(score, parent);
  if (auto* section = qobject_cast<TSectionResult*>(object))
    return new TPXSTaskMenu(section, parent);
  return nullptr;
}

}  // namespace rizuzu
