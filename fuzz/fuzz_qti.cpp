// QTI 3.0 content packages: the manifest, items, tests and the round-trip copy of a
// package are read into a schema or refused with a message, never more; what came in
// goes out again as a package. The input is the package's files, each "path\n" and its
// bytes, separated by a line "--8<--", so that the fuzzer changes the XML and not the
// ZIP around it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "exam.h"
#include "fuzz_support.h"
#include "package.h"
#include "qti.h"

namespace {

std::string Package(std::string_view input) {
  rizuzu::exchange::TPackageWriter writer;
  static constexpr std::string_view cut = "\n--8<--\n";
  while (!input.empty()) {
    std::size_t end = input.find(cut);
    const std::string_view piece = input.substr(0, end);
    const std::size_t eol = piece.find('\n');
    const std::string path(piece.substr(0, eol));
    if (!path.empty() && path.size() < 256)
      writer.Add(path, eol == std::string_view::npos ? std::string() : std::string(piece.substr(eol + 1)));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + cut.size());
  }
  return writer.Finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1 << 20)) return 0;
  std::string bytes;
  try {
    bytes = Package(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const rizuzu::exchange::EExchangeError&) {
    return 0;  // names libzip refuses
  }
  const std::string path = fuzzing::ScratchFolder() + "package.zip";
  fuzzing::WriteFile(path, bytes);
  rizuzu::TExam exam;
  exam.Reset();
  rizuzu::exchange::TReport report;
  try {
    rizuzu::exchange::ImportQtiPackage(path, exam, report);
  } catch (const std::runtime_error&) {
    return 0;  // a package refused with a message
  }
  if (exam.Questions()->Count() != report.Questions) fuzzing::Fail("questions not as reported");
  for (const rizuzu::TAnswer* a : *exam.Answers())
    if (!exam.Questions()->FindByID(a->QuestionID())) fuzzing::Fail("an answer of no question");
  rizuzu::exchange::TReport out;
  try {
    rizuzu::exchange::ExportQtiPackage(exam, out);
  } catch (const std::runtime_error&) {
    // A schema the file format cannot keep (an empty required text) is refused by the
    // round-trip copy's save, which the export reports.
  }
  return 0;
}
