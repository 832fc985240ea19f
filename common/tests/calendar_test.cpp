// The month grid and the calendar dialog, driven as a user would.

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "a11yaudit.h"
#include "calendarex.h"
#include "clndr.h"

using namespace rizuzu;

// Qt Test runs these slots in declaration order; each slot ending in _data gives the rows for
// which its namesake runs once each.
class TCalendarTest : public QObject {
  Q_OBJECT
private slots:
  void LayoutPutsDayOneUnderItsWeekday_data();
  void LayoutPutsDayOneUnderItsWeekday();
  void HeaderShowsWeekdayInitials();
  void LeapYears_data();
  void LeapYears();
  void SettersIgnoreWhatIsNoChange();
  void ImpossibleCombinationKeepsTheDate();
  void UseCurrentDateTakesToday();
  void ClickPicksADayOnlyOnDayCells();
  void DialogControlsFollowAndSteerTheGrid();
  void DoubleClickClosesWithOK();
  void EveryCellReadable_data();
  void EveryCellReadable();
  void FocusShows();
  void DialogNamesItsControlsAndKeepsAltLettersApart();
  void DialogGrowsWithTheDesktopsFont();
};

// A desktop set to larger text: the dialog takes that font, nothing of it is cut off,
// and every day of the grid fits its cell.
void TCalendarTest::DialogGrowsWithTheDesktopsFont() {
  const QFont before = QApplication::font();
  // The guard restores the application font even when a QVERIFY returns early, so later tests do
  // not run at the larger size.
  auto restore = qScopeGuard([&] { QApplication::setFont(before); });
  QFont large = before;
  // For example, 9 pt becomes 13.5 pt.
  large.setPointSizeF(before.pointSizeF() * 1.5);
  QApplication::setFont(large);
  TFCalendar dialog;
  dialog.SetDate(QDate(2024, 1, 15));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The dialog is created after the font change, so it must have taken the larger font.
  QCOMPARE(dialog.font().pointSizeF(), large.pointSizeF());
  a11yaudit::Shot(&dialog, QStringLiteral("calendar-large"));
  const QStringList cut = a11yaudit::CutOffCaptions(&dialog);
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
  TCalendarEx* grid = dialog.Calendar();
  const QFontMetrics metrics(grid->font());
  // Row 0 is the weekday row; empty cells give an empty text and fit trivially.
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 7; ++col) {
      const QRect cell = grid->CellRect(col, row);
      const QString text = grid->CellText(col, row);
      QVERIFY2(metrics.horizontalAdvance(text) <= cell.width() && metrics.height() <= cell.height(),
               qPrintable(text));
    }
  // The grid ends above the buttons, not under them.
  QVERIFY(grid->mapTo(&dialog, grid->rect().bottomLeft()).y() <
          dialog.findChild<QPushButton*>()->geometry().top());
}

void TCalendarTest::DialogNamesItsControlsAndKeepsAltLettersApart() {
  TFCalendar dialog;
  dialog.show();
  // The dialog must be shown, because the audit passes over controls that are not visible to the
  // window.
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  const QStringList problems = a11yaudit::AuditWindow(&dialog);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TCalendarTest::EveryCellReadable_data() {
  QTest::addColumn<bool>("highContrast");
  // Each row runs EveryCellReadable once, here with the widget style's own colours.
  QTest::newRow("the style's palette") << false;
  QTest::newRow("a high-contrast palette") << true;
}

// Weekday heads, days and the chosen day reach WCAG AA's 4.5:1, with and without focus,
// in the style's palette and in a desktop's high-contrast one.
void TCalendarTest::EveryCellReadable() {
  QFETCH(bool, highContrast);
  TCalendarEx calendar;
  if (highContrast) calendar.setPalette(a11yaudit::HighContrastPalette());
  calendar.SetCalendarDate(QDate(2024, 1, 15));
  // The size hint gives the cells their natural size, the size a user first sees.
  calendar.resize(calendar.sizeHint());
  calendar.show();
  QVERIFY(QTest::qWaitForWindowActive(&calendar));
  // Each palette is grabbed twice, since the grid draws differently with focus, as FocusShows
  // requires.
  for (bool focused : {false, true}) {
    if (focused) calendar.setFocus(); else calendar.clearFocus();
    const QImage grab = calendar.grab().toImage();
    a11yaudit::Shot(&calendar, QStringLiteral("calendar-grid-%1-%2")
                                   .arg(highContrast ? "contrast" : "style", focused ? "focus" : "nofocus"));
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 7; ++col) {
        // Empty cells hold no text to judge.
        if (calendar.CellText(col, row).isEmpty()) continue;
        const double ratio = a11yaudit::TextContrast(grab, calendar.CellRect(col, row));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("cell %1,%2 (%3): %4:1")
                                              .arg(col).arg(row)
                                              .arg(calendar.CellText(col, row))
                                              .arg(ratio)));
      }
  }
}

