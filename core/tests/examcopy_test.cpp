#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "examcopy.h"

using namespace rizuzu;
namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExamCopyTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() / ("rizuzu-examcopy-test-" + std::to_string(::getpid()));
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }
  std::string Path(const std::string& name) const { return (FDir / name).string(); }
  fs::path FDir;
};

// Every field the file holds is in the copy: both write the same bytes.
TEST_F(ExamCopyTest, CopyOfTheSampleWritesTheSameFile) {
  TExam original;
  ASSERT_TRUE(original.LoadFromFile(RIZUZU_SAMPLE_SCHEMA, "", false));
  original.Categories()->SetNextID(original.Categories()->NextID() + 5);
  original.SetModified(true);
  const int version = original.Version();

  TExam copy;
  copy.Questions()->Add();  // what the target held before goes
  CopyExam(original, copy);

  // The original is untouched by the copy.
  EXPECT_EQ(original.FileName(), RIZUZU_SAMPLE_SCHEMA);
  EXPECT_TRUE(original.Modified());
  EXPECT_EQ(original.Version(), version);
  EXPECT_EQ(copy.FileName(), original.FileName());
  EXPECT_TRUE(copy.Modified());
  EXPECT_EQ(copy.Questions()->Count(), original.Questions()->Count());
  EXPECT_EQ(copy.Categories()->NextID(), original.Categories()->NextID());
  EXPECT_GT(copy.BinariesData()->Count(), 0);
  // Deep: the copy's items are its own.
  copy.Questions()->Items(0)->SetText({"changed"});
  EXPECT_NE(original.Questions()->Items(0)->Text(), copy.Questions()->Items(0)->Text());
  copy.Questions()->Items(0)->SetText(original.Questions()->Items(0)->Text());

  original.SaveToFile(Path("original.sch"), "pw");
  copy.SaveToFile(Path("copy.sch"), "pw");
  EXPECT_EQ(Read(Path("original.sch")), Read(Path("copy.sch")));
}

// A new schema has no GUID yet; its copy must not get one either, or its first save
// would not stamp the creation date.
TEST_F(ExamCopyTest, NewSchemaStaysWithoutGuid) {
  TExam original;
  original.SetTitle("New");
  original.Questions()->Add()->SetText({"Q"});
  TExam copy;
  CopyExam(original, copy);
  EXPECT_TRUE(original.Guid().empty());
  EXPECT_TRUE(copy.Guid().empty());
  EXPECT_EQ(copy.Title(), "New");
  ASSERT_EQ(copy.Questions()->Count(), 1);
  EXPECT_EQ(copy.Questions()->Items(0)->ID(), original.Questions()->Items(0)->ID());
}

TEST_F(ExamCopyTest, WhatCannotBeWrittenIsRefused) {
  TExam original;
  original.BinariesData()->Add()->SetData(std::string((MaxEmbeddedFileSize / 3 + 2) * 4, 'A'));
  TExam copy;
  copy.SetTitle("kept");
  EXPECT_THROW(CopyExam(original, copy), std::runtime_error);
  EXPECT_EQ(copy.Title(), "kept");
}

}  // namespace
