// pxstool item-stats end to end: six candidates take a test through the examiner's own
// engine, their attempts go to a real score history, and the figures pxstool prints
// are the ones worked out by hand for those answers. Also the CSV way in, and its errors.
#include <set>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <QCoreApplication>
#include <QDateTime>

#include "attemptbuilder.h"
#include "fixture.h"
#include "historystore.h"
#include "tool_run.h"

namespace pxstool::test {
namespace {

using namespace rizuzu;

constexpr double kTol = 1e-9;

// Who got which of the three questions right.
const std::vector<std::pair<QString, std::vector<bool>>> kClass = {
    {"A", {1, 1, 0}}, {"B", {1, 0, 1}}, {"C", {0, 1, 0}},
    {"D", {1, 1, 1}}, {"E", {0, 0, 0}}, {"F", {1, 0, 0}},
};

class ItemStatsTool : public ::testing::Test {
protected:
  TTempDir Dir;
  std::string Db = Dir / "history.sqlite";
  std::string Schema = Dir / "quiz.sch";
};

TEST_F(ItemStatsTool, FiguresOfAttemptsTakenThroughTheEngine) {
  TExam exam;
  exam.SetTitle("Three questions");
  exam.SetTotalScore(100);
  exam.SetPassingScore(50);
  std::vector<TQuestion*> questions;
  for (int i = 0; i < 3; ++i)
    questions.push_back(fixture::AddChoice(exam, TQuestionType::qtSingle, {1, 0, 0, 0}));
  exam.SaveToFile(Schema, "");

  THistoryStore store(QString::fromStdString(Db));
  ASSERT_TRUE(store.Open()) << store.Error().toStdString();
  int shuffled = 0;
  for (const auto& [candidate, right] : kClass) {
    TTest test;
    test.SeedRandom(7);
    test.StartCustomTest(questions, 10);
    for (int i = 0; i < 3; ++i) {
      TTestQuestion& tq = *test.FindTestQuestion(questions[i]);
      test.PrepareAnswerOrder(tq, true);
      const std::vector<int> ids = fixture::AnswerIDs(exam, *questions[i]);
      const int chosen = right[i] ? ids[0] : ids[1 + i % 3];
      test.RecordFormAnswers(tq, fixture::Form(*questions[i], {{"answer", std::to_string(chosen)}}));
    }
    TAttemptContext context;
    context.TestTitle = QStringLiteral("Custom test");
    context.Kind = TTestKind::Custom;
    context.Candidate = candidate;
    context.Ended = QDateTime::currentDateTimeUtc();
    context.Started = context.Ended.addSecs(-60);
    TAttempt attempt = MakeAttempt(exam, test, context);
    for (int i = 0; i < 3; ++i)
      if (attempt.Questions[i].Response != (right[i] ? "a" : QString(QChar('b' + i % 3))))
        ++shuffled;
    ASSERT_TRUE(store.Record(attempt)) << store.Error().toStdString();
  }
  store.Close();
  // The letters the candidates saw differ from the schema's: read as options, they would
  // have given wrong tables.
  EXPECT_GT(shuffled, 3);

  const TRun run = RunTool({"item-stats", "--history", Db, "--schema", Schema, "--json"}, Dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  const nlohmann::json report = nlohmann::json::parse(run.Out);
  const nlohmann::json& test = report["test"];
  EXPECT_EQ(test["attempts"], 6);
  // Scores 66, 66, 33, 100, 0, 33: the sum of grades scaled to 100, truncated.
  EXPECT_NEAR(test["mean"].get<double>(), 49.666666666666664, kTol);
  EXPECT_NEAR(test["median"].get<double>(), 49.5, kTol);
  EXPECT_NEAR(test["std_dev"].get<double>(), 34.897946453432851, kTol);
  EXPECT_NEAR(test["pass_rate"].get<double>(), 0.5, kTol);
  EXPECT_EQ(test["alpha_questions"], 3);
  EXPECT_NEAR(test["alpha"].get<double>(), 0.36363636363636365, kTol);  // KR-20

  const double facility[3] = {0.66666666666666663, 0.5, 0.33333333333333331};
  const double discrimination[3] = {0.34299717028501764, 0, 0.34299717028501769};
  ASSERT_EQ(report["questions"].size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& q = report["questions"][i];
    SCOPED_TRACE(i);
    EXPECT_EQ(q["question"], std::to_string(questions[i]->ID()));
    EXPECT_EQ(q["attempts"], 6);
    EXPECT_NEAR(q["facility"].get<double>(), facility[i], kTol);
    EXPECT_NEAR(q["discrimination"].get<double>(), discrimination[i], kTol);
    // Each wrong candidate chose the (1 + i % 3)th answer of the schema, whatever place
    // it had on their screen: the options are the schema's letters, "a" the keyed one.
    ASSERT_EQ(q["options"].size(), 4u);
    const double right = facility[i];
    for (int o = 0; o < 4; ++o) {
      const nlohmann::json& option = q["options"][o];
      EXPECT_EQ(option["option"], std::string(1, char('a' + o)));
      EXPECT_EQ(option["keyed"], o == 0);
      const double share = o == 0 ? right : o == 1 + i % 3 ? 1 - right : 0;
      EXPECT_NEAR(option["share"].get<double>(), share, kTol) << o;
    }
  }
  // D (all right) is in the upper group and E (none) in the lower: of question 3's
  // options, D chose "a" and E "d".
  const nlohmann::json& q3 = report["questions"][2]["options"];
  EXPECT_GT(q3[0]["upper_share"].get<double>(), q3[0]["lower_share"].get<double>());
  EXPECT_GT(q3[3]["lower_share"].get<double>(), q3[3]["upper_share"].get<double>());

  // Without the schema the options are named by their answers' IDs.
  const TRun bare = RunTool({"item-stats", "--history", Db, "--json"}, Dir.Path());
  ASSERT_EQ(bare.Status, 0) << bare.Err;
  nlohmann::json options;
  const nlohmann::json bareReport = nlohmann::json::parse(bare.Out);
  for (const nlohmann::json& q : bareReport["questions"])
    if (q["question"] == std::to_string(questions[0]->ID())) options = q["options"];
  ASSERT_EQ(options.size(), 2u);
  std::set<std::string> names;
  for (const nlohmann::json& o : options) names.insert(o["option"].get<std::string>());
  const std::vector<int> ids = fixture::AnswerIDs(exam, *questions[0]);
  EXPECT_EQ(names, (std::set<std::string>{"#" + std::to_string(ids[0]), "#" + std::to_string(ids[1])}));

  // The same choices as letters of the schema's order in a CSV file, in either case,
  // give the same counts (the groups may differ: ties in score fall by file order).
  std::string rows = "candidate,question,grade,max,response\n";
  for (const auto& [candidate, right] : kClass)
    for (int i = 0; i < 3; ++i)
      rows += candidate.toStdString() + "," + std::to_string(questions[i]->ID()) + "," +
              (right[i] ? "1,1,A" : "0,1," + std::string(1, char('b' + i % 3))) + "\n";
  const std::string csv = Dir / "letters.csv";
  WriteFile(csv, rows);
  const TRun letters = RunTool({"item-stats", "--responses", csv, "--schema", Schema, "--json"}, Dir.Path());
  ASSERT_EQ(letters.Status, 0) << letters.Err;
  const nlohmann::json fromCsv = nlohmann::json::parse(letters.Out);
  for (int i = 0; i < 3; ++i)
    for (int o = 0; o < 4; ++o)
      for (const char* field : {"option", "keyed", "count"})
        EXPECT_EQ(fromCsv["questions"][i]["options"][o][field], report["questions"][i]["options"][o][field])
            << i << " " << o << " " << field;
  EXPECT_EQ(report["questions"][1]["flags"], "low discrimination");
}

TEST_F(ItemStatsTool, ResponsesFromCsvAndTheirErrors) {
  const std::string csv = Dir / "responses.csv";
  WriteFile(csv,
            "candidate,question,grade,max,response\n"
            "ann,Q1,1,1,Paris\nbob,Q1,0,1,Lyon\ncid,Q1,0,1,Lyon\ndee,Q1,1,1,Paris\n");
  TRun run = RunTool({"item-stats", "--responses", csv, "--csv"}, Dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "question,title,kind,attempts,max_grade,mean,facility,std_dev,discrimination,"
            "upper_lower,flags\r\n"
            "Q1,,,4,1,0.5,0.5,0.5773502691896257,,1,\r\n");
  run = RunTool({"item-stats", "--responses", csv}, Dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("  wrong: Lyon\t2\n"), std::string::npos) << run.Out;

  WriteFile(csv, "ann,Q1,1,1\nbob,Q1,x,1\n");
  run = RunTool({"item-stats", "--responses", csv}, Dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "pxstool: " + csv + ": line 2: the grade is not a number: x\n");
  EXPECT_EQ(RunTool({"item-stats", "--responses", Dir.Path().string()}, Dir.Path()).Status, 3);
  EXPECT_EQ(RunTool({"item-stats"}, Dir.Path()).Status, 2);
  EXPECT_EQ(RunTool({"item-stats", "--responses", csv, "--csv", "--json"}, Dir.Path()).Status, 2);
}

}  // namespace
}  // namespace pxstool::test

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // Qt SQL finds its driver through it
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