// The keyboard's place shows: the grid with focus is not the grid without it.
void TCalendarTest::FocusShows() {
  TCalendarEx calendar;
  calendar.SetCalendarDate(QDate(2024, 1, 15));
  calendar.resize(calendar.sizeHint());
  calendar.show();
  QVERIFY(QTest::qWaitForWindowActive(&calendar));
  calendar.setFocus();
  QVERIFY(calendar.hasFocus());
  const QImage focused = calendar.grab().toImage();
  calendar.clearFocus();
  // The two grabs must differ in at least one pixel.
  QVERIFY(focused != calendar.grab().toImage());
}

void TCalendarTest::LayoutPutsDayOneUnderItsWeekday_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<int>("startOfWeek");
  QTest::addColumn<int>("firstCol");   // column of day 1 in row 1
  QTest::addColumn<int>("lastCol");    // cell of the month's last day
  QTest::addColumn<int>("lastRow");
  QTest::addColumn<int>("col");        // the current cell: the date's own day
  QTest::addColumn<int>("row");
  // 1 January 2024 is a Monday, 1 October 2023 a Sunday.
  QTest::newRow("Monday, week from Monday") << QDate(2024, 1, 15) << 1 << 0 << 2 << 5 << 0 << 3;
  // Monday first: 1 October 2023 is a Sunday in column 6 of row 1, and the 31st lies 36 cells
  // further along, at row 1 + 36 / 7 = 6, column 36 % 7 = 1.
  QTest::newRow("Sunday, week from Monday") << QDate(2023, 10, 1) << 1 << 6 << 1 << 6 << 6 << 1;
  QTest::newRow("Sunday, week from Sunday") << QDate(2023, 10, 31) << 0 << 0 << 2 << 5 << 2 << 5;
  QTest::newRow("Monday, week from Sunday") << QDate(2024, 1, 1) << 0 << 1 << 3 << 5 << 1 << 1;
  // February 2021 begins on a Monday and fills exactly four rows.
  QTest::newRow("four rows") << QDate(2021, 2, 28) << 1 << 0 << 6 << 4 << 6 << 4;
}

void TCalendarTest::LayoutPutsDayOneUnderItsWeekday() {
  QFETCH(QDate, date);
  QFETCH(int, startOfWeek);
  QFETCH(int, firstCol);
  QFETCH(int, lastCol);
  QFETCH(int, lastRow);
  QFETCH(int, col);
  QFETCH(int, row);
  TCalendarEx calendar;
  calendar.SetStartOfWeek(startOfWeek);
  calendar.SetCalendarDate(date);

  // Cells before firstCol in row 1 are blank, and from firstCol on they count up from 1; with
  // firstCol 6 only column 6 shows "1".
  for (int c = 0; c < 7; ++c)
    QCOMPARE(calendar.CellText(c, 1), c == firstCol ? QStringLiteral("1")
                                      : c < firstCol ? QString()
                                                     : QString::number(c - firstCol + 1));
  const int last = TCalendarEx::DaysInMonth(date.year(), date.month());
  QCOMPARE(calendar.DayOfCell(lastCol, lastRow), last);
  // Nothing after the last day, to the end of the grid.
  for (int r = lastRow; r < 7; ++r)
    for (int c = r == lastRow ? lastCol + 1 : 0; c < 7; ++c)
      QCOMPARE(calendar.CellText(c, r), QString());
  // Col and Row give the cell of the date's own day, which must hold that day.
  QCOMPARE(calendar.Col(), col);
  QCOMPARE(calendar.Row(), row);
  QCOMPARE(calendar.DayOfCell(col, row), date.day());
}

