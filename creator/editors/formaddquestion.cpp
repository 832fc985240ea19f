/*
 * Edits a question: its type, category, ID, answer count, all-correct flag and picture value on
 * Common, its text and grade on their own tabs, and a read-only list of its answers.
 * ApplyTypeRules enables only the fields the chosen type uses. CheckValue enables the area button
 * while the value loads as a picture, either through the normal link loader or from the schema in
 * memory. Pictures are served from FPictures while the editor lives. Execute stores those pictures
 * and writes every field into the model after OK.
 */
#include "formaddquestion.h"

#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "checkimage.h"
#include "editoricons.h"
#include "editorparts.h"
#include "exam.h"
#include "exeditor.h"
#include "formhelppointanswer.h"
#include "func.h"
#include "helpcontext.h"
#include "itemcaption.h"
#include "templates.h"
#include "texteditpanel.h"

namespace rizuzu {

namespace {

// Tries the encoded Bytes first. When they don't decode, it wraps Pixels as packed 24-bit rows,
// Width*3 bytes each (a 10-pixel-wide picture has 30-byte rows). The conversion to RGB32 then
// yields an image with its own buffer, which stays valid once picture is gone.
QImage ToImage(const TPicture& picture) {
  QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture.Bytes.data()),
                                  static_cast<int>(picture.Bytes.size()));
  if (!image.isNull()) return image;
  const QImage view(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 3,
                    QImage::Format_RGB888);
  return view.convertToFormat(QImage::Format_RGB32);
}

// The value's picture as the examiner will load it, else, for an "sch://" link into the
// schema being edited, its item of that name in memory: a picture added since the last
// save (or to a schema never saved) is not in the file yet, and the author marks the
// areas before saving.
bool LoadValuePicture(const std::string& value, TPicture* picture, const TNewPictures& pictures) {
  TExam* exam = pictures.Exam();
  if (LoadPictureLink(value, picture, exam)) return true;
  try {
    const std::string link = exam->ReplaceTags(value);
    if (LowerCase(link.substr(0, 6)) != "sch://") return false;
    const std::string rest = link.substr(6);
    const auto slash = rest.rfind('/');
    if (slash == std::string::npos) return false;
    // An unsaved schema has an empty file name, and then any schema part is accepted; otherwise
    // the part must equal the file name exactly.
    if (!exam->FileName().empty() && rest.substr(0, slash) != exam->FileName()) return false;
    // Also a picture chosen from a file in this editor, stored on OK.
    const std::string* data = pictures.Find(QString::fromStdString(rest.substr(slash + 1)));
    if (data) {
      TPicture decoded;
      // With a null picture the call only tests that the link loads, which is how CheckValue uses
      // it.
      if (!DecodeJPEG(TExam::DecodeToStream(*data), decoded)) return false;
      if (picture) *picture = std::move(decoded);
      return true;
    }
  } catch (...) {
    // A failing tag handler or damaged data: the link just does not load.
  }
  return false;
}

// The type box's entries in type order: the schema's own names of the types
// (QuestionTypeNames, which the file and pxstool's output keep in English), translated.
const char* const TypeCaptions[] = {
    QT_TRANSLATE_NOOP("rizuzu::TFAddQuestion", "Single-answer"),
    QT_TRANSLATE_NOOP("rizuzu::TFAddQuestion", "Multi-answers"),
    QT_TRANSLATE_NOOP("rizuzu::TFAddQuestion", "Text"),
    QT_TRANSLATE_NOOP("rizuzu::TFAddQuestion", "Case-sensitive text"),
    QT_TRANSLATE_NOOP("rizuzu::TFAddQuestion", "Point on pictute"),
};
// cbType's index is cast straight to TQuestionType, so the captions must keep type order and match
// QuestionTypeNames in number.
static_assert(std::size(TypeCaptions) == std::size(QuestionTypeNames));

}  // namespace

