/*
 * Builds a four-tab dialog for a schema's advanced options and maps them between the TExam and the
 * widgets. The Common tab is a fixed two-level tree built from the Groups table. In it, each group
 * node carries its group index and each option node its state value in StateRole, while ImageRole
 * holds the picture that is also the option's status. Fill sets those pictures from the schema,
 * clicks and the space key change them through NodeClicked, and WriteTo reads them back by
 * position. accept keeps the dialog open until both password fields agree.
 */
#include "formadvansed.h"

#include <QAction>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "dialogtexts.h"
#include "editorparts.h"
#include "exam.h"
#include "messagebox.h"
#include "openaddress.h"
#include "pxscommon_gui.h"
#include "stringtable.h"

namespace rizuzu {

namespace {

// The node pictures are resources of libpxscommon.so, there while it is loaded: this
// reference to one of its exports keeps the library among the needs of any program
// that shows the dialog, also where the linker drops libraries nothing calls.
[[maybe_unused]] __attribute__((used)) const TShowAboutProc KeepCommonLibrary = &ShowAbout;

// Both roles live on column 0: StateRole holds a group index on group nodes and an option state on
// option nodes.
constexpr int StateRole = Qt::UserRole;
// ImageRole keeps the TImage value, since the icon alone cannot be read back.
constexpr int ImageRole = Qt::UserRole + 1;

// One option row of the table: its caption and the state value it stands for.
struct TOption {
  const char* Text;
  int State;
};

// One group of the tree: CheckBoxes picks independent check boxes over one-of-several choices, and
// Count tells how many of the three Options slots are used.
struct TGroupNode {
  const char* Text;
  bool CheckBoxes;
  int Count;
  TOption Options[3];
};

// In state index order; a choice's state index is the value it stands for: a define
// type (user 0, disabled 1, enabled 2) or, for a yes/no property, 2 yes and 1 no.
// The captions are translated where the tree is built.
const TGroupNode Groups[TFAdvansed::GroupCount] = {
    {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Scope"), true, 2,
     {{QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Show score result"), 0},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Show score result by categories"), 1}}},
    {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Custom test"), false, 2,
     {{QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Enable"), 2},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Disable"), 1}}},
    {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Timer"), false, 3,
     {{QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "User defined"), 0},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Enable"), 2},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Disable"), 1}}},
    {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Pause"), false, 2,
     {{QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Enable"), 2},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Disable"), 1}}},
    {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Grade Items"), false, 3,
     {{QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "User defined"), 0},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Enable"), 2},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Disable"), 1}}},
    {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Randomize Choices"), false, 3,
     {{QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "User defined"), 0},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Enable"), 2},
      {QT_TRANSLATE_NOOP("rizuzu::TFAdvansed", "Disable"), 1}}},
};

// TDefineType values map straight onto states, matching the User defined 0, Enable 2 and Disable 1
// rows.
int DefineState(TDefineType value) { return static_cast<int>(value); }
// A yes/no setting shown as a choice: true gives 2 (Enable), false gives 1 (Disable).
int YesNoState(bool value) { return value ? 2 : 1; }

// A choice group's chosen position as a define type: user, enabled, disabled.
TDefineType DefineAt(int position) {
  // Positions follow the row order of the three-choice groups: 0 User defined, 1 Enable, 2
  // Disable. Any other position falls to dtUser, as does the 0 that ChosenPosition returns when
  // nothing is chosen.
  switch (position) {
    case 1: return TDefineType::dtEnabled;
    case 2: return TDefineType::dtDisabled;
    default: return TDefineType::dtUser;
  }
}

