// What the score page offers beyond the score: the finished test recorded in the score
// history, the history itself, and the report on paper or as a PDF.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QSysInfo>

#include "attemptbuilder.h"
#include "formhistory.h"
#include "formmain.h"
#include "historystore.h"
#include "messagebox.h"
#include "pageprint.h"
#include "resultspayload.h"
#include "resultssender.h"
#include "scope_exit.h"
#include "stringtable.h"
#include "webbrowser.h"

namespace rizuzu {

THistoryStore* TFMain::History() {
  // Kept open from the first use on: closing the last connection folds the log back
  // into the database, the slowest part of recording a test. A file removed meanwhile
  // is made anew rather than written to where nobody will find it.
  if (FHistory && FHistory->IsOpen() && !QFileInfo::exists(FHistoryPath)) FHistory->Close();
  if (!FHistory) FHistory = std::make_unique<THistoryStore>(FHistoryPath);
  if (!FHistory->IsOpen()) FHistory->Open();
  return FHistory.get();
}

void TFMain::RecordAttempt() {
  TAttemptContext context;
  context.TestTitle = FTestTitle;
  context.Kind = FTestKind;
  context.Candidate = FOptions.StudentName;
  context.AttemptUuid = FAttemptUuid;
  context.Seat = QSysInfo::machineHostName();
  if (FSender) context.CandidateID = FCandidateID;
  context.Started = FTestStarted;
  context.Ended = Now();
  // The time the clock counted: pauses moved its start, so they are left out.
  const QDateTime clockStart = FOptions.StartTime.isValid() ? FOptions.StartTime : FTestStarted;
  context.SecondsUsed = std::clamp<qint64>(clockStart.secsTo(context.Ended), 0,
                                           std::max<qint64>(0, FTestStarted.secsTo(context.Ended)));
  TAttempt attempt = MakeAttempt(FExam, FTest, context);

  THistoryStore* store = History();
  // With a results server, the copy for it is queued in the same transaction.
  const bool recorded =
      store->IsOpen() && store->Record(attempt, FSender ? AttemptPayload(attempt) : QByteArray());
  const QString caption = LoadStr(sAppTitle);
  const QString movedAside = store->TakeMovedAside();
  if (!movedAside.isEmpty())
    ShowMessageBox(FormatStr(sHistoryMovedAside, {QDir::toNativeSeparators(movedAside)}), caption,
                   mbOK | mbIconWarning, this);
  if (!recorded) {
    ShowMessageBox(FormatStr(sHistoryNotSaved, {store->Error()}), caption, mbOK | mbIconWarning,
                   this);
    // Tried afresh next time: the folder may be writable by then.
    store->Close();
  }
  if (recorded && FSender) {
    SetResultState(tr("Sending the result..."));
    FSender->SendNow();
  }
}

void TFMain::UpdateHistoryAction() {
  // Nothing recorded, or a history that cannot be read: nothing to show.
  bool ok = false;
  int count = 0;
  if (QFileInfo::exists(FHistoryPath)) {
    THistoryStore* store = History();
    if (store->IsOpen()) count = store->CountAttempts(QString::fromStdString(FExam.Guid()), &ok);
  }
  acScoreHistory->setEnabled(ok && count > 0);
}

void TFMain::ShowScoreHistory() {
  THistoryStore* store = History();
  const QString caption = LoadStr(sAppTitle);
  if (!store->IsOpen()) {
    ShowMessageBox(FormatStr(sHistoryNotOpened, {store->Error()}), caption, mbOK | mbIconError,
                   this);
    store->Close();
    UpdateHistoryAction();
    return;
  }
  const QString movedAside = store->TakeMovedAside();
  if (!movedAside.isEmpty())
    ShowMessageBox(FormatStr(sHistoryMovedAside, {QDir::toNativeSeparators(movedAside)}), caption,
                   mbOK | mbIconWarning, this);
  {
    TFHistory dialog(*store, QString::fromStdString(FExam.Guid()),
                     QString::fromStdString(FExam.Title()), this);
    dialog.exec();
  }
  UpdateHistoryAction();
}

namespace {

// The score page names the candidate but not the schema; a sheet of paper on a desk
// needs both. The title goes on top of the printout only: on screen it stays hidden.
QString PrintTitleScript(const QString& title) {
  // The title travels as a JSON string and lands as text, never as markup.
  const QString literal = QString::fromUtf8(
      QJsonDocument(QJsonArray{title}).toJson(QJsonDocument::Compact));
  return QStringLiteral(
             "(function(title) {"
             "  if (!document.body || document.getElementById('pxs-print-title')) return true;"
             "  var style = document.createElement('style');"
             "  style.textContent = '@media screen { #pxs-print-title { display: none; } }';"
             "  document.head.appendChild(style);"
             "  var heading = document.createElement('h2');"
             "  heading.id = 'pxs-print-title';"
             "  heading.textContent = title;"
             "  document.body.insertBefore(heading, document.body.firstChild);"
             "  return true;"
             "})(%1[0])")
      .arg(literal);
}

}  // namespace

void TFMain::PrintReport() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(LocalePageLayout(QLocale()));
  printer.setDocName(QString::fromStdString(FExam.Title()));
  printer.setCreator(LoadStr(sAppTitle));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print Report"));
  if (dialog.exec() != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  bool printed = false;
  {
    ScopeExit cursor([] { QApplication::restoreOverrideCursor(); });
    wbQuestion->Evaluate(PrintTitleScript(QString::fromStdString(FExam.Title())));
    printed = PrintPage(*wbQuestion, printer, &error);
  }
  if (!printed)
    ShowMessageBox(FormatStr(sPrintFailed, {error}), LoadStr(sAppTitle), mbOK | mbIconError, this);
}

}  // namespace rizuzu
