/*
 * Every help call in this file looks a context number up in one static table, which pairs each
 * number with a manual topic (page plus fragment) and, for single fields, a translatable pop-up
 * text. HelpTopicUrl turns the topic into an address under ManualRoot and falls back to the
 * contents entry. HelpPopupHtml splits the translated text on blank lines into a bold title and
 * paragraphs. SetHelpContext stores two dynamic properties on a widget, the pop-up number and the
 * F1 topic, and sets its "What's This?" text. HelpContextOf later reads the topic property back up
 * the parent chain, so a widget must be bound before F1 can find its topic.
 */
#include "helpcontext.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace rizuzu {

namespace {

struct TContextEntry {
  // Find compares the asked number against this field; if two entries shared a number, only the
  // earlier one would ever be returned.
  int Context;
  const char* Topic;  // page inside the manual, with the place on it
  const char* Popup;  // the field's "What's This?" text, or nullptr
};

// The whole table: every number the programs use, what the manual opens for it and
// what the field it is bound to explains in its pop-up.
const TContextEntry Contexts[] = {
    {hcContents, "index.html", nullptr},

    {hcCreatorStart, "author-start.html", nullptr},
    {hcMainWindow, "mainwindow.html", nullptr},
    {hcCommonTab, "mainwindow.html#common", nullptr},
    {hcCategoriesTab, "mainwindow.html#categories", nullptr},
    {hcQuestionsTab, "mainwindow.html#questions", nullptr},
    {hcAnswersTab, "mainwindow.html#answers", nullptr},
    {hcSimpleTestsTab, "mainwindow.html#simpletests", nullptr},
    {hcAdaptiveTestsTab, "mainwindow.html#adaptivetests", nullptr},
    {hcHelpItemsTab, "mainwindow.html#helpitems", nullptr},
    {hcMetaVariablesTab, "mainwindow.html#metavariables", nullptr},
    {hcBinDataTab, "mainwindow.html#bindata", nullptr},
    {hcCategoryEditor, "editor-category.html", nullptr},
    {hcQuestionEditor, "editor-question.html", nullptr},
    {hcAnswerEditor, "editor-answer.html", nullptr},
    {hcSimpleTestEditor, "editor-simpletest.html", nullptr},
    {hcAdaptiveTestEditor, "editor-adaptivetest.html", nullptr},
    {hcHelpItemEditor, "editor-helpitem.html", nullptr},
    {hcBinDataEditor, "editor-bindata.html", nullptr},
    {hcSelectQuestion, "editor-simpletest.html#picker", nullptr},
    {hcAreaPicker, "editor-question.html#areas", nullptr},
    {hcTemplates, "templates.html", nullptr},
    {hcTemplateEditor, "templates.html#editor", nullptr},
    {hcFind, "find.html", nullptr},
    {hcAnalysis, "analysis.html", nullptr},
    {hcClassResults, "classresults.html", nullptr},
    {hcPreview, "analysis.html#preview", nullptr},
    {hcImportExport, "importexport.html", nullptr},
    {hcAdvancedOptions, "advanced.html", nullptr},
    {hcLicenceEditor, "licence.html", nullptr},
    {hcFilePassword, "password.html", nullptr},
    {hcOpenPassword, "password.html#opening", nullptr},
    {hcCreatorCommandLine, "commandline.html#pxcreator", nullptr},
    {hcQuestionTypes, "questiontypes.html", nullptr},
    {hcTests, "tests.html", nullptr},
    {hcQuestionValue, "editor-question.html#value", nullptr},
    {hcImportText, "import-text.html", nullptr},
    {hcImportSchema, "import-schema.html", nullptr},
    {hcImportGift, "import-gift.html", nullptr},
    {hcImportAiken, "import-aiken.html", nullptr},
    {hcExportGift, "import-gift.html#export", nullptr},
    {hcImportQti, "import-qti.html", nullptr},
    {hcExportQti, "import-qti.html#export", nullptr},

    {hcExaminerStart, "exam-start.html", nullptr},
    {hcExaminerWindow, "exam-window.html", nullptr},
    {hcStartTest, "exam-start.html#start", nullptr},
    {hcCustomTest, "exam-custom.html", nullptr},
    {hcAnswering, "exam-window.html#answering", nullptr},
    {hcInteractiveItem, "exam-window.html#picture", nullptr},
    {hcItemsReview, "exam-window.html#review", nullptr},
    {hcNotes, "exam-window.html#notes", nullptr},
    {hcImmediateFeedback, "exam-window.html#feedback", nullptr},
    {hcClock, "exam-clock.html", nullptr},
    {hcPause, "exam-clock.html#pause", nullptr},
    {hcOptions, "exam-clock.html#options", nullptr},
    {hcScorePage, "exam-score.html", nullptr},
    {hcViewAnswers, "exam-score.html#review", nullptr},
    {hcExaminerCommandLine, "commandline.html#provex", nullptr},
    {hcExaminerPassword, "exam-start.html#password", nullptr},
    {hcLicenceAgreement, "exam-start.html#licence", nullptr},

    {hcCategoryCaption, "editor-category.html#caption",
     QT_TRANSLATE_NOOP("HelpContext",
     "Caption\n\nThe name of the category. Candidates see it on the custom test page, "
     "where they choose how many questions to take from each category, and on the score "
     "page beside the category's result. It must not be empty.")},
    {hcCategoryQuestions, "editor-category.html#questions",
     QT_TRANSLATE_NOOP("HelpContext",
     "Questions\n\nHow many questions of this category the custom test page offers at "
     "first (0 to 32767). The candidate may change the number there. It may not exceed "
     "the number of questions the category holds: the analysis reports that as an error.")},
    {hcQuestionID, "editor-question.html#id",
     QT_TRANSLATE_NOOP("HelpContext",
     "ID\n\nThe label shown before the question text, normally its number, as in "
     "\"12. How many ...\". The candidate's list of items shows it in brackets. It may be "
     "any text; an empty label is reported by the analysis as a warning.")},
    {hcQuestionCategory, "editor-question.html#category",
     QT_TRANSLATE_NOOP("HelpContext",
     "Category\n\nThe category the question belongs to. A custom test draws its questions "
     "by category, and the score page shows a result for each category. A question "
     "without a category cannot be used: the analysis reports it as an error.")},
    {hcQuestionType, "editor-question.html#type",
     QT_TRANSLATE_NOOP("HelpContext",
     "Type\n\nHow the candidate answers:\n"
     "Single-answer: one choice among the answers.\n"
     "Multi-answers: several choices.\n"
     "Text: a typed text, compared without regard to case.\n"
     "Case-sensitive text: a typed text that must match exactly.\n"
     "Point on pictute: clicks on a picture, each inside one of the answers' areas.")},
    {hcCaptionOrValue, "tests.html#caption",
     QT_TRANSLATE_NOOP("HelpContext",
     "Caption or value\n\nIn the simple and adaptive test editors: the name of the test. "
     "The candidate starts the test by this name from the Start menu of the examiner. "
     "It must not be empty.\n\n"
     "In the question editor: for a point-on-picture question, the JPEG picture the "
     "candidate clicks on, as a file path or as a link to a binary data item of this "
     "schema (sch://{TEST_PATH}{TEST_FILE_NAME}/name.jpg). Other types leave it empty.")},
    {hcQuestionAnswers, "editor-question.html#answers",
     QT_TRANSLATE_NOOP("HelpContext",
     "Answers\n\nMulti-answers: how many choices the candidate must tick for the question "
     "to count as answered; 0 lets any number of choices count. Point on pictute: how "
     "many points the candidate marks; the question needs exactly that many answers, "
     "one area each.")},
    {hcAllAnswersMustBeCorrect, "editor-question.html#allcorrect",
     QT_TRANSLATE_NOOP("HelpContext",
     "All answers must be correct\n\nFor multi-answers and point-on-picture questions. "
     "When ticked, one wrong choice or one point outside every area makes the whole "
     "question score 0. When clear, each right choice or point earns its answer's cost "
     "and wrong ones add their own cost (which may be negative). Adaptive tests always "
     "grade this strictly.")},
    {hcTestQuestions, "editor-simpletest.html#questions",
     QT_TRANSLATE_NOOP("HelpContext",
     "Questions\n\nThe questions of the test, in the order the candidate gets them. Add "
     "picks questions from the schema (a question is listed once), Delete removes the "
     "selected row, Up and Down move it. A test needs at least one question.")},
};

// A plain linear scan in table order that returns the first entry whose Context matches the
// number. It yields nullptr for a number the table lacks, which every caller turns into an empty
// string or a fallback.
const TContextEntry* Find(int context) {
  for (const TContextEntry& entry : Contexts)
    if (entry.Context == context) return &entry;
  return nullptr;
}

// These are the names of the dynamic properties that SetHelpContext writes on a widget and that
// PopupContextOf and HelpContextOf read back, so the writer and readers must use the same two
// names.
const char PopupProperty[] = "HelpContext";
const char TopicProperty[] = "HelpTopic";

}  // namespace

