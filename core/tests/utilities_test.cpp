#include <sys/stat.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "checkimage.h"
#include "exam.h"
#include "fileinfo.h"
#include "func.h"
#include "pxszip.h"
#include "rizuzu_version.h"

using namespace rizuzu;
namespace fs = std::filesystem;

namespace {

class TempDir {
public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "rizuzu-util-XXXXXX").string();
    FPath = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    if (!FPath.empty()) fs::remove_all(FPath, ec);
  }
  std::string Path(const std::string& name) const { return FPath + "/" + name; }

private:
  std::string FPath;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A width x height JPEG of a colour gradient.
std::string MakeJpeg(int width, int height) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width * height * 3));
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7);
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 90, 0);
  std::string bytes(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  return bytes;
}

// A 1 x 1 GIF89a picture.
constexpr char GifBytes[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
    "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";
const std::string Gif(GifBytes, sizeof GifBytes - 1);

using TEntries = std::vector<std::pair<std::string, std::string>>;

void MakeZip(const std::string& path, const TEntries& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace

// ---------------------------------------------------------------- text helpers

TEST(Utilities, SplitString) {
  const std::vector<std::pair<std::string, TStrings>> cases = {
      {"a;b;", {"a", "b"}},    {"a;;b", {"a", "", "b"}}, {"", {}},
      {";", {""}},             {"abc", {"abc"}},         {";a", {"", "a"}},
      {"a;b;;", {"a", "b", ""}},
  };
  for (const auto& [text, expected] : cases) {
    TStrings list = {"left over"};
    SplitString(text, list, ';');
    EXPECT_EQ(list, expected) << "text: \"" << text << "\"";
  }
}

TEST(Utilities, ParseHTTPFields) {
  using F = std::vector<std::pair<std::string, std::string>>;
  const std::vector<std::pair<std::string, F>> cases = {
      {"id=5&answer=12", {{"id", "5"}, {"answer", "12"}}},
      {"x", {{"x", "x"}}},
      {"", {}},
      {"a=b=c", {{"a", "b=c"}}},
      {"a=&=b", {{"a", ""}, {"", "b"}}},
      {"a&&b&", {{"a", "a"}, {"", ""}, {"b", "b"}}},
      // Nothing is unescaped: the page's own encoding reaches the caller.
      {"t=a+b%26c&n%3D=1", {{"t", "a+b%26c"}, {"n%3D", "1"}}},
  };
  for (const auto& [text, expected] : cases) {
    F got;
    for (const auto& field : ParseHTTPFields(text)) got.emplace_back(field.Name, field.Value);
    EXPECT_EQ(got, expected) << "text: \"" << text << "\"";
  }
  EXPECT_EQ(PairName("k=v=w"), "k");
  EXPECT_EQ(PairValue("k=v=w"), "v=w");
}

TEST(Utilities, HasPredefinedTests) {
  EXPECT_FALSE(HasPredefinedTests(nullptr));
  TExam simple, adaptive, none;
  none.Categories()->Add();
  none.Questions()->Add();
  EXPECT_FALSE(HasPredefinedTests(&none));
  simple.SimpleTests()->Add();
  EXPECT_TRUE(HasPredefinedTests(&simple));
  adaptive.AdaptiveTests()->Add();
  EXPECT_TRUE(HasPredefinedTests(&adaptive));
}

TEST(Utilities, CaseOfUnicodeText) {
  struct TCase {
    std::string Text, Upper, Lower;
  };
  const std::vector<TCase> cases = {
      {"Photo.JPG", "PHOTO.JPG", "photo.jpg"},
      {"Ärger Öl Übel", "ÄRGER ÖL ÜBEL", "ärger öl übel"},
      {"Привет, Мир", "ПРИВЕТ, МИР", "привет, мир"},
      {"Ωμέγα", "ΩΜΈΓΑ", "ωμέγα"},
      {"ÉCOLE été", "ÉCOLE ÉTÉ", "école été"},
      // Bytes that are not UTF-8 pass unchanged; the ASCII around them is still mapped.
      {"a\xff" "B\xc3", "A\xff" "B\xc3", "a\xff" "b\xc3"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UpperCase(c.Text), c.Upper) << c.Text;
    EXPECT_EQ(LowerCase(c.Text), c.Lower) << c.Text;
  }
}

// Lower-casing for comparing typed text works on the whole text, by the language's rules.
TEST(Utilities, LowerCaseByLanguage) {
  struct TCase {
    std::string Text, Locale, Lower;
  };
  const std::vector<TCase> cases = {
      // A capital sigma at the end of a word becomes the final small sigma.
      {"ΟΔΟΣ", "root", "οδος"},
      {"ΟΔΟΣ ΚΑΙ", "el_GR", "οδος και"},
      {"ΣΟΦΟΣ", "root", "σοφος"},
      // Turkish keeps the dot: I goes to dotless i, I with a dot above to i.
      {"ISPARTA İZMİR", "tr_TR", "ısparta izmir"},
      {"ISPARTA İZMİR", "tr_TR.UTF-8", "ısparta izmir"},
      {"ISPARTA İZMİR", "root", "isparta i\u0307zmi\u0307r"},
      {"Straße ÄRGER", "de_DE", "straße ärger"},
      {"Photo.JPG", "C", "photo.jpg"},
      // Bytes that are not UTF-8 stay as they are, so that two different damaged texts
      // never compare equal; the text around them is still mapped.
      {"A\xFF" "B\xC3", "root", "a\xFF" "b\xC3"},
      {"A\xE9", "root", "a\xE9"},
      {"\xED\xA0\x80X", "root", "\xED\xA0\x80x"},  // an encoded surrogate is not UTF-8
      {"", "root", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LocaleLowerCase(c.Text, c.Locale), c.Lower) << c.Text;
  EXPECT_NE(LocaleLowerCase("A\xE9"), LocaleLowerCase("A\xE8"));
}

TEST(Utilities, LowerCaseByTheUsersLanguage) {
  // The user's language comes from the environment, LC_ALL first.
  struct TSaved {
    const char* Name;
    std::optional<std::string> Value;
  } saved[] = {{"LC_ALL", {}}, {"LC_CTYPE", {}}, {"LANG", {}}};
  for (TSaved& s : saved)
    if (const char* v = std::getenv(s.Name)) s.Value = v;
  ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
  ::setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(LocaleLowerCase("I"), "ı");
  ::unsetenv("LC_ALL");
  ::setenv("LC_CTYPE", "tr_TR", 1);
  EXPECT_EQ(LocaleLowerCase("I"), "ı");
  ::unsetenv("LC_CTYPE");
  EXPECT_EQ(LocaleLowerCase("I"), "i");
  for (const TSaved& s : saved)
    s.Value ? ::setenv(s.Name, s.Value->c_str(), 1) : ::unsetenv(s.Name);
  // Names and keys keep their one mapping whatever the language.
  EXPECT_EQ(LowerCase("ID"), "id");
}

// The letter of each answer row, the same in the pages, the list of items and the
// feedback line: always valid UTF-8.
TEST(Utilities, AnswerLetters) {
  struct TCase {
    std::size_t Position;
    std::string Letter;
  };
  const std::vector<TCase> cases = {
      {0, "a"},
      {25, "z"},
      {26, "{"},
      {30, "\x7F"},
      {31, "\u0080"},
      {0x100 - 97, "\u0100"},
      {0xD7FF - 97, "\uD7FF"},
      {0xD800 - 97, "\uFFFD"},  // surrogates are no characters
      {0xDFFF - 97, "\uFFFD"},
      {0xE000 - 97, "\uE000"},
      {0x10000 - 97, "\U00010000"},
      {0x10FFFF - 97, "\U0010FFFF"},
      {0x110000 - 97, "\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswerLetterAt(c.Position), c.Letter) << c.Position;
}

TEST(Utilities, RunAndWait) {
  EXPECT_TRUE(RunAndWait({"/bin/true", "one", "two"}));
  EXPECT_TRUE(RunAndWait({"true"}));  // found in PATH
  // Only starting and waiting count, not what the program answers.
  EXPECT_TRUE(RunAndWait({"/bin/false"}));
  EXPECT_FALSE(RunAndWait({"/no/such/program"}));
  EXPECT_FALSE(RunAndWait({"no-such-program-of-rizuzu"}));
  EXPECT_FALSE(RunAndWait({}));
  EXPECT_FALSE(RunAndWait({""}));
}

TEST(Utilities, RunAndWaitPassesArgumentsUnchanged) {
  TempDir dir;
  const std::string out = dir.Path("arg.txt");
  const std::string argument = "a b; touch " + dir.Path("injected") + " $(id) *";
  ASSERT_TRUE(RunAndWait({"/bin/sh", "-c", "printf %s \"$1\" > \"$2\"", "sh", argument, out}));
  EXPECT_EQ(ReadFile(out), argument);
  EXPECT_FALSE(fs::exists(dir.Path("injected")));
}

// ---------------------------------------------------------------- ZIP archives

TEST(Archive, ListsAndExtractsEntries) {
  TempDir dir;
  const std::string jpeg = MakeJpeg(4, 3);
  const std::string path = dir.Path("a.zip");
  MakeZip(path, {{"Photo.JPG", jpeg}, {"sub/Ünï.txt", "text"}, {"empty.txt", ""}});

  TArchiveEntryList list;
  ASSERT_TRUE(list.Open(path));
  EXPECT_EQ(list.Entries(), (TStrings{"Photo.JPG", "sub/Ünï.txt", "empty.txt"}));
  EXPECT_EQ(list.IndexOf("Photo.JPG"), 0);
  EXPECT_EQ(list.IndexOf("photo.jpg"), -1);
  EXPECT_EQ(list.IndexOf("photo.jpg", true), 0);
  EXPECT_EQ(list.IndexOf("SUB/üNÏ.TXT", true), 1);

  std::string bytes;
  ASSERT_TRUE(list.Extract(0, bytes));
  EXPECT_EQ(bytes, jpeg);
  ASSERT_TRUE(list.Extract(1, bytes));
  EXPECT_EQ(bytes, "text");
  ASSERT_TRUE(list.Extract(2, bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(list.Extract(3, bytes));
  EXPECT_FALSE(list.Extract(-1, bytes));
}

TEST(Archive, DamagedOrMissingArchiveIsNotFound) {
  TempDir dir;
  const std::string good = dir.Path("good.zip");
  MakeZip(good, {{"a.txt", std::string(5000, 'a')}, {"b.txt", "b"}});
  const std::string bytes = ReadFile(good);
  WriteFile(dir.Path("truncated.zip"), bytes.substr(0, bytes.size() - 30));
  WriteFile(dir.Path("garbage.zip"), "PK\x03\x04 this is no archive at all");
  WriteFile(dir.Path("empty.zip"), "");
  // The central directory points past the end of the file.
  std::string moved = bytes;
  auto end = moved.rfind("PK\x05\x06");
  ASSERT_NE(end, std::string::npos);
  moved[end + 16] = '\x7f';
  WriteFile(dir.Path("moved.zip"), moved);

  // A flipped byte inside the compressed data of a.txt.
  std::string flipped = bytes;
  flipped[40] = static_cast<char>(flipped[40] ^ 0x55);
  WriteFile(dir.Path("flipped.zip"), flipped);
  {
    TArchiveEntryList list;
    ASSERT_TRUE(list.Open(dir.Path("flipped.zip")));
    std::string out;
    EXPECT_FALSE(list.Extract(0, out));
    EXPECT_TRUE(list.Extract(1, out));
  }

  for (const char* name : {"missing.zip", "truncated.zip", "garbage.zip", "empty.zip", "moved.zip"}) {
    TArchiveEntryList list;
    ASSERT_TRUE(list.Open(good));  // a failed Open must forget the previous archive
    EXPECT_FALSE(list.Open(dir.Path(name))) << name;
    EXPECT_TRUE(list.Entries().empty()) << name;
    std::string out;
    EXPECT_FALSE(list.Extract(0, out)) << name;
  }
}

TEST(Archive, OversizedEntryIsNotExtracted) {
  TempDir dir;
  const std::string path = dir.Path("big.zip");
  MakeZip(path, {{"big.bin", std::string(TArchiveEntryList::MaxEntrySize + 1, '\0')},
                 {"small.bin", "ok"}});
  TArchiveEntryList list;
  ASSERT_TRUE(list.Open(path));
  std::string bytes = "untouched";
  EXPECT_FALSE(list.Extract(0, bytes));
  EXPECT_EQ(bytes, "untouched");
  ASSERT_TRUE(list.Extract(1, bytes));
  EXPECT_EQ(bytes, "ok");
}

// ---------------------------------------------------------------- picture links

class PictureLink : public ::testing::Test {
protected:
  void SetUp() override {
    FJpeg = MakeJpeg(5, 2);
    WriteFile(FDir.Path("photo.jpg"), FJpeg);
    WriteFile(FDir.Path("photo.gif"), Gif);
    WriteFile(FDir.Path("broken.jpg"), FJpeg.substr(0, 40) + std::string(64, '\x11'));

    TExam exam;
    auto add = [&](const std::string& name, const std::string& bytes) {
      TBinaryData* item = exam.BinariesData()->Add();
      item->SetText(name);
      item->SetData(TExam::EncodeStream(bytes));
    };
    add("Photo.JPG", FJpeg);
    add("picture.gif", Gif);
    // Only the first item of a name counts, even when a later one would load.
    add("Twice.jpg", Gif);
    add("twice.JPG", FJpeg);
    exam.SaveToFile(FDir.Path("a.sch"), "");

    // The archive sits below a folder whose name looks like an archive: the path rule
    // must walk past it to the first real file.
    fs::create_directory(FDir.Path("dir.zip"));
    MakeZip(FDir.Path("dir.zip/pics.zip"),
            {{"Sub/Pic.JPG", FJpeg}, {"pic.gif", Gif}, {"big.jpg", ""}});
    WriteFile(FDir.Path("damaged.zip"), "PK\x03\x04 no archive");
  }

  bool Load(const std::string& link, TPicture* picture = nullptr) {
    TExam model;
    return LoadPictureLink(link, picture, &model);
  }

  TempDir FDir;
  std::string FJpeg;
};

TEST_F(PictureLink, PlainFiles) {
  TPicture picture;
  ASSERT_TRUE(Load(FDir.Path("photo.jpg"), &picture));
  EXPECT_EQ(picture.Width, 5);
  EXPECT_EQ(picture.Height, 2);
  EXPECT_EQ(picture.Pixels.size(), 5u * 2 * 3);
  EXPECT_EQ(picture.Bytes, FJpeg);

  TPicture kept;
  kept.Width = 77;
  for (const std::string name : {"photo.gif", "broken.jpg", "missing.jpg", "dir.zip", ""}) {
    EXPECT_FALSE(Load(FDir.Path(name), &kept)) << name;
    EXPECT_EQ(kept.Width, 77) << name;
  }
  EXPECT_TRUE(LoadPictureLink(FDir.Path("photo.jpg"), nullptr, nullptr));
}

TEST_F(PictureLink, SchemaAndArchiveLinks) {
  const std::string sch = FDir.Path("a.sch"), zip = FDir.Path("dir.zip/pics.zip");
  const std::vector<std::pair<std::string, bool>> cases = {
      {"sch://" + sch + "/photo.jpg", true},
      {"SCH://" + sch + "/PHOTO.jpg", true},
      {"sch://" + sch + "/picture.gif", false},
      {"sch://" + sch + "/twice.jpg", false},
      {"sch://" + sch + "/missing.jpg", false},
      {"sch://" + sch + "/", false},
      {"sch://" + sch, false},
      {"sch://" + FDir.Path("photo.jpg") + "/photo.jpg", false},  // not a schema
      {"zip://" + zip + "/sub/pic.jpg", true},
      {"Zip://" + zip + "/SUB/PIC.JPG", true},
      {"zip://" + zip + "/pic.gif", false},
      {"zip://" + zip + "/big.jpg", false},
      {"zip://" + zip + "/pic.jpg", false},
      {"zip://" + zip, false},
      {"zip://" + FDir.Path("damaged.zip") + "/x.jpg", false},
      {"zip://" + FDir.Path("dir.zip") + "/x.jpg", false},
      {"http://" + zip + "/sub/pic.jpg", false},
      {"zip://" + sch + "/photo.jpg", false},
  };
  for (const auto& [link, expected] : cases) {
    TPicture picture;
    EXPECT_EQ(Load(link, &picture), expected) << link;
    if (expected) {
      EXPECT_EQ(picture.Width, 5) << link;
      EXPECT_EQ(picture.Bytes, FJpeg) << link;
    }
  }
}

TEST(LinkPath, FirstExistingFileEndsThePath) {
  TempDir dir;
  fs::create_directories(dir.Path("x.sch/y"));
  WriteFile(dir.Path("x.sch/y/z.sch"), "");
  std::string file, item;
  ASSERT_TRUE(SplitLinkPath(dir.Path("x.sch/y/z.sch/in/ner.jpg"), file, item));
  EXPECT_EQ(file, dir.Path("x.sch/y/z.sch"));
  EXPECT_EQ(item, "in/ner.jpg");
  ASSERT_TRUE(SplitLinkPath(dir.Path("x.sch/y/z.sch/"), file, item));
  EXPECT_EQ(item, "");
  EXPECT_FALSE(SplitLinkPath(dir.Path("x.sch/y/z.sch"), file, item));
  EXPECT_FALSE(SplitLinkPath(dir.Path("x.sch/y/other.sch/a.jpg"), file, item));
}

// Links come from pages: their length is bounded, and the walk stays right on paths
// with empty names, "..", and prefixes that are no file or folder.
TEST(LinkPath, LengthCapAndOddPaths) {
  TempDir dir;
  fs::create_directories(dir.Path("d/e"));
  WriteFile(dir.Path("d/a.zip"), "");
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  std::string file, item;
  ASSERT_TRUE(SplitLinkPath(dir.Path("d//e/..//a.zip//in/x.png"), file, item));
  EXPECT_EQ(file, dir.Path("d//e/..//a.zip"));
  EXPECT_EQ(item, "/in/x.png");
  ASSERT_TRUE(SplitLinkPath("/" + dir.Path("d/a.zip/x"), file, item));
  EXPECT_EQ(item, "x");
  EXPECT_FALSE(SplitLinkPath(dir.Path("fifo/x"), file, item));
  EXPECT_FALSE(SplitLinkPath(dir.Path("none/../d/a.zip/x"), file, item));
  // A NUL byte ends a name for the system: "d\0junk" must not stand for the folder d.
  EXPECT_FALSE(SplitLinkPath(dir.Path("d") + std::string("\0junk/a.zip/x", 13), file, item));

  // An entry name as long as a ZIP allows still splits; one byte more is refused, as is
  // a file part longer than any path the system opens.
  const std::string base = dir.Path("d/a.zip/");
  const std::string longest(MaxLinkPathLength - base.size(), 'n');
  ASSERT_TRUE(SplitLinkPath(base + longest, file, item));
  EXPECT_EQ(item.size(), longest.size());
  EXPECT_FALSE(SplitLinkPath(base + longest + "n", file, item));
  const std::string deep = dir.Path("d") + std::string(MaxFilePathLength, '/') + "a.zip/x";
  EXPECT_FALSE(SplitLinkPath(deep, file, item));
  EXPECT_TRUE(SplitLinkPath(dir.Path("d") + std::string(1000, '/') + "a.zip/x", file, item));
  // A million "/" (once a freeze of half a minute) is refused at once.
  EXPECT_FALSE(SplitLinkPath(dir.Path("d/a.zip") + std::string(1000000, '/'), file, item));
}

// ---------------------------------------------------------------- version block

TEST(FileVersion, OwnProgramCarriesTheBlock) {
  const TFileVersionInfo self;
  EXPECT_EQ(fs::path(self.FileName()).filename(), "core_tests");
  ASSERT_TRUE(self.HasVersionInfo());
  EXPECT_EQ(self.CompanyName(), RIZUZU_COMPANY_NAME);
  EXPECT_EQ(self.ProductName(), RIZUZU_PRODUCT_NAME);
  EXPECT_EQ(self.LegalCopyright(), RIZUZU_LEGAL_COPYRIGHT);
  EXPECT_EQ(self.FileVersion(), RIZUZU_FILE_VERSION);
  EXPECT_EQ(self.ProductVersion(), RIZUZU_FILE_VERSION);
  EXPECT_EQ(self.FileDescription(), "Core unit tests");
  EXPECT_EQ(self.Comments(), "Built with the test suite");
  EXPECT_EQ(self.InternalName(), "core_tests");
  EXPECT_EQ(self.OriginalFilename(), "core_tests");
  EXPECT_EQ(self.LegalTradeMarks(), "");
  EXPECT_EQ(self.Translation(), "040904E4");
  EXPECT_EQ(self.FixedFileInfo().FileVersion[0], 1);

  // The same block, read as another program's file.
  const TFileVersionInfo other(self.FileName());
  EXPECT_EQ(other.CompanyName(), self.CompanyName());
  EXPECT_EQ(other.FileVersion(), self.FileVersion());
  EXPECT_EQ(other.FixedFileInfo().FileVersion, self.FixedFileInfo().FileVersion);
}

TEST(FileVersion, FilesWithoutTheBlockGiveEmptyFields) {
  TempDir dir;
  const std::string self = TFileVersionInfo().FileName();
  std::string elf = ReadFile(self);
  WriteFile(dir.Path("head"), elf.substr(0, 200));
  WriteFile(dir.Path("text"), std::string("CompanyName=Someone\0", 20));
  // Section headers beyond the end of the file.
  elf[0x28 + 7] = '\x7f';
  WriteFile(dir.Path("bad-headers"), elf);

  for (const std::string& name : {std::string("/bin/true"), dir.Path("head"), dir.Path("text"),
                                  dir.Path("bad-headers"), dir.Path("missing")}) {
    const TFileVersionInfo info(name);
    EXPECT_EQ(info.FileName(), name);
    EXPECT_FALSE(info.HasVersionInfo()) << name;
    EXPECT_EQ(info.CompanyName(), "") << name;
    EXPECT_EQ(info.FileVersion(), "") << name;
    EXPECT_EQ(info.Translation(), "") << name;
    EXPECT_EQ(info.FixedFileInfo().FileVersion[0], 0) << name;
  }
}
