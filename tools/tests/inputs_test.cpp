// Inputs that are not plain files, or too large: one line naming the file and the
// reason, status 1, nothing written, and never a wait.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tool_run.h"

namespace pxstool::test {
namespace {

const char* const kSchema = R"({
  "title": "Inputs",
  "categories": [{"id": 1, "text": "C"}],
  "questions": [{"id": 1, "text": ["Q"], "category_id": 1}],
  "answers": [{"id": 1, "question_id": 1, "text": ["A"]}],
  "simple_tests": [{"questions": [1], "text": "S"}]
})";

// Keeps opening the FIFO for writing while it lives. A program that opened the FIFO
// for reading and waits for a writer then gets an empty input instead of hanging the
// test, and its message shows that it read the FIFO.
class TFifoWriter {
public:
  explicit TFifoWriter(const std::string& path)
      : FThread([this, path] {
          while (!FStop) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  ~TFifoWriter() {
    FStop = true;
    FThread.join();
  }

private:
  std::atomic<bool> FStop{false};
  std::thread FThread;
};

void MakeSparse(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

class InputsTest : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFile(Dir / "schema.json", kSchema);
    ASSERT_EQ(RunTool({"build", Dir / "schema.json", "-o", Schema}, Dir.Path()).Status, 0);
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(Folder.c_str(), 0700), 0);
  }
  // Runs the command and expects the status (3: a file named on the command line cannot
  // be read; 1: one the JSON names) with the reason after the file's name, and no
  // output file.
  void ExpectRefused(const std::vector<std::string>& args, const std::string& message,
                     int status = 3) {
    TFifoWriter writer(Fifo);
    const TRun run = RunTool(args, Dir.Path());
    EXPECT_EQ(run.Status, status) << args[0] << " " << args[1] << "\n" << run.Err;
    EXPECT_NE(run.Err.find(message), std::string::npos)
        << args[0] << " " << args[1] << ": " << run.Err;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    EXPECT_NE(::access(Out.c_str(), F_OK), 0) << "written: " << args[0] << " " << args[1];
  }

  TTempDir Dir;
  const std::string Schema = Dir / "s.sch", Fifo = Dir / "fifo", Folder = Dir / "folder",
                    Out = Dir / "out.sch";
};

TEST_F(InputsTest, WhatIsNotAFileIsNamedAndRefused) {
  const std::string zero = "/dev/zero";
  const std::string notFile = ": not a regular file";
  WriteFile(Dir / "embeds-fifo.json", R"({"binaries_data": [{"name": "f", "file": "fifo"}]})");
  WriteFile(Dir / "icon-folder.json", R"({"icon": {"file": "folder"}})");
  const struct {
    std::vector<std::string> args;
    std::string message;
    int status = 3;
  } cases[] = {
      {{"info", Fifo}, Fifo + notFile},
      {{"dump", Folder}, Folder + notFile},
      {{"check", zero}, zero + notFile},
      {{"render", Fifo, "--page", "eula"}, Fifo + notFile},
      {{"grade", Schema, "--simple", "0", "--answers", Fifo}, Fifo + notFile},
      {{"grade", Schema, "--simple", "0", "--answers", Folder}, Folder + notFile},
      {{"dump", Schema, "--password-file", Fifo}, Fifo + notFile},
      {{"build", Fifo, "-o", Out}, Fifo + notFile},
      {{"build", zero, "-o", Out}, zero + notFile},
      {{"build", Folder, "-o", Out}, Folder + notFile},
      {{"build", Dir / "missing.json", "-o", Out}, "missing.json: no such file"},
      {{"build", Dir / "embeds-fifo.json", "-o", Out},
       "binaries_data[0].file: cannot read \"" + Fifo + "\"" + notFile, 1},
      {{"build", Dir / "icon-folder.json", "-o", Out},
       "icon.file: cannot read \"" + Folder + "\"" + notFile, 1},
  };
  for (const auto& c : cases) ExpectRefused(c.args, c.message, c.status);
}

// Sizes are checked before reading, against the limits the schema readers keep.
TEST_F(InputsTest, TooLargeInputsAreRefusedUnread) {
  MakeSparse(Dir / "big.bin", (64 << 20) + 1);
  MakeSparse(Dir / "big.ico", (4 << 20) + 1);
  MakeSparse(Dir / "answers.json", (64 << 20) + 1);
  MakeSparse(Dir / "password", (64 << 10) + 1);
  WriteFile(Dir / "big.json", R"({"binaries_data": [{"name": "b", "file": "big.bin"}]})");
  WriteFile(Dir / "icon.json", R"({"icon": {"file": "big.ico"}})");
  ExpectRefused({"build", Dir / "big.json", "-o", Out},
                "binaries_data[0].file: cannot read \"" + (Dir / "big.bin") +
                    "\": too large: a schema holds an embedded file of at most 67108864 bytes "
                    "(64 MiB)",
                1);
  ExpectRefused({"build", Dir / "icon.json", "-o", Out},
                "icon.file: cannot read \"" + (Dir / "big.ico") +
                    "\": too large: a schema holds an icon of at most 4194304 bytes (4 MiB)",
                1);
  ExpectRefused({"grade", Schema, "--simple", "0", "--answers", Dir / "answers.json"},
                "answers.json: too large: 67108865 bytes, at most 67108864");
  ExpectRefused({"dump", Schema, "--password-file", Dir / "password"},
                "password: too large: 65537 bytes, at most 65536");
}

TEST_F(InputsTest, NumbersBeyondTheRangeAreCalledSo) {
  WriteFile(Dir / "answers.json", R"({"answers": {}})");
  for (const char* option : {"--simple", "--adaptive"}) {
    const TRun run = RunTool(
        {"grade", Schema, option, "99999999999", "--answers", Dir / "answers.json"}, Dir.Path());
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find(std::string(option) + " is out of range: 99999999999"),
              std::string::npos)
        << run.Err;
  }
}

}  // namespace
}  // namespace pxstool::test
