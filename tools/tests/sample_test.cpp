// The sample schema that the build makes from samples/sample.json: every part is there,
// its picture fits its point-on-picture answers, and it rebuilds from its own dump.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "base64.h"
#include "exam.h"
#include "tool_run.h"
#ifdef PXSTOOL_TESTS_VALIDATION
#include "validation.h"
#endif

namespace pxstool::test {
namespace {

using json = nlohmann::ordered_json;

// SAMPLE_DIR is supplied by the build; the tests read the schema that the build writes there.
const std::string kSample = SAMPLE_DIR "/sample.sch";
// The exact link text the dump must show, compared as it stands: "{TEST_PATH}" is part of the
// expected string and is not filled in here.
const std::string kLink = "sch://{TEST_PATH}sample.sch/picture.jpg";

// Pixels are stored row by row, three bytes (R, G, B) for each pixel; At returns the first of
// these bytes, e.g. x 10, y 2 in a 320-wide image starts at (2*320+10)*3 = 1950. At does no bounds
// check.
struct TImage {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Pixels;
  const unsigned char* At(int x, int y) const { return &Pixels[(std::size_t(y) * Width + x) * 3]; }
};

// The header is read first to size the buffer. If the header or the decode fails, the result is a
// 0x0 image, so the size assertions fail instead of the test reading pixels that are not there.
TImage DecodeJpeg(const std::string& bytes) {
  TImage image;
  tjhandle handle = tjInitDecompress();
  auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  int sub = 0, space = 0;
  if (tjDecompressHeader3(handle, data, bytes.size(), &image.Width, &image.Height, &sub, &space) == 0) {
    image.Pixels.resize(std::size_t(image.Width) * image.Height * 3);
    // A pitch of 0 means rows are packed tightly at Width*3 bytes, which matches the layout that
    // At assumes.
    if (tjDecompress2(handle, data, bytes.size(), image.Pixels.data(), image.Width, 0,
                      image.Height, TJPF_RGB, 0) != 0)
      image = TImage();
  }
  // The handle is destroyed on every path, whether or not decoding succeeded.
  tjDestroy(handle);
  return image;
}

class Sample : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kSample)) << "the build makes " << kSample;
    // With --with-data the dump carries the binaries' bytes, which the picture test decodes.
    const TRun run = RunTool({"dump", kSample, "--with-data"}, FDir.Path());
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The raw text is kept so that the rebuild test can compare dumps byte for byte; the parsed
    // copy is used for lookups.
    FDumpText = run.Out;
    FDump = json::parse(run.Out);
  }
  // A linear scan that returns a question's answers in dump order; the picture test relies on that
  // order.
  std::vector<json> AnswersOf(int questionID) const {
    std::vector<json> out;
    for (const json& a : FDump["answers"])
      if (a["question_id"] == questionID) out.push_back(a);
    return out;
  }

  TTempDir FDir;
  std::string FDumpText;
  json FDump;
};

TEST_F(Sample, HasEveryPart) {
  const json& d = FDump;
  EXPECT_EQ(d["title"], "Geography basics");
  EXPECT_EQ(d["categories"].size(), 3u);
  std::set<std::string> kinds;
  for (const json& q : d["questions"]) {
    kinds.insert(q["question_type"].get<std::string>());
    EXPECT_FALSE(AnswersOf(q["id"]).empty()) << q["id"];
    EXPECT_FALSE(q["grade"].empty()) << q["id"];
    EXPECT_FALSE(q["display_id"].get<std::string>().empty()) << q["id"];
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"single", "multi", "text", "case_sensitive_text",
                                          "point_on_picture"}));
  for (const json& c : d["categories"]) {
    int count = 0;
    // The comparison gives a bool that adds 0 or 1, counting the questions in this category.
    for (const json& q : d["questions"]) count += q["category_id"] == c["id"];
    // A category's "questions" value is checked as a lower bound: at least that many questions
    // must exist in it.
    EXPECT_GE(count, c["questions"].get<int>()) << c["text"];
  }
  EXPECT_EQ(d["simple_tests"].size(), 2u);
  ASSERT_EQ(d["adaptive_tests"].size(), 1u);
  const json& nodes = d["adaptive_tests"][0]["questions"];
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0]["parent_id"], -1);
  // Exact equality with a three-key object also proves the node has no other keys. The correct
  // child comes first, the order the schema file keeps.
  EXPECT_EQ(nodes[1], json({{"question_id", nodes[1]["question_id"]}, {"parent_id", nodes[0]["question_id"]}, {"correct", true}}));
  EXPECT_EQ(nodes[2], json({{"question_id", nodes[2]["question_id"]}, {"parent_id", nodes[0]["question_id"]}, {"correct", false}}));
  EXPECT_EQ(d["help_items"].size(), 2u);
  EXPECT_EQ(d["meta_variables"].size(), 1u);
  EXPECT_FALSE(d["eula"].empty());
  ASSERT_EQ(d["binaries_data"].size(), 1u);
  EXPECT_EQ(d["binaries_data"][0]["name"], "picture.jpg");

  bool shownInText = false;
  for (const json& q : d["questions"])
    for (const json& line : q["text"])
      shownInText |= line.get<std::string>().find("<img src=\"" + kLink + "\"") != std::string::npos;
  EXPECT_TRUE(shownInText);
}

