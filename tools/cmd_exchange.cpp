// import and export: the item bank formats of the exchange library, without a window.
#include <iostream>

#include "commands.h"
#include "exam.h"
#include "exchange.h"
#include "options.h"

namespace pxstool {

namespace {

rizuzu::exchange::TFormat TakeFormat(Args& args) {
  if (args.empty()) throw UsageError{"missing FORMAT (gift, aiken or qti)"};
  rizuzu::exchange::TFormat format;
  if (!rizuzu::exchange::FormatFromName(args.front(), format))
    throw UsageError{"unknown format " + args.front() + " (gift, aiken or qti)"};
  args.erase(args.begin());
  return format;
}

}  // namespace

int CmdImport(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::string password = TakePassword(args);
  const rizuzu::exchange::TFormat format = TakeFormat(args);
  const std::string source = OnlyPositional(args, "FILE");
  if (!output || output->empty()) throw UsageError{"missing -o OUT.sch"};

  rizuzu::TExam exam;
  exam.Reset();
  rizuzu::exchange::TReport report;
  try {
    rizuzu::exchange::ImportFile(format, source, exam, report);
  } catch (const std::exception& e) {
    std::cerr << "pxstool: " << source << ": " << e.what() << "\n";
    return 1;
  }
  // The counts on stdout, every item left out or changed on stderr.
  std::cout << report.Summary(true) << "\n";
  for (const std::string& s : report.Skipped)
    std::cerr << "pxstool: " << source << ": Skipped: " << s << "\n";
  for (const std::string& n : report.Notes)
    std::cerr << "pxstool: " << source << ": Note: " << n << "\n";
  if (report.MoreFindings)
    std::cerr << "pxstool: " << source << ": ... and " << report.MoreFindings
              << " more findings not listed\n";
  if (report.Questions == 0) {
    // An empty schema written over OUT would look like success.
    std::cerr << "pxstool: " << source << ": no question could be imported; " << *output
              << " is not written\n";
    return 1;
  }
  try {
    exam.SaveToFile(*output, password);
  } catch (const std::exception& e) {
    std::cerr << "pxstool: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

int CmdExport(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::string password = TakePassword(args);
  const rizuzu::exchange::TFormat format = TakeFormat(args);
  const std::string schema = OnlyPositional(args, "SCHEMA");
  if (!output || output->empty()) throw UsageError{"missing -o FILE"};
  if (format == rizuzu::exchange::TFormat::Aiken)
    throw UsageError{"aiken files are imported only (export gift or qti)"};

  rizuzu::TExam exam;
  if (!OpenSchema(exam, schema, password)) return 1;
  rizuzu::exchange::TReport report;
  try {
    rizuzu::exchange::ExportFile(format, exam, *output, report);
  } catch (const std::exception& e) {
    std::cerr << "pxstool: " << *output << ": " << e.what() << "\n";
    return 1;
  }
  std::cout << report.Text(false);
  return 0;
}

}  // namespace pxstool