TFAddQuestion::TFAddQuestion(QWidget* parent, const TEditorContext& context, TQuestion* item,
                             Qt::KeyboardModifiers modifiers)
    : TFormEx(parent), FContext(context), FItem(item), FPictures(context.Exam) {
  // Keeps the source served until now, so the destructor can put it back.
  FServedBefore = ServePicturesFromMemory(&FPictures);
  setObjectName(QStringLiteral("FAddQuestion"));
  setWindowTitle(item ? tr("Edit question") : tr("Add question"));
  resize(680, 440);
  auto* layout = new QVBoxLayout(this);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  layout->addWidget(pcMain, 1);

  auto* common = new QWidget(pcMain);
  auto* form = new QFormLayout(common);
  cbType = new QComboBox(common);
  cbType->setObjectName(QStringLiteral("cbType"));
  for (const char* name : TypeCaptions) cbType->addItem(tr(name));
  cbCategories = new QComboBox(common);
  cbCategories->setObjectName(QStringLiteral("cbCategories"));
  // Each entry carries its category ID as data; findData and Execute map between IDs and entries
  // through it.
  for (TCategory* category : *context.Exam->Categories())
    cbCategories->addItem(ItemCaption(*category, EditorCaptionLimit), category->ID());
  ebID = new QLineEdit(common);
  ebID->setObjectName(QStringLiteral("ebID"));
  udAnswers = new QSpinBox(common);
  udAnswers->setObjectName(QStringLiteral("udAnswers"));
  udAnswers->setRange(0, 32767);
  cbAllAnswersMustBeCorrect = new QCheckBox(tr("All answers must be correct"), common);
  cbAllAnswersMustBeCorrect->setObjectName(QStringLiteral("cbAllAnswersMustBeCorrect"));
  auto* valueRow = new QHBoxLayout;
  ceValue = new QLineEdit(common);
  ceValue->setObjectName(QStringLiteral("ceValue"));
  btnValue = new QToolButton(common);
  btnValue->setObjectName(QStringLiteral("btnValue"));
  btnValue->setText(tr("..."));
  btnValue->setToolTip(tr("Mark an area on the picture"));
  // The picture itself: one of the schema's own, or a file that is then stored in the
  // schema, so that the question works on the candidates' computers too.
  btnPicture = new QToolButton(common);
  btnPicture->setObjectName(QStringLiteral("btnPicture"));
  btnPicture->setText(tr("Picture"));
  btnPicture->setToolTip(tr("Choose the picture: one of the schema's or a file"));
  btnPicture->setPopupMode(QToolButton::InstantPopup);
  auto* pictureMenu = new QMenu(btnPicture);
  pictureMenu->setObjectName(QStringLiteral("mnuValuePicture"));
  btnPicture->setMenu(pictureMenu);
  // The menu is rebuilt each time it opens, so it lists the pictures present at that moment. A
  // chosen link is written into the value field, which re-runs CheckValue.
  connect(pictureMenu, &QMenu::aboutToShow, this, [this, pictureMenu] {
    FillPictureMenu(pictureMenu, &FPictures, this, [this](const QString& link) { ceValue->setText(link); });
  });
  valueRow->addWidget(ceValue, 1);
  valueRow->addWidget(btnPicture);
  valueRow->addWidget(btnValue);
  form->addRow(tr("Type:"), cbType);
  form->addRow(tr("Category:"), cbCategories);
  form->addRow(tr("ID:"), ebID);
  form->addRow(tr("Answers:"), udAnswers);
  form->addRow(QString(), cbAllAnswersMustBeCorrect);
  form->addRow(tr("Value:"), valueRow);
  // A row of several controls has no buddy of its own: the label names the field.
  if (auto* valueLabel = qobject_cast<QLabel*>(form->labelForField(valueRow))) valueLabel->setBuddy(ceValue);
  pcMain->addTab(common, tr("Common"));
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  SetHelpContext(this, hcQuestionEditor);
  SetHelpContext(ebID, hcQuestionID);
  SetHelpContext(cbCategories, hcQuestionCategory);
  SetHelpContext(cbType, hcQuestionType);
  SetHelpContext(ceValue, hcCaptionOrValue, hcQuestionValue);
  SetHelpContext(udAnswers, hcQuestionAnswers);
  SetHelpContext(cbAllAnswersMustBeCorrect, hcAllAnswersMustBeCorrect);

  mText = new QPlainTextEdit(pcMain);
  mText->setObjectName(QStringLiteral("mText"));
  // Inside the panel with its formatting bar the field has no label of its own.
  mText->setAccessibleName(tr("Text"));
  auto* textPanel = new TTextEditPanel(pcMain, mText, &FPictures);
  textPanel->setObjectName(QStringLiteral("pnlText"));
  pcMain->addTab(textPanel, tr("Text"));
  mGrade = new QPlainTextEdit(pcMain);
  mGrade->setObjectName(QStringLiteral("mGrade"));
  mGrade->setAccessibleName(tr("Grade"));
  auto* gradePanel = new TTextEditPanel(pcMain, mGrade, &FPictures);
  gradePanel->setObjectName(QStringLiteral("pnlGrade"));
  pcMain->addTab(gradePanel, tr("Grade"));
  lvAnswers = new QListWidget(pcMain);
  lvAnswers->setObjectName(QStringLiteral("lvAnswers"));
  lvAnswers->setEnabled(false);
  pcMain->addTab(lvAnswers, tr("Answers"));

  sbExEditor = CreateExEditorButton(this);
  // Edits the grade on the Grade tab and the text otherwise; TabChanged shows the button only on
  // those two tabs.
  connect(sbExEditor, &QToolButton::clicked, this, [this] {
    EditWithExternalEditor(ExternalEditor().Program,
                           pcMain->currentIndex() == tsGrade ? mGrade : mText);
  });
  btnOK = AddDialogButtons(this, layout, sbExEditor);

  cbType->setCurrentIndex(static_cast<int>(TQuestionType::qtSingle));
  // No category is chosen by default, and Execute stores that as category ID -1.
  cbCategories->setCurrentIndex(-1);
  if (item) {
    SetMemoLines(mText, item->Text());
    SetMemoLines(mGrade, item->Grade());
    cbType->setCurrentIndex(static_cast<int>(item->QuestionType()));
    cbAllAnswersMustBeCorrect->setChecked(item->AllAnswersMustBeCorrect());
    ceValue->setText(QString::fromStdString(item->Value()));
    ebID->setText(QString::fromStdString(item->DisplayID()));
    udAnswers->setValue(item->CountCurrentAnswers());
    // findData gives -1 for an ID not in the box, which leaves no category chosen.
    if (item->CategoryID() >= 0) cbCategories->setCurrentIndex(cbCategories->findData(item->CategoryID()));
    // Only shows the question's answers with their icons; the list is disabled, and nothing in it
    // is written back.
    for (TAnswer* answer : context.Exam->Answers()->OfQuestion(item->ID())) {
      auto* row = new QListWidgetItem(ItemCaption(*answer, ListCaptionLimit), lvAnswers);
      row->setIcon(EditorIcon(AnswerIconNumber(answer)));
    }
  } else if (context.FilterCategoryID >= 0) {
    // A new question takes the category the caller's view is filtered to, when there is one.
    cbCategories->setCurrentIndex(cbCategories->findData(context.FilterCategoryID));
  }
  // A template comes by its shortcut, Ctrl still held: the texts are the template's,
  // and the author goes on from the Common tab.
  const bool fromTemplate = !item && context.Template;
  if (fromTemplate) {
    SetMemoLines(mText, context.Template->Text());
    SetMemoLines(mGrade, context.Template->Grade());
  }

  // A template start opens on Common whatever keys are held; otherwise Alt is tested before Ctrl.
  if (fromTemplate)
    pcMain->setCurrentIndex(tsCommon);
  else if (modifiers & Qt::AltModifier)
    pcMain->setCurrentIndex(tsGrade);
  else if (modifiers & Qt::ControlModifier)
    pcMain->setCurrentIndex(tsText);
  else
    pcMain->setCurrentIndex(tsCommon);

  // These are connected only after the fields are loaded, so loading fires none of them; the calls
  // below bring the controls in line once.
  connect(cbType, &QComboBox::currentIndexChanged, this, &TFAddQuestion::ApplyTypeRules);
  connect(ceValue, &QLineEdit::textChanged, this, &TFAddQuestion::CheckValue);
  connect(btnValue, &QToolButton::clicked, this, &TFAddQuestion::ShowAreaPicker);
  connect(mText, &QPlainTextEdit::textChanged, this, &TFAddQuestion::UpdateButtons);
  connect(pcMain, &QTabWidget::currentChanged, this, &TFAddQuestion::TabChanged);
  // For a type without a picture this clears the value, and a non-empty value's textChanged then
  // re-runs CheckValue.
  ApplyTypeRules();
  CheckValue();
  UpdateButtons();
  TabChanged();
}