QString HelpTopic(int context) {
  const TContextEntry* entry = Find(context);
  // The topics are ASCII page names and fragments, so reading them as Latin-1 keeps them
  // unchanged.
  return entry ? QString::fromLatin1(entry->Topic) : QString();
}

QString HelpTopicUrl(int context) {
  QString topic = HelpTopic(context);
  // An unknown number, for example 4711, gives an empty topic, so the contents entry's
  // "index.html" is used and the result is "qrc:/manual/index.html".
  if (topic.isEmpty()) topic = HelpTopic(hcContents);
  return QLatin1String(ManualRoot) + topic;
}

QString HelpPopupText(int context) {
  const TContextEntry* entry = Find(context);
  // The lookup uses the same "HelpContext" translation context as the QT_TRANSLATE_NOOP marks in
  // the table, so a translator's version is found. When no translation exists, the English text
  // comes back unchanged; entries whose Popup is nullptr give an empty string.
  return entry && entry->Popup ? QCoreApplication::translate("HelpContext", entry->Popup) : QString();
}

QList<int> HelpContexts() {
  QList<int> all;
  for (const TContextEntry& entry : Contexts) all.append(entry.Context);
  return all;
}

QString HelpPopupHtml(int context) {
  const QString text = HelpPopupText(context);
  // No pop-up text means no HTML, and SetHelpContext then leaves the widget's "What's This?" text
  // alone.
  if (text.isEmpty()) return text;
  // The first line is the field's name, the rest its explanation, paragraph by paragraph.
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  // For hcQuestionType, "Type\n\nHow the candidate answers:\nSingle-answer: ..." splits into two
  // parts. "Type" becomes <p><b>Type</b></p>, and the second part keeps its single line breaks as
  // <br>. Each part is escaped first, so a literal "<" in the text stays text and the inserted
  // <br> is not itself escaped.
  QString html = QStringLiteral("<p><b>%1</b></p>").arg(paragraphs.first().toHtmlEscaped());
  for (qsizetype i = 1; i < paragraphs.size(); ++i)
    html += QStringLiteral("<p>%1</p>").arg(
        paragraphs[i].toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
  return html;
}

void SetHelpContext(QWidget* widget, int context, int topic) {
  if (!widget) return;
  widget->setProperty(PopupProperty, context);
  // A topic of 0 means "none given", so F1 opens the pop-up number's own topic. SetHelpContext(w,
  // hcCaptionOrValue, hcQuestionValue) thus shows the pop-up of 1005 but opens the manual place of
  // 133.
  widget->setProperty(TopicProperty, topic ? topic : context);
  const QString html = HelpPopupHtml(context);
  // Numbers without a pop-up, such as those of whole windows, leave any "What's This?" text the
  // widget already has unchanged.
  if (!html.isEmpty()) widget->setWhatsThis(html);
}

int PopupContextOf(const QWidget* widget) {
  // An unset property reads as an invalid QVariant, whose toInt is 0, so both unbound widgets and
  // null report 0.
  return widget ? widget->property(PopupProperty).toInt() : 0;
}

int HelpContextOf(const QWidget* widget) {
  // The walk goes from the widget outwards through its parents, and the first positive topic wins.
  // A field's own number therefore beats its dialog's, and widgets without the property read 0 and
  // are passed over.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const int topic = w->property(TopicProperty).toInt();
    if (topic > 0) return topic;
  }
  // When neither the widget nor any window around it is bound, F1 still opens the manual, at its
  // contents.
  return hcContents;
}

}  // namespace rizuzu
