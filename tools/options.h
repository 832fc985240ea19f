#pragma once
// Small helpers shared by the subcommands: option parsing, exit statuses, and the files
// named on the command line ("-" is standard input or output).

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "commands.h"
#include "exam.h"

namespace pxstool {

// Exit statuses, the same for every command.
enum : int {
  kExitOk = 0,
  kExitProblems = 1,  // the file's contents are at fault: damaged, wrong password, findings
  kExitUsage = 2,     // the command line is wrong
  kExitAccess = 3,    // a file cannot be read or written: missing, not a file, full disk
};

// Thrown for wrong command lines; main prints the message and a one-line usage hint.
struct UsageError {
  std::string message;
};

// Ends a command: main prints "pxstool: FILE: reason" (or "pxstool: reason" without a
// file) and exits with Status.
struct Failure {
  int Status = kExitProblems;
  std::string File;
  std::string Reason;
};
[[noreturn]] void FailAccess(const std::string& file, const std::string& reason);
[[noreturn]] void FailContent(const std::string& file, const std::string& reason);

// What a message calls a file named on the command line: "standard input" or
// "standard output" for "-".
std::string DisplayName(const std::string& file, bool output = false);
// "-" and /dev/stdout name standard output.
bool IsStdout(const std::string& file);

// Takes "--name value" out of args; nullopt when absent. A missing value is a UsageError.
// Options stand before a "--"; what follows it is never an option.
std::optional<std::string> TakeOption(Args& args, const std::string& name);
// Takes a flag "--name" out of args.
bool TakeFlag(Args& args, const std::string& name);
// The schema password: "--password P", or safer where other users can list processes,
// "--password-file F" (the file's first line; "-" reads it from standard input) or the
// PXSTOOL_PASSWORD environment variable. Empty when none is given.
std::string TakePassword(Args& args);
// The arguments left after the options were taken: an unknown option is a UsageError,
// a "--" is dropped and what follows it is kept as it stands ("-" is a file name).
Args Positionals(const Args& args);
// The single remaining positional argument; anything else is a UsageError.
std::string OnlyPositional(const Args& args, const char* what);

// Reads a whole file named on the command line ("-": standard input): a regular file of
// at most maxSize bytes. Throws a Failure with the reason.
void ReadInputFile(const std::string& file, std::uint64_t maxSize, std::string& bytes);
// Checks that a schema file named on the command line can be read (a regular file
// within the size limit); throws a Failure when not.
void CheckSchemaFile(const std::string& file);
// The same for any file with its own size limit.
void CheckReadable(const std::string& file, std::uint64_t maxSize);

// Loads a whole schema with the given password (no prompt). Returns true; a schema that
// cannot be opened throws a Failure naming the file.
bool OpenSchema(rizuzu::TExam& exam, const std::string& file, const std::string& password);

// The message of a failure for the user: e.what(), or plain words where the library's
// own text means nothing to a user (running out of memory).
std::string ErrorText(const std::exception& e);

// Saves the schema; a failure throws with the core's reason, naming displayName.
void SaveSchema(rizuzu::TExam& exam, const std::string& path, const std::string& password,
                const std::string& displayName);

}  // namespace pxstool
