/*
 * Reads and writes each program's language choice as a string value for the current user under the
 * program's key, and offers that choice in a group box and in a dialog opened from a menu.
 * TLanguageBox shows the stored value when it is built and writes it back only when Store is
 * called. TFrmLanguage calls Store on OK alone, so Cancel leaves the setting as it was.
 * InstallProgramTranslations passes the same stored value to InstallTranslations at start-up.
 */
#include "languagechoice.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessibility.h"
#include "language.h"
#include "registry.h"

namespace rizuzu {

namespace {

// A wrapped label asks for the height of its lines at the width it gets: a tab page
// does not ask its children's height for a width, so with a large desktop font the
// second line would be cut off.
class TWrappedNote : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    // heightForWidth gives 0 or less when it has no answer; in that case the minimum is left
    // unchanged.
    const int need = heightForWidth(width());
    if (need > 0 && need != minimumHeight()) setMinimumHeight(need);
  }
};

}  // namespace

namespace {

const char* ValueName(TLanguageOwner owner) {
  // Each owner reads its own value name, so the examiner and the authoring program keep separate
  // choices.
  return owner == TLanguageOwner::Examiner ? "examinerlanguage" : "creatorlanguage";
}

}  // namespace

QString StoredLanguage(TLanguageOwner owner) {
  return RegReadString(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey),
                       QString::fromLatin1(ValueName(owner)), QString());
}

void StoreLanguage(TLanguageOwner owner, const QString& language) {
  const QString key = QString::fromLatin1(ProgramKey);
  const QString name = QString::fromLatin1(ValueName(owner));
  // An empty language means the desktop default: the value is deleted rather than stored empty,
  // and StoredLanguage then reads back its empty fallback.
  if (language.isEmpty())
    RegDeleteValue(TRegRoot::CurrentUser, key, name);
  else
    RegWriteString(TRegRoot::CurrentUser, key, name, language);
}

QString InstallProgramTranslations(TLanguageOwner owner) {
  return InstallTranslations(StoredLanguage(owner));
}

TLanguageBox::TLanguageBox(TLanguageOwner owner, QWidget* parent)
    : QGroupBox(tr(" Language "), parent), FOwner(owner) {
  setObjectName(QStringLiteral("gbLanguage"));
  cbLanguage = new QComboBox(this);
  cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
  // Each item's data is the code that Store writes; for the desktop default it is empty.
  cbLanguage->addItem(tr("Desktop default"), QString());
  // Each language by its own name, so that a user lost in a language finds theirs.
  cbLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
  cbLanguage->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
  cbLanguage->addItem(QStringLiteral("Español"), QStringLiteral("es"));
  auto* label = new QLabel(tr("&Language:"), this);
  label->setBuddy(cbLanguage);
  auto* note = new TWrappedNote(tr("A new language takes effect when the program is started again."), this);
  note->setObjectName(QStringLiteral("lblLanguageNote"));
  note->setWordWrap(true);

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(cbLanguage, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(note);
  // The box opens on the stored value; nothing is written until Store is called.
  SetLanguage(StoredLanguage(owner));
}

QString TLanguageBox::Language() const { return cbLanguage->currentData().toString(); }

void TLanguageBox::SetLanguage(const QString& language) {
  // The value is normalized before the lookup: "de_AT" finds Deutsch, "fr" finds English and empty
  // finds Desktop default.
  const int index = cbLanguage->findData(NormalizeLanguage(language));
  // A choice this version does not offer (a pseudo-language, set by hand) is kept
  // until another is made.
  if (index < 0 && !language.isEmpty()) {
    cbLanguage->addItem(language, language);
    cbLanguage->setCurrentIndex(cbLanguage->count() - 1);
  } else {
    // Clamping to 0 falls back to Desktop default whenever no item matched.
    cbLanguage->setCurrentIndex(std::max(index, 0));
  }
}

void TLanguageBox::Store() const { StoreLanguage(FOwner, Language()); }

TFrmLanguage::TFrmLanguage(TLanguageOwner owner, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmLanguage"));
  setWindowTitle(tr("Language"));
  FBox = new TLanguageBox(owner, this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
  SetButtonMnemonics(buttons);
  // Store runs before accept, so the choice is written only when OK is pressed.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    FBox->Store();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FBox);
  layout->addStretch(1);
  layout->addWidget(buttons);
  // The dialog is at least 360 pixels wide; otherwise it takes the size its contents ask for.
  resize(sizeHint().expandedTo(QSize(360, 0)));
}

QAction* AddLanguageItem(QMenu* menu, QWidget* window, TLanguageOwner owner) {
  menu->addSeparator();
  QAction* action = menu->addAction(TFrmLanguage::tr("&Language..."));
  action->setObjectName(QStringLiteral("mnuLanguage"));
  // The owner is captured by value, and the dialog lives only while its modal exec runs; the
  // connection's context is the window, so the connection goes away with it.
  QObject::connect(action, &QAction::triggered, window, [window, owner] {
    TFrmLanguage dialog(owner, window);
    dialog.exec();
  });
  return action;
}

}  // namespace rizuzu