TFAddQuestion::~TFAddQuestion() { ServePicturesFromMemory(FServedBefore); }

void TFAddQuestion::ApplyTypeRules() {
  const auto type = static_cast<TQuestionType>(cbType->currentIndex());
  const bool picture = type == TQuestionType::qtPointOnPicture;
  // Only multi-answer and point-on-picture questions use the count and the all-correct flag; only
  // point-on-picture uses the value and its buttons.
  const bool counted = picture || type == TQuestionType::qtMulti;
  udAnswers->setEnabled(counted);
  cbAllAnswersMustBeCorrect->setEnabled(counted);
  ceValue->setEnabled(picture);
  btnValue->setVisible(picture);
  btnPicture->setVisible(picture);
  // Leaving such a type resets the count to 0 and clears the value, and switching back does not
  // restore them.
  if (!counted) udAnswers->setValue(0);
  if (!picture) ceValue->clear();
}

void TFAddQuestion::CheckValue() {
  btnValue->setEnabled(LoadValuePicture(ceValue->text().toStdString(), nullptr, FPictures));
}

// Whitespace alone counts as text here.
void TFAddQuestion::UpdateButtons() { btnOK->setEnabled(!mText->toPlainText().isEmpty()); }

void TFAddQuestion::TabChanged() {
  const int tab = pcMain->currentIndex();
  sbExEditor->setVisible(ExternalEditor().Available() && (tab == tsText || tab == tsGrade));
}

