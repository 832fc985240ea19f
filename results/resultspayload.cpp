#include "resultspayload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rizuzu {

namespace {

QString Time(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

// The server keeps texts up to these lengths (its tables say so too). A schema is
// someone else's file: a title longer than that is cut here, so that it can never make
// the server refuse the candidate's result.
QString Cut(const QString& text, qsizetype length) { return text.left(length); }
constexpr qsizetype LongText = 10000, Name = 500, DisplayID = 1000, Response = 100000,
                    AnswerIDs = 10000;

}  // namespace

QByteArray AttemptPayload(const TAttempt& a) {
  QJsonArray categories;
  for (qsizetype i = 0; i < a.Categories.size(); ++i) {
    const TAttemptCategory& c = a.Categories[i];
    categories.append(QJsonObject{{"position", qint64(i)},
                                  {"category_id", c.CategoryID},
                                  {"name", Cut(c.Name, LongText)},
                                  {"questions", c.Questions},
                                  {"correct", c.Correct},
                                  {"percent", c.Percent}});
  }
  QJsonArray questions;
  for (qsizetype i = 0; i < a.Questions.size(); ++i) {
    const TAttemptQuestion& q = a.Questions[i];
    QJsonObject question{{"position", qint64(i)},
                         {"question_id", q.QuestionID},
                         {"display_id", Cut(q.DisplayID, DisplayID)},
                         {"category_id", q.CategoryID},
                         {"grade", q.Grade},
                         {"max_grade", q.MaxGrade},
                         {"correct", q.Correct},
                         {"response", Cut(q.Response, Response)}};
    // Only where known: a server of the first version, or an older seat, has none.
    if (q.AnswerIDs) {
      QJsonArray ids;
      for (int id : q.AnswerIDs->mid(0, AnswerIDs)) ids.append(id);
      question.insert(QLatin1String("answer_ids"), ids);
    }
    questions.append(question);
  }
  const QJsonObject document{
      {"uuid", a.AttemptUuid},
      {"schema_guid", Cut(a.SchemaGuid, 100)},
      {"schema_title", Cut(a.SchemaTitle, LongText)},
      {"schema_version", a.SchemaVersion},
      {"test_title", Cut(a.TestTitle, LongText)},
      {"test_kind", TestKindName(a.Kind)},
      {"candidate", Cut(a.Candidate, Name)},
      {"candidate_id", Cut(a.CandidateID, Name)},
      {"seat", Cut(a.Seat, Name)},
      {"started", Time(a.Started)},
      {"ended", Time(a.Ended)},
      {"seconds_used", a.SecondsUsed},
      {"score", a.Score},
      {"total_score", a.TotalScore},
      {"passing_score", a.PassingScore},
      {"passed", a.Passed},
      {"categories", categories},
      {"questions", questions},
  };
  return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QString PayloadUuid(const QByteArray& payload) {
  return QJsonDocument::fromJson(payload).object().value(QLatin1String("uuid")).toString();
}

}  // namespace rizuzu
