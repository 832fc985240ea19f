#pragma once
// Page 1 of the plug-in: chosen kinds of objects merged from another schema file.

#include <memory>
#include <QPixmap>

#include "pxopage.h"

class QGroupBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace rizuzu::impex {

class TFileNameEdit;

class TPXOImportExam : public TPXOPage {
  Q_OBJECT
public:
  TPXOImportExam(QWidget* parent, TExam* exam, TExtCallback callback, void* callbackData);
  ~TPXOImportExam() override;
  void Start() override;

  // The kinds of the checked nodes (TMergeKind bits).
  unsigned CheckedKinds() const;
  bool SourceLoaded() const { return FLoaded; }
  // A click on a node: checks it and its ancestors, or unchecks it and its descendants.
  void ToggleNode(QTreeWidgetItem* node);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FileNameChanged(const QString& fileName);
  void LoadCheckIcons();
  void SetChecked(QTreeWidgetItem* node, bool checked);
  bool Checked(const QTreeWidgetItem* node) const;
  void UpdateReady();

  std::unique_ptr<TExam> FSource;
  bool FLoaded = false;
  bool FAskedPassword = false;
  QPixmap FUnchecked, FChecked;

  QLabel* lbl = nullptr;
  TFileNameEdit* feFileName = nullptr;
  QLabel* lblStatus = nullptr;
  QGroupBox* gbOptions = nullptr;
  QTreeWidget* tvOptions = nullptr;
};

}  // namespace rizuzu::impex
