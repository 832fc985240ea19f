/*
 * Fills an exam with generated categories, questions, answers and help items for the search tests.
 * Question texts cycle through six markup patterns that read differently in the text and HTML
 * views: bold and italics, wrapped lines, line breaks with entities, hidden spans, upper-case
 * styling, and script. Chosen questions get pictures pointing at a missing file. The exam ends
 * titled and not modified.
 */
#include "generatedschema.h"

#include <algorithm>
#include <string>

namespace rizuzu::testing {

namespace {

std::string N(int value) { return std::to_string(value); }

}  // namespace

void FillGeneratedExam(TExam& exam, int questions, int missingPictureEvery,
                       const std::string& missingPicture) {
  // One category per 50 questions plus one: 90 questions give 2 categories, 6000 give 121.
  const int categories = questions / 50 + 1;
  for (int c = 0; c < categories; ++c) {
    TCategory* category = exam.Categories()->Add();
    category->SetText("Chapter <b>" + N(c) + "</b> &amp; Review");
  }
  for (int q = 0; q < questions; ++q) {
    TQuestion* question = exam.Questions()->Add();
    // Questions are spread over the categories in turn.
    question->SetCategoryID(q % categories);
    question->SetDisplayID(N(q + 1));
    TStrings text;
    switch (q % 6) {
      case 0: text = {"<p>Question <b>" + N(q) + "</b> about <i>topic " + N(q % 97) + "</i></p>"}; break;
      case 1: text = {"<p>Which   river\n", "flows through city " + N(q) + "?</p>"}; break;
      case 2: text = {"<div>Line one<br>line TWO of " + N(q) + "</div>", "<p>&lt;b&gt; is bold</p>"}; break;
      case 3: text = {"<span style=\"display:none\">hidden " + N(q) + "</span>shown " + N(q)}; break;
      case 4: text = {"<span style=\"text-transform:uppercase\">mixed case " + N(q) + "</span>"}; break;
      default: text = {"<script>var s = 'script " + N(q) + "';</script>Plain &nbsp;text " + N(q)}; break;
    }
    // A zero step gives no pictures; otherwise q = 0 and every step after it get two pictures in
    // the text and one in the grade. Other questions with q divisible by 3 get a plain grade.
    if (missingPictureEvery > 0 && q % missingPictureEvery == 0) {
      text.push_back("<p><img src=\"" + missingPicture + "\"> and again <img src=\"" + missingPicture +
                     "\"></p>");
      question->SetGrade({"<p>See <img src=\"" + missingPicture + "\"></p>"});
    } else if (q % 3 == 0) {
      question->SetGrade({"<p>The answer to question " + N(q) + " is in <em>Chapter " +
                          N(q % categories) + "</em>.</p>"});
    }
    question->SetText(text);
    for (int a = 0; a < 4; ++a) {
      TAnswer* answer = exam.Answers()->Add();
      answer->SetQuestionID(question->ID());
      // Four answers each; only the first has cost 1.
      answer->SetCost(a == 0 ? 1 : 0);
      answer->SetText({a == 0 ? "Answer <u>" + N(q) + "</u>" : "Option " + N(a) + " of " + N(q)});
    }
  }
  // At least one help item, even for fewer than 100 questions.
  const int helpItems = std::max(1, questions / 100);
  for (int h = 0; h < helpItems; ++h) {
    THelpItem* help = exam.HelpItems()->Add();
    help->SetTitle("Help " + N(h));
    help->SetText({"<h3>Topic " + N(h) + "</h3>", "<p>Read <a href=\"#\">more</a>.</p>"});
    help->Questions()->Add()->SetQuestionID(h);
  }
  exam.SetTitle("Generated");
  exam.SetModified(false);
}

}  // namespace rizuzu::testing
