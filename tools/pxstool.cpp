// pxstool: the schema core on the command line, for authors who script their item
// banks and for tests.
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <new>

#include "commands.h"
#include "options.h"

namespace {

const char* kUsage =
    "usage: pxstool <command> [arguments]\n"
    "  info FILE                               the header, no password needed\n"
    "  dump FILE [--password P] [--with-data]  the whole schema as JSON\n"
    "  build JSON -o FILE [--password P]       write a schema from its JSON form\n"
    "  render FILE [--password P] (--question ID [--grade] | --page categories|score|eula|custom)\n"
    "         [-o OUT]                          write a page as the programs render it\n"
    "  check FILE [--password P]               validate a schema\n"
    "  grade FILE [--password P] (--simple N | --adaptive N) --answers ANSWERS.json\n"
    "                                          score collected answers\n"
    "  import FORMAT FILE -o OUT.sch [--password P]\n"
    "                                          a schema from a GIFT, Aiken or QTI 3.0 file\n"
    "  export FORMAT SCHEMA -o FILE [--password P]\n"
    "                                          a schema as a GIFT file or QTI 3.0 package\n"
    "  history [--schema FILE] [--csv] [--database DB]\n"
    "                                          the examiner's score history, newest first\n"
    "  import-text FILE.txt (-o OUT.sch | --into EXISTING.sch) [--password P]\n"
    "         [--options 0-7] [--category ID]   questions from a text file\n"
    "Instead of --password P (visible to other users in the process list), use\n"
    "--password-file F or the PXSTOOL_PASSWORD environment variable.\n";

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

}  // namespace

int main(int argc, char** argv) {
  using namespace pxstool;
  Reserve = std::malloc(16u << 20);
  std::set_new_handler(OnOutOfMemory);
  static const std::map<std::string, int (*)(const Args&)> commands = {
      {"info", CmdInfo},     {"dump", CmdDump},   {"build", CmdBuild},
      {"render", CmdRender}, {"check", CmdCheck}, {"grade", CmdGrade},
      {"import", CmdImport}, {"export", CmdExport},
      {"history", CmdHistory},
      {"import-text", CmdImportText},
  };
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    std::cerr << kUsage;
    return argc < 2 ? 2 : 0;
  }
  auto it = commands.find(argv[1]);
  if (it == commands.end()) {
    std::cerr << "pxstool: unknown command " << argv[1] << "\n" << kUsage;
    return 2;
  }
  try {
    return it->second(Args(argv + 2, argv + argc));
  } catch (const UsageError& e) {
    std::cerr << "pxstool " << argv[1] << ": " << e.message << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "pxstool " << argv[1] << ": " << ErrorText(e) << "\n";
    return 1;
  }
}
