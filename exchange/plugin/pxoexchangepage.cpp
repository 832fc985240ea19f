/*
 * Gives the wizard one page per exchange action and runs that action's job. The constructor builds
 * the widgets from the action's kActions row. It reports readiness through the callback as code 0
 * (ready) or 1 (not ready), each time the file path changes. Start runs ImportFile or ExportFile
 * and sends these callback codes: 2 for the progress maximum, 3 for the position, 1 for status
 * text, 4 when the schema changed and 5 for the final report. Summary and FinalReport compose that
 * last text, which the host receives as a zero-terminated buffer of at most 255 bytes.
 */
#include "pxoexchangepage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "safefile.h"

namespace rizuzu::exchange {

namespace {

// One row of per-action texts, kept as untranslated source strings and passed through
// QCoreApplication::translate with the "TPXOExchangePage" context only where they are shown.
struct TActionText {
  int HelpTopic;  // the host manual's page of the format
  const char* FileCaption;
  const char* Filter;
  const char* What;
};

// Indexed by the TAction value, so the rows must follow the enum's order: ImportGift, ImportAiken,
// ExportGift, ImportQti, ExportQti, with help topics 136 to 140.
const TActionText kActions[ActionCount] = {
    {136, QT_TRANSLATE_NOOP("TPXOExchangePage", "&GIFT file to import:"), QT_TRANSLATE_NOOP("TPXOExchangePage", "GIFT files (*.gift *.txt);;All files (*)"),
     QT_TRANSLATE_NOOP("TPXOExchangePage",
     "Single and multiple choice, short answers and true/false questions come in; their "
     "weights become costs and their feedback the grade text. \"$CATEGORY:\" lines make "
     "categories. Matching, numeric and essay questions are listed in the report.")},
    {137, QT_TRANSLATE_NOOP("TPXOExchangePage", "&Aiken file to import:"), QT_TRANSLATE_NOOP("TPXOExchangePage", "Aiken files (*.txt);;All files (*)"),
     QT_TRANSLATE_NOOP("TPXOExchangePage",
     "Each question with its options A, B, C ... and its ANSWER line becomes a single-choice "
     "question. Blocks that break the format are listed in the report with their line.")},
    {138, QT_TRANSLATE_NOOP("TPXOExchangePage", "&GIFT file to write:"), QT_TRANSLATE_NOOP("TPXOExchangePage", "GIFT files (*.gift);;All files (*)"),
     QT_TRANSLATE_NOOP("TPXOExchangePage",
     "Single and multiple choice and text questions are written with their categories and "
     "grade texts. Point-on-picture questions cannot be written as GIFT and are listed in "
     "the report.")},
    {139, QT_TRANSLATE_NOOP("TPXOExchangePage", "C&ontent package to import:"), QT_TRANSLATE_NOOP("TPXOExchangePage", "QTI content packages (*.zip);;All files (*)"),
     QT_TRANSLATE_NOOP("TPXOExchangePage",
     "Choice, text entry, select point and hotspot items come in with their costs and "
     "pictures; each section of a test becomes a simple test. Other items are listed in the "
     "report.")},
    {140, QT_TRANSLATE_NOOP("TPXOExchangePage", "C&ontent package to write:"), QT_TRANSLATE_NOOP("TPXOExchangePage", "QTI content packages (*.zip);;All files (*)"),
     QT_TRANSLATE_NOOP("TPXOExchangePage",
     "Every question becomes an assessment item, every embedded file a package file and "
     "every simple test an assessment test.")},
};

}  // namespace

// If the frame comes back untranslated (English or no translation loaded), the library's own
// wording is used. Otherwise the parts are built with Qt's %n plural forms. For example, 3
// questions, 8 answers and 1 new category give "Imported 3 questions, 8 answers, 1 new category."
std::string Summary(const TReport& report, bool imported) {
  const char* frame = imported ? QT_TRANSLATE_NOOP("TPXOExchangePage", "Imported %1.")
                               : QT_TRANSLATE_NOOP("TPXOExchangePage", "Exported %1.");
  const QString words = QCoreApplication::translate("TPXOExchangePage", frame);
  // English is the exchange library's own wording, singular and plural included.
  if (words == QLatin1String(frame)) return report.Summary(imported);
  QStringList parts;
  parts << QCoreApplication::translate("TPXOExchangePage", "%n question(s)", nullptr, report.Questions)
        << QCoreApplication::translate("TPXOExchangePage", "%n answer(s)", nullptr, report.Answers);
  if (report.Categories)
    parts << (imported ? QCoreApplication::translate("TPXOExchangePage", "%n new category(ies)", nullptr,
                                                     report.Categories)
                       : QCoreApplication::translate("TPXOExchangePage", "%n category(ies)", nullptr,
                                                     report.Categories));
  if (report.SimpleTests)
    parts << QCoreApplication::translate("TPXOExchangePage", "%n simple test(s)", nullptr, report.SimpleTests);
  if (report.Pictures)
    parts << QCoreApplication::translate("TPXOExchangePage", "%n picture(s)", nullptr, report.Pictures);
  QString text = words.arg(parts.join(QStringLiteral(", ")));
  // The skipped count adds MoreSkipped, the items the report counted but did not list, to the
  // listed ones.
  const int skipped = static_cast<int>(report.Skipped.size()) + report.MoreSkipped;
  if (!report.Skipped.empty())
    text += QCoreApplication::translate("TPXOExchangePage", " Skipped %n.", nullptr, skipped);
  return text.toStdString();
}

// Worked example: a 100-byte head and three 60-byte findings. The first needs 100+1+60 plus the
// room for the " ... and N more." tail (about 16 bytes), which is at most 255, so it is added. The
// second is added the same way, and text reaches 222 bytes. The third is the last, so no tail is
// reserved, but 222+61 exceeds 255, so " ... and 1 more." is appended instead.
std::string FinalReport(const std::string& head, const TReport& report) {
  // The wizard takes 255 bytes: the counts always, the findings while they fit, each cut
  // at a character boundary of UTF-8.
  constexpr std::size_t kMax = 255;
  std::string text = head;
  std::vector<std::string> findings;
  const std::string skipped = QCoreApplication::translate("TPXOExchangePage", "Skipped %1").toStdString();
  for (const std::string& s : report.Skipped) findings.push_back(QString::fromStdString(skipped).arg(QString::fromStdString(s)).toStdString());
  for (const std::string& n : report.Notes) findings.push_back(n);
  // Findings beyond those the report keeps are counted, not listed.
  const std::size_t total = findings.size() + static_cast<std::size_t>(report.MoreFindings);
  std::size_t shown = 0;
  for (const std::string& f : findings) {
    const std::string more =
        QCoreApplication::translate("TPXOExchangePage", " ... and %1 more.").arg(total - shown).toStdString();
    // A tail is reserved only while later findings remain, so the last finding may use that room
    // itself.
    if (text.size() + 1 + f.size() + (shown + 1 < total ? more.size() : 0) > kMax) {
      text += more;
      break;
    }
    text += "\n" + f;
    ++shown;
  }
  // This step is still needed when the head alone, or the head plus an appended tail, passes 255
  // bytes.
  if (text.size() > kMax) {
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  return text;
}

// Import pages get an options group with the make-a-test box; GIFT and Aiken imports also get the
// category box. Export pages get a single check box, checked by default. The page ends by calling
// CheckInput once, so the wizard learns right away whether Next may be enabled.
TPXOExchangePage::TPXOExchangePage(QWidget* parent, TAction action, TExam* exam,
                                   TExtCallback callback, void* callbackData)
    : QWidget(parent), FAction(action), FExam(exam), FCallback(callback), FCallbackData(callbackData) {
  setObjectName("TPXOExchangePage");
  const TActionText& t = kActions[static_cast<int>(action)];
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(QCoreApplication::translate("TPXOExchangePage", t.FileCaption), this);
  layout->addWidget(caption);
  auto* row = new QHBoxLayout;
  ebFile = new QLineEdit(this);
  ebFile->setObjectName("ebFile");
  caption->setBuddy(ebFile);
  btnBrowse = new QPushButton(QCoreApplication::translate("TPXOExchangePage", "B&rowse..."), this);
  btnBrowse->setObjectName("btnBrowse");
  row->addWidget(ebFile);
  row->addWidget(btnBrowse);
  layout->addLayout(row);
  auto* what = new QLabel(QCoreApplication::translate("TPXOExchangePage", t.What), this);
  what->setWordWrap(true);
  layout->addWidget(what);
  if (Importing()) {
    auto* options = new QGroupBox(QCoreApplication::translate("TPXOExchangePage", " Options "), this);
    auto* optionsLayout = new QVBoxLayout(options);
    if (action == TAction::ImportGift || action == TAction::ImportAiken) {
      // Questions the file does not place in a category go to this one; without a
      // category the schema would not pass the analysis.
      auto* label = new QLabel(QCoreApplication::translate("TPXOExchangePage", "Assing questions to category:"), options);
      cbCategories = new QComboBox(options);
      cbCategories->setObjectName("cbCategories");
      cbCategories->setEditable(true);
      // Typed names are not added as items; ChosenCategory resolves the text at the time of Start.
      cbCategories->setInsertPolicy(QComboBox::NoInsert);
      cbCategories->lineEdit()->setPlaceholderText(QCoreApplication::translate("TPXOExchangePage", "(none)"));
      label->setBuddy(cbCategories);
      // Kept by ID: the import replaces the schema's items with new ones.
      for (const TCategory* c : *exam->Categories())
        cbCategories->addItem(QString::fromStdString(c->Text()), c->ID());
      cbCategories->setCurrentIndex(-1);
      // A schema without categories gets one, which the author may rename or clear.
      cbCategories->setEditText(exam->Categories()->Count() == 0 ? QStringLiteral("Imported")
                                                                 : QString());
      optionsLayout->addWidget(label);
      optionsLayout->addWidget(cbCategories);
    }
    cbMakeTest = new QCheckBox(QCoreApplication::translate("TPXOExchangePage", "&Make a simple test of the imported questions"), options);
    cbMakeTest->setObjectName("cbMakeTest");
    optionsLayout->addWidget(cbMakeTest);
    auto* note = new QLabel(QCoreApplication::translate("TPXOExchangePage", "The schema changes only when the whole file has been "
                                                          "read; the report lists every item left out."),
                           options);
    note->setWordWrap(true);
    optionsLayout->addWidget(note);
    layout->addWidget(options);
  } else {
    auto* options = new QGroupBox(QCoreApplication::translate("TPXOExchangePage", " Options "), this);
    auto* optionsLayout = new QVBoxLayout(options);
    cbExportOption = new QCheckBox(
        action == TAction::ExportGift
            ? QCoreApplication::translate("TPXOExchangePage", "Write case-&sensitive text questions as short answers")
            : QCoreApplication::translate("TPXOExchangePage", "Write the simple tests as &assessment tests"),
        options);
    cbExportOption->setObjectName("cbExportOption");
    cbExportOption->setChecked(true);
    optionsLayout->addWidget(cbExportOption);
    auto* note = new QLabel(action == TAction::ExportGift
                                ? QCoreApplication::translate("TPXOExchangePage", "GIFT compares short answers without case; left "
                                                 "out, such questions are listed in the report.")
                                : QCoreApplication::translate("TPXOExchangePage", "Each simple test becomes a test of one section."),
                            options);
    note->setWordWrap(true);
    optionsLayout->addWidget(note);
    layout->addWidget(options);
  }
  layout->addStretch(1);
  // F1 on the page and the "Format..." link open the manual's page of the format.
  setProperty("HelpTopic", t.HelpTopic);
  auto* format = new QLabel(QStringLiteral("<a href=\"#format\">%1</a>")
                                 .arg(QCoreApplication::translate("TPXOExchangePage", "Format...").toHtmlEscaped()),
                             this);
  format->setObjectName("lblFormat");
  format->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The link sends a synthetic F1 key press to the page itself, so whatever answers F1 for the
  // page also answers the link.
  connect(format, &QLabel::linkActivated, this, [this] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(this, &press);
  });
  layout->addWidget(format, 0, Qt::AlignRight);
  connect(ebFile, &QLineEdit::textChanged, this, &TPXOExchangePage::CheckInput);
  connect(btnBrowse, &QPushButton::clicked, this, &TPXOExchangePage::Browse);
  setVisible(true);
  CheckInput();
}

// Every action except the two exports reads a file.
bool TPXOExchangePage::Importing() const {
  return FAction != TAction::ExportGift && FAction != TAction::ExportQti;
}

TFormat TPXOExchangePage::Format() const {
  // The default branch covers both QTI actions.
  switch (FAction) {
    case TAction::ImportGift:
    case TAction::ExportGift: return TFormat::Gift;
    case TAction::ImportAiken: return TFormat::Aiken;
    default: return TFormat::Qti;
  }
}

// A page created without a callback stays silent; data may be null, as it is for codes 0, 1 and 4.
void TPXOExchangePage::Send(int code, const void* data) {
  if (FCallback) FCallback(FCallbackData, this, code, data);
}

// An empty report leaves FinalReport only its cut at a UTF-8 boundary. The buffer is zero-filled
// and at most 255 bytes are copied, so it always ends in a NUL.
void TPXOExchangePage::SendText(int code, const std::string& text) {
  char buffer[256] = {};
  const std::string cut = FinalReport(text, TReport());
  std::memcpy(buffer, cut.data(), std::min<std::size_t>(cut.size(), 255));
  Send(code, buffer);
}

// Sends code 0 when Next may proceed and 1 when it may not. An import needs an existing regular
// file. An export needs a path that is not a directory and whose folder exists; a relative path is
// resolved against the current directory.
void TPXOExchangePage::CheckInput() {
  const std::string file = ebFile->text().toStdString();
  bool ready;
  if (Importing()) {
    ready = !file.empty() && IsRegularFile(file);
  } else {
    const QFileInfo info(ebFile->text());
    ready = !file.empty() && !info.isDir() && info.absoluteDir().exists();
  }
  Send(ready ? 0 : 1);
}

void TPXOExchangePage::Browse() {
  const TActionText& t = kActions[static_cast<int>(FAction)];
  const QString filter = QCoreApplication::translate("TPXOExchangePage", t.Filter);
  // The dialog opens at the current path. A cancelled dialog returns an empty name and leaves the
  // field as it was; a chosen name goes through textChanged into CheckInput.
  const QString name = Importing()
                           ? QFileDialog::getOpenFileName(this, QCoreApplication::translate("TPXOExchangePage", "Open"), ebFile->text(), filter)
                           : QFileDialog::getSaveFileName(this, QCoreApplication::translate("TPXOExchangePage", "Save As"), ebFile->text(), filter);
  if (!name.isEmpty()) ebFile->setText(name);
}

// Returns -1 on pages without the box (QTI imports) and when the box is blank.
int TPXOExchangePage::ChosenCategory(TReport& report) {
  if (!cbCategories) return -1;
  const QString text = cbCategories->currentText().trimmed();
  if (text.isEmpty()) return -1;
  // MatchFixedString compares without case, so "geography" finds the item "Geography".
  const int chosen = cbCategories->findText(text, Qt::MatchFixedString);
  if (chosen >= 0) {
    const int id = cbCategories->itemData(chosen).toInt();
    // The item's ID is returned only if a category with that ID is still in the schema after the
    // import.
    for (const TCategory* c : *FExam->Categories())
      if (c->ID() == id) return id;
  }
  // The "$CATEGORY:" lines may have made it already.
  for (const TCategory* c : *FExam->Categories())
    if (QString::fromStdString(c->Text()).compare(text, Qt::CaseInsensitive) == 0) return c->ID();
  // A new category is counted in the report, so the summary lists it among the new categories.
  TCategory* made = FExam->Categories()->Add();
  made->SetText(text.toStdString());
  ++report.Categories;
  return made->ID();
}

void TPXOExchangePage::Start() {
  const std::string file = ebFile->text().toStdString();
  const std::string name = QFileInfo(ebFile->text()).fileName().toStdString();
  // The wizard is told the range is 0 to 100 before any work starts; position then holds the last
  // value sent.
  std::int32_t max = 100, position = 0;
  Send(2, &max);
  Send(3, &position);
  SendText(1, (Importing() ? QCoreApplication::translate("TPXOExchangePage", "Reading %1...") : QCoreApplication::translate("TPXOExchangePage", "Writing %1..."))
                  .arg(QFileInfo(ebFile->text()).fileName())
                  .toStdString());
  // Converts done/total to a percentage, multiplying in 64 bits so that done*100 cannot overflow
  // int. A total of 0 counts as finished. Code 3 is sent only when the whole percent changes, so
  // 1,000 steps of 10,000 send one report instead of ten.
  const TProgress progress = [&](int done, int total) {
    std::int32_t at = total > 0 ? static_cast<std::int32_t>(std::int64_t{done} * 100 / total) : 100;
    if (at != position) {
      position = at;
      Send(3, &position);
    }
  };
  TReport report;
  try {
    if (Importing()) {
      // The imported questions are those from index before to the end of the list.
      const int before = FExam->Questions()->Count();
      ImportFile(Format(), file, *FExam, report, progress);
      // No category is looked up or created when the import added no questions.
      const int category = FExam->Questions()->Count() > before ? ChosenCategory(report) : -1;
      if (category >= 0) {
        for (int i = before; i < FExam->Questions()->Count(); ++i) {
          TQuestion* question = FExam->Questions()->Items(i);
          // Questions that a "$CATEGORY:" line already placed keep their own category.
          if (question->CategoryID() < 0) question->SetCategoryID(category);
        }
      }
      // The test is made only when questions were added, so an empty import adds no empty test.
      if (cbMakeTest && cbMakeTest->isChecked() && FExam->Questions()->Count() > before) {
        TSimpleTest* test = FExam->SimpleTests()->Add();
        test->SetText("Imported from " + name);
        for (int i = before; i < FExam->Questions()->Count(); ++i)
          test->Questions()->Add()->SetQuestionID(FExam->Questions()->Items(i)->ID());
        ++report.SimpleTests;
      }
      // The schema's items are new objects now: the host refills its views before it
      // may repaint them, which it does on the next progress report.
      if (report.Questions || report.Categories || report.SimpleTests || report.Pictures) Send(4);
      // Sets the bar to its end even when the last progress report fell short of 100.
      position = 100;
      Send(3, &position);
    } else {
      TExportOptions options;
      // Both option fields take the same check box value.
      options.CaseSensitiveAsShortAnswers = options.SimpleTests = cbExportOption->isChecked();
      ExportFile(Format(), *FExam, file, report, progress, options);
      position = 100;
      Send(3, &position);
    }
  } catch (const std::exception& e) {
    const std::string head = (Importing() ? QCoreApplication::translate("TPXOExchangePage", "Nothing was imported. ")
                                           : QCoreApplication::translate("TPXOExchangePage", "Nothing was written. "))
                                  .toStdString();
    const std::string text = FinalReport(head + e.what(), TReport());
    char buffer[256] = {};
    // FinalReport keeps the text at 255 bytes or fewer, so the zero-filled 256-byte buffer keeps
    // its terminating NUL.
    std::memcpy(buffer, text.data(), text.size());
    Send(5, buffer);
    return;
  }
  // The counts come first and the findings follow for as long as they fit.
  const std::string text = FinalReport(Summary(report, Importing()), report);
  char buffer[256] = {};
  std::memcpy(buffer, text.data(), text.size());
  Send(5, buffer);
}

}  // namespace rizuzu::exchange
