/*
 * Edits the examiner's options on two tabs: a common one (name, font, timer, test settings,
 * language) and one for the results server. The caller passes a TOptionsValues to SetValues, which
 * keeps it in FInput and fills the controls. After exec(), Values copies FInput and overwrites
 * only what the controls edit, so fields without a control pass through unchanged. UpdateOK checks
 * the name and the server address on each edit, and FollowTimerOn ties the minutes field to the
 * Timer On box, first when the dialog is shown and then on each click.
 */
#include "formoptions.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accessibility.h"
#include "helpcontext.h"
#include "languagechoice.h"
#include "resultsserver.h"

namespace rizuzu {

namespace {

// This is the role under which QComboBox::addItem stores its data, where each size entry's value
// after ":" is kept.
constexpr int SizeValueRole = Qt::UserRole;

// The rows of the size list show only the part of their entry before ":", written one
// pixel in from the row's top left on the cleared row.
class TSizeItemDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    // Fills the whole row itself with the highlight or base brush, since no style drawing runs
    // first.
    painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight
                                                                 : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // Text starts one pixel in from the top and left; sizeHint adds 2 px to the width and height
    // to make room.
    const QRect text = option.rect.adjusted(1, 1, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics metrics(option.font);
    return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2,
            metrics.height() + 2};
  }
};

// The font families of the system, each once. Where makers ship a family of the same
// name, the font database tells them apart as "Family [Maker]"; a page can only name
// the family, so that is what the list offers.
QStringList FontFamilies() {
  // Static, so the pattern is compiled once; it matches a bracketed part at the very end, as in
  // "Family [Maker]".
  static const QRegularExpression maker(QStringLiteral(" \\[[^\\]]*\\]$"));
  QStringList families;
  QSet<QString> seen;
  // Each family is taken by value so the maker can be removed from the copy.
  for (QString family : QFontDatabase::families()) {
    // Private families are internal to the system and are not offered.
    if (QFontDatabase::isPrivateFamily(family)) continue;
    family.remove(maker);
    // Once the maker is removed, two makers' families share one name, and the set keeps only the
    // first.
    if (!family.isEmpty() && !seen.contains(family)) {
      seen.insert(family);
      families << family;
    }
  }
  // Sorted without regard to case, so lower-case names fall in among the rest.
  families.sort(Qt::CaseInsensitive);
  return families;
}

}  // namespace

const QStringList& TFrmOptions::SizeEntries() {
  // Strings 1500-1506 of the examiner's table.
  static const QStringList entries = {
      QStringLiteral("1 ( 8pt):8pt"),  QStringLiteral("2 (10pt):10pt"),
      QStringLiteral("3 (12pt):12pt"), QStringLiteral("4 (14pt):14pt"),
      QStringLiteral("5 (18pt):18pt"), QStringLiteral("6 (24pt):24pt"),
      QStringLiteral("7 (36pt):36pt")};
  return entries;
}

