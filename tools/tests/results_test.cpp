// pxstool results against a real PostgreSQL server (scripts/with-postgres): init makes
// the tables once and again, list prints what seats recorded, as a table and as CSV,
// for one schema or all; passwords come from PGPASSFILE or a private password file and
// never from the address; a seat's login reads nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "pgtest.h"
#include "resultspayload.h"
#include "resultsstore.h"
#include "tool_run.h"

namespace pxstool::test {
namespace {

using namespace rizuzu::pgtest;

const char* SampleGuid = "{5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47}";

TEST(ResultsTool, InitListAndPasswords) {
  ASSERT_TRUE(HaveServer()) << "run through scripts/with-postgres";
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  TTempDir dir;
  {
    QSqlDatabase admin = AdminDb(QStringLiteral("setup"), QStringLiteral("postgres"));
    ASSERT_TRUE(Exec(admin, QStringLiteral("CREATE DATABASE tool")));
  }
  const std::string url = AdminUrl(QStringLiteral("tool")).toStdString();

  TRun run = RunTool({"results", "init", "--database", url}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("version 2"), std::string::npos) << run.Out;
  run = RunTool({"results", "init", "--database", url}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  run = RunTool({"results", "list", "--database", url, "--csv"}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "id,attempt_uuid,ended,started,schema_guid,schema_title,schema_version,test_title,"
            "test_kind,candidate,candidate_id,seat,score,total_score,passing_score,passed,"
            "seconds_used\r\n");

  const rizuzu::TResultsServer seat =
      MakeLogin(AdminDb(QStringLiteral("look"), QStringLiteral("tool")), QStringLiteral("tool_seat"),
                rizuzu::TResultsStore::SeatRole, QStringLiteral("tool"));
  {
    rizuzu::TResultsStore store(seat);
    rizuzu::TAttempt a = Attempt(QString::fromLatin1(SampleGuid), 2, QStringLiteral("Ann, \"A\""));
    a.Ended = QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
    // Question 11's answers are known in both attempts, question 10's in one only.
    a.Questions[0].AnswerIDs = QList<int>{501};
    a.Questions[1].AnswerIDs = QList<int>{601, 602};
    ASSERT_EQ(store.Record(rizuzu::AttemptPayload(a)), rizuzu::TResultsStore::TRecorded::New);
    rizuzu::TAttempt b = Attempt(QStringLiteral("{other}"), 2, QStringLiteral("Bo"));
    b.Ended = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    b.Questions[1].AnswerIDs = QList<int>{602};
    ASSERT_EQ(store.Record(rizuzu::AttemptPayload(b)), rizuzu::TResultsStore::TRecorded::New);
  }
  run = RunTool({"results", "list", "--database", url}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("Candidate ID\tSeat"), std::string::npos) << run.Out;
  EXPECT_LT(run.Out.find("\tBo\t"), run.Out.find("Ann, \"A\""));  // newest first
  run = RunTool({"results", "list", "--database", url, "--csv", "--schema",
                 SAMPLE_DIR "/sample.sch"},
                dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find(",\"Ann, \"\"A\"\"\",C-0042,room12-pc3,60,100,50,1,290\r\n"),
            std::string::npos)
      << run.Out;
  EXPECT_EQ(run.Out.find("Bo"), std::string::npos);
  // The same attempts' item statistics, read from the server as a teacher.
  run = RunTool({"item-stats", "--database", url, "--csv"}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("\r\n10,,,2,2,0,0,0,,0,too hard\r\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\r\n11,,choice,2,2,1,0.5,0,,0,\r\n"), std::string::npos) << run.Out;
  // Options named by the answers' IDs where every attempt knows them.
  run = RunTool({"item-stats", "--database", url, "--json"}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  const nlohmann::json stats = nlohmann::json::parse(run.Out);
  std::map<std::string, nlohmann::json> byKey;
  for (const nlohmann::json& q : stats["questions"]) byKey[q["question"].get<std::string>()] = q;
  EXPECT_FALSE(byKey["10"].contains("options"));
  ASSERT_EQ(byKey["11"]["options"].size(), 2u);
  std::map<std::string, int> counts;
  for (const nlohmann::json& o : byKey["11"]["options"]) counts[o["option"].get<std::string>()] = o["count"];
  EXPECT_EQ(counts, (std::map<std::string, int>{{"#601", 1}, {"#602", 2}}));

  // The seat's own login, with its password in a private file: it may read nothing.
  const std::string seatUrl = QStringLiteral("postgresql://%1@%2:%3/tool")
                                  .arg(seat.User, Env("RIZUZU_PG_HOST"), Env("RIZUZU_PG_PORT"))
                                  .toStdString();
  const std::string pw = dir / "seat.pw";
  WriteFile(pw, seat.Password.toStdString() + "\n");
  std::filesystem::permissions(pw, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  run = RunTool({"results", "list", "--database", seatUrl, "--password-file", pw}, dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("permission denied"), std::string::npos) << run.Err;
  std::filesystem::permissions(pw, std::filesystem::perms::group_read, std::filesystem::perm_options::add);
  run = RunTool({"results", "list", "--database", seatUrl, "--password-file", pw}, dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("chmod 600"), std::string::npos) << run.Err;

  // A password in the address is refused before anything is sent.
  run = RunTool({"results", "list", "--database",
                 "postgresql://tool_seat:" + seat.Password.toStdString() + "@127.0.0.1/tool"},
                dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("carries a password"), std::string::npos) << run.Err;
  run = RunTool({"results", "list"}, dir.Path());
  EXPECT_EQ(run.Status, 2);
  run = RunTool({"results", "drop", "--database", url}, dir.Path());
  EXPECT_EQ(run.Status, 2);
}

}  // namespace
}  // namespace pxstool::test
