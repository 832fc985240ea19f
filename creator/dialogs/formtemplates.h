#pragma once
// The template manager: the author's templates on three tabs (questions, answers, help
// items), edited in a copy that replaces the program's templates, and their stored
// form, only on OK.

#include "formex.h"
#include "templates.h"

class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace rizuzu {

class TFTemplates : public TFormEx {
  Q_OBJECT
public:
  TFTemplates(QWidget* parent, TTemplates& templates);

  // exec(); on OK the program's templates are replaced by the edited ones and written
  // to the settings. True on OK.
  bool Execute();

  // The buttons act on the tab shown.
  void AddTemplate();
  void DeleteTemplate();
  void EditTemplate();

  const TTemplates& Working() const { return FWorking; }

private:
  QTreeWidget* NewList(const char* name, bool grade);
  QTreeWidget* CurrentList() const;
  TTemplateType CurrentType() const;
  TTemplate* RowTemplate(const QTreeWidgetItem* row) const;
  void FillRow(QTreeWidgetItem* row, TTemplate* item);
  void TabChanged(int index);
  void UpdateButtons();

  TTemplates& FTemplates;
  TTemplates FWorking;
  QTabWidget* pcMain = nullptr;
  QTreeWidget* FLists[3] = {};
  QWidget* pnlButtons = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnProperties = nullptr;
};

}  // namespace rizuzu
