// Files named from outside: only regular files are read, opening one never blocks, and
// no reader takes more than its limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <pugixml.hpp>

#include "checkimage.h"
#include "exam.h"
#include "pxszip.h"
#include "safefile.h"
#include "schemalimits.h"

using namespace rizuzu;
namespace fs = std::filesystem;

namespace {

class TempFolder {
public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "rizuzu-safe-XXXXXX").string();
    FPath = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(FPath, ec);
  }
  std::string Path(const std::string& name) const { return FPath + "/" + name; }

private:
  std::string FPath;
};

// A file of that size that takes no room: the reader has to be the one that stops.
void MakeSparse(const std::string& path, std::uint64_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
  ::close(fd);
}

// Bytes this process has read through read() so far.
std::uint64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// Runs call in a child process with 1 GiB of address space, so that a reader that
// blocks or reads without bound cannot take the test run with it. The call's answer,
// or nullopt when the child did not come back (blocked, or killed).
std::optional<int> InChild(const std::function<int()>& call) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(60);
    rlimit limit{1u << 30, 1u << 30};
    ::setrlimit(RLIMIT_AS, &limit);
    ::_exit(call());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return std::nullopt;
}

}  // namespace

TEST(SafeFile, OnlyRegularFilesWithinTheLimitOpen) {
  TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.Path("folder"));
  std::ofstream(dir.Path("eleven")) << "eleven byte";
  std::ofstream(dir.Path("ten")) << "ten bytes!";
  fs::create_symlink("ten", dir.Path("link"));
  struct Case {
    std::string path, reason;
  } cases[] = {
      {dir.Path("missing"), "no such file"},
      {dir.Path("missing/below"), "no such file"},
      {"", "no such file"},
      {dir.Path("fifo"), "not a regular file"},
      {dir.Path("folder"), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {"/dev/null", "not a regular file"},
      {dir.Path("eleven"), "too large: 11 bytes, at most 10"},
      {dir.Path("ten"), ""},
      {dir.Path("link"), ""},
  };
  for (const Case& c : cases) {
    // Answers 0 when the reason is the expected one.
    const auto answer = InChild([&] {
      std::string bytes = "before", reason;
      const bool ok = ReadRegularFile(c.path, 10, bytes, &reason);
      if (ok != c.reason.empty()) return 1;
      if (!ok && (reason != c.reason || !bytes.empty())) return 2;
      if (ok && bytes != "ten bytes!") return 3;
      return 0;
    });
    EXPECT_EQ(answer, std::optional<int>(0)) << c.path;
  }
}

TEST(SafeFile, AFileAtTheLimitGetsABufferOfItsSize) {
  TempFolder dir;
  constexpr std::uint64_t limit = 8u << 20;
  for (std::uint64_t size : {limit - 1, limit, limit + 1, std::uint64_t(0)}) {
    MakeSparse(dir.Path("f"), size);
    std::string bytes, reason;
    const bool ok = ReadRegularFile(dir.Path("f"), limit, bytes, &reason);
    EXPECT_EQ(ok, size <= limit) << size << " " << reason;
    if (!ok) continue;
    EXPECT_EQ(bytes.size(), size);
    // Growing the buffer for one more byte than the file has would double it.
    EXPECT_LT(bytes.capacity(), size + size / 8 + 32) << size;
  }
  // Files that tell no size (the kernel's) are read to their end all the same.
  std::string status;
  ASSERT_TRUE(ReadRegularFile("/proc/self/status", limit, status));
  EXPECT_NE(status.find("Pid:"), std::string::npos);
  EXPECT_FALSE(ReadRegularFile("/proc/self/status", 16, status));
}

