// pxstool info, dump and build as a user runs them: exit status, output and files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "tool_run.h"

namespace pxstool::test {
namespace {

using json = nlohmann::ordered_json;

// Every part of the form, with values that differ from the defaults.
const char* const kFull = R"({
  "guid": "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}",
  "created": "01/03/2026 09:00:00",
  "version": 7,
  "title": "Round trip \u00dcber \u20ac",
  "short_title": "RT",
  "manufacturer": "Maker",
  "time": 30,
  "total_score": 1000,
  "passing_score": 800,
  "copyright": "(C) Maker",
  "description": ["line one, ", "line two"],
  "icon": {"data": "AAABAAEAEBAQAAEABAAoAQAAFgAAAA=="},
  "show_score_result": false,
  "show_categories_result": true,
  "image_file": "{TEST_PATH}logo.jpg",
  "answers": [
    {"id": 10, "text": ["Yes"], "question_id": 4, "cost": 1},
    {"id": 3, "text": ["No"], "question_id": 4, "cost": 0},
    {"id": 11, "text": ["Paris"], "question_id": 9, "cost": 2},
    {"id": 12, "text": ["0.0:10.10"], "question_id": 7, "cost": 1}
  ],
  "categories": [
    {"id": 5, "text": "Five", "questions": 1},
    {"id": 2, "text": "Two", "questions": 0}
  ],
  "questions": [
    {"id": 4, "text": ["<p>A</p>", "<p>B</p>"], "grade": ["G"], "category_id": 5,
     "question_type": "multi", "display_id": "1", "count_current_answers": 1,
     "value": "", "all_answers_must_be_correct": true},
    {"id": 9, "text": ["Capital?"], "category_id": 2, "question_type": "text"},
    {"id": 3, "text": ["Code?"], "category_id": -1, "question_type": "case_sensitive_text"},
    {"id": 7, "text": ["Click"], "category_id": 2, "question_type": "point_on_picture",
     "count_current_answers": 1, "value": "sch://{TEST_PATH}t.sch/two.bin"},
    {"id": 8, "text": ["One"], "question_type": "single"},
    {"id": 5, "text": ["Five"]}
  ],
  "simple_tests": [
    {"questions": [4, 9, 4], "text": "Simple"},
    {"questions": [], "text": "Empty"}
  ],
  "adaptive_tests": [
    {"questions": [
      {"question_id": 5, "parent_id": -1, "correct": true},
      {"question_id": 7, "parent_id": 5, "correct": true},
      {"question_id": 3, "parent_id": 5, "correct": false},
      {"question_id": 8, "parent_id": 3, "correct": true},
      {"question_id": 9, "parent_id": 3, "correct": false}], "text": "Tree", "time": 12}
  ],
  "help_items": [
    {"questions": [4, 7], "title": "Help", "text": ["one ", "two"]}
  ],
  "meta_variables": [{"text": "<meta name=\"a\" content=\"b\">"}],
  "binaries_data": [
    {"name": "one.bin", "data": "AAECAwQ=", "size": 5},
    {"name": "two.bin", "file": "two.bin"}
  ],
  "define_custom_test": false,
  "define_timer": "enabled",
  "define_pause": false,
  "define_grade": "disabled",
  "define_randomize": "enabled",
  "web": "https://example.org",
  "email": "a@example.org",
  "mail": ["Street 1"],
  "eula": ["<p>Terms</p>"],
  "interactive_item_caption": "Go"
})";

// Each test gets its own temporary folder holding full.json and two.bin, the file kFull's
// binaries_data names by a relative "file" path.
class Commands : public ::testing::Test {
protected:
  void SetUp() override {
    std::string bytes;
    // The 200 bytes are the size the dump of binaries_data[1] is later checked against.
    for (int i = 0; i < 200; ++i) bytes += static_cast<char>(i);  // several base64 lines
    WriteFile(FDir.Path() / "two.bin", bytes);
    WriteFile(FDir.Path() / "full.json", kFull);
  }
  TRun Run(const std::vector<std::string>& args) { return RunTool(args, FDir.Path()); }
  // Tests pass these full paths, so expected messages are built from them, as in "pxstool: " +
  // At("p.sch") + ": ...".
  std::string At(const std::string& name) const { return FDir / name; }

