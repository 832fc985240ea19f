#pragma once
// The advanced options of a schema: what the examiner shows and lets the candidate
// choose (a tree of check boxes and choices), the document password, the addresses
// and the interactive button's caption. The dialog reads a schema; after OK the caller
// has it write its values back.

#include <string>
#include <QIcon>
#include <QList>
#include <QString>

#include "formex.h"

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace rizuzu {

class TExam;

class TFAdvansed : public TFormEx {
  Q_OBJECT
public:
  // password: the document password, shown in both password fields.
  TFAdvansed(QWidget* parent, const TExam& exam, const std::string& password);

  // exec(), true on OK.
  bool Execute();
  // Writes the dialog's values into exam through its setters (a value that did not
  // change sets nothing) and the password field into password.
  void WriteTo(TExam& exam, std::string& password) const;

  // Node pictures: the images of options and groups.
  enum TImage { imUnchecked, imChecked, imChoice, imChosen, imFirstGroup };
  // Groups by their state index.
  enum TGroup { grScope, grCustomTest, grTimer, grPause, grGradeItems, grRandomize, GroupCount };

  // The option node of a group with that state index; null when there is none.
  QTreeWidgetItem* Option(int group, int state) const;
  // A node's picture (TImage).
  static int Image(const QTreeWidgetItem* node);
  // What a click on the node does: a check box toggles, a choice is chosen.
  void NodeClicked(QTreeWidgetItem* node);

  // The buttons in the address fields.
  void OpenURL();
  void OpenEmail();

  // OK is refused while the password and its confirmation differ.
  void accept() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* CreateCommonTab();
  QWidget* CreateSecurityTab();
  QWidget* CreateAddressesTab();
  QWidget* CreateMiscTab();
  void Fill(const TExam& exam, const std::string& password);
  void SetImage(QTreeWidgetItem* node, int image);
  bool Checked(int group, int state) const;
  int ChosenPosition(int group) const;
  void UpdateAddressButtons();

  QList<QIcon> FImages;
  QString FMailText;
  QTabWidget* pcMain = nullptr;
  QTreeWidget* tvAdvansed = nullptr;
  QLineEdit* ebPassword = nullptr;
  QLineEdit* ebConfirm = nullptr;
  QLineEdit* ceURL = nullptr;
  QLineEdit* ceEmail = nullptr;
  QAction* FURLButton = nullptr;
  QAction* FEmailButton = nullptr;
  QPlainTextEdit* mMail = nullptr;
  QLineEdit* ebCaption = nullptr;
};

}  // namespace rizuzu