// Every reader of the core, given something that is not a file, answers at once.
TEST(SafeFile, ReadersReturnAtOnceOnWhatIsNotAFile) {
  TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.Path("folder"));
  const std::function<bool(const std::string&)> readers[] = {
      [](const std::string& p) { return TExam().LoadFromFile(p, "", true); },
      [](const std::string& p) { return TExam().LoadHeader(p); },
      [](const std::string& p) { return TExam().LoadBinaries(p); },
      [](const std::string& p) { return TExam().TrialLoad(p); },
      [](const std::string& p) { return LoadPictureLink(p, nullptr, nullptr); },
      [](const std::string& p) { return TArchiveEntryList().Open(p); },
      [](const std::string& p) {
        try {
          TExam::EncodeFile(p);
          return true;
        } catch (const std::runtime_error& e) {
          return std::string(e.what()).find("not a regular file") == std::string::npos;
        }
      },
  };
  for (const std::string& path : {dir.Path("fifo"), dir.Path("folder"), std::string("/dev/zero")}) {
    for (std::size_t i = 0; i < std::size(readers); ++i) {
      const auto answer = InChild([&] { return readers[i](path) ? 1 : 0; });
      EXPECT_EQ(answer, std::optional<int>(0)) << "reader " << i << " on " << path;
    }
  }
}

