// The document's life: new, open with the password prompt, save, save as, close, and
// the window's caption.
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <exception>

#include "backgroundjob.h"
#include "bindatalist.h"
#include "endsignals.h"
#include "filterbox.h"
#include "formmain.h"
#include "formpassword.h"
#include "errorgen.h"
#include "helpcontext.h"
#include "messagebox.h"
#include "recovery.h"
#include "scope_exit.h"
#include "stringtable.h"
#include "updown.h"

namespace rizuzu {

namespace {

std::string FilePath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

// The open and save dialogs share their filter, default extension and options.
void PrepareSchemaDialog(QFileDialog& dialog) {
  dialog.setNameFilters({TFMain::tr("Provex Schema Files (*.sch)"), TFMain::tr("All files (*)")});
  dialog.setDefaultSuffix(QStringLiteral("sch"));
  dialog.setSizeGripEnabled(true);
  dialog.selectFile(QString());
}

// Hourglass until the scope ends, however it ends.
struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void TFMain::SetCommandLine(const QStringList& parameters) { FCommandLine = parameters; }

void TFMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FActivated) return;
  FActivated = true;
  // Opened once the window is up and drawn, so a password prompt has its owner.
  QTimer::singleShot(0, this, &TFMain::OpenCommandLine);
}

void TFMain::OpenCommandLine() {
  // Work kept when the program was last ended from outside is announced before anything
  // else happens.
  for (const QString& note : TakeRecoveryNotes())
    ShowMessageBox(note, LoadStr(sAppTitle), mbOK | mbIconInformation, this);
  // A path with blanks that the shell split into several parameters is one file again.
  const QString fileName = FCommandLine.join(QLatin1Char(' '));
  if (!fileName.isEmpty()) OpenFile(fileName);
}

bool TFMain::CheckSave() {
  if (!FExam.Modified()) return true;
  switch (ShowMessageBox(LoadStr(sSaveChanges), LoadStr(sAppTitle),
                         mbYesNoCancel | mbIconQuestion, this)) {
    case idNo: return true;
    case idYes: return FileSave();
    default: return false;
  }
}

void TFMain::FileNew() {
  if (!CheckSave()) return;
  ResetWindow();
}

void TFMain::ResetWindow() {
  {
    ScopeExit quiet([this, was = FFilling] { FFilling = was; });
    FFilling = true;
    for (QLineEdit* field : {ebCrtd, ebMan, ebTitle, ebShortTitle, ebCprt, ceImage})
      field->clear();
    mDescription->clear();
  }
  // The counters' change handlers write into the model before its reset, as they would
  // when the author typed: the model keeps its reset values until a counter changes or
  // the schema is saved.
  udTScp->SetPosition(1000);
  udPScp->SetPosition(800);
  udTime->SetPosition(90);
  for (int tag = 0; tag <= tagMetaVariables; ++tag) FRows[tag]->Clear();
  lvBinData->Clear();
  FFilling = true;
  cbCategories->Reset(LoadStr(sAllQuestions), LoadStr(sUndefinedQuestions));
  cbQuestions->Reset(LoadStr(sAllAnswers), LoadStr(sUndefinedAnswers));
  FFilling = false;
  FPassword.clear();
  FExam.Reset();
  ShowSchemaIcon();
  ShowDocumentCaption();
  UpdateButtons();
}

