#pragma once
// Small helpers shared by the subcommands: option parsing and opening a schema.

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

// Loads a whole schema with the given password (no prompt). On failure prints
// "pxstool: <file>: <reason>" to stderr and returns false.
bool OpenSchema(rizuzu::TExam& exam, const std::string& file, const std::string& password);

}  // namespace pxstool
