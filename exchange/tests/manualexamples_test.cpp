// The manual shows an example of each item bank format: it must import as the page
// says, or an author who copies it learns the format wrong.
#include <gtest/gtest.h>

#include <sstream>

#include "gift.h"
#include "safefile.h"

namespace rizuzu::exchange::test {
namespace {

// The text of the page's example block, its character references undone.
std::string ManualExample(const std::string& page) {
  std::string html;
  EXPECT_TRUE(ReadRegularFile(MANUAL_DIR "/" + page, 1 << 20, html)) << page;
  const std::string open = "<pre class=\"example\" id=\"example-text\">";
  const auto start = html.find(open);
  const auto end = html.find("</pre>", start);
  if (start == std::string::npos || end == std::string::npos) {
    ADD_FAILURE() << page << " has no example";
    return {};
  }
  std::string text = html.substr(start + open.size(), end - start - open.size());
  for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), c);
  }
  return text;
}

TEST(ManualExamples, GiftImportsAsDescribed) {
  TExam exam;
  exam.Reset();
  TReport report;
  ImportGift(ManualExample("import-gift.html"), exam, report);
  EXPECT_TRUE(report.Skipped.empty()) << report.Text(true);
  ASSERT_EQ(exam.Questions()->Count(), 4);
  ASSERT_EQ(exam.Categories()->Count(), 1);
  EXPECT_EQ(exam.Categories()->Items(0)->Text(), "Geography");
  for (const TQuestion* q : *exam.Questions()) EXPECT_EQ(q->CategoryID(), exam.Categories()->Items(0)->ID());
  EXPECT_EQ(exam.Questions()->Items(2)->QuestionType(), TQuestionType::qtText);
  EXPECT_EQ(exam.Questions()->Items(3)->QuestionType(), TQuestionType::qtMulti);
}

TEST(ManualExamples, AikenImportsAsDescribed) {
  TExam exam;
  exam.Reset();
  TReport report;
  ImportAiken(ManualExample("import-aiken.html"), exam, report);
  EXPECT_TRUE(report.Skipped.empty()) << report.Text(true);
  ASSERT_EQ(exam.Questions()->Count(), 2);
  EXPECT_EQ(exam.Answers()->Count(), 5);
}

// The wizard lists its actions by the captions in the plug-ins' string tables; the
// manual's page of the wizard uses the same words for each of them.
TEST(ManualExamples, WizardPageNamesEveryActionAsTheWizardDoes) {
  std::string manual;
  ASSERT_TRUE(ReadRegularFile(MANUAL_DIR "/importexport.html", 1 << 20, manual));
  int actions = 0;
  for (const char* table : {SOURCE_DIR "/importplugin/resources/strings.txt",
                            SOURCE_DIR "/exchange/plugin/resources/strings.txt"}) {
    std::string text;
    ASSERT_TRUE(ReadRegularFile(table, 1 << 20, text)) << table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const auto tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const int id = std::stoi(line.substr(0, tab));
      // Action names are the even numbers from 100, descriptions the odd ones.
      if (id < 100 || id > 199 || id % 2) continue;
      ++actions;
      EXPECT_NE(manual.find("<b>" + line.substr(tab + 1) + "</b>"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(actions, 7);
}

}  // namespace
}  // namespace rizuzu::exchange::test
