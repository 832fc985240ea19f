// An attempt as a QTI 3.0 results report: valid against the published results schema
// (where the schemas are at hand), whatever its texts hold, with score, pass and every
// question's grade where other systems look for them.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "attemptqti.h"

using namespace rizuzu;

class AttemptQtiTest : public QObject {
  Q_OBJECT

private slots:
  // The texts below hold markup characters, quotes, a newline, a tab and a CDATA closing sequence,
  // so the checks show the report carries them without breaking its XML.
  void ValidReportOfHostileTexts() {
    TAttempt attempt;
    attempt.ID = 12;
    attempt.SchemaGuid = QStringLiteral("{5A3C9E21-7B4D-4F60-9C2E-1D8A6B3F0E47}");
    attempt.SchemaTitle = QStringLiteral("Géographie <basics> & \"more\"");
    attempt.TestTitle = QStringLiteral("Line one\nline two\ttab");
    attempt.Kind = TTestKind::Adaptive;
    attempt.Candidate = QStringLiteral("Zoë ]]> O'Brien");
    attempt.Started = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    attempt.Ended = attempt.Started.addSecs(125);
    attempt.SecondsUsed = 120;
    attempt.Score = 66;
    attempt.TotalScore = 100;
    attempt.PassingScore = 50;
    attempt.Passed = true;
    attempt.Questions = {{7, QStringLiteral("1"), 1, 1, 1, true, QStringLiteral("a"), {}},
                         {9, QStringLiteral("2"), 1, 0, 2, false, QStringLiteral("[none]"), {}},
                         {11, QStringLiteral("3"), 1, 0, 1, false, QStringLiteral("Interactive"), {}}};

    // The third argument becomes the context's sourcedId only when it can serve as an identifier:
    // "7 not an id", with its spaces, is dropped below, while "S-1042" is kept.
    const QByteArray xml = AttemptToQtiResult(attempt, QStringLiteral("urn:example:seat"),
                                              QStringLiteral("7 not an id"));
    // The question with ID 9, second in the list, is named Q9 and given sequenceIndex 2.
    QVERIFY(xml.contains("<itemResult identifier=\"Q9\" sequenceIndex=\"2\""));
    // Score 66 of TotalScore 100 appears as a single float outcome with normalMaximum 100 and
    // normalMinimum 0, matched with the exact line break and indentation the writer produces.
    QVERIFY(xml.contains("identifier=\"SCORE\" cardinality=\"single\" baseType=\"float\" "
                         "normalMaximum=\"100\" normalMinimum=\"0\">\n            <value>66</value>"));
    // The newline and the tab of the test title each become one space: "Line one\nline two\ttab"
    // is written as "Line one line two tab".
    QVERIFY(xml.contains("<value>Line one line two tab</value>"));
    QVERIFY(!xml.contains("sourcedId"));  // a candidate ID that is no identifier is left out
    QVERIFY(AttemptToQtiResult(attempt, QStringLiteral("urn:x"), QStringLiteral("S-1042"))
                .contains("<context sourcedId=\"S-1042\">"));

    // RIZUZU_QTI_VALIDATE is a path fixed at build time; with no file there, only the schema check
    // is skipped, since the checks above have already run.
    const QString validator = QStringLiteral(RIZUZU_QTI_VALIDATE);
    if (!QFile::exists(validator)) QSKIP("the QTI 3.0 schemas are not on this machine");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("result.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml);
    file.close();
    QProcess process;
    // Merged output lets the validator's messages become the failure message when it exits
    // non-zero.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator, {file.fileName()});
    // Allows the validator up to 60 seconds.
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAll().constData());
  }
};

QTEST_GUILESS_MAIN(AttemptQtiTest)
#include "attemptqti_test.moc"