TEST_F(Sample, PointOnPictureAreasFitThePicture) {
  const TImage image = DecodeJpeg(rizuzu::base64::Decode(FDump["binaries_data"][0]["data"].get<std::string>()));
  ASSERT_EQ(image.Width, 320);
  ASSERT_EQ(image.Height, 240);
  int checked = 0;
  for (const json& q : FDump["questions"]) {
    if (q["question_type"] != "point_on_picture") continue;
    EXPECT_EQ(q["value"], kLink);
    const std::vector<json> answers = AnswersOf(q["id"]);
    EXPECT_EQ(int(answers.size()), q["count_current_answers"].get<int>());
    std::vector<std::array<int, 3>> colours;
    for (const json& a : answers) {
      rizuzu::TRect r;
      ASSERT_TRUE(rizuzu::TExam::ParseArea(a["text"][0], r)) << a["text"];
      EXPECT_GE(r.Left, 0);
      EXPECT_GE(r.Top, 0);
      EXPECT_LT(r.Right, image.Width);
      EXPECT_LT(r.Bottom, image.Height);
      EXPECT_LT(r.Left, r.Right);
      EXPECT_LT(r.Top, r.Bottom);
      // The centre of the area, found by integer division, is sampled to check that the area
      // covers the drawn shape.
      const unsigned char* p = image.At((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
      colours.push_back({p[0], p[1], p[2]});
      ++checked;
    }
    // The lake is blue and the mountain brown: each area has a shape at its centre.
    ASSERT_EQ(colours.size(), 2u);
    // The first area's blue channel must exceed its red by more than 80; the second area must have
    // red > green > blue.
    EXPECT_GT(colours[0][2], colours[0][0] + 80);
    EXPECT_GT(colours[1][0], colours[1][1]);
    EXPECT_GT(colours[1][1], colours[1][2]);
  }
  // Every picture question asserts exactly two areas, so a total of 2 means the sample has exactly
  // one such question.
  EXPECT_EQ(checked, 2);
}

TEST_F(Sample, FullyCorrectCandidateReachesTheTotalScore) {
  // What a candidate earns who answers every question of the first simple test right,
  // against what the test may give at most (each question's MaxScore).
  long earned = 0, max = 0;
  for (const json& id : FDump["simple_tests"][0]["questions"]) {
    const json* question = nullptr;
    for (const json& q : FDump["questions"])
      if (q["id"] == id) question = &q;
    ASSERT_NE(question, nullptr);
    const std::string kind = (*question)["question_type"];
    const std::vector<json> answers = AnswersOf(id);
    // Single and text questions earn their best answer; the other kinds earn the sum of all their
    // costs. For the maximum, a text question counts its first answer's cost and the others count
    // the sum; e.g. a multi question with costs 2 and 3 earns 5 of a maximum of 5.
    const bool text = kind == "text" || kind == "case_sensitive_text";
    int best = 0, sum = 0;
    for (const json& a : answers) {
      best = std::max(best, a["cost"].get<int>());
      sum += a["cost"].get<int>();
    }
    earned += kind == "single" || text ? best : sum;
    max += text ? answers.front()["cost"].get<int>() : sum;
  }
  ASSERT_GT(max, 0);
  const int total = FDump["total_score"], passing = FDump["passing_score"];
  // The product is computed in long. It equals total only when the earned points scale to the full
  // score, e.g. earned 10 of max 10 with total 100 gives 100.
  EXPECT_EQ(earned * total / max, total);
  EXPECT_GT(passing, 0);
  EXPECT_LT(passing, total);
}

TEST_F(Sample, RebuildsFromItsOwnDump) {
  WriteFile(FDir.Path() / "dump.json", FDumpText);
  // Build the dump back into a schema and dump it again; identical text means no field is lost in
  // the round trip.
  ASSERT_EQ(RunTool({"build", FDir / "dump.json", "-o", FDir / "again.sch"}, FDir.Path()).Status, 0);
  const TRun again = RunTool({"dump", FDir / "again.sch", "--with-data"}, FDir.Path());
  EXPECT_EQ(again.Out, FDumpText);
  const TRun info = RunTool({"info", kSample}, FDir.Path());
  EXPECT_EQ(info.Status, 0);
  EXPECT_NE(info.Out.find("Title: Geography basics\n"), std::string::npos);
  EXPECT_NE(info.Out.find("Binary items: 1\n"), std::string::npos);
}

#ifdef PXSTOOL_TESTS_VALIDATION
TEST(SampleSchema, PassesValidationWithoutWarnings) {
  rizuzu::TExam exam;
  ASSERT_TRUE(exam.LoadFromFile(kSample, "", false));
  rizuzu::TStrings errors, warnings;
  // Besides the zero result, each error or warning reported is listed as its own failure, so a
  // warning alone fails the test.
  EXPECT_EQ(rizuzu::CheckErrors(&errors, &warnings, &exam), 0);
  for (const std::string& e : errors) ADD_FAILURE() << "error: " << e;
  for (const std::string& w : warnings) ADD_FAILURE() << "warning: " << w;
}
#endif

}  // namespace
}  // namespace pxstool::test
