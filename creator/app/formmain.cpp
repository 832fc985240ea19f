// The window, its actions, menus, tool bar and tabs.
#include "formmain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "bindatalist.h"
#include "creatorsettings.h"
#include "filterbox.h"
#include "formanalize.h"
#include "formex.h"
#include "formfind.h"
#include "formimportexport.h"
#include "glyphs.h"
#include "helpcontext.h"
#include "helphook.h"
#include "itemcaption.h"
#include "itemlistmodel.h"
#include "languagechoice.h"
#include "pxscommon_gui.h"
#include "stringtable.h"
#include "updown.h"

namespace rizuzu {

// The steps run in a fixed order. CreateActions comes before CreateMenus, CreateToolBar and
// CreateTabs, which add or connect its actions (btnExport triggers acExport). ConnectCommonFields
// runs after CreateTabs, which makes the fields it connects.
TFMain::TFMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FMain"));
  // Registers FMemoryPictures for serving pictures; the destructor passes null to undo this.
  ServePicturesFromMemory(&FMemoryPictures);
  setMinimumSize(640, 480);
  // Read before CreateTabs, which hands the size to the Binary Data list.
  FThumbnailSize = ThumbnailSizeSetting();

  // Both exam callbacks reach into this window; the destructor clears them, so the exam keeps no
  // call into the window once it is gone.
  FExam.OnNeedPassword = [this](TExam* sender, const std::string& file, std::string& password,
                                bool& cancel) { NeedPassword(sender, file, password, cancel); };
  FExam.OnTag = [this](TExam* sender, const std::string& tag, std::string& value) {
    PageTag(sender, tag, value);
  };

  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateTabs();
  ConnectCommonFields();
  // The window sees key presses before its controls (Ctrl+A in the text fields).
  FKeyPreview = new TKeyPreview(this);
  SetUpTemplates();

  // F1 opens the manual on the tab shown.
  SetHelpContext(this, hcMainWindow);
  // Help contexts follow tab order from hcCommonTab: tab 0 (Common) gets hcCommonTab, tab 3 gets
  // hcCommonTab + 3.
  for (int tab = 0; tab < pcMain->count(); ++tab) SetHelpContext(pcMain->widget(tab), hcCommonTab + tab);

  pcMain->setCurrentIndex(0);
  ResetWindow();

  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect desk = screen->availableGeometry();
    // Wide enough for all nine tabs where the desktop allows it.
    const QSize size(std::max(640, std::min(960, desk.width() - 40)),
                     std::max(480, std::min(640, desk.height() - 60)));
    // The window is centred on the available desktop. A 1280x720 desk gives min(960, 1240) = 960
    // by min(640, 660) = 640; an 800x560 desk gives 760 by 500. A desk narrower than 680 still
    // gets the 640 floor, and one lower than 540 still gets the 480 floor.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, desk));
  }
}

TFMain::~TFMain() {
  // Passing null undoes the registration made in the constructor.
  ServePicturesFromMemory(nullptr);
  // The controls outlive this part of the window: nothing they signal while going may
  // reach its handlers, which read the lists and the schema.
  for (QObject* sender : std::initializer_list<QObject*>{
           FLists[0], FLists[1], FLists[2], FLists[3], FLists[4], FLists[5], FLists[6],
           lvBinData, cbCategories, cbQuestions})
    QObject::disconnect(sender, nullptr, this, nullptr);
  // Selection models are separate objects, so disconnecting the lists above does not reach the
  // selectionChanged connection made in NewList.
  for (QListView* list : FLists) QObject::disconnect(list->selectionModel(), nullptr, this, nullptr);
  // The rows point into the schema, which goes first: they must not be drawn again.
  for (TItemListModel* rows : FRows) rows->Clear();
  // The exam may outlive this part of the window; clearing its callbacks keeps it from calling
  // handlers on a destroyed window.
  FExam.OnTag = nullptr;
  FExam.OnNeedPassword = nullptr;
}

// ------------------------------------------------------------------ building

QAction* TFMain::NewAction(const char* name, const QString& text, int glyph) {
  // Parented to the window, which owns and deletes the action.
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromLatin1(name));
  // A glyph of -1 means no icon, as for Save As, Exit, Class Results and Export.
  if (glyph >= 0) action->setIcon(Glyph(glyph));
  return action;
}

