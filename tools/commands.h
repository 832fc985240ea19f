#pragma once
// The subcommands of pxstool. Each takes the arguments after its own name and returns
// the exit status: 0 success, 1 a file could not be opened or written, 2 usage.

#include <string>
#include <vector>

namespace pxstool {

using Args = std::vector<std::string>;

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
