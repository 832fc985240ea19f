#include <iostream>

#include "commands.h"

namespace pxstool {

int CmdCheck(const Args&) {
  std::cerr << "pxstool check: not available yet\n";
  return 2;
}

}  // namespace pxstool
