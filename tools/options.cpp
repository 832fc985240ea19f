/*
 * Turns command-line arguments into options, a password and positional file names, and turns file
 * and schema failures into Failure values that main reports with an exit status. TakeOption,
 * TakeFlag and TakePassword erase what they consume from args, so Positionals and OnlyPositional
 * must run after them: any dash-led word still standing before "--" is then an unknown option.
 * OpenSchema and SaveSchema pass the core's load and save results on through FailContent (status
 * 1) or FailAccess (status 3).
 */
#include "options.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "atomicsave.h"
#include "files.h"
#include "safefile.h"
#include "schemalimits.h"
#include "translate.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

namespace {

// A password file holds one line; anything far larger is not one.
constexpr std::uint64_t kMaxPasswordFileSize = 64 * 1024;

// Where the options end: at a "--", or at the end.
std::size_t OptionsEnd(const Args& args) {
  // Without a "--" find returns the end and the result is args.size(); for {"a", "--", "b"} it is
  // 1.
  return static_cast<std::size_t>(std::find(args.begin(), args.end(), "--") - args.begin());
}

}  // namespace

void FailAccess(const std::string& file, const std::string& reason) {
  throw Failure{kExitAccess, file, reason};
}

void FailContent(const std::string& file, const std::string& reason) {
  throw Failure{kExitProblems, file, reason};
}

bool IsStdout(const std::string& file) { return file == "-" || file == "/dev/stdout"; }

std::string DisplayName(const std::string& file, bool output) {
  // For an input only "-" is standard input; "/dev/stdout" gets the plain-words name only when
  // output is true.
  if (output ? IsStdout(file) : file == "-")
    return output ? translate("pxstool", "standard output") : translate("pxstool", "standard input");
  return file;
}

std::optional<std::string> TakeOption(Args& args, const std::string& name) {
  const std::size_t end = OptionsEnd(args);
  for (std::size_t i = 0; i < end; ++i) {
    if (args[i] != name) continue;
    // The value must also stand before the "--": "--page" as the last word, or directly before
    // "--", is refused rather than taking "--" or a later file as its value.
    if (i + 1 >= end) throw UsageError{Format(translate("pxstool", "%1 needs a value"), {name})};
    std::string value = args[i + 1];
    // Name and value go together, and only the first occurrence is taken; a repeated option stays
    // behind and Positionals then rejects it as an unknown option.
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return value;
  }
  return std::nullopt;
}

bool TakeFlag(Args& args, const std::string& name) {
  const std::size_t end = OptionsEnd(args);
  for (std::size_t i = 0; i < end; ++i)
    if (args[i] == name) {
      // Only the first occurrence is erased; a second copy of the flag is left for Positionals to
      // reject.
      args.erase(args.begin() + static_cast<long>(i));
      return true;
    }
  return false;
}

std::string TakePassword(Args& args) {
  std::optional<std::string> given = TakeOption(args, "--password");
  // Both options are taken out before either is used, so giving both is refused instead of one
  // silently winning; the file comes first, then --password, then the environment variable.
  if (std::optional<std::string> file = TakeOption(args, "--password-file")) {
    if (given) throw UsageError{translate("pxstool", "give --password or --password-file, not both")};
    std::string bytes;
    ReadInputFile(*file, kMaxPasswordFileSize, bytes);
    // Only the first line counts: "s3cret\r\nmore" gives "s3cret" once the '\r' is dropped; a file
    // with no newline is taken whole, since find returns npos.
    std::string line = bytes.substr(0, bytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  if (given) return *given;
  const char* env = std::getenv("PXSTOOL_PASSWORD");
  return env ? env : "";
}

Args Positionals(const Args& args) {
  const std::size_t end = OptionsEnd(args);
  Args left;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i == end) continue;
    // Known options were already taken, so a remaining dash-led word is unknown; a lone "-" has
    // size 1 and stays a file name, and the "--" at end is skipped itself.
    if (i < end && args[i].size() > 1 && args[i][0] == '-')
      throw UsageError{Format(translate("pxstool", "unknown option %1"), {args[i]})};
    left.push_back(args[i]);
  }
  return left;
}

std::string OnlyPositional(const Args& args, const char* what) {
  const Args left = Positionals(args);
  // what is translated here, so the caller passes the English noun.
  if (left.empty()) throw UsageError{Format(translate("pxstool", "missing %1"), {translate("pxstool", what)})};
  if (left.size() > 1)
    throw UsageError{Format(translate("pxstool", "unexpected argument %1"), {left[1]})};
  return left[0];
}

void ReadInputFile(const std::string& file, std::uint64_t maxSize, std::string& bytes) {
  TInputFile input(file, maxSize);
  std::string reason;
  if (!rizuzu::ReadRegularFile(input.Path(), maxSize, bytes, &reason))
    FailAccess(input.Name(), reason);
}

void CheckSchemaFile(const std::string& file) { CheckReadable(file, rizuzu::MaxSchemaFileSize); }

void CheckReadable(const std::string& file, std::uint64_t maxSize) {
  std::string reason;
  // Opening the file is the whole check; the descriptor is closed at once and nothing is read.
  const int fd = rizuzu::OpenRegularFile(file, maxSize, &reason);
  if (fd < 0) FailAccess(file, reason);
  ::close(fd);
}

bool OpenSchema(rizuzu::TExam& exam, const std::string& file, const std::string& password) {
  TInputFile input(file, rizuzu::MaxSchemaFileSize, "sch");
  // Missing or non-regular files are caught here as status 3, before the loader could report them
  // as damaged content with status 1.
  CheckSchemaFile(input.Path());
  // The header is read first and without the password, so a file that is no schema gets a
  // different message than one whose body the password does not open.
  if (!exam.LoadHeader(input.Path()))
    FailContent(input.Name(), rizuzu::TExam::LastLoadOutOfMemory()
                                  ? translate("pxstool", "not enough memory to open it")
                                  : translate("pxstool", "not a schema file or damaged header"));
  if (!exam.LoadFromFile(input.Path(), password, false))
    FailContent(input.Name(), rizuzu::TExam::LastLoadOutOfMemory()
                                  ? translate("pxstool", "not enough memory to open it")
                                  : translate("pxstool", "wrong password or damaged file"));
  return true;
}

void SaveSchema(rizuzu::TExam& exam, const std::string& path, const std::string& password,
                const std::string& displayName) {
  try {
    exam.SaveToFile(path, password);
  } catch (const std::exception& e) {
    // The core says "Cannot create file "PATH". Reason" (in the user's language); the
    // reason is what helps.
    std::string reason = ErrorText(e);
    // head is the core's failure text with this path and an empty reason; when the message starts
    // with it, the rest is the reason, e.g. "cannot create: No such file or directory". Any other
    // message is kept whole.
    const std::string head = Format(rizuzu::SaveFailureText(), {path, ""});
    if (reason.rfind(head, 0) == 0)
      reason = Format(translate("pxstool", "cannot create: %1"), {reason.substr(head.size())});
    FailAccess(displayName, reason);
  }
}

std::string ErrorText(const std::exception& e) {
  // The text of bad_alloc's what() is replaced by plain words.
  if (dynamic_cast<const std::bad_alloc*>(&e))
    return translate("pxstool", "not enough memory; nothing was written");
  return e.what();
}

}  // namespace pxstool