QString Std(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TFAdvansed::TFAdvansed(QWidget* parent, const TExam& exam, const std::string& password)
    : TFormEx(parent) {
  setObjectName(QStringLiteral("FAdvansed"));
  SetHelpContext(this, hcAdvancedOptions);
  setWindowTitle(tr("Advansed options"));
  resize(420, 560);
  // Read now and kept as pixels: nothing of the library is needed later.
  for (int id = FirstCommonIcon; id <= LastCommonIcon; ++id)
    FImages << QIcon(QPixmap(QString::fromLatin1(CommonIconPathFormat).arg(id)));

  auto* layout = new QVBoxLayout(this);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->addTab(CreateCommonTab(), tr("Common"));
  pcMain->addTab(CreateSecurityTab(), tr("Security"));
  pcMain->addTab(CreateAddressesTab(), tr("Addresses"));
  pcMain->addTab(CreateMiscTab(), tr("Misc"));
  layout->addWidget(pcMain, 1);
  AddDialogButtons(this, layout);

  // Fill runs after all four tabs exist, since it writes into widgets on each of them; the address
  // signals are connected after it, so the buttons are set once, explicitly, below.
  Fill(exam, password);
  connect(ceURL, &QLineEdit::textChanged, this, &TFAdvansed::UpdateAddressButtons);
  connect(ceEmail, &QLineEdit::textChanged, this, &TFAdvansed::UpdateAddressButtons);
  UpdateAddressButtons();
}

QWidget* TFAdvansed::CreateCommonTab() {
  auto* page = new QWidget(pcMain);
  auto* layout = new QVBoxLayout(page);
  tvAdvansed = new QTreeWidget(page);
  tvAdvansed->setObjectName(QStringLiteral("tvAdvansed"));
  auto* label = new QLabel(tr("Settings:"), page);
  label->setBuddy(tvAdvansed);
  layout->addWidget(label);
  layout->addWidget(tvAdvansed, 1);
  tvAdvansed->setHeaderHidden(true);
  tvAdvansed->setRootIsDecorated(false);
  tvAdvansed->setIconSize(QSize(16, 16));
  tvAdvansed->setSelectionMode(QAbstractItemView::SingleSelection);
  tvAdvansed->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // Group nodes get their group index and the picture imFirstGroup + group. Option nodes get their
  // state value and start unchecked or as a plain choice until Fill runs.
  for (int group = 0; group < GroupCount; ++group) {
    auto* node = new QTreeWidgetItem(tvAdvansed, {tr(Groups[group].Text)});
    node->setData(0, StateRole, group);
    SetImage(node, imFirstGroup + group);
    for (int i = 0; i < Groups[group].Count; ++i) {
      const TOption& option = Groups[group].Options[i];
      auto* child = new QTreeWidgetItem(node, {tr(option.Text)});
      child->setData(0, StateRole, option.State);
      SetImage(child, Groups[group].CheckBoxes ? imUnchecked : imChoice);
    }
  }
  // The whole tree stays open: every option is always in sight.
  tvAdvansed->expandAll();
  // Expanding is off and any collapse is undone at once, so neither mouse nor keyboard can fold
  // the tree.
  tvAdvansed->setItemsExpandable(false);
  connect(tvAdvansed, &QTreeWidget::itemCollapsed, tvAdvansed,
          [](QTreeWidgetItem* node) { node->setExpanded(true); });
  connect(tvAdvansed, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* node) { NodeClicked(node); });
  // The filter turns the space key into a click on the current node; see eventFilter.
  tvAdvansed->installEventFilter(this);
  tvAdvansed->setCurrentItem(tvAdvansed->topLevelItem(0));
  return page;
}

QWidget* TFAdvansed::CreateSecurityTab() {
  auto* page = new QWidget(pcMain);
  auto* form = new QFormLayout(page);
  // Both password fields share this setup; the style sheet sets the mask character shown for each
  // typed one.
  auto masked = [page](const char* name) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return edit;
  };
  ebPassword = masked("ebPassword");
  ebConfirm = masked("ebConfirm");
  form->addRow(tr("Password:"), ebPassword);
  form->addRow(tr("Confirm password:"), ebConfirm);
  return page;
}

QWidget* TFAdvansed::CreateAddressesTab() {
  auto* page = new QWidget(pcMain);
  auto* form = new QFormLayout(page);
  ceURL = new QLineEdit(page);
  ceURL->setObjectName(QStringLiteral("ceURL"));
  // The open button sits inside the field; where the theme has no such icon, a standard arrow is
  // used.
  FURLButton = ceURL->addAction(
      QIcon::fromTheme(QStringLiteral("internet-web-browser"), style()->standardIcon(QStyle::SP_ArrowRight)),
      QLineEdit::TrailingPosition);
  FURLButton->setObjectName(QStringLiteral("ceURLButton"));
  FURLButton->setToolTip(tr("Open the address"));
  connect(FURLButton, &QAction::triggered, this, &TFAdvansed::OpenURL);
  ceEmail = new QLineEdit(page);
  ceEmail->setObjectName(QStringLiteral("ceEmail"));
  FEmailButton = ceEmail->addAction(
      QIcon::fromTheme(QStringLiteral("mail-message-new"), style()->standardIcon(QStyle::SP_ArrowRight)),
      QLineEdit::TrailingPosition);
  FEmailButton->setObjectName(QStringLiteral("ceEmailButton"));
  FEmailButton->setToolTip(tr("Write to the address"));
  connect(FEmailButton, &QAction::triggered, this, &TFAdvansed::OpenEmail);
  mMail = new QPlainTextEdit(page);
  mMail->setObjectName(QStringLiteral("mMail"));
  form->addRow(tr("URL:"), ceURL);
  form->addRow(tr("E-mail:"), ceEmail);
  form->addRow(tr("Mail:"), mMail);
  return page;
}

