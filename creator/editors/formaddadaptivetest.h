#pragma once
// The adaptive test editor: a caption, a time and the binary tree of questions the
// running test walks, one branch for a correct and one for an incorrect answer.

#include <unordered_set>

#include "editors.h"
#include "formex.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rizuzu {

class TAdaptiveTestQuestion;
class TQuestion;

class TFAddAdaptiveTest : public TFormEx {
  Q_OBJECT
public:
  TFAddAdaptiveTest(QWidget* parent, const TEditorContext& context, TAdaptiveTest* item);
  // Shows the dialog; on OK writes into the model (a new test for an Add) and answers
  // the item written, on Cancel nullptr.
  TAdaptiveTest* Execute();

  QTreeWidget* Tree() const { return tvQuestions; }
  // Gives the selected node its two branches, "correct" first.
  void AddBranches();
  // Removes the selected node and its sibling with everything below them.
  void DeleteBranches();
  // Lets the author pick the selected node's question.
  void ChooseQuestion();
  // Sets the node's question; refused (false, with a message) when another node of the
  // tree has it already, since a question may occur only once in a test.
  bool SetNodeQuestion(QTreeWidgetItem* node, TQuestion* question);

private:
  QTreeWidgetItem* NewNode(QTreeWidgetItem* parent, int icon);
  void Build(QTreeWidgetItem* node, const TAdaptiveTestQuestion* entry,
             std::unordered_set<int>& expanded, int depth);
  void UpdateButtons();

  TEditorContext FContext;
  TAdaptiveTest* FItem;
  QLineEdit* ebText = nullptr;
  QSpinBox* udTime = nullptr;
  QTreeWidget* tvQuestions = nullptr;
  QToolButton* btnAdd = nullptr;
  QToolButton* btnDelete = nullptr;
  QToolButton* spProp = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