void TFMain::CreateActions() {
  // Each object name matches its member's name; only Open and Save get shortcuts.
  acFileNew = NewAction("acFileNew", tr("&New"), glNew);
  acFileOpen = NewAction("acFileOpen", tr("&Open.."), glOpen);
  acFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  acFileSave = NewAction("acFileSave", tr("&Save"), glSave);
  acFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  acFileSaveAs = NewAction("acFileSaveAs", tr("Save &As..."), -1);
  mnuExit = NewAction("mnuExit", tr("E&xit"), -1);
  Find1 = NewAction("Find1", tr("&Find..."), glFind);
  mnuTemplates = NewAction("mnuTemplates", tr("&Templates..."), glTemplates);
  acImportExport = NewAction("acImportExport", tr("Impo&rt and Export..."), glImportExport);
  mnuAnalize = NewAction("mnuAnalize", tr("&Analize..."), glAnalize);
  mnuClassResults = NewAction("mnuClassResults", tr("&Class Results..."), -1);
  mnuContent = NewAction("mnuContent", tr("&Content"), glContent);
  mnuHelpAbout = NewAction("mnuHelpAbout", tr("&About..."), glAbout);
  acExport = NewAction("acExport", tr("E&xport..."), -1);
  sbTrumb = NewAction("sbTrumb", tr("Thumbnails"), glThumbnails);
  // Checkable, so toggled carries the on/off state to SetThumbnailView.
  sbTrumb->setCheckable(true);

  connect(acFileNew, &QAction::triggered, this, &TFMain::FileNew);
  connect(acFileOpen, &QAction::triggered, this, &TFMain::FileOpen);
  connect(acFileSave, &QAction::triggered, this, &TFMain::FileSave);
  connect(acFileSaveAs, &QAction::triggered, this, &TFMain::FileSaveAs);
  // Exit closes the window through close(), which sends the same close event as the title bar.
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  connect(mnuTemplates, &QAction::triggered, this, &TFMain::ShowTemplates);
  connect(mnuHelpAbout, &QAction::triggered, this, [this] { ShowAbout(this); });
  connect(mnuContent, &QAction::triggered, this, [] { ShowHelpContext(hcContents); });
  connect(Find1, &QAction::triggered, this, [this] { ShowFind(this, &FExam); });
  connect(mnuAnalize, &QAction::triggered, this, [this] {
    // The lists are refilled only when the Modified flag differs before and after the dialog.
    const bool modified = FExam.Modified();
    ShowAnalize(this, &FExam);
    // "Store pictures" adds embedded files and changes links in texts.
    if (FExam.Modified() != modified) RefillLists();
  });
  connect(mnuClassResults, &QAction::triggered, this, &TFMain::ShowClassResults);
  connect(acExport, &QAction::triggered, this, &TFMain::ExportBinData);
  connect(acImportExport, &QAction::triggered, this, [this] {
    // An action that changes the schema has the lists refilled before the wizard
    // closes; the changed schema then asks to be saved like any other change.
    TFImportExport wizard(this, FExam, [this] {
      // Runs inside the wizard, so the lists show the changed schema before it closes.
      FillCommonFields();
      RefillLists();
    });
    wizard.exec();
    // The caption is redrawn after every run of the wizard, whether or not it changed anything.
    ShowDocumentCaption();
  });
  connect(sbTrumb, &QAction::toggled, this, &TFMain::SetThumbnailView);
}

void TFMain::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->addAction(acFileNew);
  file->addAction(acFileOpen);
  file->addAction(acFileSave);
  file->addAction(acFileSaveAs);
  file->addSeparator();
  file->addAction(mnuExit);

  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  tools->setObjectName(QStringLiteral("mnuTools"));
  tools->addAction(Find1);
  tools->addSeparator();
  tools->addAction(mnuTemplates);
  tools->addAction(acImportExport);
  tools->addAction(mnuAnalize);
  tools->addSeparator();
  tools->addAction(mnuClassResults);
  // The language choice goes at the end of the Tools menu.
  AddLanguageItem(tools, this, TLanguageOwner::Creator);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  help->addAction(mnuContent);
  help->addSeparator();
  help->addAction(mnuHelpAbout);
}

void TFMain::CreateToolBar() {
  QToolBar* bar = addToolBar(tr("Tools"));
  bar->setObjectName(QStringLiteral("tbMain"));
  bar->setMovable(false);
  // Toolbar icons are kept at 16x16 whatever the style's default.
  bar->setIconSize(QSize(16, 16));
  bar->addAction(acFileNew);
  bar->addAction(acFileOpen);
  bar->addAction(acFileSave);
  bar->addSeparator();
  bar->addAction(sbTrumb);
}

