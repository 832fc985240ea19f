// GIFT and Aiken: the documented examples, malformed files, and the way back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "examtext.h"
#include "gift.h"
#include "safefile.h"

namespace rizuzu::exchange::test {
namespace {

// Reads a file of at most 1 MiB from the test data; if reading fails, the EXPECT names the file
// and the test goes on.
std::string Data(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(ReadRegularFile(EXCHANGE_DATA_DIR "/" + name, 1 << 20, bytes)) << name;
  return bytes;
}

// Returns e, so a call can reset the schema and pass it on in one expression.
TExam& Fresh(TExam& e) {
  e.Reset();
  return e;
}

int CountOfType(const TExam& e, TQuestionType type) {
  int n = 0;
  // The bool adds as 0 or 1.
  for (const TQuestion* q : *e.Questions()) n += q->QuestionType() == type;
  return n;
}

TEST(Gift, DocumentationExamplesImportWithTheirCounts) {
  TExam e;
  TReport report;
  ImportGift(Data("examples.gift"), Fresh(e), report);
  EXPECT_EQ(report.Questions, 10);
  EXPECT_EQ(report.Answers, 29);
  EXPECT_EQ(report.Categories, 1);
  // The documentation examples hold three kinds the importer skips: numeric, matching and essay,
  // reported in that order.
  ASSERT_EQ(report.Skipped.size(), 3u) << report.Text(true);
  EXPECT_NE(report.Skipped[0].find("numeric"), std::string::npos);
  EXPECT_NE(report.Skipped[1].find("matching"), std::string::npos);
  EXPECT_NE(report.Skipped[2].find("essay"), std::string::npos);
  // rfind(prefix, 0) == 0 checks that the report line starts with the prefix.
  EXPECT_EQ(report.Skipped[0].rfind("line 61:", 0), 0u) << report.Skipped[0];
  EXPECT_EQ(CountOfType(e, TQuestionType::qtSingle), 7);
  EXPECT_EQ(CountOfType(e, TQuestionType::qtText), 2);
  EXPECT_EQ(CountOfType(e, TQuestionType::qtMulti), 1);

  const TQuestion* tomb = e.Questions()->Items(0);
  EXPECT_EQ(tomb->DisplayID(), "Grants tomb");
  // A question read before any category line has no category, which is -1.
  EXPECT_EQ(tomb->CategoryID(), -1);
  ASSERT_EQ(tomb->Grade().size(), 4u);
  EXPECT_EQ(tomb->Grade()[1], "Napoleon: He was buried in France");
  const TQuestion* missing = e.Questions()->Items(1);
  EXPECT_EQ(missing->Text(), TStrings{"Grant is _____ in Grant's tomb."});
  // This question has no title, so it gets its number in the schema as its display ID: it is the
  // second question, so "2".
  EXPECT_EQ(missing->DisplayID(), "2");
  const TQuestion* tf = e.Questions()->Items(3);
  EXPECT_EQ(tf->Text(), TStrings{"1+1=2"});
  const auto& tfAnswers = e.Answers()->OfQuestion(tf->ID());
  ASSERT_EQ(tfAnswers.size(), 2u);
  EXPECT_EQ(tfAnswers[0]->FirstLine(), "True");
  // In a true/false question the answer that is right has cost 1 and the other 0.
  EXPECT_EQ(tfAnswers[0]->Cost(), 1);
  EXPECT_EQ(tfAnswers[1]->Cost(), 0);
  EXPECT_EQ(e.Questions()->Items(4)->Grade(), (TStrings{"True: Yes, he was.", "False: Sorry, wrong."}));

  const TQuestion* weighted = e.Questions()->Items(7);
  ASSERT_EQ(weighted->QuestionType(), TQuestionType::qtMulti);
  std::vector<int> costs;
  for (const TAnswer* a : e.Answers()->OfQuestion(weighted->ID())) costs.push_back(a->Cost());
  // The weights of this multiple-choice question come back as costs; the wrong options cost 0.
  EXPECT_EQ(costs, (std::vector<int>{0, 1, 1, 0}));
  // The category line before this question made "Presidents", the one new category in the report.
  EXPECT_EQ(weighted->CategoryID(), e.Categories()->Items(0)->ID());
  EXPECT_EQ(e.Categories()->Items(0)->Text(), "Presidents");

  const TQuestion* feedback = e.Questions()->Items(8);
  EXPECT_EQ(feedback->Grade().front(), "The right answer was the third one.");
  EXPECT_EQ(feedback->Grade().size(), 4u);
  const TQuestion* html = e.Questions()->Items(9);
  EXPECT_EQ(html->Text(), TStrings{"Which of these is <b>not</b> a colour?"});
  EXPECT_EQ(e.Answers()->OfQuestion(html->ID())[0]->FirstLine(), "<i>square</i>");
}

// Each malformed question is named by its line and reason; the good ones still come in.
TEST(Gift, MalformedQuestionsAreReportedWithLineAndReason) {
  struct TCase {
    const char* File;
    int Questions;
    std::vector<std::string> Skipped;  // the start of each report line
  };
  const TCase cases[] = {
      {"bad.gift", 1,
       {"line 1: the answers opened here are not closed", "line 5: no answers",
        "line 7: the weight is not a percentage", "line 9: no answer is correct"}},
      {"bad.aiken", 1,
       {"line 1: the question has no \"ANSWER:\" line", "line 5: an option before the question",
        "line 12: the answer names no option"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    TExam e;
    TReport report;
    const std::string text = Data(c.File);
    // The file's extension picks the importer.
    if (std::string(c.File).ends_with(".gift")) ImportGift(text, Fresh(e), report);
    else ImportAiken(text, Fresh(e), report);
    EXPECT_EQ(report.Questions, c.Questions);
    EXPECT_EQ(e.Questions()->Count(), c.Questions);
    ASSERT_EQ(report.Skipped.size(), c.Skipped.size()) << report.Text(true);
    for (std::size_t i = 0; i < c.Skipped.size(); ++i)
      EXPECT_EQ(report.Skipped[i].rfind(c.Skipped[i], 0), 0u) << report.Skipped[i];
  }
}

TEST(Aiken, BlocksBecomeSingleChoicesWithEscapedText) {
  TExam e;
  TReport report;
  ImportAiken(Data("examples.aiken"), Fresh(e), report);
  EXPECT_TRUE(report.Skipped.empty()) << report.Text(true);
  ASSERT_EQ(e.Questions()->Count(), 3);
  EXPECT_EQ(report.Answers, 8);
  const TQuestion* last = e.Questions()->Items(2);
  // Aiken text is plain, so the quote, ampersand and less-than become HTML entities.
  EXPECT_EQ(last->Text(), TStrings{"Which are the &quot;colours&quot; of the sea &amp; sky? 3 &lt; 4"});
  const auto& answers = e.Answers()->OfQuestion(e.Questions()->Items(1)->ID());
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[3]->Cost(), 1);
  EXPECT_EQ(answers[0]->Cost(), 0);
  EXPECT_EQ(answers[3]->FirstLine(), "Must be this one!");
}

// Lower-case answer letters and the line ends of every system.
TEST(Aiken, LowerCaseAnswersAndCrOnlyLinesAreRead) {
  // The same two questions are read with LF, CRLF and CR alone as line ends.
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    std::string text;
    for (const char* line : {"Which?", "A. one", "B. two", "ANSWER: b", "", "Second?", "A) x", "B) y", "ANSWER: A"})
      text += std::string(line) + eol;
    TExam e;
    TReport report;
    ImportAiken(text, Fresh(e), report);
    EXPECT_TRUE(report.Skipped.empty()) << report.Text(true);
    // "\r\n" is labelled CR in the message, as its first character is.
    ASSERT_EQ(e.Questions()->Count(), 2) << "line ends " << (eol[0] == '\r' ? "CR" : "LF");
    // "ANSWER: b" in lower case still marks option B, the second answer, as right.
    EXPECT_EQ(e.Answers()->OfQuestion(e.Questions()->Items(0)->ID())[1]->Cost(), 1);
  }
}

// "[markdown]" texts become the HTML they mean; raw HTML in them does not get through,
// and typed answers stay as written.
TEST(Gift, MarkdownBecomesHtml) {
  TExam e;
  TReport report;
  ImportGift("[markdown]Is **this** *right*? <script>x()</script>{=Yes *sure* ~No}\n\n"
             "[markdown]Type `a*b`{=a*b}\n",
             Fresh(e), report);
  ASSERT_EQ(e.Questions()->Count(), 2) << report.Text(true);
  const TQuestion* q = e.Questions()->Items(0);
  // The script tags are replaced by comments, and the text between them stays as text.
  EXPECT_EQ(q->Text(), TStrings{"<p>Is <strong>this</strong> <em>right</em>? <!-- raw HTML omitted -->x()<!-- raw HTML omitted --></p>"});
  EXPECT_EQ(e.Answers()->OfQuestion(q->ID())[0]->Text(), TStrings{"Yes <em>sure</em>"});
  q = e.Questions()->Items(1);
  EXPECT_EQ(q->Text(), TStrings{"<p>Type <code>a*b</code></p>"});
  // The answer is typed, not shown, so its asterisks stay as written.
  EXPECT_EQ(e.Answers()->OfQuestion(q->ID())[0]->Text(), TStrings{"a*b"});
}

// A schema of the kinds GIFT holds, with costs in their smallest ratios and questions in
// category order, comes back equal; special characters and line breaks survive.
TEST(Gift, SchemaToGiftToSchemaGivesAnEqualSchema) {
  TExam e;
  Fresh(e);
  const auto question = [&](TQuestionType type, int category, TStrings text, TStrings grade,
                            std::vector<std::pair<TStrings, int>> answers) {
    TQuestion* q = e.Questions()->Add();
    q->SetQuestionType(type);
    q->SetCategoryID(category);
    q->SetText(text);
    q->SetGrade(grade);
    // The display ID is set from the ID, so the exported titles must come back as the same display
    // IDs.
    q->SetDisplayID("Q" + std::to_string(q->ID() + 1));
    for (auto& [t, c] : answers) {
      TAnswer* a = e.Answers()->Add();
      a->SetQuestionID(q->ID());
      a->SetText(t);
      a->SetCost(c);
    }
  };
  // Braces, =, ~, # and the backslash are all GIFT syntax, so they only come back if the export
  // escapes them.
  question(TQuestionType::qtSingle, -1, {"<p>Pick {one}: is a = b?</p>", "<p>Second line ~ #2</p>"},
           {"Because: \\ yes"}, {{{"Yes = right"}, 1}, {{"No ~ wrong"}, 0}, {{"#hash"}, 0}});
  // The categories come after the first question, which keeps -1 and is written before any
  // category.
  for (const char* title : {"Geography", "Maths/Algebra", "Empty"}) e.Categories()->Add()->SetText(title);
  // Costs of 1, 2 and 0 are already in their smallest ratio, so the weights written out come back
  // as the same numbers.
  question(TQuestionType::qtMulti, 0, {"Which?"}, {}, {{{"A"}, 1}, {{"B"}, 2}, {{"C"}, 0}});
  question(TQuestionType::qtText, 0, {"Capital of France?"}, {"Paris."}, {{{"Paris"}, 2}, {{"paris."}, 1}});
  // The two-line answer checks that line breaks inside an answer survive.
  question(TQuestionType::qtSingle, 1, {"x?"}, {}, {{{"x"}, 2}, {{"y", "two lines"}, 1}, {{"z"}, 0}});
  question(TQuestionType::qtText, 1, {"Only one"}, {}, {{{"one"}, 1}});

  TReport out;
  const std::string gift = ExportGift(e, out);
  EXPECT_TRUE(out.Skipped.empty()) << out.Text(false);
  EXPECT_EQ(out.Questions, 5);
  TExam back;
  TReport in;
  ImportGift(gift, Fresh(back), in);
  EXPECT_TRUE(in.Skipped.empty()) << in.Text(true);
  // ContentText includes IDs and next IDs, so the order of questions and answers must come back
  // too.
  EXPECT_EQ(ContentText(back), ContentText(e)) << gift;
}

TEST(Gift, PointOnPictureIsReportedAsNotExportable) {
  TExam e;
  Fresh(e);
  TQuestion* q = e.Questions()->Add();
  q->SetQuestionType(TQuestionType::qtPointOnPicture);
  q->SetDisplayID("7");
  TAnswer* a = e.Answers()->Add();
  a->SetQuestionID(q->ID());
  a->SetText({"1.1:5.5"});
  TReport out;
  // With no question that GIFT can hold, the export is the empty string.
  EXPECT_EQ(ExportGift(e, out), "");
  ASSERT_EQ(out.Skipped.size(), 1u);
  EXPECT_NE(out.Skipped[0].find("point-on-picture"), std::string::npos) << out.Skipped[0];
  EXPECT_EQ(out.Questions, 0);
}

}  // namespace
}  // namespace rizuzu::exchange::test
