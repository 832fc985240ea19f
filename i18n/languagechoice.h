#pragma once
// The language choice of each program: stored in its settings, offered in the
// examiner's Options dialog and in the authoring program's Tools > Language... dialog.
// A change applies at the next start.

#include <QDialog>
#include <QGroupBox>
#include <QString>

class QComboBox;
class QMenu;

namespace rizuzu {

enum class TLanguageOwner { Examiner, Creator };

// The stored choice: a language code, or empty for the desktop's language.
QString StoredLanguage(TLanguageOwner owner);
void StoreLanguage(TLanguageOwner owner, const QString& language);

// Installs the translations for the program's stored choice (see language.h).
QString InstallProgramTranslations(TLanguageOwner owner);

// "Language": the list of choices (Desktop default, English, Deutsch, Español, each
// language named in itself) and a note that a change applies at the next start.
class TLanguageBox : public QGroupBox {
  Q_OBJECT
public:
  explicit TLanguageBox(TLanguageOwner owner, QWidget* parent = nullptr);

  // The code shown (empty: the desktop's language).
  QString Language() const;
  void SetLanguage(const QString& language);
  // Keeps the shown choice as the program's.
  void Store() const;

private:
  TLanguageOwner FOwner;
  QComboBox* cbLanguage = nullptr;
};

// The authoring program's language dialog.
class TFrmLanguage : public QDialog {
  Q_OBJECT
public:
  explicit TFrmLanguage(TLanguageOwner owner, QWidget* parent = nullptr);

private:
  TLanguageBox* FBox = nullptr;
};

// Adds "Language..." to the menu; it opens the language dialog for the owner over the
// window.
QAction* AddLanguageItem(QMenu* menu, QWidget* window, TLanguageOwner owner);

}  // namespace rizuzu