void TFAddQuestion::ShowAreaPicker() {
  TPicture picture;
  const QString value = ceValue->text();
  if (!LoadValuePicture(value.toStdString(), &picture, FPictures)) {
    ShowError(this, tr("Invalid graphic file %1.\nThe file must be a jpeg image.")
                        .arg(value));
    return;
  }
  // The picker runs modally, and nothing it returns is read here.
  TFHelpPointAnswer picker(this, ToImage(picture));
  picker.exec();
}

TQuestion* TFAddQuestion::Execute() {
  if (exec() != QDialog::Accepted) return nullptr;
  // The pictures are stored after OK and before the item is written, given the value and both
  // texts.
  FPictures.Commit({ceValue->text(), mText->toPlainText(), mGrade->toPlainText()});
  TQuestion* item = FItem ? FItem : FContext.Exam->Questions()->Add();
  item->SetText(MemoLines(mText));
  item->SetGrade(MemoLines(mGrade));
  item->SetQuestionType(static_cast<TQuestionType>(cbType->currentIndex()));
  item->SetAllAnswersMustBeCorrect(cbAllAnswersMustBeCorrect->isChecked());
  const int entry = cbCategories->currentIndex();
  // With no entry chosen, -1 is written as the category ID.
  item->SetCategoryID(entry < 0 ? -1 : cbCategories->itemData(entry).toInt());
  item->SetDisplayID(ebID->text().toStdString());
  item->SetCountCurrentAnswers(udAnswers->value());
  item->SetValue(ceValue->text().toStdString());
  return item;
}

}  // namespace rizuzu
