// pxstool history: the score history the examiner keeps, for scripts. Built only where
// Qt is (the history is an SQLite database read through Qt SQL, as the examiner writes
// it); a build without Qt says so.
#include <iostream>

#include "commands.h"
#include "files.h"
#include "options.h"
#include "tabular.h"
#include "translate.h"

#ifdef PXSTOOL_WITH_HISTORY
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <optional>

#include "exam.h"
#include "historystore.h"
#include "localdate.h"
#include "schemalimits.h"
#endif

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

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
  // The columns of the table for people; scripts read --csv.
  std::cout << translate("pxstool", "Date") << '\t'
            << (withSchema ? translate("pxstool", "Schema") + '\t' : std::string())
            << translate("pxstool", "Test") << '\t' << translate("pxstool", "Candidate") << '\t'
            << translate("pxstool", "Score") << '\t' << translate("pxstool", "Passed") << '\t'
            << translate("pxstool", "Time used") << '\n';
  for (const rizuzu::TAttempt& a : attempts) {
    std::cout << LocalDateTime(a.Ended) << '\t';
    if (withSchema) std::cout << Cell(a.SchemaTitle) << '\t';
    std::cout << Cell(a.TestTitle) << '\t' << Cell(a.Candidate) << '\t'
              << rizuzu::LocaleNumber(a.Score) << '/' << rizuzu::LocaleNumber(a.TotalScore) << '\t'
              << (a.Passed ? translate("pxstool", "yes") : translate("pxstool", "no")) << '\t'
              << Duration(a.SecondsUsed) << '\n';
  }
}

}  // namespace

int CmdHistory(const Args& given) {
  Args args = given;
  const std::optional<std::string> schemaFile = TakeOption(args, "--schema");
  const std::optional<std::string> database = TakeOption(args, "--database");
  const bool csv = TakeFlag(args, "--csv");
  if (!args.empty())
    throw UsageError{Format(translate("pxstool", "unexpected argument %1"), {args.front()})};

  QString guid;
  if (schemaFile) {
    rizuzu::TExam exam;
    TInputFile input(*schemaFile, rizuzu::MaxSchemaFileSize, "sch");
    CheckSchemaFile(input.Path());
    if (!exam.LoadHeader(input.Path()))
      FailContent(input.Name(), translate("pxstool", "not a schema file or damaged header"));
    guid = QString::fromStdString(exam.Guid());
  }

  // Qt SQL finds its SQLite driver through the application object.
  int argc = 1;
  char name[] = "pxstool";
  char* argv[] = {name, nullptr};
  // One application object in a process: main may have made it already.
  std::optional<QCoreApplication> app;
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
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
  FailContent("", translate("pxstool", "this pxstool was built without Qt, which the score history needs"));
}

#endif

}  // namespace pxstool
