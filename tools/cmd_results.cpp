// pxstool results: the class's results server. "init" makes its tables and roles (run
// once by whoever administers the server, and again after an update of the suite);
// "list" prints the attempts for scripts. The password never comes on the command line:
// --password-file FILE (readable by its owner only), or libpq's PGPASSFILE / ~/.pgpass.
#include <iostream>

#include "commands.h"
#include "files.h"
#include "options.h"
#include "tabular.h"
#include "translate.h"

#ifdef PXSTOOL_WITH_RESULTS
#include <QCoreApplication>
#include <QLocale>
#include <optional>

#include "exam.h"
#include "localdate.h"
#include "resultsserver.h"
#include "resultsargs.h"
#include "resultsstore.h"
#endif

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

#ifdef PXSTOOL_WITH_RESULTS

namespace {

// Every Qt string printed to the standard streams goes through this UTF-8 conversion.
std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The tab-separated table puts each text field through TableCell after converting it to UTF-8.
std::string Cell(const QString& text) { return TableCell(Utf8(text)); }

void PrintCsv(const QList<rizuzu::TAttempt>& attempts) {
  // Seventeen columns, in the same order as the fields array below; lines end with CR LF, as RFC
  // 4180 asks.
  std::cout << "id,attempt_uuid,ended,started,schema_guid,schema_title,schema_version,"
               "test_title,test_kind,candidate,candidate_id,seat,score,total_score,"
               "passing_score,passed,seconds_used\r\n";
  for (const rizuzu::TAttempt& a : attempts) {
    // A new column must go in here and in the header at the same position. Times are written in
    // UTC so that rows do not depend on the machine's time zone; Passed becomes 1 or 0.
    const std::string fields[] = {
        std::to_string(a.ID),
        Utf8(a.AttemptUuid),
        Utf8(a.Ended.toUTC().toString(Qt::ISODate)),
        Utf8(a.Started.toUTC().toString(Qt::ISODate)),
        Utf8(a.SchemaGuid),
        Utf8(a.SchemaTitle),
        std::to_string(a.SchemaVersion),
        Utf8(a.TestTitle),
        Utf8(rizuzu::TestKindName(a.Kind)),
        Utf8(a.Candidate),
        Utf8(a.CandidateID),
        Utf8(a.Seat),
        std::to_string(a.Score),
        std::to_string(a.TotalScore),
        std::to_string(a.PassingScore),
        a.Passed ? "1" : "0",
        std::to_string(a.SecondsUsed),
    };
    // A comma comes before each field but the first, and each field passes through CsvField.
    for (std::size_t i = 0; i < std::size(fields); ++i)
      std::cout << (i ? "," : "") << CsvField(fields[i]);
    std::cout << "\r\n";
  }
}

// withSchema adds a Schema column; CmdResults asks for it when no --schema was given, so rows may
// come from several schemas.
void PrintTable(const QList<rizuzu::TAttempt>& attempts, bool withSchema) {
  // The columns of the table for people; scripts read --csv.
  std::cout << translate("pxstool", "Date") << '\t'
            << (withSchema ? translate("pxstool", "Schema") + '\t' : std::string())
            << translate("pxstool", "Test") << '\t' << translate("pxstool", "Candidate") << '\t'
            << translate("pxstool", "Candidate ID") << '\t' << translate("pxstool", "Seat") << '\t'
            << translate("pxstool", "Score") << '\t' << translate("pxstool", "Passed") << '\t'
            << translate("pxstool", "Time used") << '\n';
  for (const rizuzu::TAttempt& a : attempts) {
    // The table shows the end time in local time, unlike the UTC of the CSV.
    std::cout << LocalDateTime(a.Ended) << '\t';
    if (withSchema) std::cout << Cell(a.SchemaTitle) << '\t';
    // The score shows as score/total in the user's number format, for example 7 of 10 as "7/10".
    std::cout << Cell(a.TestTitle) << '\t' << Cell(a.Candidate) << '\t' << Cell(a.CandidateID)
              << '\t' << Cell(a.Seat) << '\t' << rizuzu::LocaleNumber(a.Score) << '/'
              << rizuzu::LocaleNumber(a.TotalScore) << '\t'
              << (a.Passed ? translate("pxstool", "yes") : translate("pxstool", "no")) << '\t'
              << Duration(a.SecondsUsed) << '\n';
  }
}

}  // namespace

