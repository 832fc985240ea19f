// import and export: the item bank formats of the exchange library, without a window.
#include <iostream>

#include "commands.h"
#include "exam.h"
#include "exchange.h"
#include "files.h"
#include "options.h"
#include "schemalimits.h"
#include "translate.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

namespace {

rizuzu::exchange::TFormat TakeFormat(Args& args) {
  // The format is the first argument, also when a "--" stands before it.
  auto first = args.begin();
  if (first != args.end() && *first == "--") ++first;
  if (first == args.end()) throw UsageError{translate("pxstool", "missing FORMAT (gift, aiken or qti)")};
  rizuzu::exchange::TFormat format;
  if (!rizuzu::exchange::FormatFromName(*first, format))
    throw UsageError{Format(translate("pxstool", "unknown format %1 (gift, aiken or qti)"), {*first})};
  args.erase(first);
  return format;
}

}  // namespace

int CmdImport(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::string password = TakePassword(args);
  const rizuzu::exchange::TFormat format = TakeFormat(args);
  const std::string source = OnlyPositional(args, "FILE");
  if (!output || output->empty()) throw UsageError{translate("pxstool", "missing -o OUT.sch")};

  rizuzu::TExam exam;
  exam.Reset();
  rizuzu::exchange::TReport report;
  // A package is a ZIP archive, read with seeks: standard input goes to a file first.
  TInputFile input(source, rizuzu::MaxSchemaFileSize,
                   format == rizuzu::exchange::TFormat::Qti ? "zip" : "txt");
  CheckSchemaFile(input.Path());
  try {
    rizuzu::exchange::ImportFile(format, input.Path(), exam, report);
  } catch (const std::exception& e) {
    FailContent(input.Name(), ErrorText(e));
  }
  TOutputFile out(*output, "sch");
  // The counts for scripts on standard output (standard error when the schema goes
  // there); every item left out or changed on standard error.
  (out.ToStdout() ? std::cerr : std::cout) << report.Summary(true) << "\n";
  for (const std::string& s : report.Skipped)
    std::cerr << "pxstool: " << input.Name() << ": "
              << Format(translate("Exchange", "Skipped: %1"), {s}) << "\n";
  for (const std::string& n : report.Notes)
    std::cerr << "pxstool: " << input.Name() << ": " << Format(translate("Exchange", "Note: %1"), {n})
              << "\n";
  if (report.MoreFindings)
    std::cerr << "pxstool: " << input.Name() << ": "
              << translate("Exchange", "... and %n more findings not listed", nullptr, report.MoreFindings)
              << "\n";
  // An empty schema written over OUT would look like success.
  if (report.Questions == 0)
    FailContent(input.Name(),
                Format(translate("pxstool", "no question could be imported; %1 is not written"), {out.Name()}));
  SaveSchema(exam, out.Path(), password, out.Name());
  out.Finish();
  return kExitOk;
}

int CmdExport(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::string password = TakePassword(args);
  const rizuzu::exchange::TFormat format = TakeFormat(args);
  const std::string schema = OnlyPositional(args, "SCHEMA");
  if (!output || output->empty()) throw UsageError{translate("pxstool", "missing -o FILE")};
  if (format == rizuzu::exchange::TFormat::Aiken)
    throw UsageError{translate("pxstool", "aiken files are imported only (export gift or qti)")};

  rizuzu::TExam exam;
  OpenSchema(exam, schema, password);
  rizuzu::exchange::TReport report;
  TOutputFile out(*output, format == rizuzu::exchange::TFormat::Qti ? "zip" : "gift");
  try {
    rizuzu::exchange::ExportFile(format, exam, out.Path(), report);
  } catch (const std::exception& e) {
    FailAccess(out.Name(), ErrorText(e));
  }
  out.Finish();
  (out.ToStdout() ? std::cerr : std::cout) << report.Text(false);
  return kExitOk;
}

}  // namespace pxstool