void TFMain::FileOpen() {
  QFileDialog dialog(this, tr("Open"));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  PrepareSchemaDialog(dialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenFile(dialog.selectedFiles().constFirst());
}

void TFMain::OpenFile(const QString& fileName) {
  const std::string file = FilePath(fileName);
  FOpenPassword.clear();
  // The file is read once, on a thread of its own, into a model of its own: the window
  // goes on painting, the open schema stays as it is until the file is known to open,
  // and then the model read becomes the window's.
  TExam loaded(&FExam);
  loaded.OnNeedPassword = [this](TExam* sender, const std::string& name, std::string& password,
                                 bool& cancel) {
    // Asked on the window's thread, which owns every window; the reading waits.
    QMetaObject::invokeMethod(
        this, [&] { NeedPassword(sender, name, password, cancel); }, Qt::BlockingQueuedConnection);
  };
  bool opened = false;
  const bool finished = TBackgroundJob::Run(
      this, tr("Opening %1...").arg(QFileInfo(fileName).fileName()), true,
      [&](TBackgroundJob& job) {
        loaded.OnProgress = [&job](int percent) { return job.SetProgress(percent); };
        opened = loaded.LoadFromFile(file, std::string(), true);
      });
  loaded.OnProgress = nullptr;
  loaded.OnNeedPassword = nullptr;
  // Ended from outside meanwhile: the window's closing left the open schema to this.
  if (EndRequested()) {
    KeepUnsavedWork();
    return;
  }
  // Cancelled: nothing has changed.
  if (!finished) return;
  if (!opened) {
    // A password was typed and the file still did not open: it was the password.
    ShowMessageBox(FormatStr(FOpenPassword.empty() ? sCantOpen : sWrongPassword, {fileName.toStdString()}),
                   LoadStr(sAppTitle), mbOK | mbIconError, this);
    return;
  }
  // The schema that the file replaces may hold unsaved work: the same question as New,
  // asked once the file is known to open.
  if (!CheckSave()) return;
  TWaitCursor wait;
  ResetWindow();
  FPassword = FOpenPassword;
  FExam.TakeLoaded(loaded);
  ShowDocumentCaption();
  FillCommonFields();
  RefillLists();
  ShowSchemaIcon();
}

void TFMain::NeedPassword(TExam*, const std::string& fileName, std::string& password,
                          bool& cancel) {
  TFFormPassword dialog(this);
  SetHelpContext(&dialog, hcOpenPassword);
  dialog.SetFileName(QFile::decodeName(QByteArray::fromStdString(fileName)));
  // Nothing is remembered for the author: the box stays disabled.
  dialog.SetSavePasswordEnabled(false);
  if (dialog.exec() != QDialog::Accepted) {
    cancel = true;
    return;
  }
  password = dialog.Password().toStdString();
  FOpenPassword = password;
  cancel = false;
}

bool TFMain::FileSave() {
  if (FExam.FileName().empty()) return FileSaveAs();
  return SaveTo(QFile::decodeName(QByteArray::fromStdString(FExam.FileName())));
}

bool TFMain::FileSaveAs() {
  QFileDialog dialog(this, tr("Save As"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  PrepareSchemaDialog(dialog);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return SaveTo(dialog.selectedFiles().constFirst());
}

bool TFMain::SaveTo(const QString& fileName) {
  CopyCommonFields();
  // Written on a thread of its own, the window painting meanwhile and its input held
  // back; a save is never stopped halfway (the old file stays until the new one is
  // complete, and then it is replaced).
  std::exception_ptr failure;
  TBackgroundJob::Run(this, tr("Saving %1...").arg(QFileInfo(fileName).fileName()), false,
                      [&](TBackgroundJob& job) {
                        FExam.OnProgress = [&job](int percent) { return job.SetProgress(percent); };
                        try {
                          FExam.SaveToFile(FilePath(fileName), FPassword);
                        } catch (...) {
                          failure = std::current_exception();
                        }
                        FExam.OnProgress = nullptr;
                      });
  // Ended from outside meanwhile: what did not reach the file is kept in the recovery
  // copy the window's closing left to this.
  if (EndRequested()) {
    KeepUnsavedWork();
    return !failure;
  }
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::runtime_error& error) {
    // A file that cannot be written (no permission, a full disk, no memory) is the
    // author's situation, not a fault of the program: a plain message that names the
    // file and the reason. The old file is as it was; whatever waited for the save
    // (New, closing) does not go on.
    ShowMessageBox(QString::fromStdString(error.what()), LoadStr(sAppTitle),
                   mbOK | mbIconError, this);
    return false;
  } catch (const std::exception& error) {
    ReportError(QString::fromStdString(error.what()));
    return false;
  }
  ShowDocumentCaption();
  UpdateButtons();
  return true;
}

void TFMain::ShowDocumentCaption() {
  if (FExam.FileName().empty()) {
    setWindowTitle(LoadStr(sAppTitle));
    ebCrtd->clear();
    return;
  }
  const QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(FExam.FileName())))
                           .completeBaseName();
  setWindowTitle(FormatStr(sTitleWithFile, {name.toStdString()}));
  ebCrtd->setText(FormatStr(sCreatedVersion, {FExam.Created(), FExam.Version()}));
}

void TFMain::closeEvent(QCloseEvent* event) {
  if (EndRequested()) {
    // Ended from outside (the session ends, Ctrl+C): nobody answers a question now, and
    // unsaved work is kept in a copy beside its file rather than lost (once an open or
    // save under way has ended: it does that itself).
    if (!TBackgroundJob::Running(this)) KeepUnsavedWork();
    event->accept();
    return;
  }
  // Refused first: the window stays open unless the check lets it go. While a file is
  // opened or saved, closing waits for the user to ask again.
  event->ignore();
  if (TBackgroundJob::Running(this)) return;
  if (CheckSave()) event->accept();
}

void TFMain::KeepUnsavedWork() {
  // Asked as the save question would be: before the counters are copied in, which alone
  // would mark an untouched new schema.
  if (!FExam.Modified()) return;
  CopyCommonFields();
  QString error;
  const QString copy = WriteRecoveryCopy(FExam, FPassword, error);
  if (copy.isEmpty())
    std::fprintf(stderr, "pxcreator: the unsaved changes could not be kept: %s\n",
                 qPrintable(error));
  else
    std::fprintf(stderr, "pxcreator: the unsaved changes were saved to %s\n", qPrintable(copy));
}

}  // namespace rizuzu
