#include "options.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace pxstool {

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
    std::ifstream in(*file);
    if (!in) throw std::runtime_error(*file + ": cannot read the password file");
    std::string line;
    std::getline(in, line);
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

bool OpenSchema(rizuzu::TExam& exam, const std::string& file, const std::string& password) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    std::cerr << "pxstool: " << file << ": no such file\n";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    std::cerr << "pxstool: " << file << ": not a regular file\n";
    return false;
  }
  if (!exam.LoadHeader(file)) {
    std::cerr << "pxstool: " << file << ": not a schema file or damaged header\n";
    return false;
  }
  if (!exam.LoadFromFile(file, password, false)) {
    std::cerr << "pxstool: " << file << ": wrong password or damaged file\n";
    return false;
  }
  return true;
}

}  // namespace pxstool