QWidget* TFAdvansed::CreateMiscTab() {
  auto* page = new QWidget(pcMain);
  auto* layout = new QVBoxLayout(page);
  auto* box = new QGroupBox(tr(" Interactive button caption "), page);
  auto* boxLayout = new QVBoxLayout(box);
  ebCaption = new QLineEdit(box);
  ebCaption->setObjectName(QStringLiteral("ebCaption"));
  boxLayout->addWidget(ebCaption);
  layout->addWidget(box);
  layout->addStretch(1);
  return page;
}

void TFAdvansed::Fill(const TExam& exam, const std::string& password) {
  // The scope group uses check boxes, one per setting, so its two options are set one by one
  // rather than through values.
  SetImage(Option(grScope, 0), exam.ShowScoreResult() ? imChecked : imUnchecked);
  SetImage(Option(grScope, 1), exam.ShowCategoriesResult() ? imChecked : imUnchecked);
  // Entry 0 belongs to the scope group and is never read: the loop below starts at grCustomTest.
  const int values[GroupCount] = {0,
                                  YesNoState(exam.DefineCustomTest()),
                                  DefineState(exam.DefineTimer()),
                                  YesNoState(exam.DefinePause()),
                                  DefineState(exam.DefineGrade()),
                                  DefineState(exam.DefineRandomize())};
  // The option whose state equals the group's value becomes the chosen one. For example, a timer
  // of dtEnabled gives value 2, so the Enable row is chosen and the other two stay plain choices.
  for (int group = grCustomTest; group < GroupCount; ++group)
    for (int i = 0; i < Groups[group].Count; ++i) {
      const int state = Groups[group].Options[i].State;
      SetImage(Option(group, state), state == values[group] ? imChosen : imChoice);
    }

  ebPassword->setText(Std(password));
  ebConfirm->setText(Std(password));
  ceURL->setText(Std(exam.Web()));
  ceEmail->setText(Std(exam.Email()));
  SetMemoLines(mMail, exam.Mail());
  // Read back from the memo rather than built from the lines, so the later comparison in WriteTo
  // uses the same form.
  FMailText = mMail->toPlainText();
  ebCaption->setText(Std(exam.InteractiveItemCaption()));
}

bool TFAdvansed::Execute() { return exec() == QDialog::Accepted; }

// Finds the group node by its StateRole group index, then the child whose StateRole is the option
// state, so the order of the nodes does not matter.
QTreeWidgetItem* TFAdvansed::Option(int group, int state) const {
  for (int i = 0; i < tvAdvansed->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = tvAdvansed->topLevelItem(i);
    if (node->data(0, StateRole).toInt() != group) continue;
    for (int j = 0; j < node->childCount(); ++j)
      if (node->child(j)->data(0, StateRole).toInt() == state) return node->child(j);
  }
  return nullptr;
}

// Gives -1 for a null node, which matches no TImage.
int TFAdvansed::Image(const QTreeWidgetItem* node) { return node ? node->data(0, ImageRole).toInt() : -1; }

void TFAdvansed::SetImage(QTreeWidgetItem* node, int image) {
  if (!node) return;
  node->setData(0, ImageRole, image);
  // An image index outside the loaded icons still records the status in ImageRole but leaves the
  // icon as it was.
  if (image >= 0 && image < FImages.size()) node->setIcon(0, FImages.at(image));
}

void TFAdvansed::NodeClicked(QTreeWidgetItem* node) {
  // Group nodes have no parent and are not options, so clicks on them do nothing.
  if (!node || !node->parent()) return;
  switch (Image(node)) {
    case imUnchecked: SetImage(node, imChecked); break;
    case imChecked: SetImage(node, imUnchecked); break;
    // A choice first resets every sibling to imChoice, so one option of the group ends chosen;
    // clicking the already chosen option falls to default and does nothing.
    case imChoice: {
      QTreeWidgetItem* group = node->parent();
      for (int i = 0; i < group->childCount(); ++i) SetImage(group->child(i), imChoice);
      SetImage(node, imChosen);
      break;
    }
    default: break;
  }
}