void TCalendarTest::HeaderShowsWeekdayInitials() {
  TCalendarEx calendar;
  // 1 puts Monday first and 0 Sunday; QLocale numbers Monday 1 to Sunday 7, and the header shows
  // the first letter of each short name.
  calendar.SetStartOfWeek(1);
  const QLocale locale = QLocale::system();
  // Monday first, Sunday last.
  QCOMPARE(calendar.CellText(0, 0), locale.dayName(1, QLocale::ShortFormat).left(1));
  QCOMPARE(calendar.CellText(6, 0), locale.dayName(7, QLocale::ShortFormat).left(1));
  calendar.SetStartOfWeek(0);
  QCOMPARE(calendar.CellText(0, 0), locale.dayName(7, QLocale::ShortFormat).left(1));
  QCOMPARE(calendar.CellText(1, 0), locale.dayName(1, QLocale::ShortFormat).left(1));
}

void TCalendarTest::LeapYears_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<bool>("leap");
  // 2000 is divisible by 400, so it is a leap year; 1900 is divisible by 100 but not by 400, so it
  // is not.
  QTest::newRow("2000") << 2000 << true;
  QTest::newRow("2004") << 2004 << true;
  QTest::newRow("1900") << 1900 << false;
  QTest::newRow("2023") << 2023 << false;
}

void TCalendarTest::LeapYears() {
  QFETCH(int, year);
  QFETCH(bool, leap);
  QCOMPARE(TCalendarEx::IsLeapYear(year), leap);
  QCOMPARE(TCalendarEx::DaysInMonth(year, 2), leap ? 29 : 28);

  TCalendarEx calendar;
  calendar.SetCalendarDate(QDate(year, 2, 1));
  // In a common year the 29th is refused and the day stays 1.
  calendar.SetDay(29);
  QCOMPARE(calendar.Day(), leap ? 29 : 1);
  // The grid offers the 29th exactly when the year has it.
  bool offered = false;
  // Rows start at 1 to skip the weekday heads.
  for (int r = 1; r < 7; ++r)
    for (int c = 0; c < 7; ++c) offered = offered || calendar.DayOfCell(c, r) == 29;
  QCOMPARE(offered, leap);
}

void TCalendarTest::SettersIgnoreWhatIsNoChange() {
  TCalendarEx calendar;
  calendar.SetCalendarDate(QDate(2023, 4, 10));
  QSignalSpy changes(&calendar, &TCalendarEx::Change);
  // Each of these is out of range or no change, and each must neither move the date nor emit
  // Change.
  calendar.SetDay(31);   // April has 30 days
  calendar.SetDay(0);
  calendar.SetDay(10);   // unchanged
  calendar.SetMonth(13);
  calendar.SetMonth(0);
  calendar.SetYear(0);
  calendar.SetYear(-5);
  QCOMPARE(calendar.CalendarDate(), QDate(2023, 4, 10));
  QCOMPARE(changes.count(), 0);

  // Three real changes must emit Change once each, and a set date is not today's date.
  calendar.SetDay(30);
  calendar.SetMonth(6);
  calendar.SetYear(2024);
  QCOMPARE(calendar.CalendarDate(), QDate(2024, 6, 30));
  QCOMPARE(changes.count(), 3);
  QVERIFY(!calendar.UseCurrentDate());
}

void TCalendarTest::ImpossibleCombinationKeepsTheDate() {
  TCalendarEx calendar;
  calendar.SetCalendarDate(QDate(2023, 1, 31));
  QSignalSpy changes(&calendar, &TCalendarEx::Change);
  // 31 January cannot move to February, so an EDateError is thrown and the date stays as it was.
  QVERIFY_THROWS_EXCEPTION(EDateError, calendar.SetMonth(2));
  QCOMPARE(calendar.CalendarDate(), QDate(2023, 1, 31));
  calendar.SetCalendarDate(QDate(2000, 2, 29));
  // The spy is cleared after SetCalendarDate, so that only the refused calls are counted.
  changes.clear();
  QVERIFY_THROWS_EXCEPTION(EDateError, calendar.SetYear(2001));
  // 29 February has no place in 2001, and the year 10000 is refused too.
  QVERIFY_THROWS_EXCEPTION(EDateError, calendar.SetYear(10000));
  QCOMPARE(calendar.CalendarDate(), QDate(2000, 2, 29));
  QCOMPARE(changes.count(), 0);
}

