/*
 * Keeps the shown date in FDate and draws it as the month grid. Date changes go through
 * ChangeDate, SetCalendarDate or SetUseCurrentDate, which call UpdateCalendar to place day 1, move
 * the current cell to the day and repaint. Change is emitted only when the date changed. Clicks
 * and arrow keys go through ClickCell, which moves the current cell where SelectCell allows and
 * then sets the day. Cell sizes come from resizeEvent and are shared by painting and hit-testing.
 */
#include "calendarex.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "accessibility.h"

namespace rizuzu {

namespace {

// The grid has seven columns (the days of a week) and seven rows (the header plus six weeks).
constexpr int GridSize = 7;

}  // namespace

TCalendarEx::TCalendarEx(QWidget* parent) : QWidget(parent), FDate(QDate::currentDate()) {
  setFocusPolicy(Qt::StrongFocus);
  UpdateCalendar();
}

bool TCalendarEx::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int TCalendarEx::DaysInMonth(int year, int month) {
  static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

void TCalendarEx::SetCalendarDate(const QDate& date) {
  if (!date.isValid()) return;
  // The flag is cleared even when the date is the one already shown; Change is not emitted then.
  FUseCurrentDate = false;
  if (date == FDate) return;
  FDate = date;
  UpdateCalendar();
  emit Change();
}

void TCalendarEx::ChangeDate(int year, int month, int day) {
  // The years a date of ours can have; beyond them a year is no date either.
  const QDate date(year, month, day);
  if (year < 1 || year > 9999 || !date.isValid())
    throw EDateError(QStringLiteral("'%1.%2.%3' is not a valid date")
                         .arg(day).arg(month).arg(year).toStdString());
  FDate = date;
  FUseCurrentDate = false;
  UpdateCalendar();
  emit Change();
}

void TCalendarEx::SetDay(int value) {
  // The month length is checked here, so only a day in range reaches ChangeDate, and with a valid
  // FDate it cannot throw.
  if (value < 1 || value == Day() || value > DaysInMonth(Year(), Month())) return;
  ChangeDate(Year(), Month(), value);
}

void TCalendarEx::SetMonth(int value) {
  // The day is kept: from 31 January, SetMonth(2) builds 31 February and ChangeDate throws.
  if (value < 1 || value > 12 || value == Month()) return;
  ChangeDate(Year(), value, Day());
}

void TCalendarEx::SetYear(int value) {
  // A year above 9999, or 29 February moved to a year that is not leap, reaches ChangeDate and
  // throws there.
  if (value < 1 || value == Year()) return;
  ChangeDate(value, Month(), Day());
}

void TCalendarEx::SetStartOfWeek(TDayOfWeek value) {
  if (value < 0 || value > 6 || value == FStartOfWeek) return;
  FStartOfWeek = value;
  UpdateCalendar();
}

void TCalendarEx::SetUseCurrentDate(bool value) {
  FUseCurrentDate = value;
  if (!value) return;
  const QDate today = QDate::currentDate();
  const bool changed = today != FDate;
  FDate = today;
  UpdateCalendar();
  if (changed) emit Change();
}

void TCalendarEx::UpdateCalendar() {
  // Sunday is 0 here, 7 in QDate.
  const int first = QDate(Year(), Month(), 1).dayOfWeek() % 7;
  // Day 1 goes in column (first - FStartOfWeek) mod 7, and FMonthOffset is 1 minus that column.
  // With StartOfWeek 1, a Sunday gives first 0, shift 0 and offset -5, so day 1 is in column 6; a
  // Wednesday gives shift 3 and offset -1, so day 1 is in column 2.
  const int shift = (first + 1 - FStartOfWeek + 7) % 7;
  FMonthOffset = shift == 0 ? -5 : 2 - shift;
  // FUpdating lets SelectCell accept this move even when ReadOnly is set.
  FUpdating = true;
  // Day - offset equals col + (row - 1) * 7, so day 15 with offset -5 gives 20, which is column 6,
  // row 3; no day goes past row 6.
  MoveCurrent((Day() - FMonthOffset) % GridSize, (Day() - FMonthOffset) / GridSize + 1);
  FUpdating = false;
  // A screen reader hears the chosen day, as a sighted user reads it off the grid.
  setAccessibleDescription(QLocale().toString(FDate, QLocale::LongFormat));
  update();
}

int TCalendarEx::DayOfCell(int col, int row) const {
  if (col < 0 || col >= GridSize || row < 1 || row >= GridSize) return 0;
  const int day = col + FMonthOffset + (row - 1) * GridSize;
  return day >= 1 && day <= DaysInMonth(Year(), Month()) ? day : 0;
}

QString TCalendarEx::CellText(int col, int row) const {
  if (col < 0 || col >= GridSize || row < 0 || row >= GridSize) return {};
  if (row == 0) {
    // QLocale counts Monday 1 ... Sunday 7.
    const int weekday = (col + FStartOfWeek) % GridSize;
    return QLocale().standaloneDayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat).left(1);
  }
  const int day = DayOfCell(col, row);
  return day ? QString::number(day) : QString();
}

bool TCalendarEx::SelectCell(int col, int row) const {
  if (FUpdating) return true;
  // Outside UpdateCalendar, only cells holding a day of the shown month can become current, and
  // none can while ReadOnly is set.
  return !FReadOnly && DayOfCell(col, row) != 0;
}

bool TCalendarEx::MoveCurrent(int col, int row) {
  if (!SelectCell(col, row)) return false;
  if (col != FCol || row != FRow) {
    FCol = col;
    FRow = row;
    update();
  }
  return true;
}

void TCalendarEx::ClickCell(int col, int row) {
  // A click or arrow onto the header, an empty cell or past the grid edge changes nothing; the
  // grid does not wrap to another week or month.
  if (!MoveCurrent(col, row)) return;
  // A day of the month shown is always a date.
  if (const int day = DayOfCell(col, row)) SetDay(day);
}

QRect TCalendarEx::CellRect(int col, int row) const {
  return QRect(col * FColWidth, row * FRowHeight, FColWidth, FRowHeight);
}

bool TCalendarEx::CellAt(const QPoint& pos, int* col, int* row) const {
  // Before the first resize the cell sizes are 0, and no point hits a cell.
  if (FColWidth <= 0 || FRowHeight <= 0 || pos.x() < 0 || pos.y() < 0) return false;
  *col = pos.x() / FColWidth;
  *row = pos.y() / FRowHeight;
  // The blank strip past the seventh column or row gives 7 and is refused.
  return *col < GridSize && *row < GridSize;
}

QSize TCalendarEx::sizeHint() const {
  const QFontMetrics metrics(font());
  return QSize(GridSize * (metrics.horizontalAdvance(QStringLiteral("00")) + 12),
               GridSize * (metrics.height() + 4));
}

void TCalendarEx::resizeEvent(QResizeEvent* event) {
  // The grid covers whole cells only; what is left at the right and bottom stays blank.
  FColWidth = width() / GridSize;
  FRowHeight = height() / GridSize;
  QWidget::resizeEvent(event);
}

void TCalendarEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colors = palette();
  painter.fillRect(rect(), colors.color(QPalette::Window));
  for (int row = 0; row < GridSize; ++row) {
    for (int col = 0; col < GridSize; ++col) {
      const QRect cell = CellRect(col, row);
      // Only pairs of roles the palette means for each other: a high-contrast desktop
      // palette keeps every cell readable.
      QColor back = colors.color(QPalette::Base);
      QColor text = colors.color(QPalette::Text);
      const bool selected = row != 0 && col == FCol && row == FRow;
      if (row == 0) {
        back = colors.color(QPalette::Button);
        text = colors.color(QPalette::ButtonText);
      } else if (selected) {
        back = colors.color(QPalette::Highlight);
        text = ReadableInk(back, colors.color(QPalette::HighlightedText));
      }
      painter.fillRect(cell, back);
      painter.setPen(text);
      painter.drawText(cell, Qt::AlignCenter, CellText(col, row));
      if (selected && hasFocus()) {
        // The chosen day shows where focus is, always: a style may draw its focus frame
        // only after Tab was pressed in the window.
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawRect(cell.adjusted(2, 2, -3, -3));
      }
    }
  }
}

void TCalendarEx::mousePressEvent(QMouseEvent* event) {
  int col = 0, row = 0;
  if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), &col, &row))
    ClickCell(col, row);
  QWidget::mousePressEvent(event);
}

void TCalendarEx::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

void TCalendarEx::keyPressEvent(QKeyEvent* event) {
  int col = FCol, row = FRow;
  switch (event->key()) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    default: QWidget::keyPressEvent(event); return;
  }
  ClickCell(col, row);
}

}  // namespace rizuzu
