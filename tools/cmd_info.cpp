#include <iostream>

#include "commands.h"

namespace pxstool {

int CmdInfo(const Args&) {
  std::cerr << "pxstool info: not available yet\n";
  return 2;
}

}  // namespace pxstool