QListView* TFMain::NewList(int tag, const char* name) {
  auto* list = new QListView(this);
  list->setObjectName(QString::fromLatin1(name));
  // The Tag property matches the tag on the tab's Add, Edit and Delete buttons.
  list->setProperty("Tag", tag);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row is as high as the first: a list of 100,000 rows lays out without asking
  // each row for its size.
  list->setUniformItemSizes(true);
  list->setIconSize(QSize(16, 16));
  list->setTextElideMode(Qt::ElideRight);
  // The model asks DescribeRow each time a row is drawn; tag is captured by value, so each list
  // keeps its own.
  auto* rows = new TItemListModel(
      [this, tag](const void* item) { return DescribeRow(tag, item); }, list);
  list->setModel(rows);
  // The selection model exists only after setModel, which replaces any earlier one; connecting
  // before it would miss the model in use.
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFMain::UpdateButtons);
  connect(list, &QAbstractItemView::doubleClicked, this, [this, tag] { ListDoubleClicked(tag); });
  // FLists and FRows hold tagMetaVariables + 1 slots, so tag must not exceed tagMetaVariables;
  // Binary Data uses its own list class and is never made here.
  FLists[tag] = list;
  FRows[tag] = rows;
  return list;
}

void TFMain::CreateTabs() {
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  setCentralWidget(pcMain);
  pcMain->addTab(CreateCommonTab(), tr("Common"));

  // The caption casts the opaque item, so only TCategory pointers may be appended to this box.
  cbCategories = new TFilterBox(
      [](const void* item) {
        return ItemCaption(*static_cast<const TCategory*>(item), FilterCaptionLimit);
      },
      this);
  cbCategories->setObjectName(QStringLiteral("cbCategories"));
  cbQuestions = new TFilterBox(
      [](const void* item) {
        // Likewise only TQuestion pointers may be appended to cbQuestions.
        return ItemCaption(*static_cast<const TQuestion*>(item), FilterCaptionLimit);
      },
      this);
  cbQuestions->setObjectName(QStringLiteral("cbQuestions"));
  connect(cbCategories, &QComboBox::currentIndexChanged, this, [this] {
    // Filling the boxes changes their current index; FFilling keeps those changes from refiltering
    // the lists.
    if (!FFilling) ApplyQuestionsFilter();
  });
  connect(cbQuestions, &QComboBox::currentIndexChanged, this, [this] {
    if (!FFilling) ApplyAnswersFilter();
  });

  btnPreview = new QPushButton(tr("&Preview..."), this);
  btnPreview->setObjectName(QStringLiteral("btnPreview"));
  connect(btnPreview, &QPushButton::clicked, this, [this] {
    // SelectedItem answers null when no question is selected.
    PreviewQuestion(static_cast<TQuestion*>(SelectedItem(tagQuestions)));
  });
  btnExport = new QPushButton(tr("E&xport..."), this);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  // The button only triggers the action, so both reach ExportBinData.
  connect(btnExport, &QPushButton::clicked, acExport, &QAction::trigger);

  lvBinData = new TBinDataList(FThumbnailSize, this);
  lvBinData->setObjectName(QStringLiteral("lvBinData"));
  // The Binary Data list carries a Tag like the other lists, though it is not kept in FLists.
  lvBinData->setProperty("Tag", static_cast<int>(tagBinData));
  connect(lvBinData, &TBinDataList::SelectionChanged, this, &TFMain::UpdateButtons);
  connect(lvBinData, &TBinDataList::Activated, this, [this] { ListDoubleClicked(tagBinData); });

  QListView* meta = NewList(tagMetaVariables, "lvMetaVariables");
  // Only this list's model gets a writer; the text it is given goes to WriteMetaVariable.
  FRows[tagMetaVariables]->SetWriter(
      [this](void* item, const QString& text) { return WriteMetaVariable(item, text); });

  // The tabs follow Common in tag order, so each list's tab index is its tag plus one.
  pcMain->addTab(CreateListTab(tagCategories, NewList(tagCategories, "lvCategories"), nullptr, nullptr),
                 tr("Categories"));
  pcMain->addTab(CreateListTab(tagQuestions, NewList(tagQuestions, "lvQuestions"), cbCategories,
                               btnPreview),
                 tr("Questions"));
  pcMain->addTab(CreateListTab(tagAnswers, NewList(tagAnswers, "lvAnswers"), cbQuestions, nullptr),
                 tr("Answers"));
  pcMain->addTab(CreateListTab(tagSimpleTests, NewList(tagSimpleTests, "lvSimpleTests"), nullptr, nullptr),
                 tr("Simple tests"));
  pcMain->addTab(
      CreateListTab(tagAdaptiveTests, NewList(tagAdaptiveTests, "lvAdaptiveTests"), nullptr, nullptr),
      tr("Adaptive tests"));
  pcMain->addTab(CreateListTab(tagHelpItems, NewList(tagHelpItems, "lvHelpItems"), nullptr, nullptr),
                 tr("Help Items"));
  pcMain->addTab(CreateListTab(tagMetaVariables, meta, nullptr, nullptr),
                 tr("HTML Meta Variables"));
  pcMain->addTab(CreateListTab(tagBinData, lvBinData, nullptr, btnExport),
                 tr("Binary Data"));
  // Each list is read out by its tab's caption.
  for (int tab = 1; tab < pcMain->count(); ++tab) {
    // The loop starts at 1 to skip the Common tab; every item view found under a list tab takes
    // the tab's caption.
    const QString caption = pcMain->tabText(tab);
    for (QAbstractItemView* view : pcMain->widget(tab)->findChildren<QAbstractItemView*>())
      view->setAccessibleName(caption);
  }
}