TFrmOptions::TFrmOptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmOptions"));
  setWindowTitle(tr("Options"));
  SetHelpContext(this, hcOptions);

  auto* tabs = new QTabWidget(this);
  auto* common = new QWidget;
  tabs->addTab(common, tr("Common"));

  ebStudentName = new QLineEdit(common);
  ebStudentName->setObjectName(QStringLiteral("ebStudentName"));
  auto* lblStudentName = new QLabel(tr("&Student name:"), common);
  lblStudentName->setBuddy(ebStudentName);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(lblStudentName);
  nameRow->addWidget(ebStudentName, 1);

  auto* gbFont = new QGroupBox(tr(" Font "), common);
  cbFont = new QComboBox(gbFont);
  cbFont->setObjectName(QStringLiteral("cbFont"));
  cbFont->addItems(FontFamilies());
  cbSize = new QComboBox(gbFont);
  cbSize->setObjectName(QStringLiteral("cbSize"));
  cbSize->setItemDelegate(new TSizeItemDelegate(cbSize));
  // The captions in the language chosen; the values after ":" go into the pages as
  // they are.
  static const char* const sizeCaptions[] = {QT_TR_NOOP("1 ( 8pt)"), QT_TR_NOOP("2 (10pt)"),
                                             QT_TR_NOOP("3 (12pt)"), QT_TR_NOOP("4 (14pt)"),
                                             QT_TR_NOOP("5 (18pt)"), QT_TR_NOOP("6 (24pt)"),
                                             QT_TR_NOOP("7 (36pt)")};
  // Captions come translated from sizeCaptions by the same index, so both lists must keep seven
  // entries in the same order. The item's data is the text after the first ":", for example "10pt"
  // for entry 1.
  for (qsizetype i = 0; i < SizeEntries().size(); ++i) {
    const QString& entry = SizeEntries()[i];
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    cbSize->addItem(tr(sizeCaptions[i]), entry.mid(colon + 1));
  }
  auto* fontRow = new QHBoxLayout(gbFont);
  fontRow->addWidget(cbFont, 1);
  fontRow->addWidget(cbSize);

  auto* gbTimer = new QGroupBox(tr(" Timer "), common);
  cbTimerOn = new QCheckBox(tr("Timer &On"), gbTimer);
  cbTimerOn->setObjectName(QStringLiteral("cbTimerOn"));
  ebTimer = new QSpinBox(gbTimer);
  ebTimer->setObjectName(QStringLiteral("ebTimer"));
  // Only the minimum is set here; SetValues sets the maximum from the test's minutes.
  ebTimer->setMinimum(1);
  lblTimer = new QLabel(tr("&Minutes remaining:"), gbTimer);
  lblTimer->setObjectName(QStringLiteral("lblTimer"));
  lblTimer->setBuddy(ebTimer);
  auto* timerRow = new QHBoxLayout(gbTimer);
  timerRow->addWidget(cbTimerOn);
  timerRow->addStretch(1);
  timerRow->addWidget(lblTimer);
  timerRow->addWidget(ebTimer);

  auto* gbSettings = new QGroupBox(tr(" Test settings "), common);
  cbShowGradeItem = new QCheckBox(tr("Show &Grade Item button"), gbSettings);
  cbShowGradeItem->setObjectName(QStringLiteral("cbShowGradeItem"));
  cbRandomizeChoices = new QCheckBox(tr("&Randomize Choices"), gbSettings);
  cbRandomizeChoices->setObjectName(QStringLiteral("cbRandomizeChoices"));
  auto* settingsColumn = new QVBoxLayout(gbSettings);
  settingsColumn->addWidget(cbShowGradeItem);
  settingsColumn->addWidget(cbRandomizeChoices);

  auto* commonLayout = new QVBoxLayout(common);
  commonLayout->addLayout(nameRow);
  commonLayout->addWidget(gbFont);
  commonLayout->addWidget(gbTimer);
  commonLayout->addWidget(gbSettings);
  auto* gbLanguage = new TLanguageBox(TLanguageOwner::Examiner, common);
  commonLayout->addWidget(gbLanguage);
  // The language choice is stored only when the dialog is accepted, not on Cancel.
  connect(this, &QDialog::accepted, gbLanguage, &TLanguageBox::Store);
  commonLayout->addStretch(1);
  tabs->addTab(CreateResultsPage(), tr("Results"));

  FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  FButtons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  FButtons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
  FButtons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  SetButtonMnemonics(FButtons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs, 1);
  layout->addWidget(FButtons);

  connect(ebStudentName, &QLineEdit::textChanged, this, &TFrmOptions::UpdateOK);
  // clicked comes only from the user, so setChecked in SetValues does not run FollowTimerOn.
  connect(cbTimerOn, &QCheckBox::clicked, this, &TFrmOptions::FollowTimerOn);

  // Before the caller fills it, the font list stands on the dialog's own font.
  const int own = cbFont->findText(font().family(), Qt::MatchFixedString);
  // With no match, index 0 is used, which is the first family in sorted order.
  cbFont->setCurrentIndex(own >= 0 ? own : 0);
  UpdateOK();
}

void TFrmOptions::SetValues(const TOptionsValues& values) {
  FInput = values;
  // A font the system lacks leaves the list with no entry selected.
  cbFont->setCurrentIndex(cbFont->findText(values.FontName, Qt::MatchFixedString));
  // Entry 1 ("10pt") stays when FontSize matches no value, for example "11pt"; when more than one
  // entry matches, the loop keeps the last match.
  cbSize->setCurrentIndex(1);
  for (int i = 0; i < cbSize->count(); ++i)
    if (cbSize->itemData(i, SizeValueRole).toString() == values.FontSize) cbSize->setCurrentIndex(i);
  ebStudentName->setText(values.StudentName);
  cbTimerOn->setChecked(values.TimerOn);
  cbRandomizeChoices->setChecked(values.RandomizeChoices);
  cbShowGradeItem->setChecked(values.ShowGradeItem);
  // From 1 to the test's minutes; with no test (0 minutes) 1 is the only value.
  ebTimer->setRange(1, std::max(1, values.TestTime));
  // setValue clamps to the range, so 90 minutes left on a 60-minute test shows 60.
  ebTimer->setValue(values.MinutesLeft);

  cbTimerOn->setEnabled(!values.TimeExpired);
  // Minutes are editable only while the timer can be switched and a test has started. The first
  // show then lets FollowTimerOn set them from the Timer On box, unless time has expired.
  const bool minutes = cbTimerOn->isEnabled() && values.TestStarted;
  ebTimer->setEnabled(minutes);
  lblTimer->setEnabled(minutes);
  // A running test keeps the answer orders it has drawn.
  cbRandomizeChoices->setEnabled(!values.TestStarted);

  ebResultsUrl->setText(values.ResultsUrl);
  ebResultsUser->setText(values.ResultsUser);
  ebResultsPassword->setText(values.ResultsPassword);
  // Settings from the administrator are shown read-only; the password stays editable.
  ebResultsUrl->setReadOnly(values.ResultsFromSystem);
  ebResultsUser->setReadOnly(values.ResultsFromSystem);
  UpdateOK();
}

