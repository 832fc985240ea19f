/*
 * A wizard page that imports chosen kinds of objects from another schema file into the open exam.
 * Naming a file loads it at once into a private source exam, asking for a password if the file has
 * one, and the page shows why a load failed. A tree of object kinds, each node drawn with its own
 * ticked or unticked icon, selects what to copy. The page is ready only while a source is loaded
 * and at least one kind is ticked, and Start hands the open exam, the source and the ticked kinds
 * to MergeExam.
 */
#include "pxoimportexamimpl.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLibrary>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "filenameedit.h"
#include <QLineEdit>
#include "formpassword.h"
#include "impexstrings.h"
#include "importexam.h"
#include "pxscommon_gui.h"
#include "safefile.h"

namespace rizuzu::impex {

namespace {

// Each tree node keeps its kind flag and its ticked state in item data under these two roles, not
// in Qt's own check state.
constexpr int KindRole = Qt::UserRole;
constexpr int CheckedRole = Qt::UserRole + 1;

// A box drawn by the style, for a process that has no common library to take the
// pictures from.
QPixmap StyleCheckBox(QWidget* widget, bool checked) {
  // The pixmap is 16 by 16, the icon size of the tree, on a transparent background.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QStyleOptionButton option;
  option.rect = QRect(0, 0, 16, 16);
  option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
  widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
  return pixmap;
}

}  // namespace

TPXOImportExam::TPXOImportExam(QWidget* parent, TExam* exam, TExtCallback callback,
                               void* callbackData)
    : TPXOPage(parent, exam, callback, callbackData), FSource(std::make_unique<TExam>()) {
  setObjectName(QStringLiteral("PXOImportExam"));
  lbl = new QLabel(tr("&Select test shema file for import:"), this);
  lbl->setObjectName(QStringLiteral("lbl"));
  feFileName = new TFileNameEdit(QStringLiteral(".sch"), this);
  feFileName->setObjectName(QStringLiteral("feFileName"));
  lbl->setBuddy(feFileName);
  // A screen reader names the fields by the captions a sighted user reads for them.
  feFileName->Edit()->setAccessibleName(QString(lbl->text()).remove(QLatin1Char('&')));
  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblSchemaStatus"));
  lblStatus->setWordWrap(true);
  lblStatus->hide();

  gbOptions = new QGroupBox(tr(" Options "), this);
  gbOptions->setObjectName(QStringLiteral("gbOptions"));
  auto* select = new QLabel(tr("Select objects for import:"), gbOptions);
  tvOptions = new QTreeWidget(gbOptions);
  tvOptions->setObjectName(QStringLiteral("tvOptions"));
  select->setBuddy(tvOptions);
  tvOptions->setAccessibleName(select->text());
  tvOptions->setHeaderHidden(true);
  // Branches cannot be folded, so they get no fold marks.
  tvOptions->setRootIsDecorated(false);
  tvOptions->setItemsExpandable(false);
  tvOptions->setIconSize(QSize(16, 16));
  // The icons must exist before the nodes are built, because SetChecked puts one on each node.
  LoadCheckIcons();

  // Every node starts ticked and carries its kind. Categories holds Questions, which holds
  // Answers, both test kinds and Help items, while meta variables and binary data stand alone.
  auto node = [this](QTreeWidgetItem* parentNode, int text, unsigned kind) {
    auto* item = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(tvOptions);
    item->setText(0, QString::fromStdString(LoadStr(text)));
    item->setData(0, KindRole, kind);
    SetChecked(item, true);
    return item;
  };
  QTreeWidgetItem* categories = node(nullptr, sKindCategories, mkCategories);
  QTreeWidgetItem* questions = node(categories, sKindQuestions, mkQuestions);
  node(questions, sKindAnswers, mkAnswers);
  node(questions, sKindSimpleTests, mkSimpleTests);
  node(questions, sKindAdaptiveTests, mkAdaptiveTests);
  node(questions, sKindHelpItems, mkHelpItems);
  node(nullptr, sKindMetaVariables, mkMetaVariables);
  node(nullptr, sKindBinaryData, mkBinaryData);
  tvOptions->expandAll();
  // The whole tree stays in view: a collapsed branch would hide what gets copied.
  connect(tvOptions, &QTreeWidget::itemCollapsed, tvOptions, &QTreeWidget::expandItem);
  connect(tvOptions, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ToggleNode(item); });
  tvOptions->installEventFilter(this);

