// pxstool, the core and the exchange library in German (and a little Spanish): the
// translation source is compiled as the build does and installed, and what a user reads
// (pxstool's output and help, the score history table, an import report, a refused save)
// must come out German, with German dates and numbers and no English text left over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <iostream>
#include <sstream>

#include "commands.h"
#include "exam.h"
#include "exchange.h"
#include "historystore.h"
#include "options.h"
#include "schemalimits.h"
#include "tool_run.h"
#include "translate.h"

namespace pxstool::test {
namespace {

using rizuzu::translate;

// What a command prints on standard output.
std::string Output(int (*command)(const Args&), const Args& args, int* status = nullptr) {
  std::ostringstream out;
  std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
  int result = -1;
  try {
    result = command(args);
  } catch (...) {
    std::cout.rdbuf(saved);
    throw;
  }
  std::cout.rdbuf(saved);
  if (status) *status = result;
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// This part's translation into a language, compiled from its source as the build
// compiles it, installed with the language's formats for numbers and dates while the
// object lives.
class TLanguage {
public:
  TLanguage(const QString& ts, const QLocale& locale) {
    const QString qm = FTemp.filePath(QStringLiteral("tools.qm"));
    QProcess lrelease;
    lrelease.start(QStringLiteral(LRELEASE_PATH), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    if (!lrelease.waitForFinished(60000) || lrelease.exitCode() != 0)
      throw std::runtime_error("lrelease failed: " + lrelease.readAllStandardError().toStdString());
    if (!FTranslator.load(qm)) throw std::runtime_error("cannot load " + qm.toStdString());
    QCoreApplication::installTranslator(&FTranslator);
    QLocale::setDefault(locale);
  }
  ~TLanguage() {
    QCoreApplication::removeTranslator(&FTranslator);
    QLocale::setDefault(QLocale::system());
  }

private:
  QTemporaryDir FTemp;
  QTranslator FTranslator;
};

class German : public ::testing::Test {
protected:
  TLanguage Language{QStringLiteral(TRANSLATIONS_DIR "/tools_de.ts"), QLocale(QLocale::German, QLocale::Germany)};
};

TEST(Spanish, ImportReportAndDecimalComma) {
  TLanguage language(QStringLiteral(TRANSLATIONS_DIR "/tools_es.ts"), QLocale(QLocale::Spanish, QLocale::Spain));
  TTempDir dir;
  WriteFile(dir.Path() / "bank.gift", "::a::What? {}\n\n::b::2 + 2 = {=4 ~5}\n\n::c::3 + 3 = {=6 ~7}\n");
  rizuzu::TExam exam;
  exam.Reset();
  rizuzu::exchange::TReport report;
  rizuzu::exchange::ImportFile(rizuzu::exchange::TFormat::Gift, dir / "bank.gift", exam, report);
  EXPECT_EQ(report.Summary(true), "Importado: 2 preguntas, 4 respuestas. 1 omitido.");
  EXPECT_EQ(rizuzu::LocaleNumber(2.5, 1), "2,5");
}

TEST_F(German, InfoAndHelpOfEveryCommand) {
  const std::vector<std::string> info = Lines(Output(CmdInfo, {SAMPLE_DIR "/sample.sch"}));
  const std::vector<std::string> labels = {"Titel: ",  "Hersteller: ", "Copyright: ",
                                           "Erstellt/Version: ", "GUID: ", "Binärelemente: "};
  ASSERT_EQ(info.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(info[i].rfind(labels[i], 0), 0u) << info[i];
  EXPECT_EQ(info.back(), "Binärelemente: 1");

  // Every summary and help text has its German form (the synopsis is syntax).
  for (const TCommand& c : Commands()) {
    EXPECT_NE(translate("pxstool", c.Summary), c.Summary) << c.Name;
    EXPECT_NE(translate("pxstool", c.Help), c.Help) << c.Name;
  }
  EXPECT_NE(translate("pxstool", PasswordHelp()), PasswordHelp());

  // A wrong command line is told in German too.
  try {
    Output(CmdInfo, {});
    ADD_FAILURE() << "no usage error";
  } catch (const UsageError& e) {
    EXPECT_EQ(e.message, "FILE fehlt");
  }
}

TEST_F(German, HistoryTableWithGermanDatesAndWords) {
  TTempDir dir;
  const std::string db = dir / "history.sqlite";
  rizuzu::TAttempt a;
  a.SchemaGuid = QStringLiteral("{5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47}");
  a.SchemaTitle = QStringLiteral("Erdkunde");
  a.TestTitle = QStringLiteral("Kurztest");
  a.Kind = rizuzu::TTestKind::Custom;
  a.Candidate = QStringLiteral("Mira Kowal");
  a.Ended = QDateTime(QDate(2026, 3, 21), QTime(9, 5, 0), Qt::UTC);
  a.Started = a.Ended.addSecs(-125);
  a.SecondsUsed = 3725;
  a.Score = 80;
  a.TotalScore = 100;
  a.Passed = true;
  {
    rizuzu::THistoryStore store(QString::fromStdString(db));
    ASSERT_TRUE(store.Open()) << store.Error().toStdString();
    ASSERT_TRUE(store.Record(a));
  }
  const std::vector<std::string> lines = Lines(Output(CmdHistory, {"--database", db}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Datum\tSchema\tTest\tKandidat\tPunkte\tBestanden\tBenötigte Zeit");
  // German short dates put the day first, with dots (21.03.26 10:05 in Central Europe).
  const QString date = QLocale(QLocale::German).toString(a.Ended.toLocalTime(), QLocale::ShortFormat);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.03\\.26 \\d\\d:\\d\\d$")).match(date).hasMatch())
      << date.toStdString();
  EXPECT_EQ(lines[1], date.toStdString() + "\tErdkunde\tKurztest\tMira Kowal\t80/100\tja\t1:02:05");

  // The machine form stays as scripts read it.
  const std::string csv = Output(CmdHistory, {"--database", db, "--csv"});
  EXPECT_EQ(csv.rfind("id,ended,started,", 0), 0u) << csv;
  EXPECT_NE(csv.find(",2026-03-21T09:05:00Z,"), std::string::npos) << csv;
}

TEST_F(German, ImportReportSaveErrorsAndLimits) {
  TTempDir dir;
  // One essay question left out, one single choice taken: plural forms of one and many.
  WriteFile(dir.Path() / "bank.gift", "::a::What? {}\n\n::b::2 + 2 = {=4 ~5}\n");
  rizuzu::TExam exam;
  exam.Reset();
  rizuzu::exchange::TReport report;
  rizuzu::exchange::ImportFile(rizuzu::exchange::TFormat::Gift, dir / "bank.gift", exam, report);
  EXPECT_EQ(report.Text(true),
            "Importiert: 1 Frage, 2 Antworten. 1 ausgelassen.\n"
            "Ausgelassen: Zeile 1: Aufsatzfragen können in einem Schema nicht gespeichert werden\n");

  // A save the reader could not open again is refused in German.
  exam.Categories()->Add();
  try {
    exam.SaveToFile(dir / "out.sch", "");
    ADD_FAILURE() << "saved";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("Die Datei „" + (dir / "out.sch") + "“ kann nicht angelegt werden. ", 0), 0u)
        << message;
    EXPECT_NE(message.find("ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden."),
              std::string::npos)
        << message;
  }

  // A limit in a sentence has German digit groups.
  rizuzu::TImportBudget budget;
  try {
    for (std::uint64_t i = 0; i <= rizuzu::MaxImportedQuestions; ++i) budget.AddQuestion(1);
    ADD_FAILURE() << "no limit";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Die Datei enthält mehr als 100.000 Fragen – mehr, als ein Import hinzufügen darf; "
              "teilen Sie sie in kleinere Dateien auf.");
  }
}

}  // namespace
}  // namespace pxstool::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