void TCalendarTest::UseCurrentDateTakesToday() {
  TCalendarEx calendar;
  // A new grid follows today until a date is set, and following today can be turned on again.
  QVERIFY(calendar.UseCurrentDate());
  QCOMPARE(calendar.CalendarDate(), QDate::currentDate());
  calendar.SetCalendarDate(QDate(1999, 12, 31));
  QVERIFY(!calendar.UseCurrentDate());
  calendar.SetUseCurrentDate(true);
  QCOMPARE(calendar.CalendarDate(), QDate::currentDate());
}

void TCalendarTest::ClickPicksADayOnlyOnDayCells() {
  TCalendarEx calendar;
  // The grid gets cells of about 30 by 20 pixels, large enough to hit.
  calendar.resize(7 * 30, 7 * 20);
  calendar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&calendar));
  calendar.SetStartOfWeek(1);
  calendar.SetCalendarDate(QDate(2023, 10, 1));  // a Sunday: row 1 has only column 6
  QSignalSpy changes(&calendar, &TCalendarEx::Change);

  // Day 1 is in column 6, so a cell's day is its column minus 5, plus 7 for each row below row 1:
  // cell (3, 3) is day 12.
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(3, 3).center());
  QCOMPARE(calendar.Day(), 3 + (-5) + 2 * 7);  // column + offset + the rows above
  QCOMPARE(calendar.Col(), 3);
  QCOMPARE(calendar.Row(), 3);
  QCOMPARE(changes.count(), 1);

  // Empty cells and the weekday row cannot be chosen.
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(0, 1).center());
  // Neither the blank cell before day 1 nor a weekday head changes the day.
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(2, 0).center());
  QCOMPARE(calendar.Day(), 12);
  QCOMPARE(calendar.Row(), 3);

  // Read-only, the grid ignores clicks; once editable again, the Right arrow moves on one day, to
  // 13.
  calendar.SetReadOnly(true);
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(4, 4).center());
  QCOMPARE(calendar.Day(), 12);
  calendar.SetReadOnly(false);
  QTest::keyClick(&calendar, Qt::Key_Right);
  QCOMPARE(calendar.Day(), 13);
}

void TCalendarTest::DialogControlsFollowAndSteerTheGrid() {
  TFCalendar dialog;
  dialog.SetDate(QDate(2004, 1, 31));
  // The dialog puts Monday first, and January is index 0 of the twelve months.
  QCOMPARE(dialog.Calendar()->StartOfWeek(), 1);
  QCOMPARE(dialog.MonthList()->count(), 12);
  QCOMPARE(dialog.MonthList()->currentIndex(), 0);
  QCOMPARE(dialog.YearBox()->value(), 2004);

  // Index 2 is March, and day 31 is kept.
  dialog.MonthList()->setCurrentIndex(2);
  QCOMPARE(dialog.Date(), QDate(2004, 3, 31));
  dialog.YearBox()->setValue(2005);
  QCOMPARE(dialog.Date(), QDate(2005, 3, 31));
  // 31 April is no date: the grid keeps March and the list says so again.
  dialog.MonthList()->setCurrentIndex(3);
  QCOMPARE(dialog.Date(), QDate(2005, 3, 31));
  QCOMPARE(dialog.MonthList()->currentIndex(), 2);
  // A year below 1 (the box allows 0) leaves the grid alone.
  dialog.YearBox()->setValue(0);
  // The year box's value of 0 is refused by the grid, which keeps 31 March 2005.
  QCOMPARE(dialog.Date(), QDate(2005, 3, 31));

  // A null date makes the dialog follow today again.
  dialog.SetDate(QDate());
  QCOMPARE(dialog.Date(), QDate::currentDate());
  QVERIFY(dialog.Calendar()->UseCurrentDate());
}

void TCalendarTest::DoubleClickClosesWithOK() {
  TFCalendar dialog;
  dialog.SetDate(QDate(2024, 1, 15));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  TCalendarEx* grid = dialog.Calendar();
  QSignalSpy finished(&dialog, &QDialog::finished);
  // January 2024 begins on a Monday in column 0, so cell (2, 2) is 2 + 1 + 7 = day 10. The
  // double-click both picks that day and accepts the dialog.
  QTest::mouseDClick(grid, Qt::LeftButton, {}, grid->CellRect(2, 2).center());
  QCOMPARE(finished.count(), 1);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.Date(), QDate(2024, 1, 10));
}

int main(int argc, char** argv) {
  // QApplication must exist before any widget is created.
  QApplication app(argc, argv);
  TCalendarTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "calendar_test.moc"