// A list with its filter box above it and its buttons on the right: Add, Edit, Delete,
// and the tab's extra button kept at the bottom right under the list.
QWidget* TFMain::CreateListTab(int tag, QWidget* list, QWidget* filter, QPushButton* extra) {
  // Indexed by tag, giving object names such as btnAddQuestion or btnDelBinData.
  static const char* const names[ListCount] = {"Category", "Question", "Answer", "SimpleTest",
                                               "AdaptiveTest", "HelpItem", "MetaVariable",
                                               "BinData"};
  auto* page = new QWidget(pcMain);
  auto* grid = new QGridLayout(page);
  int row = 0;
  // A filter box takes row 0 and pushes the list and buttons down to row 1.
  if (filter) grid->addWidget(filter, row++, 0);
  grid->addWidget(list, row, 0);
  auto* buttons = new QVBoxLayout;
  auto button = [&](const char* kind, const QString& text, QPushButton** slot) {
    auto* b = new QPushButton(text, page);
    b->setObjectName(QStringLiteral("btn%1%2").arg(QLatin1String(kind), QLatin1String(names[tag])));
    b->setProperty("Tag", tag);
    // The button is stored under the tab's tag, so FAddButtons[tagAnswers] is the Answers tab's
    // Add.
    slot[tag] = b;
    buttons->addWidget(b);
    return b;
  };
  connect(button("Add", tr("&Add..."), FAddButtons), &QPushButton::clicked, this,
          [this, tag] { AddItem(tag); });
  connect(button("Edit", tr("&Edit..."), FEditButtons), &QPushButton::clicked, this,
          [this, tag] { EditItem(tag); });
  connect(button("Del", tr("&Delete"), FDeleteButtons), &QPushButton::clicked, this,
          [this, tag] { DeleteItem(tag); });
  // The stretch keeps the three buttons at the top of their column.
  buttons->addStretch(1);
  grid->addLayout(buttons, row, 1);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(0, 1);
  if (extra) {
    // The extra button is made with the window as parent and moves to this page; it sits
    // right-aligned in the row under the list.
    extra->setParent(page);
    grid->addWidget(extra, row + 1, 0, Qt::AlignRight);
  }
  return page;
}