  TTempDir FDir;
};

// build, dump, build, dump: the second dump must match the first byte for byte, so key order and
// formatting must survive too, not just values.
TEST_F(Commands, DumpOfBuildOfADumpEqualsTheDump) {
  ASSERT_EQ(Run({"build", At("full.json"), "-o", At("a.sch")}).Status, 0);
  const TRun first = Run({"dump", At("a.sch"), "--with-data"});
  ASSERT_EQ(first.Status, 0) << first.Err;

  const json dump = json::parse(first.Out);
  EXPECT_EQ(dump["guid"], "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}");
  EXPECT_EQ(dump["version"], 7);
  EXPECT_EQ(dump["title"], "Round trip \u00dcber \u20ac");
  EXPECT_EQ(dump["description"], json::array({"line one, ", "line two"}));
  // The icon's base64 in kFull is 32 characters ending in "==", so 32 / 4 * 3 - 2 = 22 bytes.
  EXPECT_EQ(dump["icon"]["size"], 22);
  EXPECT_EQ(dump["binaries_data"][1]["name"], "two.bin");
  EXPECT_EQ(dump["binaries_data"][1]["size"], 200);
  // A simple test keeps a repeated question and its order.
  EXPECT_EQ(dump["simple_tests"][0]["questions"], json::array({4, 9, 4}));
  EXPECT_EQ(dump["simple_tests"][1]["questions"], json::array());
  EXPECT_EQ(dump["adaptive_tests"][0]["questions"][3],
            json({{"question_id", 8}, {"parent_id", 3}, {"correct", true}}));
  // kFull's sixth question gives no question_type; the dump reports "single" for it.
  EXPECT_EQ(dump["questions"][5]["question_type"], "single");
  // Answers stay in file order (10, 3, ...), not sorted by ID.
  EXPECT_EQ(dump["answers"][1]["id"], 3);
  EXPECT_EQ(dump["define_grade"], "disabled");

  WriteFile(FDir.Path() / "dump.json", first.Out);
  ASSERT_EQ(Run({"build", At("dump.json"), "-o", At("b.sch")}).Status, 0);
  const TRun second = Run({"dump", At("b.sch"), "--with-data"});
  ASSERT_EQ(second.Status, 0);
  EXPECT_EQ(second.Out, first.Out);

  // Without --with-data the sizes stay and the bytes go.
  const json brief = json::parse(Run({"dump", At("b.sch")}).Out);
  EXPECT_FALSE(brief["icon"].contains("data"));
  EXPECT_FALSE(brief["binaries_data"][0].contains("data"));
  EXPECT_EQ(brief["binaries_data"][0]["size"], 5);
}

TEST_F(Commands, NewSchemaGetsAnIdentityAndVersionOne) {
  WriteFile(FDir.Path() / "new.json", R"({"title": "New", "icon": null})");
  ASSERT_EQ(Run({"build", At("new.json"), "-o", At("new.sch")}).Status, 0);
  const json dump = json::parse(Run({"dump", At("new.sch")}).Out);
  // 38 characters is the length of the braced form used by kFull's guid.
  EXPECT_EQ(dump["guid"].get<std::string>().size(), 38u);
  EXPECT_FALSE(dump["created"].get<std::string>().empty());
  EXPECT_EQ(dump["version"], 1);
  // A null icon stays null, and an unset caption comes back as the default text.
  EXPECT_EQ(dump["icon"], nullptr);
  EXPECT_EQ(dump["interactive_item_caption"], "Start Interactive Item");
}

