/*
 * Edits an adaptive test in a tree widget whose nodes hold a question id and the branch they hang
 * on. The model is not touched before OK. The constructor fills the tree from the test's root
 * entry through Build and wires the buttons. AddBranches, DeleteBranches and
 * ChooseQuestion/SetNodeQuestion change only the tree, each followed by UpdateButtons, which
 * allows OK only when every node has a question and the caption is not empty. Execute then
 * rebuilds the test's entry list from a preorder walk of the tree.
 */
#include "formaddadaptivetest.h"

#include <functional>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editoricons.h"
#include "editorparts.h"
#include "exam.h"
#include "formselectquestion.h"
#include "helpcontext.h"
#include "itemcaption.h"

namespace rizuzu {

namespace {

// What each node keeps: its question's id (absent until one is chosen) and which branch
// of its parent it is.
constexpr int QuestionRole = Qt::UserRole;
// Holds tiRoot, tiCorrect or tiIncorrect, the icon number NewNode was given. Execute reads it to
// tell the incorrect branch apart.
constexpr int BranchRole = Qt::UserRole + 1;

// An unset QuestionRole is an invalid QVariant. That is what separates a "define question" node
// from one holding an id, even id 0.
bool HasQuestion(const QTreeWidgetItem* node) { return node->data(0, QuestionRole).isValid(); }
int NodeQuestionID(const QTreeWidgetItem* node) { return node->data(0, QuestionRole).toInt(); }

// Every node of the tree, each before its children, "correct" before "incorrect".
void Walk(QTreeWidgetItem* node, const std::function<void(QTreeWidgetItem*)>& visit) {
  // The walk is preorder in child order. Build and AddBranches always create the correct child
  // first, so it is visited first.
  visit(node);
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), visit);
}

}  // namespace

TFAddAdaptiveTest::TFAddAdaptiveTest(QWidget* parent, const TEditorContext& context,
                                     TAdaptiveTest* item)
    : TFormEx(parent), FContext(context), FItem(item) {
  setObjectName(QStringLiteral("FAddAdaptiveTest"));
  setWindowTitle(item ? tr("Edit adaptive test") : tr("Add adaptive test"));
  resize(520, 440);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  ebText = new QLineEdit(this);
  ebText->setObjectName(QStringLiteral("ebText"));
  udTime = new QSpinBox(this);
  udTime->setObjectName(QStringLiteral("udTime"));
  // The time is 1 to 32767 minutes, 30 for a new test.
  udTime->setRange(1, 32767);
  udTime->setValue(30);
  form->addRow(tr("Caption:"), ebText);
  form->addRow(tr("Time (min):"), udTime);
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  SetHelpContext(this, hcAdaptiveTestEditor);
  SetHelpContext(ebText, hcCaptionOrValue, hcAdaptiveTestEditor);

  auto* label = new QLabel(tr("Questions:"), this);
  layout->addWidget(label);
  auto* row = new QHBoxLayout;
  layout->addLayout(row, 1);
  tvQuestions = new QTreeWidget(this);
  tvQuestions->setObjectName(QStringLiteral("tvQuestions"));
  tvQuestions->setHeaderHidden(true);
  tvQuestions->setColumnCount(1);
  tvQuestions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  label->setBuddy(tvQuestions);
  row->addWidget(tvQuestions, 1);
  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  btnAdd = CreateGlyphButton(this, "btnAdd", tr("Add"), giAdd);
  btnDelete = CreateGlyphButton(this, "btnDelete", tr("Delete"), giDelete);
  spProp = CreateGlyphButton(this, "spProp", tr("Properties..."), giProperties);
  buttons->addWidget(btnAdd);
  buttons->addWidget(btnDelete);
  buttons->addWidget(spProp);
  buttons->addStretch(1);
  btnOK = AddDialogButtons(this, layout);

  TAdaptiveTestQuestion* root = item ? item->Root() : nullptr;
  // The root node exists even for a new test. DeleteBranches cannot remove it, so Walk always has
  // a first top-level item.
  QTreeWidgetItem* top = NewNode(nullptr, tiRoot);
  if (item) ebText->setText(QString::fromStdString(item->Text()));
  if (item) udTime->setValue(item->Time());
  // A test without entries (only a file written elsewhere has one) starts afresh.
  if (root) {
    std::unordered_set<int> expanded;
    // The walk starts at depth 0, with no ids shown yet.
    Build(top, root, expanded, 0);
  }
  tvQuestions->expandAll();
  tvQuestions->setCurrentItem(top);

  connect(ebText, &QLineEdit::textChanged, this, &TFAddAdaptiveTest::UpdateButtons);
  connect(tvQuestions, &QTreeWidget::itemSelectionChanged, this, &TFAddAdaptiveTest::UpdateButtons);
  connect(tvQuestions, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseQuestion(); });
  connect(btnAdd, &QToolButton::clicked, this, &TFAddAdaptiveTest::AddBranches);
  connect(btnDelete, &QToolButton::clicked, this, &TFAddAdaptiveTest::DeleteBranches);
  connect(spProp, &QToolButton::clicked, this, &TFAddAdaptiveTest::ChooseQuestion);
  UpdateButtons();
}

QTreeWidgetItem* TFAddAdaptiveTest::NewNode(QTreeWidgetItem* parent, int icon) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvQuestions);
  node->setText(0, tr("define question"));
  node->setIcon(0, EditorIcon(icon));
  node->setData(0, BranchRole, icon);
  return node;
}

