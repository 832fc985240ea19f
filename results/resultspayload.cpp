#include "resultspayload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rizuzu {

namespace {

QString Time(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

}  // namespace

QByteArray AttemptPayload(const TAttempt& a) {
  QJsonArray categories;
  for (qsizetype i = 0; i < a.Categories.size(); ++i) {
    const TAttemptCategory& c = a.Categories[i];
    categories.append(QJsonObject{{"position", qint64(i)},
                                  {"category_id", c.CategoryID},
                                  {"name", c.Name},
                                  {"questions", c.Questions},
                                  {"correct", c.Correct},
                                  {"percent", c.Percent}});
  }
  QJsonArray questions;
  for (qsizetype i = 0; i < a.Questions.size(); ++i) {
    const TAttemptQuestion& q = a.Questions[i];
    questions.append(QJsonObject{{"position", qint64(i)},
                                 {"question_id", q.QuestionID},
                                 {"display_id", q.DisplayID},
                                 {"category_id", q.CategoryID},
                                 {"grade", q.Grade},
                                 {"max_grade", q.MaxGrade},
                                 {"correct", q.Correct},
                                 {"response", q.Response}});
  }
  const QJsonObject document{
      {"uuid", a.AttemptUuid},
      {"schema_guid", a.SchemaGuid},
      {"schema_title", a.SchemaTitle},
      {"schema_version", a.SchemaVersion},
      {"test_title", a.TestTitle},
      {"test_kind", TestKindName(a.Kind)},
      {"candidate", a.Candidate},
      {"candidate_id", a.CandidateID},
      {"seat", a.Seat},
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