TOptionsValues TFrmOptions::Values() const {
  TOptionsValues values = FInput;
  values.FontName = cbFont->currentIndex() >= 0 ? cbFont->currentText() : QString();
  values.FontSize = cbSize->currentData(SizeValueRole).toString();
  values.StudentName = ebStudentName->text();
  values.TimerOn = cbTimerOn->isChecked();
  values.RandomizeChoices = cbRandomizeChoices->isChecked();
  values.ShowGradeItem = cbShowGradeItem->isChecked();
  // The field holds at least 1 and at most TestTime; while the candidate cannot change
  // it, that clamping must not change the clock either.
  if (ebTimer->isEnabled()) values.MinutesLeft = ebTimer->value();
  // The server address and user are trimmed; the password is kept exactly as typed.
  values.ResultsUrl = ebResultsUrl->text().trimmed();
  values.ResultsUser = ebResultsUser->text().trimmed();
  values.ResultsPassword = ebResultsPassword->text();
  return values;
}

void TFrmOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FShown makes this run on the first show only; later shows keep what the user has set.
  if (!FShown) {
    FShown = true;
    FollowTimerOn();
  }
}

QWidget* TFrmOptions::CreateResultsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabResults"));
  auto* intro = new QLabel(
      tr("Finished tests can also go to the class's results server. They are "
         "kept on this computer until the server has them."),
      page);
  intro->setWordWrap(true);
  ebResultsUrl = new QLineEdit(page);
  ebResultsUrl->setObjectName(QStringLiteral("ebResultsUrl"));
  // An example address: its words are the reader's.
  ebResultsUrl->setPlaceholderText(tr("postgresql://server/database"));
  ebResultsUser = new QLineEdit(page);
  ebResultsUser->setObjectName(QStringLiteral("ebResultsUser"));
  ebResultsPassword = new QLineEdit(page);
  ebResultsPassword->setObjectName(QStringLiteral("ebResultsPassword"));
  ebResultsPassword->setEchoMode(QLineEdit::Password);
  lblResultsNote = new QLabel(page);
  lblResultsNote->setObjectName(QStringLiteral("lblResultsNote"));
  lblResultsNote->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(tr("Server &URL:"), ebResultsUrl);
  form->addRow(tr("U&ser:"), ebResultsUser);
  form->addRow(tr("&Password:"), ebResultsPassword);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(lblResultsNote);
  layout->addStretch(1);
  connect(ebResultsUrl, &QLineEdit::textChanged, this, &TFrmOptions::UpdateOK);
  return page;
}

void TFrmOptions::UpdateOK() {
  // An address that cannot be used is said at once, not when the first result fails.
  QString problem;
  const QString url = ebResultsUrl ? ebResultsUrl->text().trimmed() : QString();
  TResultsServer server;
  // An address that fails to parse gets a general message only when ParseResultsServer gave none
  // of its own.
  if (!url.isEmpty() && !ParseResultsServer(url, server, &problem) && problem.isEmpty())
    problem = tr("This is not a results server address.");
  if (lblResultsNote) {
    QString note = problem;
    // The note shows the problem first, otherwise who set the server, otherwise where the password
    // is kept.
    if (note.isEmpty() && FInput.ResultsFromSystem)
      note = tr("The server and user are set by the administrator of this computer.");
    else if (note.isEmpty())
      note = tr("The password is kept in the desktop's keyring.");
    lblResultsNote->setText(note);
  }
  // OK needs a student name, checked without trimming, and a usable address; an address set by the
  // administrator never blocks OK.
  FButtons->button(QDialogButtonBox::Ok)
      ->setEnabled(!ebStudentName->text().isEmpty() &&
                   (problem.isEmpty() || FInput.ResultsFromSystem));
}

void TFrmOptions::FollowTimerOn() {
  // After time has expired, the minutes field keeps the state SetValues gave it, which is disabled
  // because Timer On is disabled.
  if (FInput.TimeExpired) return;
  const bool on = cbTimerOn->isChecked();
  lblTimer->setEnabled(on);
  ebTimer->setEnabled(on);
}

}  // namespace rizuzu
