#include "pxscommon_gui.h"

#include <QDate>
#include <cmath>

#include "browsercheck.h"
#include "clndr.h"
#include "formabout.h"
#include "messagetr.h"

namespace {

// CheckErrors' messages follow the program's language from the moment the library
// is loaded.
[[maybe_unused]] const bool MessagesTranslated = (rizuzu::InstallMessageTranslation(), true);

}  // namespace

extern "C" void ShowAbout(QWidget* Parent) {
  rizuzu::TFAbout about(rizuzu::AboutArgument(rizuzu::AboutFields()), Parent);
  about.exec();
}

extern "C" int CheckIEVer(QWidget* AppWindow) {
  return rizuzu::CheckWebEngineVersion(AppWindow) ? 1 : 0;
}

extern "C" int ShowCalendar(QWidget* Parent, double* Date) {
  if (!Date) return 0;
  const double given = *Date;
  const QDate shown = given != 0 ? rizuzu::DateFromSerial(given) : QDate();
  rizuzu::TFCalendar calendar(Parent);
  calendar.SetDate(shown);
  if (calendar.exec() != QDialog::Accepted) return 0;
  const QDate chosen = calendar.Date();
  // The day the caller gave comes back as it was, its time of day included.
  if (chosen != shown) *Date = rizuzu::SerialFromDate(chosen);
  return 1;
}
