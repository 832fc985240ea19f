/*
 * Builds the text-import page: a file-name field, a category combo box and three tick-box options,
 * and runs the import of the chosen file into the host's schema. The constructor fills the combo
 * from FExam's categories and ticks every option. Each change of file name goes to
 * FileNameChanged, which reports readiness through SetReady. Start reads the option bits and
 * category ID at that moment and passes them, with a TPageProgress, to ImportTextFile, so the
 * job's reports reach the host's callback while it runs.
 */
#include "pxoimporttextimpl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "filenameedit.h"
#include <QLineEdit>
#include "impexstrings.h"
#include "importtext.h"
#include "safefile.h"

namespace rizuzu::impex {

TPXOImportText::TPXOImportText(QWidget* parent, TExam* exam, TExtCallback callback,
                               void* callbackData)
    : TPXOPage(parent, exam, callback, callbackData) {
  setObjectName(QStringLiteral("PXOImportText"));
  lbl = new QLabel(tr("&Select text file for import:"), this);
  lbl->setObjectName(QStringLiteral("lbl"));
  feFileName = new TFileNameEdit(QStringLiteral(".txt"), this);
  feFileName->setObjectName(QStringLiteral("feFileName"));
  lbl->setBuddy(feFileName);
  // A screen reader names the fields by the captions a sighted user reads for them.
  feFileName->Edit()->setAccessibleName(QString(lbl->text()).remove(QLatin1Char('&')));

  gbOptions = new QGroupBox(tr(" Options "), this);
  gbOptions->setObjectName(QStringLiteral("gbOptions"));
  auto* category = new QLabel(tr("Assing questions to category:"), gbOptions);
  cbCategories = new QComboBox(gbOptions);
  cbCategories->setObjectName(QStringLiteral("cbCategories"));
  category->setBuddy(cbCategories);
  // Categories are kept by ID: the import may replace the schema's items.
  for (const TCategory* c : *FExam->Categories())
    cbCategories->addItem(QString::fromStdString(c->Text()), c->ID());
  // No category is chosen at first, so CategoryID returns -1 until the user picks one.
  cbCategories->setCurrentIndex(-1);
  lvOptions = new QListWidget(gbOptions);
  lvOptions->setObjectName(QStringLiteral("lvOptions"));
  lvOptions->setAccessibleName(gbOptions->title().trimmed());
  // The order of these IDs fixes the bits Options returns: the first row is bit 0, the second bit
  // 1 and the third bit 2.
  for (int id : {sOptionLineBreaks, sOptionDisplayID, sOptionRemoveAnswerChar}) {
    auto* row = new QListWidgetItem(QString::fromStdString(LoadStr(id)), lvOptions);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    row->setCheckState(Qt::Checked);
  }
  // Tall enough for exactly three rows plus the frame on both sides, so the list does not stretch
  // into empty space.
  lvOptions->setMaximumHeight(lvOptions->sizeHintForRow(0) * 3 + 2 * lvOptions->frameWidth() + 4);

  auto* options = new QVBoxLayout(gbOptions);
  options->addWidget(category);
  options->addWidget(cbCategories);
  options->addSpacing(6);
  options->addWidget(lvOptions);
  options->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lbl);
  layout->addWidget(feFileName);
  layout->addSpacing(8);
  layout->addWidget(gbOptions, 1);
  layout->addWidget(FormatLink(134), 0, Qt::AlignRight);

  connect(feFileName, &TFileNameEdit::FileNameChanged, this, &TPXOImportText::FileNameChanged);
}

void TPXOImportText::FileNameChanged(const QString& fileName) {
  // Only a regular file will do: a folder or a FIFO named here would fail the job.
  SetReady(!fileName.isEmpty() && IsRegularFile(fileName.toStdString()));
}

int TPXOImportText::Options() const {
  int bits = 0;
  for (int i = 0; i < lvOptions->count(); ++i)
    if (lvOptions->item(i)->checkState() == Qt::Checked) bits |= 1 << i;
  return bits;
}

int TPXOImportText::CategoryID() const {
  // The combo stores each category's ID as item data, so the ID does not depend on the item's
  // position in the list.
  return cbCategories->currentIndex() < 0 ? -1 : cbCategories->currentData().toInt();
}

void TPXOImportText::Start() {
  TPageProgress progress(this);
  // Runs in the caller's thread until the import ends; a failure thrown by ImportTextFile passes
  // up to whoever called Start.
  ImportTextFile(*FExam, feFileName->FileName().toStdString(), Options(), CategoryID(), progress);
}

}  // namespace rizuzu::impex
