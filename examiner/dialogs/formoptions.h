#pragma once
// The examiner's options: the candidate's name, the page font, the clock and the test
// settings.

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace rizuzu {

// What the dialog shows and gives back. Fields marked "in" only steer the dialog and
// come back unchanged from Values().
struct TOptionsValues {
  QString FontName;     // a font family; empty when the list has no entry selected
  QString FontSize;     // a size value such as "10pt"
  QString StudentName;
  bool TimerOn = false;
  bool RandomizeChoices = false;
  bool ShowGradeItem = false;
  int TestTime = 0;     // in: minutes allowed, the maximum of the minutes field
  int MinutesLeft = 0;  // minutes remaining (1 .. TestTime while the field is enabled)
  bool TimeExpired = false;  // in: the time ran out or the test ended
  bool TestStarted = false;  // in: a test is running (the window's CurrentIndex >= 0)
  // The Results page: where finished tests are sent. The password is the one kept in
  // the keyring; an empty address keeps results on this computer.
  QString ResultsUrl;
  QString ResultsUser;
  QString ResultsPassword;
  bool ResultsFromSystem = false;  // in: set by the administrator, shown read-only
};

class TFrmOptions : public QDialog {
  Q_OBJECT
public:
  explicit TFrmOptions(QWidget* parent = nullptr);

  // exec() answers Accepted for OK (possible only with a student name), Rejected for
  // Cancel.

  // Fills the controls and sets their enabled states from the values.
  void SetValues(const TOptionsValues& values);
  // The controls read back. MinutesLeft is the caller's own value while the minutes
  // field is disabled.
  TOptionsValues Values() const;

  // The seven size entries "1 ( 8pt):8pt" ... "7 (36pt):36pt": the list shows the part
  // before ":", the part after it is the size value.
  static const QStringList& SizeEntries();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void UpdateOK();
  void FollowTimerOn();
  QWidget* CreateResultsPage();

  TOptionsValues FInput;
  bool FShown = false;
  QLineEdit* ebStudentName = nullptr;
  QComboBox* cbFont = nullptr;
  QComboBox* cbSize = nullptr;
  QCheckBox* cbTimerOn = nullptr;
  QLabel* lblTimer = nullptr;
  QSpinBox* ebTimer = nullptr;  // the minutes field with its up-down (udTimer)
  QCheckBox* cbShowGradeItem = nullptr;
  QCheckBox* cbRandomizeChoices = nullptr;
  QLineEdit* ebResultsUrl = nullptr;
  QLineEdit* ebResultsUser = nullptr;
  QLineEdit* ebResultsPassword = nullptr;
  QLabel* lblResultsNote = nullptr;
  QDialogButtonBox* FButtons = nullptr;
};

}  // namespace rizuzu
