// Reading and writing large schemas, against the fastest plain parse of the same file.
//
// Two schemas: a picture-heavy one (10,000 questions, 40,000 answers, 200 categories,
// 100 simple tests and 200 embedded files of 50 MB in all) and an item bank of 100,000
// questions with 400,000 answers and no pictures.
//
// The baseline is the cheapest way to get the same file into a parsed document:
// read() into an uninitialised buffer and a parse with the loader's own options. Each
// measure alternates with its baseline in the same process, round after round, and the
// ratio of every round is kept: min, median and max are printed, so that one busy moment
// on a shared machine does not decide the figure. The first load in a process (what an
// examiner's user meets) is measured apart, each round in fresh processes that also
// report their peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "exam.h"
#include "validation.h"

using namespace rizuzu;

namespace {

constexpr int kRounds = 9;

void GeneratePictures(const std::string& path) {
  TExam e;
  e.Reset();
  e.SetTitle("Benchmark schema");
  std::mt19937 rng(42);
  for (int c = 0; c < 200; ++c) e.Categories()->Add()->SetText("Category " + std::to_string(c));
  for (int q = 0; q < 10000; ++q) {
    TQuestion* question = e.Questions()->Add();
    question->SetCategoryID(q % 200);
    question->SetText({"Question " + std::to_string(q) +
                       ": which of the following statements about the subject is true?"});
    question->SetGrade({"Because the textbook says so in chapter " + std::to_string(q % 40) + "."});
    question->SetQuestionType(static_cast<TQuestionType>(q % 5));
    question->SetDisplayID(std::to_string(q + 1));
    for (int a = 0; a < 4; ++a) {
      TAnswer* answer = e.Answers()->Add();
      answer->SetQuestionID(question->ID());
      answer->SetText({"Answer " + std::to_string(a) + " of question " + std::to_string(q)});
      answer->SetCost(a == 0 ? 1 : 0);
    }
  }
  for (int t = 0; t < 100; ++t) {
    TSimpleTest* test = e.SimpleTests()->Add();
    test->SetText("Test " + std::to_string(t));
    for (int q = 0; q < 50; ++q) test->Questions()->Add()->SetQuestionID((t * 50 + q) % 10000);
  }
  std::string bytes(250000, '\0');
  for (int b = 0; b < 200; ++b) {
    for (auto& ch : bytes) ch = static_cast<char>(rng());
    TBinaryData* item = e.BinariesData()->Add();
    item->SetText("picture" + std::to_string(b) + ".jpg");
    item->SetData(TExam::EncodeStream(bytes));
  }
  e.SaveToFile(path, "");
}

// Short values everywhere: the cost per element, not per byte, decides here.
void GenerateQuestions(const std::string& path) {
  TExam e;
  e.Reset();
  e.SetTitle("Item bank");
  for (int c = 0; c < 200; ++c) e.Categories()->Add()->SetText("Category " + std::to_string(c));
  for (int q = 0; q < 100000; ++q) {
    TQuestion* question = e.Questions()->Add();
    question->SetCategoryID(q % 200);
    question->SetText({"Question " + std::to_string(q) + ": which statement is true?"});
    question->SetGrade({"See chapter " + std::to_string(q % 40) + "."});
    question->SetQuestionType(static_cast<TQuestionType>(q % 2));
    question->SetDisplayID(std::to_string(q + 1));
    for (int a = 0; a < 4; ++a) {
      TAnswer* answer = e.Answers()->Add();
      answer->SetQuestionID(question->ID());
      answer->SetText({"Answer " + std::to_string(a)});
      answer->SetCost(a == 0 ? 1 : 0);
    }
  }
  for (int t = 0; t < 100; ++t) {
    TSimpleTest* test = e.SimpleTests()->Add();
    test->SetText("Test " + std::to_string(t));
    for (int q = 0; q < 50; ++q) test->Questions()->Add()->SetQuestionID((t * 50 + q) % 100000);
  }
  e.SaveToFile(path, "");
}

// The baseline: the file read whole with read() into a buffer nobody fills first, and
// parsed in place with the options the loader uses.
// hugePages: the buffer in huge pages, as the loader asks for it; shows how much of a
// first load's figure is the page faults of the buffer.
bool PlainParse(const std::string& path, bool hugePages = false) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  ::fstat(fd, &st);
  const auto size = static_cast<std::size_t>(st.st_size);
  std::unique_ptr<char[]> owned;
  char* buffer = nullptr;
  if (hugePages) {
    void* p = ::mmap(nullptr, size + 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    ::madvise(p, size + 1, MADV_HUGEPAGE);
    buffer = static_cast<char*>(p);
  } else {
    owned.reset(new char[size + 1]);
    buffer = owned.get();
  }
  struct TUnmap {
    char* At;
    std::size_t Size;
    bool Mapped;
    ~TUnmap() {
      if (Mapped) ::munmap(At, Size);
    }
  } unmap{buffer, size + 1, hugePages};
  char* const bytes = buffer;
  std::size_t have = 0;
  while (have < size) {
    const ssize_t got = ::read(fd, bytes + have, size - have);
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  pugi::xml_document doc;
  const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_embed_pcdata;
  const bool ok = doc.load_buffer_inplace(bytes, have, options, pugi::encoding_utf8);
  benchmark::DoNotOptimize(doc.first_child());
  return ok;
}

// What cat does: the file read through one small buffer and thrown away.
bool PlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  constexpr std::size_t kPiece = 1 << 20;
  std::unique_ptr<char[]> piece(new char[kPiece]);
  std::size_t total = 0;
  for (ssize_t got; (got = ::read(fd, piece.get(), kPiece)) > 0;) total += static_cast<std::size_t>(got);
  ::close(fd);
  benchmark::DoNotOptimize(total);
  return total > 0;
}

// pxstool info's work: the header and the number of embedded files.
bool Info(const std::string& path) {
  TExam e;
  if (!e.LoadHeader(path)) return false;
  return TExam::CountBinaries(path) >= 0;
}

bool Load(const std::string& path) {
  TExam e;
  return e.LoadFromFile(path, "", false);
}

// The examiner's Open: the trial load with its prompt, the checks, and the loaded model
// handed to the window's model.
bool Open(const std::string& path) {
  TExam window;
  TExam schema;
  if (!schema.LoadFromFile(path, "", true)) return false;
  CheckErrors(nullptr, nullptr, &schema);
  window.TakeLoaded(schema);
  return true;
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct TSpread {
  double Min, Median, Max;
};

TSpread Spread(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {values.front(), median, values.back()};
}

void PrintSpread(const char* what, const std::vector<double>& ratios, const char* goal) {
  const TSpread s = Spread(ratios);
  std::printf("  %-40s min %7.4f  median %7.4f  max %7.4f  (%s)\n", what, s.Min, s.Median, s.Max,
              goal);
}

// Rounds of work and its baseline, in alternating order so that neither always runs
// on the warmer or the colder machine; returns the ratio of each round.
std::vector<double> Alternate(const std::function<void()>& work, const std::function<void()>& base) {
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    double w, b;
    if (round % 2) {
      b = Seconds(base);
      w = Seconds(work);
    } else {
      w = Seconds(work);
      b = Seconds(base);
    }
    ratios.push_back(w / b);
  }
  return ratios;
}

struct TChild {
  double Seconds = -1;
  long PeakBytes = -1;
};

// One measure in a fresh process: the time of its one run and its peak resident memory.
TChild RunChild(const char* mode, const std::string& file) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::dup2(fds[1], 1);
    ::execl("/proc/self/exe", "bench_file", mode, file.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(fds[1]);
  char buf[128] = {};
  std::size_t have = 0;
  for (ssize_t n; have < sizeof buf - 1 && (n = ::read(fds[0], buf + have, sizeof buf - 1 - have)) > 0;)
    have += static_cast<std::size_t>(n);
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  TChild child;
  if (std::sscanf(buf, "%lf %ld", &child.Seconds, &child.PeakBytes) != 2) return {};
  return child;
}

int ChildMain(const std::string& mode, const std::string& file) {
  bool ok = false;
  if (mode == "--first-save") {
    // The first save in a process, of a schema loaded there (the load not timed).
    TExam loaded;
    if (!loaded.LoadFromFile(file, "", false)) return 1;
    const std::string out = file + ".first-save";
    const double s = Seconds([&] {
      try {
        loaded.SaveToFile(out, "");
        ok = true;
      } catch (...) {
      }
    });
    std::filesystem::remove(out);
    std::printf("%.6f %ld\n", ok ? s : -1.0, ok ? 1L : -1L);
    return ok ? 0 : 1;
  }
  const double s = Seconds([&] {
    ok = mode == "--first-load"   ? Load(file)
         : mode == "--first-open" ? Open(file)
         : mode == "--first-info" ? Info(file)
         : mode == "--first-read" ? PlainRead(file)
                                  : PlainParse(file, mode == "--first-base-huge");
  });
  // The peak of this program alone: the kernel carries ru_maxrss over an exec, so a
  // child would report the parent's peak when its own is smaller.
  long peakKb = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::sscanf(line, "VmHWM: %ld kB", &peakKb) == 1) break;
    std::fclose(status);
  }
  std::printf("%.6f %ld\n", ok ? s : -1.0, ok ? peakKb * 1024L : -1L);
  return ok ? 0 : 1;
}

