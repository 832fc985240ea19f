/*
 * Builds and runs the modal find dialog. The constructor lays out the Find and Options tabs, fills
 * them from the stored find options and prepares a hidden browser page that the search run uses to
 * turn item markup into text; the destructor stops any run and stores the options again, history
 * included. Search carries out the whole match inside one call and lets events through between
 * items, so pressing the same button again reaches Search and stops it. Each match becomes a row
 * holding its item's pointer and kind. Clicking the header sorts those rows, and double-clicking
 * one opens the item's editor or, for a question with Shift held, its preview.
 */
#include "formfind.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineSettings>

#include "helpcontext.h"
#include "editors.h"
#include "exam.h"
#include "findsettings.h"
#include "formpreview.h"
#include "itemcaption.h"
#include "messages.h"
#include "searchpictures.h"
#include "searchtexts.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

// Data roles on column 0 of each result row: the found item's address and its TFindKind, read back
// by RowItem and RowKind.
constexpr int ItemRole = Qt::UserRole;
constexpr int KindRole = Qt::UserRole + 1;

// Concatenates the lines with no separator between them.
QString Joined(const TStrings& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return QString::fromStdString(text);
}

// The item's caption as the lists show it, without its number.
QString ResultCaption(TFindKind kind, void* item) {
  QString text;
  switch (kind) {
    // The item pointer is cast by kind, so the kind stored with a row must match the object it
    // points to.
    case fkCategory: text = QString::fromStdString(static_cast<TCategory*>(item)->Text()); break;
    case fkQuestion: text = Joined(static_cast<TQuestion*>(item)->Text()); break;
    case fkAnswer: {
      const TStrings& lines = static_cast<TAnswer*>(item)->Text();
      // An answer with no text lines still gets a visible caption.
      text = lines.empty() ? TFFind::tr("[none]") : Joined(lines);
      break;
    }
    case fkHelpItem: text = QString::fromStdString(static_cast<THelpItem*>(item)->Title()); break;
  }
  return CutCaption(text, ListCaptionLimit);
}

}  // namespace

TFFind::TFFind(QWidget* parent, TExam* exam) : TFormEx(parent), FExam(exam) {
  setObjectName(QStringLiteral("FFind"));
  SetHelpContext(this, hcFind);
  setWindowTitle(SearchText(sFindCaption));
  // The controls must exist before ReadOptions sets their states from the stored options.
  CreateControls();
  ReadOptions();

  // The texts are matched in a page nobody sees. It runs none of their scripts, loads
  // none of their pictures and goes nowhere they point: it only turns markup into text.
  wbFind = new TWebBrowser(this);
  wbFind->setObjectName(QStringLiteral("wbFind"));
  wbFind->hide();
  wbFind->page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  wbFind->page()->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, false);
  // Any navigation that the hidden page requests is cancelled.
  connect(wbFind, &TWebBrowser::BeforeNavigate, this, [](const QString&, bool* cancel) { *cancel = true; });
  wbFind->Navigate(QStringLiteral("about:blank"));
  // The run matches in this page, with the same wait bound as the browser.
  FRun = std::make_unique<TFindRun>(wbFind->page());
  FRun->SetTimeout(wbFind->Timeout());

  // Only the tabs and the button show until the first search.
  lvResult->hide();
  sbStatus->hide();
  // The dialog first takes its compact size without the list and status bar, and is made at least
  // 460 pixels wide.
  adjustSize();
  resize(std::max(width(), 460), height());
  // The dialog opens for typing: what is typed goes into the text to find.
  cbFind->setFocus();
}

TFFind::~TFFind() {
  // Stops a run that may still be going before the options are saved.
  if (FRun) FRun->Stop();
  // Saves the boxes, the view and the combo's history, newest first, when the dialog is destroyed.
  WriteFindOptions(Options());
}

