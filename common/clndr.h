#pragma once
// The date picker behind ShowCalendar: a month list, a year box and the month grid.

#include <QDate>
#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QSpinBox;

namespace rizuzu {

class TCalendarEx;

class TFCalendar : public QDialog {
  Q_OBJECT
public:
  explicit TFCalendar(QWidget* parent = nullptr);

  // Shows date; an invalid one shows today (UseCurrentDate).
  void SetDate(const QDate& date);
  QDate Date() const;

  QComboBox* MonthList() const { return cbMonth; }
  QSpinBox* YearBox() const { return meYear; }
  TCalendarEx* Calendar() const { return clMain; }
  QPushButton* OKButton() const { return btnOK; }
  QPushButton* CancelButton() const { return btnCancel; }

private:
  // The month list or the year box changed: the grid follows when it makes a date.
  void DateControlsChanged();
  void ShowControlsOf(const QDate& date);

  QGroupBox* GroupBox1 = nullptr;
  QComboBox* cbMonth = nullptr;
  // The year, with its up-down buttons (the year box and its up-down in one control).
  QSpinBox* meYear = nullptr;
  QFrame* Panel1 = nullptr;
  TCalendarEx* clMain = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  // Set while the controls are filled from the grid's date.
  bool FFilling = false;
};

// Turns the days since 30 December 1899 into a date and back; the time of day (the
// fraction) is not part of it.
QDate DateFromSerial(double serial);
double SerialFromDate(const QDate& date);

}  // namespace rizuzu
