// pxstool history: the score history the examiner keeps, for scripts. Built only where
// Qt is (the history is an SQLite database read through Qt SQL, as the examiner writes
// it); a build without Qt says so.
#include <iostream>

#include "commands.h"
#include "files.h"
#include "options.h"
#include "tabular.h"

#ifdef PXSTOOL_WITH_HISTORY
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "exam.h"
#include "historystore.h"
#include "schemalimits.h"
#endif

namespace pxstool {

#ifdef PXSTOOL_WITH_HISTORY

namespace {

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

std::string Cell(const QString& text) { return TableCell(Utf8(text)); }

void PrintCsv(const QList<rizuzu::TAttempt>& attempts) {
  std::cout << "id,ended,started,schema_guid,schema_title,test_title,test_kind,candidate,"
               "score,total_score,passing_score,passed,seconds_used\r\n";
  for (const rizuzu::TAttempt& a : attempts) {
    const std::string fields[] = {
        std::to_string(a.ID),
        Utf8(a.Ended.toUTC().toString(Qt::ISODate)),
        Utf8(a.Started.toUTC().toString(Qt::ISODate)),
        Utf8(a.SchemaGuid),
        Utf8(a.SchemaTitle),
        Utf8(a.TestTitle),
        Utf8(rizuzu::TestKindName(a.Kind)),
        Utf8(a.Candidate),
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
            << "Test\tCandidate\tScore\tPassed\tTime used\n";
  for (const rizuzu::TAttempt& a : attempts) {
    std::cout << Utf8(a.Ended.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))) << '\t';
    if (withSchema) std::cout << Cell(a.SchemaTitle) << '\t';
    std::cout << Cell(a.TestTitle) << '\t' << Cell(a.Candidate) << '\t' << a.Score << '/'
              << a.TotalScore << '\t' << (a.Passed ? "yes" : "no") << '\t'
              << Duration(a.SecondsUsed) << '\n';
  }
}

}  // namespace

int CmdHistory(const Args& given) {
  Args args = given;
  const std::optional<std::string> schemaFile = TakeOption(args, "--schema");
  const std::optional<std::string> database = TakeOption(args, "--database");
  const bool csv = TakeFlag(args, "--csv");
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

  // Qt SQL finds its SQLite driver through the application object, which main() made.
  const QString path = database ? QString::fromStdString(*database)
                                : rizuzu::THistoryStore::DefaultPath();
  QList<rizuzu::TAttempt> attempts;
  // No history yet is no error: nothing has been recorded.
  if (QFileInfo::exists(path) || database) {
    rizuzu::THistoryStore store(path);
    bool ok = store.Open(rizuzu::THistoryStore::TMode::ReadOnly);
    if (ok) attempts = store.Attempts(guid, &ok);
    if (!ok) {
      // A file the system will not give is another matter than a damaged one.
      const bool access = store.Failure() == rizuzu::THistoryStore::TFailure::Unavailable;
      throw Failure{access ? kExitAccess : kExitProblems, "", Utf8(store.Error())};
    }
  }
  if (csv)
    PrintCsv(attempts);
  else
    PrintTable(attempts, guid.isEmpty());
  return 0;
}

#else

int CmdHistory(const Args&) {
  FailContent("", "this pxstool was built without Qt, which the score history needs");
}

#endif

}  // namespace pxstool