bool TFAdvansed::eventFilter(QObject* watched, QEvent* event) {
  // The keyboard's way to click the node in focus.
  if (watched == tvAdvansed && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    NodeClicked(tvAdvansed->currentItem());
    // The key press is consumed, so the tree does not also handle the space key.
    return true;
  }
  return TFormEx::eventFilter(watched, event);
}

// An option that is not in the tree counts as checked.
bool TFAdvansed::Checked(int group, int state) const {
  const QTreeWidgetItem* node = Option(group, state);
  return !node || Image(node) == imChecked;
}

// Returns the row position of the chosen option, not its state value; with no chosen option it
// returns 0, the first row.
int TFAdvansed::ChosenPosition(int group) const {
  for (int i = 0; i < tvAdvansed->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* node = tvAdvansed->topLevelItem(i);
    if (node->data(0, StateRole).toInt() != group) continue;
    for (int j = 0; j < node->childCount(); ++j)
      if (Image(node->child(j)) == imChosen) return j;
  }
  return 0;
}

void TFAdvansed::WriteTo(TExam& exam, std::string& password) const {
  exam.SetShowScoreResult(Checked(grScope, 0));
  exam.SetShowCategoriesResult(Checked(grScope, 1));
  // For the yes/no groups position 0 is the Enable row, so only that choice writes true.
  exam.SetDefineCustomTest(ChosenPosition(grCustomTest) == 0);
  exam.SetDefineTimer(DefineAt(ChosenPosition(grTimer)));
  exam.SetDefinePause(ChosenPosition(grPause) == 0);
  exam.SetDefineGrade(DefineAt(ChosenPosition(grGradeItems)));
  exam.SetDefineRandomize(DefineAt(ChosenPosition(grRandomize)));
  // The password goes to the caller's string, not to the schema; accept has already made sure both
  // fields match.
  password = ebPassword->text().toStdString();
  exam.SetWeb(ceURL->text().toStdString());
  exam.SetEmail(ceEmail->text().toStdString());
  // An untouched memo writes nothing: its lines may differ from the stored ones only
  // in a trailing empty line, which is no change of the author's.
  if (mMail->toPlainText() != FMailText) exam.SetMail(MemoLines(mMail));
  // An empty caption is refused by the schema, which keeps the one it has.
  exam.SetInteractiveItemCaption(ebCaption->text().toStdString());
}

void TFAdvansed::UpdateAddressButtons() {
  // A button is enabled only while its field has text; whether that text is a usable address is
  // checked on the click.
  FURLButton->setEnabled(!ceURL->text().isEmpty());
  FEmailButton->setEnabled(!ceEmail->text().isEmpty());
}

void TFAdvansed::OpenURL() {
  // An empty URL from WebAddressUrl means the text was not taken as a web address; the message
  // then quotes the text as typed.
  const QUrl url = WebAddressUrl(ceURL->text());
  if (url.isEmpty()) {
    ShowMessageBox(DialogText(dtNotWebAddress).arg(ceURL->text()), LoadStr(sAppTitle),
                   mbOK | mbIconWarning, this);
    return;
  }
  // openUrl returns false when no program could open the address; the message then shows the
  // address as built, not as typed.
  if (!QDesktopServices::openUrl(url))
    ShowMessageBox(DialogText(dtCannotOpenAddress).arg(url.toString()), LoadStr(sAppTitle),
                   mbOK | mbIconWarning, this);
}

void TFAdvansed::OpenEmail() {
  // Same steps as OpenURL, using the e-mail conversion and message.
  const QUrl url = EmailAddressUrl(ceEmail->text());
  if (url.isEmpty()) {
    ShowMessageBox(DialogText(dtNotEmailAddress).arg(ceEmail->text()), LoadStr(sAppTitle),
                   mbOK | mbIconWarning, this);
    return;
  }
  if (!QDesktopServices::openUrl(url))
    ShowMessageBox(DialogText(dtCannotOpenAddress).arg(url.toString()), LoadStr(sAppTitle),
                   mbOK | mbIconWarning, this);
}

void TFAdvansed::accept() {
  // The two fields are compared exactly as typed, so a difference in case or spacing alone is
  // refused too.
  if (ebPassword->text() != ebConfirm->text()) {
    ShowMessageBox(DialogText(dtPasswordNotIdentical), LoadStr(sAppTitle), mbOK | mbIconError, this);
    return;
  }
  TFormEx::accept();
}

}  // namespace rizuzu
