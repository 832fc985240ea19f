// pxstool grade, run as a program on a schema file and an answers file made here.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fixture.h"

using namespace rizuzu;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The tool's exit status, or -1 when it did not exit normally, with its standard output and error
// as read back from files.
struct RunResult {
  int status = -1;
  std::string out, err;
};

class GradeCommand : public ::testing::Test {
protected:
  void SetUp() override {
    // The pid and the test name keep concurrent runs, and the tests of one run, in separate
    // directories; remove_all first clears anything a crashed run left behind.
    FDir = fs::temp_directory_path() /
           ("rizuzu-grade-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDir);
    fs::create_directories(FDir);

    TExam exam;
    exam.SetTitle("Geography");
    // Long enough that its protected form reaches the password part of the body key.
    exam.SetShortTitle("Geography of the world, its places and the maps that show them");
    // The expected scores scale the earned sum by 1000 over the test's maximum: 8 of 13 gives 615,
    // below the pass mark of 800.
    exam.SetTotalScore(1000);
    exam.SetPassingScore(800);
    exam.SetTime(60);
    TCategory* geo = exam.Categories()->Add();
    geo->SetText("Places");
    TCategory* art = exam.Categories()->Add();
    art->SetText("Maps");
    // This category has no questions, and the simple test expects it to be left out of the
    // results.
    exam.Categories()->Add()->SetText("Unused");
    // Single {0, 1}, multi {2, 3, 0} needing two choices, text worth 4 and two overlapping areas
    // worth 1 and 2; ScoresASimpleTest expects maxima of 1, 5, 4 and 3 from these.
    TQuestion* single = fixture::AddChoice(exam, TQuestionType::qtSingle, {0, 1}, 0, geo->ID());
    TQuestion* multi = fixture::AddChoice(exam, TQuestionType::qtMulti, {2, 3, 0}, 2, geo->ID());
    TQuestion* text = fixture::AddQuestion(exam, TQuestionType::qtText, {{"Paris", 4}}, 0, art->ID());
    TQuestion* point = fixture::AddQuestion(exam, TQuestionType::qtPointOnPicture,
                                            {{"0.0:10.10", 1}, {"5.5:20.20", 2}}, 2, art->ID());
    FSingle = fixture::AnswerIDs(exam, *single);
    FMulti = fixture::AnswerIDs(exam, *multi);
    TSimpleTest* all = exam.SimpleTests()->Add();
    all->SetText("Everything");
    for (TQuestion* q : {single, multi, text, point}) all->Questions()->Add()->SetQuestionID(q->ID());
    TAdaptiveTest* adaptive = exam.AdaptiveTests()->Add();
    adaptive->SetText("Steps");
    adaptive->SetTime(5);
    // As WalksAnAdaptiveTest expects, a correct answer to the single question leads to the multi
    // question, and a wrong one leads to the text question.
    adaptive->ParseTree(std::to_string(single->ID()) + "{" + std::to_string(multi->ID()) + ";" +
                        std::to_string(text->ID()) + "}");
    exam.SaveToFile(Path("geo.sch"), "secret");
  }
  void TearDown() override { fs::remove_all(FDir); }

  std::string Path(const std::string& name) const { return (FDir / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  RunResult Grade(const std::string& arguments) const {
    // Typed text is lower-cased by the rules of the user's language; "PARIS" is "paris"
    // in most of them, but not in Turkish.
    std::string command = std::string("LC_ALL=C.UTF-8 '") + PXSTOOL + "' grade " + arguments +
                          " >'" + Path("out") + "' 2>'" + Path("err") + "'";
    RunResult run;
    // Runs through the shell with single-quoted paths and output redirected into files, which are
    // read back whatever the status.
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Read(Path("out"));
    run.err = Read(Path("err"));
    return run;
  }
  std::string Schema() const { return "'" + Path("geo.sch") + "' --password secret"; }
  // Each call overwrites answers.json, so only the last call before Grade counts.
  std::string Answers(const json& answers) const {
    Write("answers.json", json{{"answers", answers}}.dump());
    return " --answers '" + Path("answers.json") + "'";
  }
  // Keys are question IDs as text. The single pick is the answer of cost 1. The multi picks cost 0
  // and 2, for 2 under the lenient rule. "PARIS" lower-cases to match "Paris" for 4. (6, 6) lies
  // in the first area for 1, and (50, 50) lies in none.
  json GoodAnswers() const {
    return {{"0", {{"choices", {FSingle[1]}}}},
            {"1", {{"choices", {FMulti[2], FMulti[0]}}}},
            {"2", {{"text", "PARIS"}}},
            {"3", {{"points", {{6, 6}, {50, 50}}}}}};
  }

  fs::path FDir;
  std::vector<int> FSingle, FMulti;
};

TEST_F(GradeCommand, ScoresASimpleTest) {
  RunResult run = Grade(Schema() + " --simple 0" + Answers(GoodAnswers()));
  ASSERT_EQ(run.status, 0) << run.err;
  json r = json::parse(run.out);
  EXPECT_EQ(r["test"], "Everything");
  EXPECT_EQ(r["kind"], "simple");
  EXPECT_TRUE(r["complete"]);
  ASSERT_EQ(r["questions"].size(), 4u);
  // The sum is 1 + 2 + 4 + 1 = 8 of 1 + 5 + 4 + 3 = 13. Correct means the full maximum, so only
  // the single and text questions count as correct.
  const int grades[] = {1, 2, 4, 1}, maxima[] = {1, 5, 4, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r["questions"][i]["grade"], grades[i]) << i;
    EXPECT_EQ(r["questions"][i]["max"], maxima[i]) << i;
    EXPECT_EQ(r["questions"][i]["correct"], grades[i] == maxima[i]) << i;
  }
  EXPECT_EQ(r["questions"][1]["response"], "ac");
  EXPECT_EQ(r["questions"][1]["type"], "Multi-answers");
  EXPECT_EQ(r["sum"], 8);
  EXPECT_EQ(r["max"], 13);
  EXPECT_EQ(r["score"], 615);  // 8 x 1000 / 13, truncated
  EXPECT_FALSE(r["passed"]);
  ASSERT_EQ(r["categories"].size(), 2u);  // the unused category is left out
  EXPECT_EQ(r["categories"][0]["text"], "Places");
  // Places holds the single and multi questions; both earned something, which is all a category
  // needs to count a question correct.
  EXPECT_EQ(r["categories"][0]["questions"], 2);
  EXPECT_EQ(r["categories"][0]["correct"], 2);
  EXPECT_EQ(r["categories"][0]["percent"], 100);

  // Leaving a question out leaves it unanswered and the test incomplete.
  json fewer = GoodAnswers();
  fewer.erase("2");
  run = Grade(Schema() + " --simple 0" + Answers(fewer));
  ASSERT_EQ(run.status, 0) << run.err;
  r = json::parse(run.out);
  EXPECT_FALSE(r["complete"]);
  EXPECT_FALSE(r["questions"][2]["answered"]);
  // Maps keeps only the point question, which still earned 1 of 3, so one of its two questions is
  // correct.
  EXPECT_EQ(r["categories"][1]["percent"], 50);
}

TEST_F(GradeCommand, WalksAnAdaptiveTest) {
  RunResult run = Grade(Schema() + " --adaptive 0" + Answers(GoodAnswers()));
  ASSERT_EQ(run.status, 0) << run.err;
  json r = json::parse(run.out);
  EXPECT_EQ(r["kind"], "adaptive");
  EXPECT_TRUE(r["complete"]);
  ASSERT_EQ(r["questions"].size(), 2u);
  // The single answer was right, so the second question asked is the multi one.
  EXPECT_EQ(r["questions"][1]["id"], 1);
  EXPECT_EQ(r["questions"][1]["grade"], 0);  // adaptive tests grade strictly
  // Only the single and multi questions are asked. The multi choice of cost 0 earns nothing, so
  // the test has 1 point of 1 + 5 = 6, and 1 x 1000 / 6 truncates to 166.
  EXPECT_EQ(r["score"], 166);

  json wrong = GoodAnswers();
  wrong["0"] = {{"choices", {FSingle[0]}}};
  run = Grade(Schema() + " --adaptive 0" + Answers(wrong));
  ASSERT_EQ(run.status, 0) << run.err;
  r = json::parse(run.out);
  ASSERT_EQ(r["questions"].size(), 2u);
  // A wrong first choice (cost 0) leads to the text question instead, which "PARIS" earns 4 on.
  EXPECT_EQ(r["questions"][1]["id"], 2);
  EXPECT_EQ(r["questions"][1]["grade"], 4);
}

TEST_F(GradeCommand, BadInputIsNamedAndNothingIsPrinted) {
  struct Case {
    json answers;
    std::string message;
  };
  // Each case puts one fault in otherwise valid input. The tool must exit with 1, name the fault
  // on standard error and print no result.
  const Case cases[] = {
      {{{"0", {{"text", "x"}}}}, "question 0 is a Single-answer question: give \"choices\""},
      {{{"0", {{"choices", {FSingle[0], FSingle[1]}}}}}, "give one choice at most"},
      {{{"1", {{"choices", {FSingle[0]}}}}}, "is not one of its answers"},
      {{{"1", {{"choices", {FMulti[0], FMulti[0]}}}}}, "chosen twice"},
      {{{"3", {{"points", {{1, 2, 3}}}}}}, "a point is written [x, y]"},
      {{{"2", {{"text", "a"}, {"choices", json::array()}}}}, "give exactly one of"},
      {{{"x", {{"text", "a"}}}}, "\"x\" is not a question ID"},
      {{{"0", {{"choices", {1.5}}}}}, "is not a 32-bit integer"},
  };
  for (const Case& c : cases) {
    RunResult run = Grade(Schema() + " --simple 0" + Answers(c.answers));
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Cut short, and a number beyond any type: both named with the file.
  for (const char* text : {"{\"answers\": ", "{\"answers\": {\"0\": {\"choices\": [1e999]}}}"}) {
    Write("broken.json", text);
    RunResult run = Grade(Schema() + " --simple 0 --answers '" + Path("broken.json") + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(Path("broken.json") + ": not valid JSON"), std::string::npos) << run.err;
  }
}

TEST_F(GradeCommand, UnknownQuestionIsOnlyAWarning) {
  json answers = GoodAnswers();
  answers["4711"] = {{"text", "x"}};
  RunResult run = Grade(Schema() + " --simple 0" + Answers(answers));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("no question 4711"), std::string::npos) << run.err;
  // The stray entry changes nothing: the score stays that of the good answers.
  EXPECT_EQ(json::parse(run.out)["score"], 615);
}

TEST_F(GradeCommand, WrongTestPasswordOrCommandLine) {
  std::string answers = Answers(GoodAnswers());
  // An index past the simple tests and a wrong password both exit 1. Conflicting or non-numeric
  // options and a missing --answers exit 2.
  RunResult run = Grade(Schema() + " --simple 3" + answers);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no simple test 3"), std::string::npos) << run.err;
  run = Grade("'" + Path("geo.sch") + "' --password wrong --simple 0" + answers);
  EXPECT_EQ(run.status, 1);
  run = Grade(Schema() + " --simple 0 --adaptive 0" + answers);
  EXPECT_EQ(run.status, 2);
  run = Grade(Schema() + " --simple first" + answers);
  EXPECT_EQ(run.status, 2);
  run = Grade(Schema() + " --simple 0");
  EXPECT_EQ(run.status, 2);
}

}  // namespace
