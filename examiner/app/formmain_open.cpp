// Opening a schema: the open dialog, the trial load with the password prompt and the
// remembered password, validation, the licence, and loading it into the window.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>

#include "checkimage.h"
#include "formeula.h"
#include "formmain.h"
#include "formpassword.h"
#include "func.h"
#include "helpcontext.h"
#include "menutext.h"
#include "messagebox.h"
#include "passwordstore.h"
#include "pxscommon.h"
#include "safefile.h"
#include "registry.h"
#include "samplefile.h"
#include "stateicons.h"
#include "stringtable.h"
#include "webbrowser.h"

namespace rizuzu {

namespace {

// The per-schema key: the programs' key and the schema's Guid.
QString SchemaKey(const std::string& guid) {
  return QString::fromLatin1(ProgramKey) + QString::fromStdString(guid) + QLatin1Char('\\');
}

std::string FilePath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

// The point-on-picture questions whose picture does not open, one line each, so that
// the author learns which question and which link to mend.
QString BrokenPictures(TExam& schema) {
  // A box of a few lines: a bank with hundreds of broken links names the first ones.
  constexpr int Shown = 10;
  QStringList lines;
  int broken = 0;
  for (TQuestion* question : *schema.Questions()) {
    if (question->QuestionType() != TQuestionType::qtPointOnPicture) continue;
    if (LoadPictureLink(question->Value(), nullptr, &schema)) continue;
    if (++broken > Shown) continue;
    lines << FormatStr(sBrokenPicture, {question->ID(), QString::fromStdString(question->DisplayID()),
                                        QString::fromStdString(question->Value())});
  }
  if (broken > Shown)
    lines << QCoreApplication::translate("rizuzu::TFMain", "... and %n more.", nullptr, broken - Shown);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void TFMain::FileOpen() {
  QFileDialog dialog(this, tr("Open test schema..."));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setNameFilters({tr("Provex Schema Files (*.sch)"),
                         tr("All files (*)")});
  dialog.setDefaultSuffix(QStringLiteral("sch"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setSizeGripEnabled(true);
  if (!FSchemaFileName.isEmpty()) dialog.setDirectory(QFileInfo(FSchemaFileName).absolutePath());
  dialog.selectFile(QString());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenSchema(dialog.selectedFiles().constFirst());
}

void TFMain::OpenSample() {
  const QString sample = SampleSchema();
  if (sample.isEmpty()) {
    ShowMessageBox(tr("The sample schema is not installed with this program."),
                   LoadStr(sAppTitle), mbOK | mbIconError, this);
    return;
  }
  OpenSchema(sample);
}

void TFMain::OpenSchema(const QString& fileName) {
  const std::string file = FilePath(fileName);
  const QString caption = LoadStr(sAppTitle);
  // A FIFO or a device would hold the window for ever: only regular files are read.
  if (!IsRegularFile(file)) {
    ShowMessageBox(FormatStr(sInvalidFormat, {fileName}), caption, mbOK | mbIconError, this);
    return;
  }
  TExam schema;
  schema.OnNeedPassword = [this](TExam* sender, const std::string& name, std::string& password,
                                 bool& cancel) { NeedPassword(sender, name, password, cancel); };
  FSavePassword = false;
  FPromptPassword.clear();
  FIgnoreRemembered = false;
  FRememberedTried = false;
  FPasswordAsked = false;

  // The trial load, with the password prompt, is the one load: the model that passes it
  // and the checks becomes the window's model, so a large schema is read and parsed once.
  bool opened = schema.LoadFromFile(file, std::string(), true);
  if (!opened && FRememberedTried) {
    // The remembered password no longer fits (the author changed it): ask instead of
    // shutting the candidate out of the schema for good.
    FIgnoreRemembered = true;
    FSavePassword = false;
    FPromptPassword.clear();
    opened = schema.LoadFromFile(file, std::string(), true);
  }
  if (!opened) {
    // A password typed and refused: say so, not only that the file did not open.
    const bool wrongPassword = FPasswordAsked && !FPromptPassword.empty();
    ShowMessageBox(FormatStr(wrongPassword ? sWrongPassword : sInvalidFormat, {fileName}), caption,
                   mbOK | mbIconError, this);
    return;
  }

  // The keyring is asked only about a file that needs a password: every request may
  // wait for the desktop's service.
  const QString guid = QString::fromStdString(schema.Guid());
  if (FPasswordAsked) {
    if (FSavePassword) {
      FPasswords->Write(guid, QString::fromStdString(FPromptPassword));
    } else {
      FPasswords->Remove(guid);
    }
  }

  if (CheckErrors(nullptr, nullptr, &schema) > 0) {
    QString text = FormatStr(sIncorrectSchema, {fileName});
    const QString broken = BrokenPictures(schema);
    if (!broken.isEmpty()) text += QStringLiteral("\n\n") + broken;
    ShowMessageBox(text, caption, mbOK | mbIconError, this);
    return;
  }
  if (!AcceptLicence(schema)) return;

  FSchemaFileName = fileName;
  FSchemaPassword = FPromptPassword;
  Reset();
  FExam.TakeLoaded(schema);
  ShowSchema();
}

bool TFMain::AcceptLicence(TExam& schema) {
  const QString key = SchemaKey(schema.Guid());
  const QString name = QStringLiteral("accepted");
  if (RegReadInteger(TRegRoot::CurrentUser, key, name) != 1) {
    schema.RenderEULA(FPageFileName.toStdString());
    TFEula dialog(this);
    SetHelpContext(&dialog, hcLicenceAgreement);
    dialog.SetPage(FPageFileName);
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  RegWriteInteger(TRegRoot::CurrentUser, key, name, 1);
  return true;
}

void TFMain::NeedPassword(TExam* sender, const std::string& fileName, std::string& password,
                          bool& cancel) {
  FPasswordAsked = true;
  const QString guid = QString::fromStdString(sender->Guid());
  if (!FIgnoreRemembered) {
    if (std::optional<QString> remembered = FPasswords->Read(guid)) {
      password = remembered->toStdString();
      FPromptPassword = password;
      FSavePassword = true;
      FRememberedTried = true;
      cancel = false;
      return;
    }
  }
  TFFormPassword dialog(this);
  SetHelpContext(&dialog, hcExaminerPassword);
  dialog.SetFileName(QFile::decodeName(QByteArray::fromStdString(fileName)));
  dialog.SetSavePasswordEnabled(FPasswords->Available());
  if (dialog.exec() != QDialog::Accepted) {
    cancel = true;
    return;
  }
  password = dialog.Password().toStdString();
  FPromptPassword = password;
  FSavePassword = dialog.SavePassword();
  cancel = false;
}

void TFMain::Load() {
  Reset();
  if (!FExam.LoadFromFile(FilePath(FSchemaFileName), FSchemaPassword, true)) {
    // The file changed or went away since it was opened.
    FExam.Reset();
    ShowMessageBox(FormatStr(sInvalidFormat, {FSchemaFileName}), LoadStr(sAppTitle),
                   mbOK | mbIconError, this);
    return;
  }
  ShowSchema();
}

void TFMain::ShowSchema() {
  acFileOpenSchema->setEnabled(false);
  acFileCloseSchema->setEnabled(true);
  acOptions->setEnabled(true);

  FExam.RenderTemplate("TEST.HTM", FPageFileName.toStdString());
  NavigateToPage();
  // The tests are offered once the schema's page is up: a test started while that page
  // was still loading (a screen reader's action is taken at once, even then) would be
  // followed by the schema's page and lose its first question.
  acStartCustomTest->setEnabled(FExam.DefineCustomTest());
  FillStartMenu();

  QPixmap icon;
  const std::string iconBytes = FExam.GetIcon();
  if (!icon.loadFromData(reinterpret_cast<const uchar*>(iconBytes.data()),
                         static_cast<uint>(iconBytes.size())))
    icon = ProgramIcon().pixmap(32);
  SetTitle(QString::fromStdString(FExam.Title()), QIcon(icon));
}

void TFMain::FillStartMenu() {
  if (!HasPredefinedTests(&FExam)) return;
  mnuTestsLine->setVisible(true);
  // Simple tests first, then adaptive ones, each in collection order, above the line.
  auto add = [this](const std::string& text, bool adaptive, int seqNo) {
    const QString title = QString::fromStdString(text);
    auto* item = new QAction(MenuCaption(*mnuStart, title), mnuStart);
    item->setToolTip(title);
    item->setObjectName(adaptive ? QStringLiteral("mnuAdaptive%1").arg(seqNo)
                                 : QStringLiteral("mnuSimple%1").arg(seqNo));
    connect(item, &QAction::triggered, this,
            [this, adaptive, seqNo] { StartPredefinedTest(adaptive, seqNo); });
    mnuStart->insertAction(mnuTestsLine, item);
  };
  for (const TSimpleTest* test : *FExam.SimpleTests()) add(test->Text(), false, test->SeqNo());
  for (const TAdaptiveTest* test : *FExam.AdaptiveTests()) add(test->Text(), true, test->SeqNo());
}

}  // namespace rizuzu
