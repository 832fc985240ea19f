// pxstool: the schema core on the command line, for authors who script their item
// banks and for tests.
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "commands.h"
#include "files.h"
#include "options.h"
#include "translate.h"

#ifdef PXSTOOL_WITH_I18N
#include <QCoreApplication>

#include "language.h"
#include "messages.h"
#include "impexstrings.h"
#endif

#ifndef PXSTOOL_VERSION
#define PXSTOOL_VERSION "unknown"
#endif

namespace {

using namespace pxstool;
using rizuzu::Format;
using rizuzu::translate;

const TCommand* Find(const std::string& name) {
  const std::vector<TCommand>& all = Commands();
  auto it = std::find_if(all.begin(), all.end(),
                         [&](const TCommand& c) { return name == c.Name; });
  return it == all.end() ? nullptr : &*it;
}

void PrintUsage(std::ostream& out) {
  out << translate("pxstool",
                   "usage: pxstool COMMAND [ARGUMENTS]\n"
                   "       pxstool help [COMMAND] | --help | --version\n"
                   "\n"
                   "Commands:\n");
  for (const TCommand& c : Commands()) {
    std::string name = c.Name;
    name.resize(std::max<std::size_t>(name.size() + 1, 14), ' ');
    out << "  " << name << translate("pxstool", c.Summary) << "\n";
  }
  out << "\n"
      << translate("pxstool",
                   "A FILE given as \"-\" is standard input, or standard output where it is written.\n"
                   "Exit status: 0 success, 1 the file has problems (damaged, wrong password, errors\n"
                   "found), 2 a wrong command line, 3 a file cannot be read or written.\n"
                   "pxstool help COMMAND describes a command; man pxstool describes them all.\n");
}

void PrintCommandHelp(const TCommand& c, std::ostream& out) {
  out << Format(translate("pxstool", "usage: pxstool %1 %2"), {c.Name, c.Synopsis}) << "\n"
      << translate("pxstool", c.Summary) << ".\n\n"
      << translate("pxstool", c.Help);
  if (c.TakesPassword) out << translate("pxstool", PasswordHelp());
}

// The one line a wrong command line gets after its message.
void PrintHint(const TCommand* c) {
  if (c)
    std::cerr << Format(translate("pxstool", "usage: pxstool %1 %2 (more: pxstool help %1)"),
                        {c->Name, c->Synopsis})
              << "\n";
  else
    std::cerr << translate("pxstool", "usage: pxstool COMMAND [ARGUMENTS] (commands: pxstool --help)")
              << "\n";
}

int Usage(const std::string& message, const TCommand* c) {
  std::cerr << "pxstool: " << message << "\n";
  PrintHint(c);
  return kExitUsage;
}

bool AsksForHelp(const Args& args) {
  for (const std::string& a : args) {
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

int Run(const Args& all) {
  if (all.empty()) return Usage(translate("pxstool", "no command given"), nullptr);
  const std::string& first = all[0];
  if (first == "--help" || first == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (first == "--version") {
    std::cout << "pxstool (Rizuzu) " PXSTOOL_VERSION "\n";
    return kExitOk;
  }
  if (first == "help") {
    if (all.size() == 1) {
      PrintUsage(std::cout);
      return kExitOk;
    }
    const TCommand* c = Find(all[1]);
    if (!c) return Usage(Format(translate("pxstool", "unknown command %1"), {all[1]}), nullptr);
    if (all.size() > 2)
      return Usage(Format(translate("pxstool", "unexpected argument %1"), {all[2]}), nullptr);
    PrintCommandHelp(*c, std::cout);
    return kExitOk;
  }
  const TCommand* c = Find(first);
  if (!c) return Usage(Format(translate("pxstool", "unknown command %1"), {first}), nullptr);
  const Args args(all.begin() + 1, all.end());
  if (AsksForHelp(args)) {
    PrintCommandHelp(*c, std::cout);
    return kExitOk;
  }
  try {
    return c->Run(args);
  } catch (const UsageError& e) {
    return Usage(e.message, c);
  }
}

// Memory kept back for the way out. When memory runs out, the JSON library frees a
// document through a list that itself needs memory, inside a destructor: with none left
// the program would end in std::terminate instead of saying what happened.
void* Reserve = nullptr;

void OnOutOfMemory() {
  std::free(Reserve);
  Reserve = nullptr;
  std::set_new_handler(nullptr);
  throw std::bad_alloc();
}

#ifdef PXSTOOL_WITH_I18N
// While Qt starts, memory that runs out cannot be reported: an exception does not pass
// through Qt's code. The reserve is given up for it instead, and the start goes on.
void OnOutOfMemoryAtStart() {
  if (!Reserve) throw std::bad_alloc();
  std::free(Reserve);
  Reserve = nullptr;
}
#endif

}  // namespace

#ifdef PXSTOOL_WITH_I18N
// The check's findings and the text import's report come from Qt-free code; they
// follow the same translation as the program's own texts.
static std::string CheckMessage(const char* text) {
  return QCoreApplication::translate("Messages", text).toStdString();
}
static std::string ImportMessage(const char* english, int count) {
  return QCoreApplication::translate("pxoimpex", english, nullptr, count).toStdString();
}
#endif

int main(int argc, char** argv) {
  Reserve = std::malloc(16u << 20);
  std::set_new_handler(OnOutOfMemory);
  CheckStdoutWrites();
  int status = kExitOk;
  try {
#ifdef PXSTOOL_WITH_I18N
    // One application object for the whole run: the translations hang on it (messages
    // in the user's language), and the commands that read databases need it. It is never
    // destroyed: its end needs memory, which a run that used all it had no longer has.
    // Qt sets the C library's locale from the environment; the machine output keeps the
    // one the program had, so numbers stay "1.5" whatever the desktop's language.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    std::set_new_handler(OnOutOfMemoryAtStart);
    new QCoreApplication(argc, argv);
    std::setlocale(LC_ALL, cLocale.c_str());
    rizuzu::InstallTranslations();
    rizuzu::SetMessageTranslator(&CheckMessage);
    rizuzu::impex::SetStringTranslator(&ImportMessage);
    std::set_new_handler(OnOutOfMemory);
#endif
    status = Run(Args(argv + 1, argv + argc));
    // Output that never arrived is a failure, whatever the command thought.
    FlushStdout();
  } catch (const Failure& f) {
    std::cerr << "pxstool: " << (f.File.empty() ? "" : f.File + ": ") << f.Reason << "\n";
    status = f.Status;
  } catch (const std::exception& e) {
    std::cerr << "pxstool: " << ErrorText(e) << "\n";
    status = kExitProblems;
  }
  // What was written before a failure still goes out; the failure's status stands.
  std::cout.flush();
  return status;
}
