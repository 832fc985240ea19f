#include <iostream>

#include "commands.h"

namespace pxstool {

int CmdDump(const Args&) {
  std::cerr << "pxstool dump: not available yet\n";
  return 2;
}

}  // namespace pxstool
