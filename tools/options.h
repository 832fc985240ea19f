#pragma once
// Small helpers shared by the subcommands: option parsing and opening a schema.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "commands.h"
#include "exam.h"

namespace pxstool {

// Thrown for wrong command lines; main prints the message and the usage, exit 2.
struct UsageError {
  std::string message;
};

// Takes "--name value" out of args; nullopt when absent. A missing value is a UsageError.
std::optional<std::string> TakeOption(Args& args, const std::string& name);
// Takes a flag "--name" out of args.
bool TakeFlag(Args& args, const std::string& name);
// The schema password: "--password P", or safer where other users can list processes,
// "--password-file F" (the file's first line) or the PXSTOOL_PASSWORD environment
// variable. Empty when none is given.
std::string TakePassword(Args& args);
// The single remaining positional argument; anything else is a UsageError.
std::string OnlyPositional(const Args& args, const char* what);

// Reads a whole file named on the command line: a regular file of at most maxSize
// bytes. On failure prints "pxstool: <file>: <reason>" to stderr and returns false.
bool ReadInputFile(const std::string& file, std::uint64_t maxSize, std::string& bytes);
// Checks that a schema file named on the command line can be read (a regular file
// within the size limit); prints the reason and returns false when not.
bool CheckSchemaFile(const std::string& file);

// Loads a whole schema with the given password (no prompt). On failure prints
// "pxstool: <file>: <reason>" to stderr and returns false.
bool OpenSchema(rizuzu::TExam& exam, const std::string& file, const std::string& password);

// The message of a failure for the user: e.what(), or plain words where the library's
// own text means nothing to a user (running out of memory).
std::string ErrorText(const std::exception& e);

}  // namespace pxstool
