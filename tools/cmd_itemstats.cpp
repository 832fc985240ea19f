// pxstool item-stats: which questions of a test worked, from the score history or from
// a CSV file of responses, for scripts and for checking the figures on any data set.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "exam.h"
#include "func.h"
#include "itemstats.h"
#include "files.h"
#include "options.h"
#include "schemalimits.h"
#include "responsescsv.h"
#include "tabular.h"

#ifdef PXSTOOL_WITH_HISTORY
#include <QCoreApplication>

#include "attemptstats.h"
#include "historystore.h"
#endif
#ifdef PXSTOOL_WITH_RESULTS
#include "attemptstats.h"
#include "resultsargs.h"
#include "resultsstore.h"
#endif

namespace pxstool {

namespace {

using namespace itemstats;

// A CSV file of responses may be large: a class of thousands over hundreds of questions.
constexpr std::uint64_t kMaxResponsesFile = 512ull << 20;

// Only these two types answer with letters. SchemaQuestions treats every other type as text.
bool IsChoice(rizuzu::TQuestionType type) {
  return type == rizuzu::TQuestionType::qtSingle || type == rizuzu::TQuestionType::qtMulti;
}

// The schema's questions by ID; choice options are named by the letters the examiner
// shows in the schema's own order, and the ones with a cost are the keyed ones.
std::vector<TQuestionInfo> SchemaQuestions(const rizuzu::TExam& exam) {
  std::vector<TQuestionInfo> result;
  for (const rizuzu::TQuestion* q : *exam.Questions()) {
    TQuestionInfo info;
    info.Key = std::to_string(q->ID());
    info.Title = q->DisplayID();
    info.Kind = IsChoice(q->QuestionType()) ? TItemKind::Choice : TItemKind::Text;
    // Letters follow position in the question's answer list: the first answer gets
    // AnswerLetterAt(0), the second AnswerLetterAt(1), and so on.
    const auto& answers = exam.Answers()->OfQuestion(q->ID());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      info.Options.push_back(rizuzu::AnswerLetterAt(i));
      // Only an answer with a cost above zero is keyed; a cost of zero or less is not.
      if (answers[i]->Cost() > 0) info.KeyedOptions.push_back(info.Options.back());
    }
    result.push_back(std::move(info));
  }
  return result;
}

// A CSV row may name a question by its display ID; the schema's key is its ID.
void MatchSchema(std::vector<TAttemptRecord>& attempts, const std::vector<TQuestionInfo>& info) {
  // Questions are looked up by ID first and by display ID only when no ID matches. So a display ID
  // equal to another question's ID resolves to that other question. With duplicate display IDs,
  // emplace keeps the first.
  std::map<std::string, const TQuestionInfo*> byKey, byTitle;
  for (const TQuestionInfo& q : info) {
    byKey.emplace(q.Key, &q);
    if (!q.Title.empty()) byTitle.emplace(q.Title, &q);
  }
  for (TAttemptRecord& attempt : attempts)
    for (TItemResponse& item : attempt.Items) {
      const TQuestionInfo* q = nullptr;
      if (auto it = byKey.find(item.Question); it != byKey.end()) q = it->second;
      else if (auto t = byTitle.find(item.Question); t != byTitle.end()) q = t->second;
      // A response naming a question the schema does not know keeps its name and text unchanged.
      if (!q) continue;
      item.Question = q->Key;
      // A choice question's response is its letters ("ac"), as the examiner reports it;
      // the schema's options are the lower-case letters, whatever case the file uses.
      if (q->Kind == TItemKind::Choice && item.Text) {
        // Only letters are kept, lowered: "A, c" gives the chosen options a and c. The text is
        // then cleared so the item is read as chosen options.
        for (char c : *item.Text)
          if (std::isalpha(static_cast<unsigned char>(c)))
            item.Chosen.push_back(std::string(1, static_cast<char>(std::tolower(c))));
        item.Text.reset();
      }
    }
}

// Writes the shortest text that reads back as the same double. NaN gives an empty CSV field, and
// so does a failed to_chars, since the string is then built from text to text.
std::string Number(double value) {
  if (std::isnan(value)) return {};
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc() ? end : text);
}