void TFFind::CreateControls() {
  pcFind = new QTabWidget(this);
  pcFind->setObjectName(QStringLiteral("pcFind"));

  auto* findTab = new QWidget(pcFind);
  findTab->setObjectName(QStringLiteral("tsFind"));
  auto* findLayout = new QVBoxLayout(findTab);
  auto* label = new QLabel(tr("&Text to find:"), findTab);
  cbFind = new QComboBox(findTab);
  cbFind->setObjectName(QStringLiteral("cbFind"));
  cbFind->setEditable(true);
  // Entries that are typed never enter the list by themselves; only AddToHistory inserts them.
  cbFind->setInsertPolicy(QComboBox::NoInsert);
  cbFind->setMaxVisibleItems(20);
  label->setBuddy(cbFind);
  cbCss = new QCheckBox(tr("&Case sensitive"), findTab);
  cbCss->setObjectName(QStringLiteral("cbCss"));
  // Kept between uses, but the search does not look at whole words: not shown.
  cbWwo = new QCheckBox(tr("&Whole words only"), findTab);
  cbWwo->setObjectName(QStringLiteral("cbWwo"));
  // Hidden, yet still read from and written to the stored options.
  cbWwo->hide();
  findLayout->addWidget(label);
  findLayout->addWidget(cbFind);
  findLayout->addWidget(cbCss);
  findLayout->addWidget(cbWwo);
  findLayout->addStretch(1);
  pcFind->addTab(findTab, tr("Find"));

  auto* optionsTab = new QWidget(pcFind);
  optionsTab->setObjectName(QStringLiteral("tsOptions"));
  auto* optionsLayout = new QHBoxLayout(optionsTab);
  auto* scope = new QGroupBox(tr(" Scope "), optionsTab);
  auto* scopeLayout = new QVBoxLayout(scope);
  auto box = [scope, scopeLayout](const char* name, const QString& text) {
    auto* check = new QCheckBox(text, scope);
    check->setObjectName(QString::fromLatin1(name));
    scopeLayout->addWidget(check);
    return check;
  };
  cbCategories = box("cbCategories", tr("&Categories"));
  cbQuestions = box("cbQuestions", tr("&Questions"));
  cbAnswers = box("cbAnswers", tr("&Answers"));
  cbHelpItems = box("cbHelpItems", tr("&Help Items"));
  auto* view = new QGroupBox(tr(" View "), optionsTab);
  auto* viewLayout = new QVBoxLayout(view);
  rbText = new QRadioButton(tr("Text"), view);
  rbText->setObjectName(QStringLiteral("rbText"));
  rbHTML = new QRadioButton(tr("HTML"), view);
  rbHTML->setObjectName(QStringLiteral("rbHTML"));
  viewLayout->addWidget(rbText);
  viewLayout->addWidget(rbHTML);
  viewLayout->addStretch(1);
  optionsLayout->addWidget(scope, 1);
  optionsLayout->addWidget(view, 1);
  pcFind->addTab(optionsTab, tr("Options"));

  btnSearch = new QPushButton(SearchText(sSearch), this);
  btnSearch->setObjectName(QStringLiteral("btnSearch"));
  btnSearch->setDefault(true);
  connect(btnSearch, &QPushButton::clicked, this, &TFFind::Search);
  aniSearch = new TFindAnimation(this);
  aniSearch->setObjectName(QStringLiteral("aniSearch"));
  aniSearch->hide();
  // The animation keeps its place while hidden, so the button does not move.
  QSizePolicy keep = aniSearch->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  aniSearch->setSizePolicy(keep);

  lvResult = new QTreeWidget(this);
  lvResult->setObjectName(QStringLiteral("lvResult"));
  lvResult->setColumnCount(1);
  lvResult->setHeaderLabels({tr("Items")});
  // Read out by its column's caption, as a sighted user reads it.
  lvResult->setAccessibleName(tr("Items"));
  lvResult->setRootIsDecorated(false);
  lvResult->setUniformRowHeights(true);
  lvResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvResult->setSortingEnabled(false);
  lvResult->header()->setSectionsClickable(true);
  lvResult->header()->setStretchLastSection(true);
  connect(lvResult->header(), &QHeaderView::sectionClicked, this, [this](int) { SortResults(); });
  connect(lvResult, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* row, int) {
            // The modifiers are read when the double-click arrives, so Shift held at that moment
            // selects the preview for a question.
            OpenResult(row, QApplication::keyboardModifiers());
          });

  sbStatus = new QStatusBar(this);
  sbStatus->setObjectName(QStringLiteral("sbStatus"));
  sbStatus->setSizeGripEnabled(false);

  auto* side = new QVBoxLayout;
  side->addWidget(btnSearch);
  side->addWidget(aniSearch, 0, Qt::AlignHCenter);
  side->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(pcFind, 1);
  top->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lvResult, 1);
  layout->addWidget(sbStatus);
}

