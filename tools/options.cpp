#include "options.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <new>
#include <stdexcept>

#include "safefile.h"
#include "schemalimits.h"

namespace pxstool {

namespace {

// A password file holds one line; anything far larger is not one.
constexpr std::uint64_t kMaxPasswordFileSize = 64 * 1024;

}  // namespace

std::optional<std::string> TakeOption(Args& args, const std::string& name) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
    std::string value = args[i + 1];
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return value;
  }
  return std::nullopt;
}

bool TakeFlag(Args& args, const std::string& name) {
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i] == name) {
      args.erase(args.begin() + static_cast<long>(i));
      return true;
    }
  return false;
}

std::string TakePassword(Args& args) {
  std::optional<std::string> given = TakeOption(args, "--password");
  if (std::optional<std::string> file = TakeOption(args, "--password-file")) {
    if (given) throw UsageError{"give --password or --password-file, not both"};
    std::string bytes, reason;
    if (!rizuzu::ReadRegularFile(*file, kMaxPasswordFileSize, bytes, &reason))
      throw std::runtime_error(*file + ": " + reason);
    std::string line = bytes.substr(0, bytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  if (given) return *given;
  const char* env = std::getenv("PXSTOOL_PASSWORD");
  return env ? env : "";
}

std::string OnlyPositional(const Args& args, const char* what) {
  if (args.empty()) throw UsageError{std::string("missing ") + what};
  for (const std::string& a : args)
    if (a.size() > 1 && a[0] == '-') throw UsageError{"unknown option " + a};
  if (args.size() > 1) throw UsageError{"unexpected argument " + args[1]};
  return args[0];
}

bool ReadInputFile(const std::string& file, std::uint64_t maxSize, std::string& bytes) {
  std::string reason;
  if (rizuzu::ReadRegularFile(file, maxSize, bytes, &reason)) return true;
  std::cerr << "pxstool: " << file << ": " << reason << "\n";
  return false;
}

bool CheckSchemaFile(const std::string& file) {
  std::string reason;
  const int fd = rizuzu::OpenRegularFile(file, rizuzu::MaxSchemaFileSize, &reason);
  if (fd < 0) {
    std::cerr << "pxstool: " << file << ": " << reason << "\n";
    return false;
  }
  ::close(fd);
  return true;
}

bool OpenSchema(rizuzu::TExam& exam, const std::string& file, const std::string& password) {
  if (!CheckSchemaFile(file)) return false;
  if (!exam.LoadHeader(file)) {
    std::cerr << "pxstool: " << file << ": "
              << (rizuzu::TExam::LastLoadOutOfMemory() ? "not enough memory to open it"
                                                       : "not a schema file or damaged header")
              << "\n";
    return false;
  }
  if (!exam.LoadFromFile(file, password, false)) {
    std::cerr << "pxstool: " << file << ": "
              << (rizuzu::TExam::LastLoadOutOfMemory() ? "not enough memory to open it"
                                                       : "wrong password or damaged file")
              << "\n";
    return false;
  }
  return true;
}

std::string ErrorText(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "not enough memory; nothing was written";
  return e.what();
}

}  // namespace pxstool
