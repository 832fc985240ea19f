// The commands of pxstool with their help: the one list main, `pxstool --help`,
// `pxstool help NAME` and the shell completion (which reads the help) work from.
#include "commands.h"

#include "translate.h"

namespace pxstool {

namespace {

// A command whose help ends with the password options (the flag of its entry).
constexpr bool kPassword = true;

}  // namespace

// QT_TRANSLATE_NOOP only marks the text for translation and yields the English; callers translate
// it when showing the help of entries whose TakesPassword is set.
const char* PasswordHelp() {
  return QT_TRANSLATE_NOOP(
      "pxstool",
      "  --password P         the schema's password (visible to other users in the\n"
      "                       process list: prefer the next two)\n"
      "  --password-file F    the password is the first line of F (\"-\": standard input)\n"
      "  PXSTOOL_PASSWORD     the environment variable holding the password\n");
}

// The list is a function-local static, built on the first call and kept until exit, so it is ready
// however the order of static initialization across files turns out. Each entry gives name,
// function, synopsis, summary and help; kPassword as the last field makes the help end with
// PasswordHelp(). Entries without it, such as build, import and results, write their own password
// lines or take none. The item-stats and import-text synopses are each two adjacent literals
// joined into one string.
const std::vector<TCommand>& Commands() {
  static const std::vector<TCommand> commands = {
      {"info", CmdInfo, "FILE",
       QT_TRANSLATE_NOOP("pxstool", "the header of a schema, no password needed"),
       QT_TRANSLATE_NOOP("pxstool",
                         "Prints the title, maker, copyright, dates, GUID and the number of embedded files.\n")},
      {"dump", CmdDump, "FILE [--password P] [--with-data]",
       QT_TRANSLATE_NOOP("pxstool", "the whole schema as JSON"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  --with-data          the icon and embedded files as base64, ready for build\n"),
       kPassword},
      {"build", CmdBuild, "JSON -o FILE [--password P]",
       QT_TRANSLATE_NOOP("pxstool", "write a schema from its JSON form"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  -o FILE              the schema to write (\"-\": standard output); an existing\n"
                         "                       FILE is replaced only by a complete new one\n"
                         "  --password P         protect the new schema with a password\n"
                         "  --password-file F    the password is the first line of F\n")},
      {"render", CmdRender, "FILE [--password P] (--question ID [--grade] | --page NAME) [-o OUT]",
       QT_TRANSLATE_NOOP("pxstool", "write a page as the programs render it"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  --question ID        the page of the question with that id\n"
                         "  --grade              with --question: its explanation page\n"
                         "  --page NAME          categories, score, eula or custom\n"
                         "  -o OUT               write the page to OUT instead of standard output\n"),
       kPassword},
      {"check", CmdCheck, "FILE [--password P]",
       QT_TRANSLATE_NOOP("pxstool", "validate a schema"),
       QT_TRANSLATE_NOOP("pxstool",
                         "Prints every error and warning and a total; status 1 when there are errors.\n"),
       kPassword},
      {"grade", CmdGrade, "FILE [--password P] (--simple N | --adaptive N) --answers ANSWERS.json",
       QT_TRANSLATE_NOOP("pxstool", "score collected answers"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  --simple N           the simple test N (counted from 0)\n"
                         "  --adaptive N         the adaptive test N (counted from 0)\n"
                         "  --answers FILE       the answers as JSON (\"-\": standard input)\n"),
       kPassword},
      {"import", CmdImport, "FORMAT FILE -o OUT.sch [--password P]",
       QT_TRANSLATE_NOOP("pxstool", "a schema from a GIFT, Aiken or QTI 3.0 file"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  FORMAT               gift, aiken or qti\n"
                         "  -o OUT.sch           the schema to write (\"-\": standard output; the report\n"
                         "                       then goes to standard error)\n"
                         "  --password P         protect the new schema with a password\n")},
      {"export", CmdExport, "FORMAT SCHEMA -o FILE [--password P]",
       QT_TRANSLATE_NOOP("pxstool", "a schema as a GIFT file or QTI 3.0 package"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  FORMAT               gift or qti\n"
                         "  -o FILE              the file to write (\"-\": standard output; the report then\n"
                         "                       goes to standard error)\n"),
       kPassword},
      {"history", CmdHistory, "[--schema FILE] [--csv] [--database DB]",
       QT_TRANSLATE_NOOP("pxstool", "the examiner's score history, newest first"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  --schema FILE        only the attempts at this schema\n"
                         "  --csv                RFC 4180 CSV with a header line\n"
                         "  --database DB        read DB instead of the examiner's own history\n")},
      {"item-stats", CmdItemStats, "(--database URL [--password-file F] | --history DB | --responses FILE.csv) "
       "[--schema FILE] [--csv | --json]",
       QT_TRANSLATE_NOOP("pxstool", "which questions of a test worked: facility, discrimination, reliability"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  --database URL       the attempts on a results server, read as a teacher\n"
                         "  --password-file F    with --database: the password is in F (owner-only)\n"
                         "  --history DB         the attempts of a score history database\n"
                         "  --responses FILE     rows candidate,question,grade,max[,response] (\"-\":\n"
                         "                       standard input)\n"
                         "  --schema FILE        only this schema's attempts; titles and answer keys from it\n"
                         "  --csv                one RFC 4180 CSV row per question\n"
                         "  --json               every figure as JSON\n"),
       kPassword},
      {"results", CmdResults, "(init | list) --database URL [--schema FILE] [--csv] [--password-file F]",
       QT_TRANSLATE_NOOP("pxstool", "the class's results server: make its tables, list its results"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  init                 make the tables, roles and recording function (once, as\n"
                         "                       the server's administrator)\n"
                         "  list                 the class's results, newest first\n"
                         "  --database URL       postgresql://USER@HOST[:PORT]/DATABASE[?sslmode=...]\n"
                         "  --password-file F    the password is in F (owner-only); else PGPASSFILE or\n"
                         "                       ~/.pgpass\n"
                         "  --schema FILE        with list: only the attempts at this schema\n"
                         "  --csv                with list: RFC 4180 CSV with a header line\n")},
      {"import-text", CmdImportText, "FILE.txt (-o OUT.sch | --into EXISTING.sch) [--password P] [--options 0-7] "
       "[--category ID]",
       QT_TRANSLATE_NOOP("pxstool", "questions from a text file"),
       QT_TRANSLATE_NOOP("pxstool",
                         "  -o OUT.sch           the schema to write (\"-\": standard output; the report\n"
                         "                       then goes to standard error)\n"
                         "  --into EXISTING.sch  append to this schema (in place unless -o is given)\n"
                         "  --options N          the import options, 0 to 7 (default 7: all)\n"
                         "  --category ID        put the questions into this category\n"),
       kPassword},
  };
  // Each call returns the same vector, in the order the help lists the commands.
  return commands;
}

}  // namespace pxstool