// Fixed-point text for people, with "-" for NaN. For example, Fixed(0.4567, 3) gives "0.457".
std::string Fixed(double value, int digits) {
  if (std::isnan(value)) return "-";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

const char* KindName(TItemKind kind) {
  // Any kind other than Choice or Text gives an empty name.
  return kind == TItemKind::Choice ? "choice" : kind == TItemKind::Text ? "text" : "";
}

void PrintCsv(const TReport& report) {
  // Lines end in CRLF. Key, title and flags go through CsvField since they may hold commas;
  // numbers are written bare.
  std::cout << "question,title,kind,attempts,max_grade,mean,facility,std_dev,discrimination,"
               "upper_lower,flags\r\n";
  for (const TQuestionStats& q : report.Questions)
    std::cout << CsvField(q.Key) << ',' << CsvField(q.Title) << ',' << KindName(q.Kind) << ','
              << q.Attempts << ',' << Number(q.MaxGrade) << ',' << Number(q.Mean) << ','
              << Number(q.Facility) << ',' << Number(q.StdDev) << ','
              << Number(q.Discrimination) << ',' << Number(q.UpperLower) << ','
              << CsvField(FlagText(q.Flags)) << "\r\n";
}

nlohmann::json JsonNumber(double value) {
  // A NaN becomes JSON null, as JSON has no NaN.
  return std::isnan(value) ? nlohmann::json() : nlohmann::json(value);
}

void PrintJson(const TReport& report) {
  const TTestStats& t = report.Test;
  // The pass rate is null when absent, and alpha and SEM are null when NaN; the other test figures
  // are written as they are.
  nlohmann::json test = {
      {"attempts", t.Attempts}, {"mean", t.Mean}, {"median", t.Median},
      {"std_dev", t.StdDev}, {"min", t.Min}, {"max", t.Max},
      {"pass_rate", t.PassRate ? nlohmann::json(*t.PassRate) : nlohmann::json()},
      {"alpha", JsonNumber(t.Alpha)}, {"alpha_questions", t.AlphaQuestions},
      {"sem", JsonNumber(t.SEM)}, {"histogram", nlohmann::json::array()}};
  for (const THistogramBin& bin : t.Histogram)
    test["histogram"].push_back({{"from", bin.From}, {"to", bin.To}, {"count", bin.Count}});
  nlohmann::json questions = nlohmann::json::array();
  for (const TQuestionStats& q : report.Questions) {
    nlohmann::json row = {
        {"question", q.Key}, {"title", q.Title}, {"kind", KindName(q.Kind)},
        {"attempts", q.Attempts}, {"max_grade", q.MaxGrade}, {"mean", q.Mean},
        {"facility", JsonNumber(q.Facility)}, {"std_dev", q.StdDev},
        {"discrimination", JsonNumber(q.Discrimination)},
        {"upper_lower", JsonNumber(q.UpperLower)}, {"group_size", q.GroupSize},
        {"flags", FlagText(q.Flags)}};
    // "options" and "wrong_responses" appear only when there is something to list, so a question
    // without option statistics has no "options" key.
    if (!q.Options.empty()) {
      row["options"] = nlohmann::json::array();
      for (const TOptionStats& o : q.Options)
        row["options"].push_back({{"option", o.Option}, {"keyed", o.Keyed}, {"count", o.Count},
                                  {"share", o.Share}, {"upper_share", o.UpperShare},
                                  {"lower_share", o.LowerShare}});
    }
    if (!q.WrongResponses.empty()) {
      row["wrong_responses"] = nlohmann::json::array();
      for (const TResponseCount& r : q.WrongResponses)
        row["wrong_responses"].push_back({{"response", r.Response}, {"count", r.Count}});
    }
    questions.push_back(std::move(row));
  }
  // Invalid UTF-8 from a CSV file is replaced, not a reason to fail after the work.
  std::cout << nlohmann::json{{"test", test}, {"questions", questions}}.dump(
                   2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
}

void PrintTable(const TReport& report) {
  const TTestStats& t = report.Test;
  std::cout << "Attempts: " << t.Attempts << "\n";
  // With no attempts, printing stops after the count, so no empty figures follow.
  if (t.Attempts == 0) return;
  std::cout << "Mean: " << Fixed(t.Mean, 2) << "  Median: " << Fixed(t.Median, 2)
            << "  Standard deviation: " << Fixed(t.StdDev, 2) << "  Minimum: " << Number(t.Min)
            << "  Maximum: " << Number(t.Max) << "\n";
  // The pass rate is a fraction printed as a percentage with one decimal, so 0.75 gives "75.0 %".
  if (t.PassRate) std::cout << "Pass rate: " << Fixed(*t.PassRate * 100, 1) << " %\n";
  std::cout << "Reliability (Cronbach's alpha over the " << t.AlphaQuestions
            << " questions every attempt had): " << Fixed(t.Alpha, 3)
            << "  Standard error of measurement: " << Fixed(t.SEM, 2) << "\n";
  std::cout << "Scores:\n";
  // Each bin gets one # per attempt, capped at 60 so a large class stays on one line. A count of
  // 75 draws 60.
  for (const THistogramBin& bin : t.Histogram)
    std::cout << "  " << Fixed(bin.From, 1) << " - " << Fixed(bin.To, 1) << "\t" << bin.Count
              << "\t" << std::string(static_cast<std::size_t>(std::min(bin.Count, 60)), '#')
              << "\n";
  std::cout << "\nQuestion\tAttempts\tFacility\tStd dev\tDiscrimination\tUpper-lower\tFlags\n";
  for (const TQuestionStats& q : report.Questions) {
    // A question is named by its display ID when it has one, otherwise by its key.
    std::cout << (q.Title.empty() ? q.Key : q.Title) << '\t' << q.Attempts << '\t'
              << Fixed(q.Facility, 3) << '\t' << Fixed(q.StdDev, 3) << '\t'
              << Fixed(q.Discrimination, 3) << '\t' << Fixed(q.UpperLower, 3) << '\t'
              << FlagText(q.Flags) << '\n';
  }
  for (const TQuestionStats& q : report.Questions) {
    // A question with neither option statistics nor wrong responses gets no detail block.
    if (q.Options.empty() && q.WrongResponses.empty()) continue;
    std::cout << "\n" << (q.Title.empty() ? q.Key : q.Title) << ":\n";
    for (const TOptionStats& o : q.Options)
      std::cout << "  " << o.Option << (o.Keyed ? " (right)" : "") << "\tall "
                << Fixed(o.Share * 100, 0) << " %\tupper " << Fixed(o.UpperShare * 100, 0)
                << " %\tlower " << Fixed(o.LowerShare * 100, 0) << " %\n";
    for (const TResponseCount& r : q.WrongResponses)
      std::cout << "  wrong: " << r.Response << "\t" << r.Count << "\n";
  }
}

#ifdef PXSTOOL_WITH_RESULTS
// The attempts of the schema (all when guid is empty) with the options each candidate
// chose where the server knows them (see AttemptRecords).
void ReadServer(const std::string& url, const std::optional<std::string>& passwordFile,
                const std::string& guid, const rizuzu::TExam* exam,
                std::vector<TQuestionInfo>& info, std::vector<TAttemptRecord>& attempts) {
  // Qt SQL finds its drivers through the application object, which main() made.
  rizuzu::TResultsStore store(ResultsServerOf(url, passwordFile));
  // The details query runs only after a successful open. Either failure leaves ok false and ends
  // the command with the store's error.
  bool ok = store.Open();
  QList<rizuzu::TAttempt> rows;
  if (ok) rows = store.AttemptsWithDetails(QString::fromStdString(guid), &ok);
  if (!ok) FailContent("", store.Error().toStdString());
  // info goes in by pointer, so AttemptRecords gets both the schema's question list and a way to
  // change it.
  attempts = rizuzu::AttemptRecords(rows, exam, &info);
}
#endif

#ifdef PXSTOOL_WITH_HISTORY
void ReadHistory(const std::string& file, const std::string& guid, const rizuzu::TExam* exam,
                 std::vector<TQuestionInfo>& info, std::vector<TAttemptRecord>& attempts) {
  // Qt SQL finds its drivers through the application object, which main() made.
  rizuzu::THistoryStore store(QString::fromStdString(file));
  bool ok = store.Open(rizuzu::THistoryStore::TMode::ReadOnly);
  QList<rizuzu::TAttempt> rows;
  if (ok) rows = store.Attempts(QString::fromStdString(guid), &ok);
  // One schema's questions come in one query; all schemas' attempt by attempt.
  QHash<qint64, QList<rizuzu::TAttemptQuestion>> questions;
  if (ok && !guid.empty()) questions = store.QuestionsOfSchema(QString::fromStdString(guid), &ok);
  for (rizuzu::TAttempt& row : rows) {
    // Querying stops at the first failure, so the error reported below belongs to that query.
    if (!ok) break;
    // With a schema, each attempt takes its questions from the one query's result. An attempt
    // missing there gets an empty list from value().
    row.Questions = guid.empty() ? store.Questions(row.ID, &ok) : questions.value(row.ID);
  }
  if (ok) attempts = rizuzu::AttemptRecords(rows, exam, &info);
  if (!ok) {
    // A file the system will not give is another matter than a damaged one.
    const bool access = store.Failure() == rizuzu::THistoryStore::TFailure::Unavailable;
    throw Failure{access ? kExitAccess : kExitProblems, file, store.Error().toStdString()};
  }
}
#endif

}  // namespace

// Reads attempts from exactly one source and matches them to the schema's questions when --schema
// is given. Then it prints the analysis as a table, CSV or JSON.
int CmdItemStats(const Args& given) {
  Args args = given;
  const std::string password = TakePassword(args);
  const std::optional<std::string> schemaFile = TakeOption(args, "--schema");
  const std::optional<std::string> history = TakeOption(args, "--history");
  const std::optional<std::string> responses = TakeOption(args, "--responses");
  const std::optional<std::string> database = TakeOption(args, "--database");
  const std::optional<std::string> passwordFile = TakeOption(args, "--password-file");
  const bool csv = TakeFlag(args, "--csv");
  const bool json = TakeFlag(args, "--json");
  if (!args.empty()) throw UsageError{"unexpected argument " + args.front()};
  // Each source option counts 0 or 1; a sum other than 1 means none or several were given.
  if (int(bool(history)) + int(bool(responses)) + int(bool(database)) != 1)
    throw UsageError{"give one of --database URL, --history FILE or --responses FILE.csv"};
  if (passwordFile && !database) throw UsageError{"--password-file goes with --database"};
  if (csv && json) throw UsageError{"--csv and --json exclude each other"};

  rizuzu::TExam exam;
  std::vector<TQuestionInfo> info;
  // Without --schema, info stays empty and the GUID passed below is empty, so the history or
  // server gives attempts of all schemas.
  if (schemaFile) {
    OpenSchema(exam, *schemaFile, password);
    info = SchemaQuestions(exam);
  }
  std::vector<TAttemptRecord> attempts;
  if (responses) {
    std::string bytes, error;
    ReadInputFile(*responses, kMaxResponsesFile, bytes);
    // ReadResponsesCsv supplies its own error text, shown with the file's display name.
    if (!ReadResponsesCsv(bytes, attempts, &error)) FailContent(DisplayName(*responses), error);
  } else if (database) {
#ifdef PXSTOOL_WITH_RESULTS
    ReadServer(*database, passwordFile, schemaFile ? exam.Guid() : std::string(),
               schemaFile ? &exam : nullptr, info, attempts);
#else
    FailContent("", "this pxstool was built without Qt, which the results server needs");
#endif
  } else {
#ifdef PXSTOOL_WITH_HISTORY
    ReadHistory(*history, schemaFile ? exam.Guid() : std::string(), schemaFile ? &exam : nullptr,
                info, attempts);
#else
    FailContent("", "this pxstool was built without Qt, which the score history needs");
#endif
  }
  // Matching must come before Analyse: it swaps display IDs for schema keys and turns choice
  // letters into chosen options. With empty info, every item stays as read.
  MatchSchema(attempts, info);
  const TReport report = Analyse(attempts, info);
  // --csv and --json were made exclusive above; with neither, the table is printed.
  if (csv) PrintCsv(report);
  else if (json) PrintJson(report);
  else PrintTable(report);
  return 0;
}

}  // namespace pxstool