// Parses the --database URL, then reads the password from passwordFile if one is given; either
// failure goes to FailContent with Qt's message. Without a file, Password keeps whatever
// ParseResultsServer set.
rizuzu::TResultsServer ResultsServerOf(const std::string& url,
                                       const std::optional<std::string>& passwordFile) {
  rizuzu::TResultsServer server;
  QString error;
  if (!rizuzu::ParseResultsServer(QString::fromStdString(url), server, &error))
    FailContent("", Utf8(error));
  if (passwordFile &&
      !rizuzu::ReadPasswordFile(QString::fromStdString(*passwordFile), server.Password, &error))
    FailContent("", Utf8(error));
  return server;
}

int CmdResults(const Args& given) {
  Args args = given;
  // The action comes first and is removed before the options are taken, so TakeOption sees only
  // the remaining arguments.
  if (args.empty()) throw UsageError{translate("pxstool", "init or list expected")};
  const std::string action = args.front();
  args.erase(args.begin());
  if (action != "init" && action != "list")
    throw UsageError{Format(translate("pxstool", "unknown results command %1"), {action})};
  const std::optional<std::string> url = TakeOption(args, "--database");
  const std::optional<std::string> passwordFile = TakeOption(args, "--password-file");
  std::optional<std::string> schemaFile;
  bool csv = false;
  // --schema and --csv are taken only for list; with init they stay in args and are rejected as
  // unexpected arguments.
  if (action == "list") {
    schemaFile = TakeOption(args, "--schema");
    csv = TakeFlag(args, "--csv");
  }
  if (!url) throw UsageError{translate("pxstool", "--database URL is required")};
  if (!args.empty())
    throw UsageError{Format(translate("pxstool", "unexpected argument %1"), {args.front()})};

  // Stays empty without --schema; the empty GUID goes to Attempts and also switches on the table's
  // Schema column.
  QString guid;
  if (schemaFile) {
    rizuzu::TExam exam;
    // Only the header is loaded, so no schema password is needed; "-" reads the schema from
    // standard input, up to MaxSchemaFileSize bytes.
    TInputFile input(*schemaFile, rizuzu::MaxSchemaFileSize, "sch");
    CheckSchemaFile(input.Path());
    if (!exam.LoadHeader(input.Path()))
      FailContent(input.Name(), translate("pxstool", "not a schema file or damaged header"));
    guid = QString::fromStdString(exam.Guid());
  }

  // Qt SQL finds its drivers through the application object.
  int argc = 1;
  // QCoreApplication takes non-const char**, so argv points into a writable array.
  char name[] = "pxstool";
  char* argv[] = {name, nullptr};
  // One application object in a process: main may have made it already.
  std::optional<QCoreApplication> app;
  // An application created here lives in app and is destroyed when CmdResults returns.
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  // Built after the application object exists, which Qt SQL needs to find its drivers.
  const rizuzu::TResultsServer server = ResultsServerOf(*url, passwordFile);
  rizuzu::TResultsStore store(server);
  if (action == "init") {
    // A failure prints the store's error to standard error and exits with status 1, not through a
    // Failure.
    if (!store.Initialize()) {
      std::cerr << "pxstool: " << Utf8(store.Error()) << "\n";
      return 1;
    }
    std::cout << Format(translate("pxstool", "The results tables of %1 are at version %2. Seats log "
                                             "in as members of %3, teachers as members of %4."),
                        {Utf8(server.Display()), std::to_string(rizuzu::TResultsStore::CurrentVersion),
                         rizuzu::TResultsStore::SeatRole, rizuzu::TResultsStore::TeacherRole})
              << "\n";
    return 0;
  }
  bool ok = false;
  // ok reports whether the query worked; attempts are printed in the order the store returns them.
  const QList<rizuzu::TAttempt> attempts = store.Attempts(guid, &ok);
  if (!ok) {
    std::cerr << "pxstool: " << Utf8(store.Error()) << "\n";
    return 1;
  }
  if (csv)
    PrintCsv(attempts);
  else
    PrintTable(attempts, guid.isEmpty());
  return 0;
}

#else

// In builds without PXSTOOL_WITH_RESULTS the command stays listed but fails at once through
// FailContent.
int CmdResults(const Args&) {
  FailContent("", translate("pxstool", "this pxstool was built without Qt, which the results server needs"));
}

#endif

}  // namespace pxstool
