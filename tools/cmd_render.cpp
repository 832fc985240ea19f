#include <iostream>

#include "commands.h"

namespace pxstool {

int CmdRender(const Args&) {
  std::cerr << "pxstool render: not available yet\n";
  return 2;
}

}  // namespace pxstool
