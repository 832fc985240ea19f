#pragma once
// A month as a 7 x 7 grid: weekday initials in row 0, the days in rows 1 to 6, day 1 in
// the column of its weekday counted from StartOfWeek. A click on a day picks it.

#include <QDate>
#include <QWidget>
#include <stdexcept>

namespace rizuzu {

// Year, month and day that make no date (30 February, say).
class EDateError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// 0 = Sunday ... 6 = Saturday.
using TDayOfWeek = int;

class TCalendarEx : public QWidget {
  Q_OBJECT
public:
  explicit TCalendarEx(QWidget* parent = nullptr);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  QDate CalendarDate() const { return FDate; }
  // Shows date (a valid one) and switches UseCurrentDate off.
  void SetCalendarDate(const QDate& date);

  int Day() const { return FDate.day(); }
  int Month() const { return FDate.month(); }
  int Year() const { return FDate.year(); }
  // Below 1, a month above 12, a day beyond the month's last and an unchanged value
  // are ignored. Otherwise the date is rebuilt from year, month and day; when that is
  // no date EDateError is thrown and the date stays as it was.
  void SetDay(int value);
  void SetMonth(int value);
  void SetYear(int value);

  TDayOfWeek StartOfWeek() const { return FStartOfWeek; }
  void SetStartOfWeek(TDayOfWeek value);
  bool UseCurrentDate() const { return FUseCurrentDate; }
  // True takes today's date.
  void SetUseCurrentDate(bool value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }

  // What the grid shows: the weekday initial in row 0, the day number in rows 1-6
  // ("" for cells outside the month).
  QString CellText(int col, int row) const;
  // The day of a cell in rows 1-6, 0 outside the month.
  int DayOfCell(int col, int row) const;
  // The current cell: the one of the current day.
  int Col() const { return FCol; }
  int Row() const { return FRow; }
  // Where a cell lies in the control.
  QRect CellRect(int col, int row) const;

  QSize sizeHint() const override;

signals:
  // The date changed through a setter or a click.
  void Change();
  void DoubleClicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void ChangeDate(int year, int month, int day);
  void UpdateCalendar();
  // Whether the user may make that cell current.
  bool SelectCell(int col, int row) const;
  // Makes a cell the user chose current and picks its day.
  void ClickCell(int col, int row);
  // Makes a cell current when SelectCell allows it.
  bool MoveCurrent(int col, int row);
  bool CellAt(const QPoint& pos, int* col, int* row) const;

  QDate FDate;
  // Column offset of day 1: the day in a cell is col + offset + (row - 1) * 7.
  int FMonthOffset = 0;
  TDayOfWeek FStartOfWeek = 0;
  bool FUseCurrentDate = true;
  bool FReadOnly = false;
  // Set while the control moves its own current cell.
  bool FUpdating = false;
  int FCol = 0;
  int FRow = 1;
  int FColWidth = 0;
  int FRowHeight = 0;
};

}  // namespace rizuzu
