// The clock of the running test, Pause, Timer On and the Options dialog.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "formmain.h"
#include "formoptions.h"
#include "passwordstore.h"
#include "resultssettings.h"
#include "messagebox.h"
#include "pagewords.h"
#include "stringtable.h"
#include "timegauge.h"

namespace rizuzu {

void TFMain::SetNow(TNowFunction now) {
  FNow = now ? std::move(now) : TNowFunction([] { return QDateTime::currentDateTime(); });
}

QDateTime TFMain::Now() const { return FNow(); }

void TFMain::RefreshClock() {
  if (FCurrentIndex < 0) return;
  const bool active = FOptions.TimerOn && !FOptions.TimeExpired;
  // The gauge stays enabled: its pop-up menu is where the clock is switched on again.
  lblRmng->setEnabled(active);
  lblTime->setEnabled(active);
  if (active)
    FTickTimer.start();
  else
    FTickTimer.stop();
  gTime->SetMaxValue(FOptions.TestTime * 60);
  acTimerOn->setChecked(active);
  acPause->setEnabled(active);
  if (active) {
    ClockTick();
  } else {
    gTime->SetFull();
    lblTime->setText(QStringLiteral("00:00:00"));
  }
}

void TFMain::Tick() {
  // A dialog, a message box or an answer capture holds the clock; time keeps running
  // and the next tick after it shows the truth.
  if (FCapturing || FHandlingSubmission || QApplication::activeModalWidget()) return;
  if (!FTickTimer.isActive()) return;
  ClockTick();
}

void TFMain::ShowTimeLeft(qint64 seconds) {
  seconds = std::max<qint64>(seconds, 0);
  lblTime->setText(QStringLiteral("%1:%2:%3")
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(seconds % 60, 2, 10, QLatin1Char('0')));
  // The clock face says the same to a screen reader.
  gTime->setAccessibleDescription(lblRmng->text() + QLatin1Char(' ') + lblTime->text());
}

void TFMain::ClockTick() {
  const QDateTime now = Now();
  const QDateTime end = FOptions.StartTime.addSecs(qint64{FOptions.TestTime} * 60);
  FOptions.TimeExpired = now > end;
  if (!FOptions.TimeExpired) {
    ShowTimeLeft(now.msecsTo(end) / 1000);
    gTime->SetProgress(static_cast<int>(FOptions.StartTime.msecsTo(now) / 1000));
    FOptions.MinutesLeft = (gTime->MaxValue() - gTime->Progress()) / 60;
    return;
  }
  acTimerOn->setEnabled(false);
  FTickTimer.stop();
  gTime->SetFull();
  const TMessageBoxResult answer =
      ShowMessageBox(LoadStr(sTimeExpired), QString::fromStdString(FExam.ShortTitle()),
                     mbYesNo | mbIconQuestion, this);
  if (answer == idYes) {
    RefreshClock();
  } else {
    Capture();
    ShowScore();
  }
}

void TFMain::TimerOnTriggered() {
  // The action's check has already turned; time spent with the clock off still counts.
  FOptions.TimerOn = acTimerOn->isChecked();
  RefreshClock();
}

void TFMain::Pause() {
  if (!acPause->isEnabled()) return;
  FTickTimer.stop();
  const QDateTime t0 = Now();
  ShowMessageBox(LoadStr(sTestPaused), QString::fromStdString(FExam.ShortTitle()),
                 mbOK | mbIconInformation, this);
  FOptions.StartTime = FOptions.StartTime.addMSecs(t0.msecsTo(Now()));
  FTickTimer.start();
  ClockTick();
}

void TFMain::EditOptions() {
  TFrmOptions dialog(this);
  TOptionsValues values;
  values.FontName = FOptions.FontName;
  values.FontSize = FOptions.FontSize;
  values.StudentName = FOptions.StudentName;
  values.TimerOn = FOptions.TimerOn;
  values.RandomizeChoices = FOptions.RandomizeChoices;
  values.ShowGradeItem = FOptions.ShowGradeItem;
  values.TestTime = FOptions.TestTime;
  values.MinutesLeft = FOptions.MinutesLeft;
  values.TimeExpired = FOptions.TimeExpired;
  values.TestStarted = FCurrentIndex >= 0;
  const TResultsSettings results = ReadResultsSettings();
  values.ResultsUrl = results.Url;
  values.ResultsUser = results.User;
  values.ResultsFromSystem = results.FromSystem;
  if (results.Active())
    values.ResultsPassword = FPasswords->ReadSecret(results.PasswordKey()).value_or(QString());
  const TOptionsValues before = values;
  dialog.SetValues(values);
  if (dialog.exec() != QDialog::Accepted) return;

  values = dialog.Values();
  if (values.ResultsUrl != before.ResultsUrl || values.ResultsUser != before.ResultsUser ||
      values.ResultsPassword != before.ResultsPassword) {
    if (!results.FromSystem) WriteResultsSettings(values.ResultsUrl, values.ResultsUser);
    TResultsSettings now = ReadResultsSettings();
    if (now.Active()) {
      if (values.ResultsPassword.isEmpty())
        FPasswords->RemoveSecret(now.PasswordKey());
      else
        FPasswords->WriteSecret(now.PasswordKey(), values.ResultsPassword);
    }
    StartResults();
  }
  // A font the list did not offer leaves the pages' font as it was.
  if (!values.FontName.isEmpty()) {
    FOptions.FontName = values.FontName;
    FExam.SetFontName(values.FontName.toStdString());
  }
  if (!values.FontSize.isEmpty()) {
    FOptions.FontSize = values.FontSize;
    FExam.SetFontSize(values.FontSize.toStdString());
  }
  FOptions.StudentName = values.StudentName;
  FOptions.TimerOn = values.TimerOn;
  FOptions.RandomizeChoices = values.RandomizeChoices;
  FOptions.ShowGradeItem = values.ShowGradeItem;
  // The clock then shows the minutes chosen in the dialog. Whole minutes only: when
  // they were left as they were, the seconds of the running minute must not be lost.
  if (values.MinutesLeft != FOptions.MinutesLeft) {
    FOptions.MinutesLeft = values.MinutesLeft;
    FOptions.StartTime = Now().addSecs(qint64{FOptions.MinutesLeft - FOptions.TestTime} * 60);
  }
  // Grade Item stays hidden while answers are reviewed: there is nothing to grade.
  SetGradeItemVisible(FOptions.ShowGradeItem && !FReviewMode);
  RefreshClock();
  if (FCurrentIndex < 0) return;
  if (pnlLine->isVisible()) {
    // On the score page the new font and name show on the score page itself.
    FExam.RenderScore(FPageFileName.toStdString());
    TranslatePageFile(FPageFileName);
    NavigateToPage();
    return;
  }
  Capture();
  if (!lvQuestions->isVisible()) ShowQuestion();
}

}  // namespace rizuzu
