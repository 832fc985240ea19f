#pragma once
// Context numbers of both programs' help: each number names a topic of the manual (a
// page, or a place on a page) and, for the numbers given to single fields, the short
// text that field shows as its "What's This?" pop-up. One table holds both, so a
// number never means one thing in the pop-up and another in the manual.

#include <QList>
#include <QString>

class QWidget;

namespace rizuzu {

enum THelpContext : int {
  hcContents = 1,

  // The authoring program's windows.
  hcCreatorStart = 100,
  hcMainWindow = 101,
  hcCommonTab = 102,
  hcCategoriesTab = 103,
  hcQuestionsTab = 104,
  hcAnswersTab = 105,
  hcSimpleTestsTab = 106,
  hcAdaptiveTestsTab = 107,
  hcHelpItemsTab = 108,
  hcMetaVariablesTab = 109,
  hcBinDataTab = 110,
  hcCategoryEditor = 111,
  hcQuestionEditor = 112,
  hcAnswerEditor = 113,
  hcSimpleTestEditor = 114,
  hcAdaptiveTestEditor = 115,
  hcHelpItemEditor = 116,
  hcBinDataEditor = 117,
  hcSelectQuestion = 118,
  hcAreaPicker = 119,
  hcTemplates = 120,
  hcTemplateEditor = 121,
  hcFind = 122,
  hcAnalysis = 123,
  hcPreview = 124,
  hcImportExport = 125,
  hcAdvancedOptions = 126,
  hcLicenceEditor = 127,
  hcFilePassword = 128,
  hcOpenPassword = 129,
  hcCreatorCommandLine = 130,
  hcQuestionTypes = 131,
  hcTests = 132,
  // The point-on-picture value of the question editor, which shares its pop-up
  // number with the tests' captions but has a place of its own in the manual.
  hcQuestionValue = 133,
  // The wizard's actions, each with the page of its format. Plug-in pages name their
  // topic by these numbers (see rizuzu_plugin.h).
  hcImportText = 134,
  hcImportSchema = 135,
  hcImportGift = 136,
  hcImportAiken = 137,
  hcExportGift = 138,
  hcImportQti = 139,
  hcExportQti = 140,
  hcClassResults = 141,

  // The examiner's windows.
  hcExaminerStart = 200,
  hcExaminerWindow = 201,
  hcStartTest = 202,
  hcCustomTest = 203,
  hcAnswering = 204,
  hcInteractiveItem = 205,
  hcItemsReview = 206,
  hcNotes = 207,
  hcImmediateFeedback = 208,
  hcClock = 209,
  hcPause = 210,
  hcOptions = 211,
  hcScorePage = 212,
  hcViewAnswers = 213,
  hcExaminerCommandLine = 214,
  hcExaminerPassword = 215,
  hcLicenceAgreement = 216,

  // Single fields of the item editors, with their pop-up texts.
  hcCategoryCaption = 1000,
  hcCategoryQuestions = 1001,
  hcQuestionID = 1002,
  hcQuestionCategory = 1003,
  hcQuestionType = 1004,
  hcCaptionOrValue = 1005,
  hcQuestionAnswers = 1006,
  hcAllAnswersMustBeCorrect = 1007,
  hcTestQuestions = 1008,
};

// The manual's address of the topic: "qrc:/manual/" + page, with the place on the page
// as the fragment. An unknown number gives the contents page.
QString HelpTopicUrl(int context);
// The page and place inside the manual ("editor-question.html#type"); empty for an
// unknown number.
QString HelpTopic(int context);
// The pop-up text of a field's number; empty for the numbers that have none.
QString HelpPopupText(int context);
// The same as the pop-up shows it: the field's name in bold over its explanation.
QString HelpPopupHtml(int context);
// Every number of the table, in the table's order.
QList<int> HelpContexts();

// Where the manual lives inside the program.
inline constexpr char ManualRoot[] = "qrc:/manual/";

// Binds a control to a number: its "What's This?" text becomes the number's pop-up
// text (when the number has one), and F1 on it (or on anything inside it) opens the
// topic of topic, or of context when no topic is given.
void SetHelpContext(QWidget* widget, int context, int topic = 0);
// The pop-up number bound to widget itself; 0 when none is.
int PopupContextOf(const QWidget* widget);
// The topic for F1 on widget: its own or that of the nearest control or window around
// it that has one; hcContents when none has.
int HelpContextOf(const QWidget* widget);

}  // namespace rizuzu