// The header fields can be read without the password; the body cannot.
TEST_F(Commands, PasswordGuardsTheBodyButNotTheHeader) {
  ASSERT_EQ(Run({"build", At("full.json"), "-o", At("p.sch"), "--password", "s3cret"}).Status, 0);

  // No password and a wrong one fail alike: status 1, nothing on stdout, the same one-line
  // message.
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"dump", At("p.sch")}, {"dump", At("p.sch"), "--password", "other"}}) {
    const TRun run = Run(wrong);
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Out.empty());
    EXPECT_EQ(run.Err, "pxstool: " + At("p.sch") + ": wrong password or damaged file\n");
  }
  const TRun right = Run({"dump", At("p.sch"), "--password", "s3cret"});
  ASSERT_EQ(right.Status, 0) << right.Err;
  EXPECT_EQ(json::parse(right.Out)["total_score"], 1000);

  const TRun info = Run({"info", At("p.sch")});
  ASSERT_EQ(info.Status, 0) << info.Err;
  // "Binary items: 2" counts kFull's two binaries_data entries.
  EXPECT_EQ(info.Out,
            "Title: Round trip \u00dcber \u20ac\n"
            "Manufacturer: Maker\n"
            "Copyright: (C) Maker\n"
            "Created/Version: 01/03/2026 09:00:00/7\n"
            "GUID: {0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}\n"
            "Binary items: 2\n");
}

TEST_F(Commands, UsageErrorsExitTwo) {
  // Among these, info refuses --password, and "--password" or "-o" without a value is refused, all
  // with status 2 and a usage line.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"bogus"},
      {"info"},
      {"info", "a.sch", "b.sch"},
      {"info", "a.sch", "--password", "x"},
      {"dump"},
      {"dump", "a.sch", "--password"},
      {"dump", "a.sch", "--bogus"},
      {"build", At("full.json")},
      {"build", "-o", At("x.sch")},
      {"build", At("full.json"), "-o"},
  };
  for (const auto& args : cases) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    SCOPED_TRACE(line);
    const TRun run = Run(args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("usage: pxstool"), std::string::npos);
  }
  // A refused command line never creates the output.
  EXPECT_FALSE(std::filesystem::exists(At("x.sch")));
}

