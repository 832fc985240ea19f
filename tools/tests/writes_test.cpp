// Writing under faults: memory that runs out on the way, and a save killed between
// naming its new file and putting it in place. The target afterwards is either the
// complete new file or byte for byte the old one, and the user is told which.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "atomicsave.h"
#include "exam.h"
#include "tool_run.h"

namespace fs = std::filesystem;

namespace pxstool::test {
namespace {

constexpr int kQuestions = 3000;
constexpr int kSameBytes = -1, kPackage = -2;

// Runs pxstool with its address space limited to limit bytes.
TRun RunLimited(const std::vector<std::string>& args, const fs::path& dir, rlim_t limit) {
  const std::string outFile = (dir / ".stdout").string(), errFile = (dir / ".stderr").string();
  std::vector<std::string> argv = {PXSTOOL_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    const rlimit as{limit, limit};
    ::setrlimit(RLIMIT_AS, &as);
    ::execv(cargv[0], cargv.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  TRun run;
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadFile(outFile);
  run.Err = ReadFile(errFile);
  return run;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct TJob {
  std::string Name;
  std::vector<std::string> Args;
  std::string Target, Old;  // the file written, and what it holds before
  // A schema's question count afterwards; kSameBytes: the bytes of Expected; kPackage: a
  // QTI package that imports to kQuestions questions.
  int Questions;
  std::string Expected = {};
};

class MemoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::ostringstream json, gift, aiken, text;
    json << R"({"categories": [{"id": 0, "text": "All"}], "questions": [)";
    for (int i = 0; i < kQuestions; ++i)
      json << (i ? "," : "") << R"({"id": )" << i << R"(, "text": ["Question )" << i
           << R"( about something long enough to matter?"], "display_id": ")" << i + 1
           << R"(", "category_id": 0, "question_type": "single", "grade": ["Because."]})";
    json << R"(], "answers": [)";
    for (int i = 0; i < kQuestions; ++i)
      json << (i ? "," : "") << R"({"id": )" << 2 * i << R"(, "question_id": )" << i
           << R"(, "text": ["right"], "cost": 1}, {"id": )" << 2 * i + 1
           << R"(, "question_id": )" << i << R"(, "text": ["wrong"], "cost": 0})";
    json << R"(], "simple_tests": [{"text": "All", "questions": [0]}]})";
    for (int i = 0; i < kQuestions; ++i) {
      gift << "::Q" << i << ":: Question " << i << " about something? {=right ~wrong}\n\n";
      aiken << "Question " << i << " about something?\nA. right\nB. wrong\nANSWER: A\n\n";
      text << i + 1 << ". Question " << i << " about something?\n\nA. right\nB. wrong\n\n"
           << "Answer: A\n\n";
    }
    WriteFile(FDir / "bank.json", json.str());
    WriteFile(FDir / "bank.gift", gift.str());
    WriteFile(FDir / "bank.aiken", aiken.str());
    WriteFile(FDir / "bank.txt", text.str());
    WriteFile(FDir / "small.json",
              R"({"categories": [{"id": 0, "text": "Old"}], "questions": [{"id": 0, "text": ["Old?"],)"
              R"( "display_id": "1", "category_id": 0, "question_type": "text"}]})");
    Run({"build", FDir / "bank.json", "-o", FDir / "big.sch"});
    Run({"export", "qti", FDir / "big.sch", "-o", FDir / "bank.zip"});
    Run({"build", FDir / "small.json", "-o", FDir / "old.sch"});
    Run({"export", "gift", FDir / "old.sch", "-o", FDir / "old.gift"});
    Run({"export", "qti", FDir / "old.sch", "-o", FDir / "old.zip"});
    Run({"export", "gift", FDir / "big.sch", "-o", FDir / "big.gift"});
  }

  void Run(const std::vector<std::string>& args) {
    const TRun run = RunTool(args, FDir.Path());
    ASSERT_EQ(run.Status, 0) << run.Err;
  }

  // One run at limit bytes, checked: true when it succeeded.
  bool Check(const TJob& job, rlim_t limit, std::string& outcome) {
    const fs::path work = FDir.Path() / "work";
    fs::remove_all(work);
    fs::create_directory(work);
    const fs::path target = work / job.Target;
    WriteFile(target, job.Old);
    const TRun run = RunLimited(job.Args, work, limit);
    fs::remove(work / ".stdout");
    fs::remove(work / ".stderr");
    const std::string now = ReadFile(target);
    const std::string at = job.Name + " at " + std::to_string(limit >> 20) + " MB: ";
    EXPECT_EQ(Names(work), std::vector<std::string>{job.Target}) << at << "files beside it";
    if (run.Status == 0) {
      if (job.Questions == kSameBytes) {
        EXPECT_TRUE(now == job.Expected) << at << "damaged output, reported as success";
      } else if (job.Questions == kPackage) {
        const TRun back = RunTool({"import", "qti", target, "-o", work / "back.sch"}, work);
        EXPECT_EQ(back.Status, 0) << at << "a damaged package, reported as success: " << back.Err;
        rizuzu::TExam exam;
        EXPECT_TRUE(exam.LoadFromFile(work / "back.sch", "", false)) << at;
        EXPECT_EQ(exam.Questions()->Count(), kQuestions) << at;
      } else {
        rizuzu::TExam exam;
        EXPECT_TRUE(exam.LoadFromFile(target, "", false)) << at << "a damaged schema, reported as success";
        EXPECT_EQ(exam.Questions()->Count(), job.Questions) << at;
      }
      outcome = "written";
      return true;
    }
    // 1 when the work itself ran out, 3 when the file could not be written for it.
    EXPECT_TRUE(run.Status == 1 || run.Status == 3) << at << run.Status << " " << run.Err;
    EXPECT_TRUE(now == job.Old) << at << "the old file changed on failure";
    // One line that says what happened, not a library's class name.
    EXPECT_NE(run.Err.find("memory"), std::string::npos) << at << run.Err;
    EXPECT_EQ(run.Err.find("bad_alloc"), std::string::npos) << at << run.Err;
    outcome = run.Err.substr(0, run.Err.find('\n'));
    return false;
  }

  TTempDir FDir;
};

