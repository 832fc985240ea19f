// pxstool history on real databases as the examiner writes them: the rows of one
// schema or of all, newest first, as a table or as CSV; no history yet; a damaged or
// missing database reported and left untouched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "historystore.h"
#include "tool_run.h"

namespace pxstool::test {
namespace {

const char* SampleGuid = "{5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47}";

rizuzu::TAttempt Row(const QString& guid, const QString& title, int score, int minutes) {
  rizuzu::TAttempt a;
  a.SchemaGuid = guid;
  a.SchemaTitle = title;
  a.TestTitle = QStringLiteral("Quick check");
  a.Kind = rizuzu::TTestKind::Custom;
  a.Candidate = QStringLiteral("Mira Kowal");
  a.Ended = QDateTime(QDate(2026, 3, 1), QTime(9, minutes, 0), Qt::UTC);
  a.Started = a.Ended.addSecs(-125);
  a.SecondsUsed = 3725;
  a.Score = score;
  a.TotalScore = 100;
  a.PassingScore = 70;
  a.Passed = score >= 70;
  return a;
}

void Record(const std::string& path, std::vector<rizuzu::TAttempt> rows) {
  rizuzu::THistoryStore store(QString::fromStdString(path));
  ASSERT_TRUE(store.Open()) << store.Error().toStdString();
  for (rizuzu::TAttempt& a : rows) ASSERT_TRUE(store.Record(a));
}

class HistoryTool : public ::testing::Test {
protected:
  TTempDir Dir;
  std::string Db = Dir / "history.sqlite";
};

TEST_F(HistoryTool, RowsOfOneSchemaOrAllNewestFirst) {
  Record(Db, {Row(SampleGuid, "Geography basics", 50, 1), Row(SampleGuid, "Geography basics", 100, 2),
              Row("{other}", "Say \"hi\", then\nleave", 80, 3)});
  const TRun all = RunTool({"history", "--database", Db}, Dir.Path());
  ASSERT_EQ(all.Status, 0) << all.Err;
  std::istringstream lines(all.Out);
  std::string header, first, second, third;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_EQ(header, "Date\tSchema\tTest\tCandidate\tScore\tPassed\tTime used");
  // A line break in a title does not split the row.
  EXPECT_NE(first.find("\tSay \"hi\", then leave\tQuick check\tMira Kowal\t80/100\tyes\t1:02:05"),
            std::string::npos) << first;
  EXPECT_NE(second.find("\t100/100\tyes\t"), std::string::npos) << second;
  EXPECT_NE(third.find("\t50/100\tno\t"), std::string::npos) << third;

  const TRun one = RunTool({"history", "--schema", std::string(SAMPLE_DIR) + "/sample.sch",
                            "--csv", "--database", Db},
                           Dir.Path());
  ASSERT_EQ(one.Status, 0) << one.Err;
  EXPECT_EQ(one.Out,
            "id,ended,started,schema_guid,schema_title,test_title,test_kind,candidate,score,"
            "total_score,passing_score,passed,seconds_used\r\n"
            "2,2026-03-01T09:02:00Z,2026-03-01T08:59:55Z," + std::string(SampleGuid) +
                ",Geography basics,Quick check,custom,Mira Kowal,100,100,70,1,3725\r\n"
            "1,2026-03-01T09:01:00Z,2026-03-01T08:58:55Z," + std::string(SampleGuid) +
                ",Geography basics,Quick check,custom,Mira Kowal,50,100,70,0,3725\r\n");
  const TRun quoted = RunTool({"history", "--csv", "--database", Db}, Dir.Path());
  EXPECT_NE(quoted.Out.find(",\"Say \"\"hi\"\", then\nleave\","), std::string::npos) << quoted.Out;
}

TEST_F(HistoryTool, NoHistoryYetIsNoError) {
  // The default place, in a data folder of the test's own.
  const std::string data = Dir / "data";
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  const TRun run = RunTool({"history", "--csv"}, Dir.Path());
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out.find('\n'), run.Out.size() - 1);  // the header alone
  EXPECT_FALSE(std::filesystem::exists(data));       // reading makes nothing
}

// A database nobody has recorded in yet (an empty file) has no attempts yet; reading it
// changes nothing.
TEST_F(HistoryTool, AnEmptyDatabaseHasNoAttemptsYet) {
  WriteFile(Db, "");
  for (const bool csv : {false, true}) {
    std::vector<std::string> args = {"history", "--database", Db};
    if (csv) args.push_back("--csv");
    const TRun run = RunTool(args, Dir.Path());
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out.rfind(csv ? "id,ended," : "Date\t", 0), 0u) << run.Out;
    EXPECT_EQ(run.Out.find('\n'), run.Out.size() - 1) << run.Out;  // the header alone
  }
  EXPECT_EQ(ReadFile(Db), "");
}

TEST_F(HistoryTool, BadDatabasesAndCommandLines) {
  // A file that is not there cannot be read (3); one that is damaged is a bad file (1).
  const TRun missing = RunTool({"history", "--database", Dir / "none.sqlite"}, Dir.Path());
  EXPECT_EQ(missing.Status, 3);
  EXPECT_NE(missing.Err.find("none.sqlite does not exist"), std::string::npos) << missing.Err;

  WriteFile(Db, std::string(5000, 'x'));
  const TRun damaged = RunTool({"history", "--database", Db}, Dir.Path());
  EXPECT_EQ(damaged.Status, 1);
  EXPECT_NE(damaged.Err.find("is damaged"), std::string::npos) << damaged.Err;
  EXPECT_EQ(ReadFile(Db), std::string(5000, 'x'));  // a reader moves nothing aside

  // A view that recurses without end where the attempts should be: refused at once,
  // never read.
  const std::string view = Dir / "view.sqlite";
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("view"));
    db.setDatabaseName(QString::fromStdString(view));
    ASSERT_TRUE(db.open());
    for (const char* statement :
         {"CREATE TABLE schema_version (version INTEGER NOT NULL)",
          "INSERT INTO schema_version VALUES (1)",
          "CREATE VIEW attempts AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n)"
          " SELECT x AS id, '' AS schema_guid, '' AS schema_title, '' AS test_title, '' AS test_kind,"
          " '' AS candidate, '' AS started, '' AS ended, 0 AS seconds_used, 0 AS score,"
          " 0 AS total_score, 0 AS passing_score, 0 AS passed FROM n"})
      ASSERT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(statement)));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("view"));
  const std::string viewBytes = ReadFile(view);
  const TRun recursive = RunTool({"history", "--database", view}, Dir.Path());
  EXPECT_EQ(recursive.Status, 1);
  EXPECT_NE(recursive.Err.find("holds the view \"attempts\""), std::string::npos) << recursive.Err;
  EXPECT_EQ(ReadFile(view), viewBytes);

  const TRun notSchema = RunTool({"history", "--schema", Db}, Dir.Path());
  EXPECT_EQ(notSchema.Status, 1);
  const TRun extra = RunTool({"history", "something"}, Dir.Path());
  EXPECT_EQ(extra.Status, 2);
}

}  // namespace
}  // namespace pxstool::test

int main(int argc, char** argv) {
  // Qt SQL loads its SQLite driver through the application object.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