void TFAddAdaptiveTest::Build(QTreeWidgetItem* node, const TAdaptiveTestQuestion* entry,
                              std::unordered_set<int>& expanded, int depth) {
  const int id = entry->QuestionID();
  node->setData(0, QuestionRole, id);
  node->setText(0, ItemCaption(entry->Question(), TreeCaptionLimit));
  // A question met again would repeat its subtree for ever: its children are shown once.
  // Trees deeper than the file form allows are cut where the file form cuts them.
  if (depth >= TAdaptiveTest::MaxTreeDepth || !expanded.insert(id).second) return;
  TAdaptiveTestQuestion* correct = entry->CorrectChild();
  TAdaptiveTestQuestion* incorrect = entry->IncorrectChild();
  // An entry with only one child is shown as a leaf, since a node here has both branches or none.
  if (!correct || !incorrect) return;
  Build(NewNode(node, tiCorrect), correct, expanded, depth + 1);
  Build(NewNode(node, tiIncorrect), incorrect, expanded, depth + 1);
}

void TFAddAdaptiveTest::AddBranches() {
  QTreeWidgetItem* node = tvQuestions->currentItem();
  // Only a leaf gets branches, which matches when btnAdd is enabled.
  if (!node || node->childCount() > 0) return;
  NewNode(node, tiCorrect);
  NewNode(node, tiIncorrect);
  node->setExpanded(true);
  UpdateButtons();
}

void TFAddAdaptiveTest::DeleteBranches() {
  QTreeWidgetItem* node = tvQuestions->currentItem();
  // The root has no parent, so it can never be deleted.
  QTreeWidgetItem* parent = node ? node->parent() : nullptr;
  if (!parent) return;
  // Both children of the parent, with their subtrees, are taken out and freed, and the parent
  // becomes a leaf again.
  qDeleteAll(parent->takeChildren());
  // The parent becomes current because the selected node has just been freed.
  tvQuestions->setCurrentItem(parent);
  UpdateButtons();
}

void TFAddAdaptiveTest::ChooseQuestion() {
  QTreeWidgetItem* node = tvQuestions->currentItem();
  if (!node) return;
  TFSelectQuestion picker(this, FContext.Exam, false);
  if (picker.exec() != QDialog::Accepted) return;
  const std::vector<TQuestion*> picked = picker.SelectedQuestions();
  // Only the first picked question is used. An empty pick changes nothing.
  if (!picked.empty()) SetNodeQuestion(node, picked.front());
}

bool TFAddAdaptiveTest::SetNodeQuestion(QTreeWidgetItem* node, TQuestion* question) {
  bool taken = false;
  // The check covers the whole tree. Picking again the question the node already holds is allowed,
  // because the node itself is skipped.
  Walk(tvQuestions->topLevelItem(0), [&](QTreeWidgetItem* other) {
    if (other != node && HasQuestion(other) && NodeQuestionID(other) == question->ID())
      taken = true;
  });
  if (taken) {
    ShowError(this, tr("This question is already in the tree."));
    return false;
  }
  node->setData(0, QuestionRole, question->ID());
  node->setText(0, ItemCaption(question, TreeCaptionLimit));
  UpdateButtons();
  return true;
}

void TFAddAdaptiveTest::UpdateButtons() {
  QTreeWidgetItem* node = tvQuestions->currentItem();
  // The current item can stay set while nothing is selected. All three buttons are then off.
  const bool selected = node && node->isSelected();
  btnAdd->setEnabled(selected && node->childCount() == 0);
  btnDelete->setEnabled(selected && node->parent() != nullptr);
  spProp->setEnabled(selected);
  bool complete = true;
  // Example: a root with a question and two fresh branches leaves complete false until both
  // branches have questions.
  Walk(tvQuestions->topLevelItem(0), [&](QTreeWidgetItem* n) { complete &= HasQuestion(n); });
  btnOK->setEnabled(complete && !ebText->text().isEmpty());
}

TAdaptiveTest* TFAddAdaptiveTest::Execute() {
  if (exec() != QDialog::Accepted) return nullptr;
  // An Add creates the test in the model only now, after OK.
  TAdaptiveTest* item = FItem ? FItem : FContext.Exam->AdaptiveTests()->Add();
  item->SetText(ebText->text().toStdString());
  item->SetTime(udTime->value());
  // The entries are deleted from the end until none remain, then recreated, so the saved order is
  // the preorder walk.
  TAdaptiveTestQuestions* entries = item->Questions();
  while (entries->Count() > 0) entries->Delete(entries->Count() - 1);
  Walk(tvQuestions->topLevelItem(0), [&](QTreeWidgetItem* node) {
    TAdaptiveTestQuestion* entry = entries->Add();
    entry->SetQuestionID(NodeQuestionID(node));
    // Entries name their parent by question id, not by position, with -1 for the root. This relies
    // on each id occurring once in the tree.
    entry->SetParentID(node->parent() ? NodeQuestionID(node->parent()) : -1);
    // The root, marked tiRoot, is stored as correct, as is every node on a correct branch.
    entry->SetCorrect(node->data(0, BranchRole).toInt() != tiIncorrect);
  });
  return item;
}

}  // namespace rizuzu
