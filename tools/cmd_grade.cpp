#include <iostream>

#include "commands.h"

namespace pxstool {

int CmdGrade(const Args&) {
  std::cerr << "pxstool grade: not available yet\n";
  return 2;
}

}  // namespace pxstool