// A link may name a file of any size: the limit is checked before anything is read.
TEST(SafeFile, OversizedFilesAreRefusedUnread) {
  TempFolder dir;
  MakeSparse(dir.Path("huge.jpg"), 3'000'000'000);
  MakeSparse(dir.Path("picture.jpg"), MaxPictureFileSize + 1);
  MakeSparse(dir.Path("huge.sch"), MaxSchemaFileSize + 1);
  MakeSparse(dir.Path("icon.ico"), MaxIconSize + 1);
  const std::function<bool()> reads[] = {
      [&] { return LoadPictureLink(dir.Path("huge.jpg"), nullptr, nullptr); },
      [&] { return LoadPictureLink(dir.Path("picture.jpg"), nullptr, nullptr); },
      [&] { return TExam().LoadFromFile(dir.Path("huge.sch"), "", false); },
      [&] { return TExam().LoadHeader(dir.Path("huge.sch")); },
      [&] {
        try {
          TExam().SetIconFile(dir.Path("icon.ico"));
          return true;
        } catch (const std::runtime_error&) {
          return false;
        }
      },
  };
  for (std::size_t i = 0; i < std::size(reads); ++i) {
    // 0: refused having read next to nothing; 1: loaded; 2: read its way through.
    const auto answer = InChild([&] {
      const std::uint64_t before = BytesRead();
      if (reads[i]()) return 1;
      return BytesRead() - before < (1u << 20) ? 0 : 2;
    });
    EXPECT_EQ(answer, std::optional<int>(0)) << "read " << i;
  }
}

TEST(SchemaLimits, DecodedSizeCountsWhatTheDecoderGives) {
  const std::string samples[] = {"", "QQ", "QUI=", "QUJD", "QUJDRA==\r\n", "Q", "QU JD\r\r\nRA",
                                 TExam::EncodeStream(std::string(1000, 'x'))};
  for (const std::string& s : samples)
    EXPECT_EQ(DecodedSize(s), TExam::DecodeToStream(s).size()) << s;
  EXPECT_EQ(SizeText(MaxEmbeddedFileSize), "67108864 bytes (64 MiB)");
  EXPECT_EQ(SizeText(10), "10 bytes");
}

// What one import may add: exactly each limit goes in, the next item is refused with
// the limit in its message, and a refused item is not counted.
TEST(SchemaLimits, ImportBudgetTakesExactlyItsLimits) {
  struct Case {
    const char* name;
    std::function<void(TImportBudget&)> fill;  // up to the limit
    std::function<void(TImportBudget&)> more;  // one past it
    const char* message;
  } cases[] = {
      {"questions",
       [](TImportBudget& b) { for (std::uint64_t i = 0; i < MaxImportedQuestions; ++i) b.AddQuestion(0); },
       [](TImportBudget& b) { b.AddQuestion(0); }, "more than 100,000 questions"},
      {"answers",
       [](TImportBudget& b) { for (std::uint64_t i = 0; i < MaxImportedAnswers; ++i) b.AddAnswer(0); },
       [](TImportBudget& b) { b.AddAnswer(0); }, "more than 500,000 answers"},
      {"texts",
       [](TImportBudget& b) {
         b.AddQuestion(MaxImportedTextSize - 10);
         b.AddAnswer(6);
         b.AddText(4);
       },
       [](TImportBudget& b) { b.AddAnswer(1); }, "67108864 bytes (64 MiB) of question and answer texts"},
      {"files", [](TImportBudget& b) { b.AddFile(MaxImportedFilesSize); },
       [](TImportBudget& b) { b.AddFile(1); }, "268435456 bytes (256 MiB) of embedded files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TImportBudget budget;
    ASSERT_NO_THROW(c.fill(budget));
    try {
      c.more(budget);
      ADD_FAILURE() << "not refused";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_THROW(c.more(budget), std::runtime_error);  // the refused one was not counted either
  }
  // A huge text is refused whole, without wrapping the count.
  TImportBudget budget;
  budget.AddText(1);
  EXPECT_THROW(budget.AddText(std::numeric_limits<std::uint64_t>::max()), std::runtime_error);
}

// The writer and the readers keep the same limits: the writer refuses what a reader
// would drop, and a reader drops what only another writer could have written.
TEST(SchemaLimits, WriterRefusesWhatReadersDrop) {
  TempFolder dir;
  const std::string file = dir.Path("s.sch");
  TExam exam;
  exam.SetTitle("kept");
  TBinaryData* small = exam.BinariesData()->Add();
  small->SetText("small.bin");
  small->SetData(TExam::EncodeStream("small"));
  exam.SaveToFile(file, "");
  std::ifstream in(file, std::ios::binary);
  const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  const std::string tooBig = TExam::EncodeStream(std::string(MaxEmbeddedFileSize + 1, 'b'));
  const std::string bigIcon = TExam::EncodeStream(std::string(MaxIconSize + 1, 'i'));
  struct Case {
    const char* name;
    std::function<void(TExam&)> change;
    const char* message;
  } cases[] = {
      {"embedded file",
       [&](TExam& e) {
         TBinaryData* b = e.BinariesData()->Add();
         b->SetText("big.bin");
         b->SetData(tooBig);
       },
       "The embedded file \"big.bin\" is larger than the 67108864 bytes (64 MiB)"},
      {"icon", [&](TExam& e) { e.SetIconData(bigIcon); }, "The icon is larger than the 4194304"},
  };
  for (const Case& c : cases) {
    TExam e;
    ASSERT_TRUE(e.LoadFromFile(file, "", false));
    c.change(e);
    try {
      e.SaveToFile(file, "");
      ADD_FAILURE() << c.name << " was written";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    std::ifstream again(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), saved) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path("")), {}), 1) << c.name;
  }

  // The same values written by some other program: the icon is ignored, the embedded
  // file ends the list as a damaged one would, and nothing of either is decoded.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(saved.c_str()));
  pugi::xml_node exam_ = doc.child("exam");
  const std::string key = TExam::HeaderKey(exam_.child("header").child_value("guid"));
  exam_.child("header").child("icondata").text().set(TExam::EncodeField(bigIcon, key).c_str());
  pugi::xml_node list = exam_.child("metadata").child("binarydata");
  pugi::xml_node big = list.prepend_copy(list.first_child());
  big.child("data").text().set(TExam::EncodeField(tooBig, key).c_str());
  ASSERT_TRUE(doc.save_file(dir.Path("foreign.sch").c_str()));
  TExam foreign;
  ASSERT_TRUE(foreign.LoadFromFile(dir.Path("foreign.sch"), "", false));
  EXPECT_EQ(foreign.Title(), "kept");
  EXPECT_EQ(foreign.IconData(), "");
  ASSERT_EQ(foreign.BinariesData()->Count(), 1);
  EXPECT_EQ(foreign.BinariesData()->Items(0)->Data(), "");
}