TEST_F(MemoryTest, EveryWritePathFailsWholeOrWritesWhole) {
  const std::string oldSch = ReadFile(FDir / "old.sch");
  const std::string big = (FDir / "big.sch");
  const std::vector<TJob> jobs = {
      {"build", {"build", FDir / "bank.json", "-o", "out.sch"}, "out.sch", oldSch, kQuestions},
      {"import-text --into", {"import-text", FDir / "bank.txt", "--into", "out.sch"}, "out.sch",
       oldSch, kQuestions + 1},
      {"import gift", {"import", "gift", FDir / "bank.gift", "-o", "out.sch"}, "out.sch", oldSch,
       kQuestions},
      {"import aiken", {"import", "aiken", FDir / "bank.aiken", "-o", "out.sch"}, "out.sch", oldSch,
       kQuestions},
      {"import qti", {"import", "qti", FDir / "bank.zip", "-o", "out.sch"}, "out.sch", oldSch,
       kQuestions},
      {"export gift", {"export", "gift", big, "-o", "out.gift"}, "out.gift",
       ReadFile(FDir / "old.gift"), kSameBytes, ReadFile(FDir / "big.gift")},
      {"export qti", {"export", "qti", big, "-o", "out.zip"}, "out.zip", ReadFile(FDir / "old.zip"),
       kPackage},
  };
  // The least address space in which the program starts and reads a small schema.
  auto starts = [&](rlim_t limit) {
    return RunLimited({"info", FDir / "old.sch"}, FDir.Path(), limit).Status == 0;
  };
  constexpr rlim_t MB = 1 << 20;
  rlim_t low = 8 * MB, high = 4096 * MB;
  ASSERT_TRUE(starts(high));
  while (high - low > MB) {
    const rlim_t mid = (low + high) / 2 / MB * MB;
    (starts(mid) ? high : low) = mid;
  }
  const rlim_t base = high;
  std::cout << "pxstool starts in " << base / MB << " MB of address space\n";

  for (const TJob& job : jobs) {
    SCOPED_TRACE(job.Name);
    std::vector<std::pair<rlim_t, std::string>> table;
    std::string outcome;
    // The least limit at which the job succeeds; every step is checked on the way.
    rlim_t fails = base, works = 4096 * MB;
    ASSERT_TRUE(Check(job, works, outcome));
    while (works - fails > 2 * MB) {
      const rlim_t mid = (fails + works) / 2 / MB * MB;
      const bool ok = Check(job, mid, outcome);
      table.emplace_back(mid, outcome);
      (ok ? works : fails) = mid;
      if (HasFailure()) return;
    }
    // And evenly between the start and the need, where each stage of the job runs out.
    for (int k = 1; k < 8; ++k) {
      const rlim_t limit = base + (works - base) * k / 8;
      Check(job, limit, outcome);
      table.emplace_back(limit, outcome);
      if (HasFailure()) return;
    }
    std::sort(table.begin(), table.end());
    std::cout << job.Name << ": needs " << works / MB << " MB\n";
    for (const auto& [limit, what] : table)
      std::cout << "  " << std::setw(5) << limit / MB << " MB  " << what << "\n";
  }
}