QWidget* TFMain::CreateCommonTab() {
  auto* page = new QWidget(pcMain);
  auto* grid = new QGridLayout(page);
  // Every Common field carries Tag 0.
  auto edit = [page](const char* name) {
    auto* e = new QLineEdit(page);
    e->setObjectName(QString::fromLatin1(name));
    e->setProperty("Tag", 0);
    return e;
  };
  ebCrtd = edit("ebCrtd");
  ebCrtd->setReadOnly(true);
  ebMan = edit("ebMan");
  ebTitle = edit("ebTitle");
  ebShortTitle = edit("ebShortTitle");
  ebCprt = edit("ebCprt");
  mDescription = new QPlainTextEdit(page);
  mDescription->setObjectName(QStringLiteral("mDescription"));
  ceImage = edit("ceImage");
  QAction* browseImage = ceImage->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                            QLineEdit::TrailingPosition);
  browseImage->setObjectName(QStringLiteral("ceImageButton"));
  connect(browseImage, &QAction::triggered, this, &TFMain::ChooseImage);

  auto counter = [&](const char* name, QLineEdit** field, TUpDown** upDown) {
    *field = edit(name);
    (*field)->setMaximumWidth(80);
    *upDown = new TUpDown(*field, 1, 32767, page);
    (*upDown)->setObjectName(QStringLiteral("ud%1").arg(QLatin1String(name + 2)));
    // Spacing 0 joins the up-down control to its field; the stretch keeps the pair at the left.
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    box->addWidget(*field);
    box->addWidget(*upDown);
    box->addStretch(1);
    return box;
  };

  int row = 0;
  auto label = [&](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, page);
    l->setBuddy(buddy);
    grid->addWidget(l, row, 0, Qt::AlignLeft | Qt::AlignTop);
  };
  for (auto [text, field] : {std::pair{tr("Created/Version:"), ebCrtd},
                             std::pair{tr("Manufacturer:"), ebMan},
                             std::pair{tr("Title:"), ebTitle},
                             std::pair{tr("Short title:"), ebShortTitle},
                             std::pair{tr("Copyright:"), ebCprt}}) {
    // label places the caption in the current row before the field's addWidget advances row.
    label(text, field);
    grid->addWidget(field, row++, 1);
  }
  label(tr("Description:"), mDescription);
  grid->addWidget(mDescription, row, 1);
  // Only the description row grows when the window is resized.
  grid->setRowStretch(row++, 1);
  label(tr("Image:"), ceImage);
  grid->addWidget(ceImage, row++, 1);
  // counter must run before label, since it creates ebTScp, the label's buddy. The up-down is
  // named by skipping the field name's first two characters: "ebTScp" gives "udTScp", with a range
  // of 1 to 32767.
  QHBoxLayout* total = counter("ebTScp", &ebTScp, &udTScp);
  label(tr("Total scope:"), ebTScp);
  grid->addLayout(total, row++, 1);
  QHBoxLayout* passing = counter("ebPScp", &ebPScp, &udPScp);
  label(tr("Passing scope:"), ebPScp);
  grid->addLayout(passing, row++, 1);
  QHBoxLayout* time = counter("ebTime", &ebTime, &udTime);
  label(tr("Time (min):"), ebTime);
  grid->addLayout(time, row++, 1);

  // The icon, its label and "Change..." keep to the right edge.
  auto* iconBox = new QVBoxLayout;
  iconBox->addWidget(new QLabel(tr("Icon:"), page));
  imgIcon = new QLabel(page);
  imgIcon->setObjectName(QStringLiteral("imgIcon"));
  imgIcon->setFixedSize(40, 40);
  imgIcon->setAlignment(Qt::AlignCenter);
  imgIcon->setFrameShape(QFrame::StyledPanel);
  // The window filters the icon's events, so a double click on it opens ChangeIcon (eventFilter).
  imgIcon->installEventFilter(this);
  iconBox->addWidget(imgIcon, 0, Qt::AlignHCenter);
  btnBrouseIcon = new QPushButton(tr("&Change..."), page);
  btnBrouseIcon->setObjectName(QStringLiteral("btnBrouseIcon"));
  connect(btnBrouseIcon, &QPushButton::clicked, this, &TFMain::ChangeIcon);
  iconBox->addWidget(btnBrouseIcon);
  iconBox->addSpacing(12);
  btnAdvansed = new QPushButton(tr("Ad&vansed..."), page);
  btnAdvansed->setObjectName(QStringLiteral("btnAdvansed"));
  btnEULA = new QPushButton(tr("&EULA..."), page);
  btnEULA->setObjectName(QStringLiteral("btnEULA"));
  connect(btnAdvansed, &QPushButton::clicked, this, &TFMain::ShowAdvansed);
  connect(btnEULA, &QPushButton::clicked, this, &TFMain::ShowEula);
  iconBox->addWidget(btnAdvansed);
  iconBox->addWidget(btnEULA);
  iconBox->addStretch(1);
  // The icon column starts at row 0 and spans every row laid out so far.
  grid->addLayout(iconBox, 0, 2, row, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgIcon && event->type() == QEvent::MouseButtonDblClick) {
    ChangeIcon();
    // Returning true consumes the double click so the label gets no further handling.
    return true;
  }
  // Every other event, on any watched object, goes to the base class.
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace rizuzu
