#pragma once
// The subcommands of pxstool. Each takes the arguments after its own name and returns
// the exit status (options.h); a new command is one entry in commandlist.cpp, which
// gives main, the help and the shell completion everything they show of it.

#include <string>
#include <vector>

namespace pxstool {

using Args = std::vector<std::string>;

struct TCommand {
  const char* Name;
  int (*Run)(const Args& args);
  const char* Synopsis;  // the arguments after the name, on one line
  const char* Summary;   // a few words for the list of commands
  const char* Help;      // what `pxstool help NAME` adds: the options, one per line
  bool TakesPassword = false;  // the help ends with PasswordHelp()
};
// The help lines of the password options, in English: translate them to show them.
const char* PasswordHelp();
// Summary, Synopsis and Help are the English texts; translate("pxstool", ...) gives the
// user's language (the synopsis is syntax and stays as it is).

// Every command, in the order the help lists them.
const std::vector<TCommand>& Commands();

int CmdInfo(const Args& args);
int CmdDump(const Args& args);
int CmdBuild(const Args& args);
int CmdRender(const Args& args);
int CmdCheck(const Args& args);
int CmdGrade(const Args& args);
int CmdImport(const Args& args);
int CmdExport(const Args& args);
int CmdHistory(const Args& args);
int CmdResults(const Args& args);
int CmdImportText(const Args& args);
int CmdItemStats(const Args& args);

}  // namespace pxstool