// strace stops the program at the rename over the target, as a kill at that moment
// would: the complete new file stays under its temporary name, and a later save in the
// folder removes it once it is old enough to be nobody's save in progress.
TEST(KilledSave, LeftoverIsSweptByTheNextSave) {
  TTempDir dir;
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  WriteFile(dir / "s.json",
            R"({"categories": [{"id": 0, "text": "C"}], "questions": [{"id": 0, "text": ["Q?"],)"
            R"( "display_id": "1", "category_id": 0, "question_type": "text"}]})");
  const TRun first = RunTool({"build", dir / "s.json", "-o", dir / "t.sch"}, dir.Path());
  ASSERT_EQ(first.Status, 0) << first.Err;
  const std::string before = ReadFile(dir / "t.sch");
  const std::string strace = "/usr/bin/strace";
  std::vector<std::string> args = {"-f", "-o", "/dev/null", "-e", "inject=rename:signal=SIGKILL",
                                   PXSTOOL_PATH, "build", dir / "s.json", "-o", dir / "t.sch"};
  std::vector<char*> cargv = {const_cast<char*>(strace.c_str())};
  for (std::string& a : args) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(cargv[0], cargv.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (entry.path().filename().string().rfind("t.sch.", 0) == 0)
      names.push_back(entry.path().filename());
  if (names.empty()) GTEST_SKIP() << "strace could not stop the program here";
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(ReadFile(dir / "t.sch"), before);
  const std::string leftover = dir / names[0];
  EXPECT_EQ(names[0].rfind("t.sch.rzsave-", 0), 0u) << names[0];

  // Fresh, it may be another save's: it stays. Old, it goes with the next save.
  ASSERT_EQ(RunTool({"build", dir / "s.json", "-o", dir / "t.sch"}, dir.Path()).Status, 0);
  EXPECT_TRUE(fs::exists(leftover));
  const std::time_t old = std::time(nullptr) - rizuzu::kLeftoverAge - 5;
  const timespec times[2] = {{old, 0}, {old, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, leftover.c_str(), times, 0), 0);
  ASSERT_EQ(RunTool({"build", dir / "s.json", "-o", dir / "t.sch"}, dir.Path()).Status, 0);
  EXPECT_FALSE(fs::exists(leftover));
}

}  // namespace
}  // namespace pxstool::test