TEST_F(Commands, FilesThatCannotBeUsedExitWithTheReason) {
  // 3 when the file cannot be had, 1 when its contents are refused.
  constexpr int kBadContents = 1, kUnreadable = 3;
  WriteFile(FDir.Path() / "text.sch", "just text\n");
  WriteFile(FDir.Path() / "broken.json", "{\n  \"title\": \"x\",\n}\n");
  // "txt" is not a category key; the message names its path first, as "categories[0].txt".
  WriteFile(FDir.Path() / "badkey.json", R"({"categories": [{"id": 1, "txt": "A"}]})");
  std::filesystem::create_directory(FDir.Path() / "folder.sch");
  struct TCase {
    std::vector<std::string> Args;
    std::string Err;
    int Status = kUnreadable;  // 3: the file cannot be had; 1: its contents are refused
  } cases[] = {
      {{"info", At("missing.sch")}, At("missing.sch") + ": no such file"},
      {{"dump", At("missing.sch")}, At("missing.sch") + ": no such file"},
      {{"info", At("folder.sch")}, At("folder.sch") + ": not a regular file"},
      {{"dump", At("folder.sch")}, At("folder.sch") + ": not a regular file"},
      {{"info", At("text.sch")}, At("text.sch") + ": not a schema file or damaged header", kBadContents},
      {{"dump", At("text.sch")}, At("text.sch") + ": not a schema file or damaged header", kBadContents},
      {{"build", At("missing.json"), "-o", At("out.sch")}, At("missing.json") + ": no such file"},
      {{"build", At("broken.json"), "-o", At("out.sch")}, At("broken.json") + ": parse error at line 3", kBadContents},
      {{"build", At("badkey.json"), "-o", At("out.sch")}, At("badkey.json") + ": categories[0].txt: unknown key", kBadContents},
      {{"build", At("full.json"), "-o", At("no/such/dir/out.sch")}, At("no/such/dir/out.sch") + ": cannot create: "},
  };
  // Only the start of each error is checked, so the reason after "cannot create: " may be any
  // text.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
    const TRun run = Run(c.Args);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_TRUE(run.Out.empty());
    EXPECT_EQ(run.Err.rfind("pxstool: ", 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
    // Each failure is exactly one line on stderr.
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
  }
  // No failed build leaves out.sch behind.
  EXPECT_FALSE(std::filesystem::exists(At("out.sch")));
}

// Numbers on the command line and in an answers file are plain decimal integers with
// an optional sign and nothing around them.
TEST_F(Commands, NumbersAreReadStrictly) {
  const std::string sample = SAMPLE_DIR "/sample.sch";
  WriteFile(FDir.Path() / "none.json", R"({"answers": {}})");
  struct TCase {
    std::vector<std::string> Args;
    int Status;
  } cases[] = {
      {{"render", sample, "--question", "0", "-o", At("q.html")}, 0},
      {{"render", sample, "--question", "+0", "-o", At("q.html")}, 0},
      {{"render", sample, "--question", " 0", "-o", At("q.html")}, 2},
      {{"render", sample, "--question", "0 ", "-o", At("q.html")}, 2},
      {{"render", sample, "--question", "+-0", "-o", At("q.html")}, 2},
      {{"render", sample, "--question", "\xEF\xBC\x90", "-o", At("q.html")}, 2},
      {{"render", sample, "--question", "4294967296", "-o", At("q.html")}, 2},
      {{"grade", sample, "--simple", "1", "--answers", At("none.json")}, 0},
      {{"grade", sample, "--simple", " 1", "--answers", At("none.json")}, 2},
      {{"grade", sample, "--simple", "1_0", "--answers", At("none.json")}, 2},
  };
  // Only a leading sign is allowed: surrounding spaces, a double sign, an underscore, other
  // characters and 4294967296 (2^32) are usage errors.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Args[0] + " [" + c.Args[3] + "]");
    EXPECT_EQ(Run(c.Args).Status, c.Status);
  }
  // The same strings as keys in an answers file are refused as content, with status 1, not as
  // usage errors.
  for (const char* key : {" 0", "0 ", "+-0", "1_0"}) {
    SCOPED_TRACE(key);
    WriteFile(FDir.Path() / "key.json",
              std::string(R"({"answers": {")") + key + R"(": {"choices": [1]}}})");
    const TRun run = Run({"grade", sample, "--simple", "1", "--answers", At("key.json")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("is not a question ID"), std::string::npos) << run.Err;
  }
  // "0" and "+0" name one question; giving it twice is refused, not silently merged.
  WriteFile(FDir.Path() / "twice.json",
            R"({"answers": {"0": {"choices": [1]}, "+0": {"choices": [2]}}})");
  // "0" and "+0" read as the same question ID, so this counts as one question given twice.
  const TRun twice = Run({"grade", sample, "--simple", "1", "--answers", At("twice.json")});
  EXPECT_EQ(twice.Status, 1);
  EXPECT_NE(twice.Err.find("given twice"), std::string::npos) << twice.Err;
}

TEST_F(Commands, FailedBuildLeavesTheOldSchemaAlone) {
  ASSERT_EQ(Run({"build", At("full.json"), "-o", At("keep.sch")}).Status, 0);
  const std::string before = ReadFile(At("keep.sch"));
  // The build fails because gone.bin does not exist beside bad.json.
  WriteFile(FDir.Path() / "bad.json", R"({"binaries_data": [{"name": "x", "file": "gone.bin"}]})");
  auto names = [this] {
    std::set<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(FDir.Path()))
      all.insert(entry.path().filename().string());
    return all;
  };
  const std::set<std::string> files = names();
  // A file named inside the JSON that is missing gives status 1, not 3; keep.sch and the folder's
  // listing must stay as they were.
  EXPECT_EQ(Run({"build", At("bad.json"), "-o", At("keep.sch")}).Status, 1);
  EXPECT_EQ(ReadFile(At("keep.sch")), before);
  EXPECT_EQ(names(), files);  // no half-written file beside it
}

TEST_F(Commands, UnreadableFileExitsThree) {
  // Root ignores file permissions, so the unreadable file would still open.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ASSERT_EQ(Run({"build", At("full.json"), "-o", At("locked.sch")}).Status, 0);
  // With no permissions left, opening fails, and info and dump both exit 3 with the path in front
  // of the reason.
  std::filesystem::permissions(At("locked.sch"), std::filesystem::perms::none);
  for (const char* command : {"info", "dump"}) {
    const TRun run = Run({command, At("locked.sch")});
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Err.rfind("pxstool: " + At("locked.sch") + ": ", 0), 0u);
  }
}

}  // namespace
}  // namespace pxstool::test
