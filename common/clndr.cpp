#include "clndr.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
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
  // Laid out rather than placed: the desktop's font, at any size, fits. At the usual
  // font the window has its old size, the grid its 7 x 32 by 7 x 16 pixels at least.

  GroupBox1 = new QGroupBox(tr(" &Date "), this);

  cbMonth = new QComboBox(GroupBox1);
  cbMonth->setAccessibleName(tr("Month"));
  for (int month = 1; month <= 12; ++month)
    cbMonth->addItem(QLocale().standaloneMonthName(month, QLocale::LongFormat));
  cbMonth->setMaxVisibleItems(12);

  meYear = new QSpinBox(GroupBox1);
  meYear->setAccessibleName(tr("Year"));
  // What four digits can hold; a year below 1 is left alone by the grid.
  meYear->setRange(0, 9999);
  meYear->setGroupSeparatorShown(false);
  meYear->setWrapping(false);
  meYear->setMinimumWidth(80);

  Panel1 = new QFrame(GroupBox1);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setLineWidth(1);
  clMain = new TCalendarEx(Panel1);
  clMain->setAccessibleName(tr("Days of the month"));
  clMain->setMinimumSize(224, 112);
  clMain->SetStartOfWeek(1);
  auto* panel = new QVBoxLayout(Panel1);
  panel->setContentsMargins(1, 1, 1, 1);
  panel->addWidget(clMain);

  auto* date = new QGridLayout(GroupBox1);
  date->setContentsMargins(12, 12, 12, 12);
  date->addWidget(cbMonth, 0, 0);
  date->addWidget(meYear, 0, 1);
  date->addWidget(Panel1, 1, 0, 1, 2);
  date->setColumnStretch(0, 1);

  btnOK = new QPushButton(tr("&OK"), this);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(tr("&Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 8);
  layout->addWidget(GroupBox1);
  layout->addLayout(buttons);
  // As large as its contents need, and no larger: a calendar has nothing to stretch.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ShowControlsOf(clMain->CalendarDate());
  connect(cbMonth, &QComboBox::currentIndexChanged, this, &TFCalendar::DateControlsChanged);
  connect(meYear, &QSpinBox::valueChanged, this, &TFCalendar::DateControlsChanged);
  connect(clMain, &TCalendarEx::DoubleClicked, this, &QDialog::accept);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Centred on the desktop the owner is on.
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  adjustSize();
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
