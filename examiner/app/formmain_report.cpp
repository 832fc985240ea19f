// What the score page offers beyond the score: the finished test recorded in the score
// history, the history itself, and the report on paper or as a PDF.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>

#include "attemptbuilder.h"
#include "formhistory.h"
#include "formmain.h"
#include "historystore.h"
#include "messagebox.h"
#include "pageprint.h"
#include "scope_exit.h"
#include "stringtable.h"
#include "webbrowser.h"

namespace rizuzu {

void TFMain::RecordAttempt() {
  TAttemptContext context;
  context.TestTitle = FTestTitle;
  context.Kind = FTestKind;
  context.Candidate = FOptions.StudentName;
  context.Started = FTestStarted;
  context.Ended = Now();
  // The time the clock counted: pauses moved its start, so they are left out.
  const QDateTime clockStart =
      FOptions.StartTime.isValid() ? FOptions.StartTime : FTestStarted;
  context.SecondsUsed = std::clamp<qint64>(clockStart.secsTo(context.Ended), 0,
                                           std::max<qint64>(0, FTestStarted.secsTo(context.Ended)));
  TAttempt attempt = MakeAttempt(FExam, FTest, context);

  THistoryStore store(FHistoryPath);
  const bool recorded = store.Open() && store.Record(attempt);
  const QString caption = LoadStr(sAppTitle);
  if (!store.MovedAside().isEmpty())
    ShowMessageBox(FormatStr(sHistoryMovedAside, {QDir::toNativeSeparators(store.MovedAside())}),
                   caption, mbOK | mbIconWarning, this);
  if (!recorded)
    ShowMessageBox(FormatStr(sHistoryNotSaved, {store.Error()}), caption, mbOK | mbIconWarning,
                   this);
}

void TFMain::UpdateHistoryAction() {
  // A history that cannot be read has nothing to show.
  THistoryStore store(FHistoryPath);
  bool ok = false;
  const int count = QFileInfo::exists(FHistoryPath) && store.Open(THistoryStore::TMode::ReadOnly)
                        ? store.CountAttempts(QString::fromStdString(FExam.Guid()), &ok)
                        : 0;
  acScoreHistory->setEnabled(ok && count > 0);
}

void TFMain::ShowScoreHistory() {
  THistoryStore store(FHistoryPath);
  const QString caption = LoadStr(sAppTitle);
  if (!store.Open()) {
    ShowMessageBox(FormatStr(sHistoryNotOpened, {store.Error()}), caption, mbOK | mbIconError,
                   this);
    UpdateHistoryAction();
    return;
  }
  if (!store.MovedAside().isEmpty())
    ShowMessageBox(FormatStr(sHistoryMovedAside, {QDir::toNativeSeparators(store.MovedAside())}),
                   caption, mbOK | mbIconWarning, this);
  {
    TFHistory dialog(store, QString::fromStdString(FExam.Guid()),
                     QString::fromStdString(FExam.Title()), this);
    dialog.exec();
  }
  store.Close();
  UpdateHistoryAction();
}

void TFMain::PrintReport() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(LocalePageLayout(QLocale()));
  printer.setDocName(QString::fromStdString(FExam.Title()));
  printer.setCreator(LoadStr(sAppTitle));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Print Report"));
  if (dialog.exec() != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  bool printed = false;
  {
    ScopeExit cursor([] { QApplication::restoreOverrideCursor(); });
    printed = PrintPage(*wbQuestion, printer, &error);
  }
  if (!printed)
    ShowMessageBox(FormatStr(sPrintFailed, {error}), LoadStr(sAppTitle), mbOK | mbIconError, this);
}

}  // namespace rizuzu
