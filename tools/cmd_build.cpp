#include <iostream>

#include "commands.h"

namespace pxstool {

int CmdBuild(const Args&) {
  std::cerr << "pxstool build: not available yet\n";
  return 2;
}

}  // namespace pxstool