void TFFind::ReadOptions() {
  const TFindOptions options = ReadFindOptions();
  cbCss->setChecked(options.CaseSensitive);
  cbWwo->setChecked(options.WholeWords);
  cbCategories->setChecked(options.Scope.Categories);
  cbQuestions->setChecked(options.Scope.Questions);
  cbAnswers->setChecked(options.Scope.Answers);
  cbHelpItems->setChecked(options.Scope.HelpItems);
  (options.View == TFindView::HTML ? rbHTML : rbText)->setChecked(true);
  cbFind->addItems(options.History);
  // addItems on an editable combo shows the first history entry; clearing the edit text makes the
  // dialog open empty.
  cbFind->setEditText(QString());
}

TFindOptions TFFind::Options() const {
  TFindOptions options;
  options.CaseSensitive = cbCss->isChecked();
  options.WholeWords = cbWwo->isChecked();
  options.Scope = {cbCategories->isChecked(), cbQuestions->isChecked(), cbAnswers->isChecked(),
                   cbHelpItems->isChecked()};
  options.View = rbHTML->isChecked() ? TFindView::HTML : TFindView::Text;
  // The combo rows are stored in their order, and since AddToHistory inserts at row 0 the newest
  // phrase comes first.
  for (int i = 0; i < cbFind->count(); ++i) options.History.append(cbFind->itemText(i));
  return options;
}

void TFFind::AddToHistory(const QString& phrase) {
  // The stored history ends each entry with character 1; a phrase may not carry it.
  QString entry = phrase;
  entry.remove(QChar(1));
  // A phrase made only of that character adds nothing.
  if (entry.isEmpty()) return;
  for (int i = 0; i < cbFind->count(); ++i)
    if (cbFind->itemText(i).compare(entry, Qt::CaseInsensitive) == 0) return;
  cbFind->insertItem(0, entry);
  // The edit field shows the phrase as it was typed.
  cbFind->setEditText(phrase);
}

// ------------------------------------------------------------------ searching

void TFFind::Grow() {
  lvResult->show();
  sbStatus->show();
  // The list and status bar are shown on every search, but the dialog grows only on the first one.
  if (FGrown) return;
  FGrown = true;
  // A dialog 200 pixels high grows to 500; one 150 high grows to 480, since 450 is below the
  // minimum.
  const int height = std::max(this->height() + 300, 480);
  QRect frame = geometry();
  frame.setHeight(height);
  if (QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    // The dialog is centred vertically in the available screen area; one taller than that area
    // starts at its top.
    frame.moveTop(desk.top() + std::max(0, (desk.height() - height) / 2));
  }
  setGeometry(frame);
}

void TFFind::SetControlsEnabled(bool enabled) {
  // The search button stays out of this list, because it doubles as Stop during a search.
  for (QWidget* control : std::initializer_list<QWidget*>{
           cbFind, cbCss, cbWwo, cbCategories, cbQuestions, cbAnswers, cbHelpItems, rbText, rbHTML})
    control->setEnabled(enabled);
}

void TFFind::Search() {
  // A second press arrives while Run is still pumping events, and it stops the current run instead
  // of starting another.
  if (FSearching) {
    StopSearch();
    return;
  }
  FSearching = true;
  btnSearch->setText(SearchText(sStop));
  // The new results arrive in search order, so the sort state and the header's sort icon are
  // reset.
  FSortMode = 0;
  lvResult->headerItem()->setIcon(0, QIcon());
  sbStatus->showMessage(SearchText(sSearching));
  Grow();
  // Puts the pointer over the button, which now reads Stop.
  if (isVisible()) QCursor::setPos(btnSearch->mapToGlobal(btnSearch->rect().center()));
  aniSearch->Start();
  SetControlsEnabled(false);
  lvResult->clear();

  const QString phrase = cbFind->currentText();
  // An empty phrase still runs a search but is not added to the history.
  if (!phrase.isEmpty()) AddToHistory(phrase);
  const TFindOptions options = Options();
  const std::vector<TFindText> order = SearchOrder(*FExam, options.Scope);
  // The run matches in this page, so it waits for the blank page to finish loading first.
  wbFind->WaitForDocument();
  // Returns only when the run has ended or been stopped; each match adds its row at once, and the
  // event callback keeps the window responsive.
  FRun->Run(order, options.View, TPhrase(phrase, options.CaseSensitive),
            [this](const TFindText& found) { AddRow(found); },
            [] { QCoreApplication::processEvents(); });

  FSearching = false;
  btnSearch->setText(SearchText(sSearch));
  aniSearch->Stop();
  SetControlsEnabled(true);
  ShowCount();
}

