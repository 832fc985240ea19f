// pxstool results: the class's results server. "init" makes its tables and roles (run
// once by whoever administers the server, and again after an update of the suite);
// "list" prints the attempts for scripts. The password never comes on the command line:
// --password-file FILE (readable by its owner only), or libpq's PGPASSFILE / ~/.pgpass.
#include <iostream>

#include "commands.h"
#include "files.h"
#include "options.h"
#include "tabular.h"

#ifdef PXSTOOL_WITH_RESULTS
#include <QCoreApplication>

#include "exam.h"
#include "resultsserver.h"
#include "resultsargs.h"
#include "resultsstore.h"
#endif

namespace pxstool {

#ifdef PXSTOOL_WITH_RESULTS

namespace {

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

std::string Cell(const QString& text) { return TableCell(Utf8(text)); }

void PrintCsv(const QList<rizuzu::TAttempt>& attempts) {
  std::cout << "id,attempt_uuid,ended,started,schema_guid,schema_title,schema_version,"
               "test_title,test_kind,candidate,candidate_id,seat,score,total_score,"
               "passing_score,passed,seconds_used\r\n";
  for (const rizuzu::TAttempt& a : attempts) {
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
    for (std::size_t i = 0; i < std::size(fields); ++i)
      std::cout << (i ? "," : "") << CsvField(fields[i]);
    std::cout << "\r\n";
  }
}

void PrintTable(const QList<rizuzu::TAttempt>& attempts, bool withSchema) {
  std::cout << "Date\t" << (withSchema ? "Schema\t" : "")
            << "Test\tCandidate\tCandidate ID\tSeat\tScore\tPassed\tTime used\n";
  for (const rizuzu::TAttempt& a : attempts) {
    std::cout << Utf8(a.Ended.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))) << '\t';
    if (withSchema) std::cout << Cell(a.SchemaTitle) << '\t';
    std::cout << Cell(a.TestTitle) << '\t' << Cell(a.Candidate) << '\t' << Cell(a.CandidateID)
              << '\t' << Cell(a.Seat) << '\t' << a.Score << '/' << a.TotalScore << '\t'
              << (a.Passed ? "yes" : "no") << '\t' << Duration(a.SecondsUsed) << '\n';
  }
}

}  // namespace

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
  if (args.empty()) throw UsageError{"init or list expected"};
  const std::string action = args.front();
  args.erase(args.begin());
  if (action != "init" && action != "list")
    throw UsageError{"unknown results command " + action};
  const std::optional<std::string> url = TakeOption(args, "--database");
  const std::optional<std::string> passwordFile = TakeOption(args, "--password-file");
  std::optional<std::string> schemaFile;
  bool csv = false;
  if (action == "list") {
    schemaFile = TakeOption(args, "--schema");
    csv = TakeFlag(args, "--csv");
  }
  if (!url) throw UsageError{"--database URL is required"};
  if (!args.empty()) throw UsageError{"unexpected argument " + args.front()};

  QString guid;
  if (schemaFile) {
    rizuzu::TExam exam;
    TInputFile input(*schemaFile, rizuzu::MaxSchemaFileSize, "sch");
    CheckSchemaFile(input.Path());
    if (!exam.LoadHeader(input.Path()))
      FailContent(input.Name(), "not a schema file or damaged header");
    guid = QString::fromStdString(exam.Guid());
  }

  // Qt SQL finds its drivers through the application object, which main() made.
  const rizuzu::TResultsServer server = ResultsServerOf(*url, passwordFile);
  rizuzu::TResultsStore store(server);
  if (action == "init") {
    if (!store.Initialize()) {
      std::cerr << "pxstool: " << Utf8(store.Error()) << "\n";
      return 1;
    }
    std::cout << "The results tables of " << Utf8(server.Display()) << " are at version "
              << rizuzu::TResultsStore::CurrentVersion << ". Seats log in as members of "
              << rizuzu::TResultsStore::SeatRole << ", teachers as members of "
              << rizuzu::TResultsStore::TeacherRole << ".\n";
    return 0;
  }
  bool ok = false;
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

int CmdResults(const Args&) {
  FailContent("", "this pxstool was built without Qt, which the results server needs");
}

#endif

}  // namespace pxstool
