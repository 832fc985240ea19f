/*
 * Writes an attempt as a QTI results document with QXmlStreamWriter. A context names the candidate
 * and the session, one testResult holds the attempt's context and outcome variables, and one
 * itemResult follows for each question in the attempt's order. Each writeStartElement is matched
 * by a writeEndElement at the same level, so a step added between them must keep that nesting.
 * Identifiers that may not be valid XML names are checked and then left out or replaced. Times are
 * written in UTC ISO form.
 */
#include "attemptqti.h"

#include <optional>

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace rizuzu {

namespace {

const char* kNamespace = "http://www.imsglobal.org/xsd/imsqti_result_v3p0";
const char* kSchema = "https://purl.imsglobal.org/spec/qti/v3p0/schema/xsd/imsqti_resultv3p0_v1p0.xsd";

// An XML NCName of ASCII letters, digits, "-", "_" and ".", not starting with a digit,
// "-" or ".": what every reader accepts as an identifier.
bool IsIdentifier(const QString& text) {
  // Static so the pattern is compiled once; "schema-1234" matches, while "1abc" and the empty text
  // do not.
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
  return pattern.match(text).hasMatch();
}

QString Stamp(const QDateTime& time) {
  // An invalid time is written as the epoch, so every datestamp still gets a value.
  return (time.isValid() ? time : QDateTime::fromSecsSinceEpoch(0)).toUTC().toString(Qt::ISODate);
}

// Values are normalised strings: line breaks and tabs would be folded by any reader.
QString Normalised(const QString& text) {
  QString flat = text;
  for (QChar& c : flat)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
  return flat;
}

// Writes one single-cardinality variable with its value; given a maximum, it also states the range
// from 0 to that maximum.
void Variable(QXmlStreamWriter& xml, const char* element, const QString& identifier,
              const char* baseType, const QString& value,
              const std::optional<double>& maximum = std::nullopt) {
  xml.writeStartElement(QString::fromLatin1(element));
  xml.writeAttribute(QStringLiteral("identifier"), identifier);
  xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
  xml.writeAttribute(QStringLiteral("baseType"), QString::fromLatin1(baseType));
  if (maximum) {
    xml.writeAttribute(QStringLiteral("normalMaximum"), QString::number(*maximum));
    xml.writeAttribute(QStringLiteral("normalMinimum"), QStringLiteral("0"));
  }
  xml.writeTextElement(QStringLiteral("value"), Normalised(value));
  xml.writeEndElement();
}

}  // namespace

QByteArray AttemptToQtiResult(const TAttempt& attempt, const QString& sourceId,
                              const QString& candidateId) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  // Declaring the default namespace first lets the root element be written without a prefix.
  xml.writeDefaultNamespace(QString::fromLatin1(kNamespace));
  xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
  xml.writeStartElement(QString::fromLatin1(kNamespace), QStringLiteral("assessmentResult"));
  xml.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                     QStringLiteral("schemaLocation"),
                     QString::fromLatin1(kNamespace) + QLatin1Char(' ') + QString::fromLatin1(kSchema));

  xml.writeStartElement(QStringLiteral("context"));
  // A candidate ID that is empty or not an identifier is left out entirely rather than written as
  // an invalid sourcedId.
  if (IsIdentifier(candidateId)) xml.writeAttribute(QStringLiteral("sourcedId"), candidateId);
  xml.writeEmptyElement(QStringLiteral("sessionIdentifier"));
  xml.writeAttribute(QStringLiteral("sourceID"), sourceId);
  // Uses the store's ID, so an attempt not yet stored is named "attempt-0".
  xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("attempt-%1").arg(attempt.ID));
  xml.writeEndElement();

  // The end time stamps the test result and each item result alike.
  const QString ended = Stamp(attempt.Ended);
  xml.writeStartElement(QStringLiteral("testResult"));
  // The schema's GUID in braces is no identifier; its hex digits and dashes are.
  QString guid = attempt.SchemaGuid;
  guid.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
  const QString testId = QStringLiteral("schema-") + guid;
  // "{A1-B2}" becomes "schema-A1-B2"; an ID that still fails the pattern falls back to plain
  // "schema".
  xml.writeAttribute(QStringLiteral("identifier"),
                     IsIdentifier(testId) ? testId : QStringLiteral("schema"));
  xml.writeAttribute(QStringLiteral("datestamp"), ended);
  Variable(xml, "contextVariable", QStringLiteral("SCHEMA_TITLE"), "string", attempt.SchemaTitle);
  Variable(xml, "contextVariable", QStringLiteral("TEST_TITLE"), "string", attempt.TestTitle);
  Variable(xml, "contextVariable", QStringLiteral("TEST_KIND"), "identifier", TestKindName(attempt.Kind));
  Variable(xml, "contextVariable", QStringLiteral("CANDIDATE"), "string", attempt.Candidate);
  Variable(xml, "contextVariable", QStringLiteral("STARTED"), "string", Stamp(attempt.Started));
  // Only the score carries a range, with TotalScore as its maximum; the passing score and the time
  // have none.
  Variable(xml, "outcomeVariable", QStringLiteral("SCORE"), "float", QString::number(attempt.Score),
           attempt.TotalScore);
  Variable(xml, "outcomeVariable", QStringLiteral("PASSING_SCORE"), "float",
           QString::number(attempt.PassingScore));
  Variable(xml, "outcomeVariable", QStringLiteral("PASSED"), "boolean",
           attempt.Passed ? QStringLiteral("true") : QStringLiteral("false"));
  Variable(xml, "outcomeVariable", QStringLiteral("SECONDS_USED"), "float",
           QString::number(attempt.SecondsUsed));
  xml.writeEndElement();

  // sequenceIndex counts from 1 in the order the questions were recorded.
  int index = 0;
  for (const TAttemptQuestion& q : attempt.Questions) {
    xml.writeStartElement(QStringLiteral("itemResult"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("Q%1").arg(q.QuestionID));
    xml.writeAttribute(QStringLiteral("sequenceIndex"), QString::number(++index));
    xml.writeAttribute(QStringLiteral("datestamp"), ended);
    xml.writeAttribute(QStringLiteral("sessionStatus"), QStringLiteral("final"));
    // The response is wrapped in candidateResponse, a nesting Variable does not write, so it is
    // built here by hand.
    xml.writeStartElement(QStringLiteral("responseVariable"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("RESPONSE"));
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("string"));
    xml.writeStartElement(QStringLiteral("candidateResponse"));
    xml.writeTextElement(QStringLiteral("value"), Normalised(q.Response));
    xml.writeEndElement();
    xml.writeEndElement();
    // The item's score ranges from 0 to the question's MaxGrade.
    Variable(xml, "outcomeVariable", QStringLiteral("SCORE"), "float", QString::number(q.Grade),
             q.MaxGrade);
    xml.writeEndElement();
  }
  // Closes assessmentResult; writeEndDocument then finishes the document.
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

}  // namespace rizuzu