  auto* options = new QVBoxLayout(gbOptions);
  options->addWidget(select);
  options->addWidget(tvOptions);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lbl);
  layout->addWidget(feFileName);
  layout->addWidget(lblStatus);
  layout->addSpacing(8);
  layout->addWidget(gbOptions, 1);
  layout->addWidget(FormatLink(135), 0, Qt::AlignRight);

  connect(feFileName, &TFileNameEdit::FileNameChanged, this, &TPXOImportExam::FileNameChanged);
  // FAskedPassword tells FileNameChanged that a failed load was a password case. cancel is set to
  // false only when the dialog is accepted; otherwise the loader's value stands.
  FSource->OnNeedPassword = [this](TExam*, const std::string& fileName, std::string& password,
                                   bool& cancel) {
    // A protected schema is asked for once: its password, not a silent refusal.
    FAskedPassword = true;
    TFFormPassword dialog(window());
    dialog.SetFileName(QString::fromStdString(fileName));
    if (dialog.exec() == QDialog::Accepted) {
      password = dialog.Password().toStdString();
      cancel = false;
    }
  };
}

// The callback captures this page, so it is cleared before FSource, which is destroyed after this
// body, could still call it.
TPXOImportExam::~TPXOImportExam() { FSource->OnNeedPassword = nullptr; }

void TPXOImportExam::LoadCheckIcons() {
  // The common library is opened by name; in the authoring program it is loaded
  // already, and its icons are its own resources.
  QLibrary common(QStringLiteral("pxscommon"));
  // The hint keeps the library loaded, so its resources stay available for the icons.
  common.setLoadHints(QLibrary::PreventUnloadHint);
  if (common.load()) {
    FUnchecked = QPixmap(QString::fromLatin1(CommonIconPathFormat).arg(2000));
    FChecked = QPixmap(QString::fromLatin1(CommonIconPathFormat).arg(2001));
  }
  // If either icon is missing, both come from the style so that the pair matches.
  if (FUnchecked.isNull() || FChecked.isNull()) {
    FUnchecked = StyleCheckBox(this, false);
    FChecked = StyleCheckBox(this, true);
  }
}

bool TPXOImportExam::Checked(const QTreeWidgetItem* node) const {
  return node->data(0, CheckedRole).toBool();
}

void TPXOImportExam::SetChecked(QTreeWidgetItem* node, bool checked) {
  node->setData(0, CheckedRole, checked);
  node->setIcon(0, QIcon(checked ? FChecked : FUnchecked));
}

void TPXOImportExam::ToggleNode(QTreeWidgetItem* node) {
  if (!node) return;
  if (!Checked(node)) {
    // A kind is never copied without the kinds it depends on.
    for (QTreeWidgetItem* n = node; n; n = n->parent()) SetChecked(n, true);
  } else {
    // Unticking clears the node and its whole subtree, walked with an explicit stack: unticking
    // Categories clears all six nodes of that branch.
    std::vector<QTreeWidgetItem*> stack{node};
    while (!stack.empty()) {
      QTreeWidgetItem* n = stack.back();
      stack.pop_back();
      SetChecked(n, false);
      for (int i = 0; i < n->childCount(); ++i) stack.push_back(n->child(i));
    }
  }
  UpdateReady();
}

bool TPXOImportExam::eventFilter(QObject* watched, QEvent* event) {
  // The space bar ticks the current node, as a click does.
  if (watched == tvOptions && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    ToggleNode(tvOptions->currentItem());
    // The key is consumed so that the tree does not also handle the space key itself.
    return true;
  }
  return TPXOPage::eventFilter(watched, event);
}

unsigned TPXOImportExam::CheckedKinds() const {
  unsigned kinds = 0;
  for (QTreeWidgetItemIterator it(tvOptions); *it; ++it)
    if (Checked(*it)) kinds |= (*it)->data(0, KindRole).toUInt();
  return kinds;
}

void TPXOImportExam::FileNameChanged(const QString& fileName) {
  const std::string name = fileName.toStdString();
  // Both flags are cleared first so that the status below describes this file alone.
  FLoaded = false;
  FAskedPassword = false;
  QString status;
  // Only an existing regular file is loaded; anything else resets the source, so a schema loaded
  // earlier cannot be merged.
  if (!name.empty() && IsRegularFile(name)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FLoaded = FSource->LoadFromFile(name, std::string(), true);
    QApplication::restoreOverrideCursor();
    // A failed load reports a password case if the callback was called, and otherwise a file that
    // is not a schema.
    if (!FLoaded) status = QString::fromStdString(LoadStr(FAskedPassword ? sSchemaHasPassword : sNotASchema));
  } else {
    FSource->Reset();
  }
  lblStatus->setText(status);
  lblStatus->setVisible(!status.isEmpty());
  UpdateReady();
}

void TPXOImportExam::UpdateReady() { SetReady(FLoaded && CheckedKinds() != 0); }

void TPXOImportExam::Start() {
  TPageProgress progress(this);
  // The merge runs with its progress reported through the page.
  MergeExam(*FExam, *FSource, CheckedKinds(), progress);
}

}  // namespace rizuzu::impex