void TFFind::StopSearch() {
  if (FSearching) FRun->Stop();
}

void TFFind::reject() {
  StopSearch();
  TFormEx::reject();
}

void TFFind::AddRow(const TFindText& found) {
  auto* row = new QTreeWidgetItem;
  row->setText(0, ResultCaption(found.Kind, found.Item));
  row->setIcon(0, FindIcon(found.Kind));
  // The item's address is stored as an integer, so the row does not own the item.
  row->setData(0, ItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(found.Item)));
  row->setData(0, KindRole, static_cast<int>(found.Kind));
  lvResult->addTopLevelItem(row);
}

void TFFind::ShowCount() {
  const int count = lvResult->topLevelItemCount();
  sbStatus->showMessage(count > 0 ? SearchCount(sFoundItems, count) : SearchText(sNoResults));
}

// ------------------------------------------------------------------ results

void* TFFind::RowItem(const QTreeWidgetItem* row) {
  // A null row gives a null item.
  return row ? reinterpret_cast<void*>(row->data(0, ItemRole).value<quintptr>()) : nullptr;
}

TFindKind TFFind::RowKind(const QTreeWidgetItem* row) {
  return static_cast<TFindKind>(row->data(0, KindRole).toInt());
}

void TFFind::SortResults() {
  // The first click after a search sorts ascending (mode 1), and later clicks alternate between
  // descending (2) and ascending; 0 means the rows are still in search order.
  FSortMode = FSortMode == 1 ? 2 : 1;
  lvResult->headerItem()->setIcon(0, FindIcon(FSortMode == 1 ? 0 : 1));
  QList<QTreeWidgetItem*> rows;
  while (lvResult->topLevelItemCount() > 0) rows.append(lvResult->takeTopLevelItem(0));
  // By character codes, not by the locale: the order authors have always seen.
  std::stable_sort(rows.begin(), rows.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    return QString::compare(a->text(0), b->text(0), Qt::CaseSensitive) < 0;
  });
  // Descending is the ascending order reversed, so equal captions also come out reversed.
  if (FSortMode == 2) std::reverse(rows.begin(), rows.end());
  lvResult->addTopLevelItems(rows);
}

void TFFind::OpenResult(QTreeWidgetItem* row, Qt::KeyboardModifiers modifiers) {
  // Results stay as they are while a search still adds to them.
  if (!row || FSearching) return;
  void* item = RowItem(row);
  const TFindKind kind = RowKind(row);
  TEditorContext context;
  context.Exam = FExam;
  void* written = nullptr;
  switch (kind) {
    case fkCategory: written = EditCategory(this, context, static_cast<TCategory*>(item)); break;
    case fkQuestion:
      // Shift with a question opens its preview, and nothing is edited, so the caption stays as it
      // is.
      if (modifiers & Qt::ShiftModifier) {
        ShowPreview(this, FExam, static_cast<TQuestion*>(item));
        return;
      }
      written = EditQuestion(this, context, static_cast<TQuestion*>(item));
      break;
    case fkAnswer: written = EditAnswer(this, context, static_cast<TAnswer*>(item)); break;
    case fkHelpItem: written = EditHelpItem(this, context, static_cast<THelpItem*>(item)); break;
  }
  // A non-null result means the editor may have changed the item, so the caption is built again
  // from the item.
  if (written) row->setText(0, ResultCaption(kind, item));
}

void ShowFind(QWidget* parent, TExam* exam) {
  // Stack-owned: its destructor, which saves the options, runs as soon as the modal loop returns.
  TFFind find(parent, exam);
  find.exec();
}

}  // namespace rizuzu
