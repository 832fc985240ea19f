#include "clndr.h"

#include <algorithm>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <cmath>

#include "calendarex.h"

namespace rizuzu {

namespace {

const QDate SerialBase(1899, 12, 30);

}  // namespace

QDate DateFromSerial(double serial) {
  // Days before the base count towards it too: -1.25 is 29 December 1899, 6 o'clock.
  if (!std::isfinite(serial) || std::fabs(serial) > 3.0e6) return {};
  const QDate date = SerialBase.addDays(static_cast<qint64>(std::trunc(serial)));
  return date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

double SerialFromDate(const QDate& date) {
  return date.isValid() ? static_cast<double>(SerialBase.daysTo(date)) : 0.0;
}

TFCalendar::TFCalendar(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Calendar"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  // The grid's inner area is a whole number of cells: 7 x 32 by 7 x 16 pixels.
  setFixedSize(273, 224);

  GroupBox1 = new QGroupBox(tr(" &Date "), this);
  GroupBox1->setGeometry(8, 4, 258, 180);

  cbMonth = new QComboBox(GroupBox1);
  cbMonth->setGeometry(16, 22, 138, 24);
  for (int month = 1; month <= 12; ++month)
    cbMonth->addItem(QLocale().standaloneMonthName(month, QLocale::LongFormat));
  cbMonth->setMaxVisibleItems(12);

  meYear = new QSpinBox(GroupBox1);
  meYear->setGeometry(162, 22, 80, 24);
  // What four digits can hold; a year below 1 is left alone by the grid.
  meYear->setRange(0, 9999);
  meYear->setGroupSeparatorShown(false);
  meYear->setWrapping(false);

  Panel1 = new QFrame(GroupBox1);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(16, 54, 226, 114);
  clMain = new TCalendarEx(Panel1);
  clMain->setGeometry(1, 1, 224, 112);
  clMain->SetStartOfWeek(1);

  btnOK = new QPushButton(tr("&OK"), this);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(tr("&Cancel"), this);
  // 75 pixels each, ending at 266, wider (towards the left) where a translation needs it.
  const int cancelWidth = std::max(75, btnCancel->sizeHint().width());
  const int okWidth = std::max(75, btnOK->sizeHint().width());
  btnCancel->setGeometry(266 - cancelWidth, 192, cancelWidth, 25);
  btnOK->setGeometry(266 - cancelWidth - 6 - okWidth, 192, okWidth, 25);

  ShowControlsOf(clMain->CalendarDate());
  connect(cbMonth, &QComboBox::currentIndexChanged, this, &TFCalendar::DateControlsChanged);
  connect(meYear, &QSpinBox::valueChanged, this, &TFCalendar::DateControlsChanged);
  connect(clMain, &TCalendarEx::DoubleClicked, this, &QDialog::accept);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Centred on the desktop the owner is on.
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

void TFCalendar::SetDate(const QDate& date) {
  if (date.isValid())
    clMain->SetCalendarDate(date);
  else
    clMain->SetUseCurrentDate(true);
  ShowControlsOf(clMain->CalendarDate());
}

QDate TFCalendar::Date() const { return clMain->CalendarDate(); }

void TFCalendar::ShowControlsOf(const QDate& date) {
  FFilling = true;
  meYear->setValue(date.year());
  cbMonth->setCurrentIndex(date.month() - 1);
  FFilling = false;
}

void TFCalendar::DateControlsChanged() {
  if (FFilling) return;
  // An impossible pair (31 January, then February) leaves the grid on its last date.
  try {
    clMain->SetMonth(cbMonth->currentIndex() + 1);
  } catch (const EDateError&) {
  }
  try {
    clMain->SetYear(meYear->value());
  } catch (const EDateError&) {
  }
  // The month list must not name a month the grid does not show. The year box is left
  // as it is: the user may be typing a year digit by digit.
  if (cbMonth->currentIndex() != clMain->Month() - 1) {
    FFilling = true;
    cbMonth->setCurrentIndex(clMain->Month() - 1);
    FFilling = false;
  }
}

}  // namespace rizuzu