// pxstool info against cat: in this process and as the first run of a fresh one, with
// the peak memory of each fresh process (a bare process has a few MB of its own).
void MeasureInfo(const std::string& file) {
  if (!Info(file)) {
    std::printf("  info cannot read the schema\n");
    return;
  }
  PrintSpread("info / plain read, repeated", Alternate([&] { Info(file); }, [&] { PlainRead(file); }),
              "goal <= 2");
  std::vector<double> first, infoMemory, readMemory;
  for (int round = 0; round < kRounds; ++round) {
    const TChild i = RunChild("--first-info", file);
    const TChild r = RunChild("--first-read", file);
    if (i.Seconds <= 0 || r.Seconds <= 0) continue;
    first.push_back(i.Seconds / r.Seconds);
    infoMemory.push_back(i.PeakBytes / 1e6);
    readMemory.push_back(r.PeakBytes / 1e6);
  }
  if (first.empty()) return;
  PrintSpread("info / plain read, fresh process", first, "goal <= 2");
  PrintSpread("peak memory of info, MB", infoMemory, "goal: of the header's order");
  PrintSpread("peak memory of the plain read, MB", readMemory, "for comparison");
}

// The first save in a fresh process against the first load in another.
void MeasureFirstSave(const std::string& file) {
  std::vector<double> first;
  for (int round = 0; round < kRounds; ++round) {
    const TChild s = RunChild("--first-save", file);
    const TChild l = RunChild("--first-load", file);
    if (s.Seconds > 0 && l.Seconds > 0) first.push_back(s.Seconds / l.Seconds);
  }
  if (!first.empty()) PrintSpread("SaveToFile / LoadFromFile, fresh process", first, "goal <= 2");
}

void Measure(const char* title, const std::string& file, bool full) {
  const auto size = static_cast<double>(std::filesystem::file_size(file));
  std::printf("\n%s: %.1f MB\n", title, size / 1e6);
  if (!Load(file) || !PlainParse(file)) {
    std::printf("  cannot load the schema\n");
    return;
  }
  auto load = [&] { Load(file); };
  auto base = [&] { PlainParse(file); };
  PrintSpread("LoadFromFile / baseline, repeated", Alternate(load, base), "goal <= 1.5");

  std::vector<double> first, firstHuge, memory, baseMemory;
  for (int round = 0; round < kRounds; ++round) {
    const TChild l = RunChild("--first-load", file);
    const TChild b = RunChild("--first-base", file);
    const TChild h = RunChild("--first-base-huge", file);
    if (l.Seconds <= 0 || b.Seconds <= 0) continue;
    first.push_back(l.Seconds / b.Seconds);
    if (h.Seconds > 0) firstHuge.push_back(l.Seconds / h.Seconds);
    memory.push_back(l.PeakBytes / size);
    baseMemory.push_back(b.PeakBytes / size);
  }
  if (!first.empty()) {
    PrintSpread("LoadFromFile / baseline, fresh process", first, "goal <= 1.5");
    if (!firstHuge.empty())
      PrintSpread("  the same, baseline buffer in huge pages", firstHuge, "for comparison");
    PrintSpread("peak memory of a load / file size", memory, "goal <= 3");
    PrintSpread("peak memory of the baseline / file size", baseMemory, "for comparison");
  }
  MeasureInfo(file);

  // Saving costs per element as loading does: a bank of short questions is the hard case.
  const std::string out = file + ".saved";
  {
    TExam loaded;
    loaded.LoadFromFile(file, "", false);
    PrintSpread("SaveToFile / LoadFromFile", Alternate([&] { loaded.SaveToFile(out, ""); }, load),
                "goal <= 2");
  }
  std::filesystem::remove(out);
  MeasureFirstSave(file);
  if (!full) return;
  auto header = [&] {
    for (int i = 0; i < 10; ++i) {
      TExam e;
      e.LoadHeader(file);
    }
  };
  std::vector<double> headerRatios = Alternate(header, load);
  for (double& r : headerRatios) r /= 10;
  PrintSpread("LoadHeader / LoadFromFile", headerRatios, "goal <= 0.02");
  // What pxstool info reads: the header and the number of embedded files.
  auto info = [&] {
    TExam e;
    e.LoadHeader(file);
    benchmark::DoNotOptimize(TExam::CountBinaries(file));
  };
  PrintSpread("info (header + CountBinaries) / LoadFromFile", Alternate(info, load), "goal <= 0.05");
  PrintSpread("examiner Open / LoadFromFile", Alternate([&] { Open(file); }, load), "goal <= 1.3");
  std::vector<double> openMemory;
  for (int round = 0; round < kRounds; ++round) {
    const TChild o = RunChild("--first-open", file);
    const TChild l = RunChild("--first-load", file);
    if (o.PeakBytes > 0 && l.PeakBytes > 0) openMemory.push_back(static_cast<double>(o.PeakBytes) / l.PeakBytes);
  }
  if (!openMemory.empty())
    PrintSpread("peak memory of an Open / of a load", openMemory, "goal <= 1.2");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && (std::string(argv[1]) == "--first-load" || std::string(argv[1]) == "--first-base" ||
                    std::string(argv[1]) == "--first-open" || std::string(argv[1]) == "--first-base-huge" ||
                    std::string(argv[1]) == "--first-info" || std::string(argv[1]) == "--first-read" ||
                    std::string(argv[1]) == "--first-save"))
    return ChildMain(argv[1], argv[2]);
  // --keep DIR: the schemas are written to DIR (or taken from it when there) and kept,
  // for profilers and for runs one after another.
  // --keep DIR info: only pxstool info's figures, on the kept schemas.
  const bool keep = (argc == 3 || argc == 4) && std::string(argv[1]) == "--keep";
  const bool infoOnly = argc == 4 && std::string(argv[3]) == "info";
  // --keep DIR save: only the save against the load, on both kept schemas.
  const bool saveOnly = argc == 4 && std::string(argv[3]) == "save";
  const std::string dir =
      keep ? std::string(argv[2])
           : (std::filesystem::temp_directory_path() / ("rizuzu-bench-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  const std::string pictures = dir + "/pictures.sch", questions = dir + "/questions.sch";
  std::cout << "Generating the schemas..." << std::endl;
  if (!keep || !std::filesystem::exists(pictures)) GeneratePictures(pictures);
  if (!keep || !std::filesystem::exists(questions)) GenerateQuestions(questions);
  std::printf("%d rounds each; ratios are this round's measure over its baseline\n", kRounds);
  if (infoOnly) {
    for (const std::string& file : {pictures, questions}) {
      std::printf("\n%s: %.1f MB\n", file.c_str(), static_cast<double>(std::filesystem::file_size(file)) / 1e6);
      MeasureInfo(file);
    }
    return 0;
  }
  if (saveOnly) {
    for (const std::string& file : {pictures, questions}) {
      std::printf("\n%s: %.1f MB\n", file.c_str(), static_cast<double>(std::filesystem::file_size(file)) / 1e6);
      TExam loaded;
      loaded.LoadFromFile(file, "", false);
      const std::string out = file + ".saved";
      PrintSpread("SaveToFile / LoadFromFile", Alternate([&] { loaded.SaveToFile(out, ""); }, [&] { Load(file); }),
                  "goal <= 2");
      std::filesystem::remove(out);
      MeasureFirstSave(file);
    }
    return 0;
  }
  Measure("Picture-heavy schema", pictures, true);
  Measure("100,000 questions, no pictures", questions, false);
  if (!keep) std::filesystem::remove_all(dir);
  return 0;
}
