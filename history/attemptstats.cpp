/*
 * Turns a schema's questions and stored attempts into item-analysis input. SchemaQuestionInfo
 * names each question's options by letter in the schema's order. AttemptRecords maps each
 * attempt's answer IDs onto those same letters through the schema. When given the info list,
 * AttemptRecords strips the options of questions for which some rows lack IDs. Both functions key
 * questions by the decimal text of their ID, so the info entries line up with the records'
 * Question fields.
 */
#include "attemptstats.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "exam.h"
#include "func.h"

namespace rizuzu {

namespace {

bool IsChoice(TQuestionType type) {
  return type == TQuestionType::qtSingle || type == TQuestionType::qtMulti;
}

std::string IdName(int id) { return "#" + std::to_string(id); }

}  // namespace

std::vector<itemstats::TQuestionInfo> SchemaQuestionInfo(const TExam& exam) {
  std::vector<itemstats::TQuestionInfo> result;
  for (const TQuestion* q : *exam.Questions()) {
    itemstats::TQuestionInfo info;
    info.Key = std::to_string(q->ID());
    info.Title = q->DisplayID();
    info.Kind = IsChoice(q->QuestionType()) ? itemstats::TItemKind::Choice
                                            : itemstats::TItemKind::Text;
    // Options are listed for every question, choice or not, and an option is keyed when its answer
    // costs more than 0.
    const auto& answers = exam.Answers()->OfQuestion(q->ID());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      info.Options.push_back(AnswerLetterAt(i));
      if (answers[i]->Cost() > 0) info.KeyedOptions.push_back(info.Options.back());
    }
    result.push_back(std::move(info));
  }
  return result;
}

std::vector<itemstats::TAttemptRecord> AttemptRecords(const QList<TAttempt>& attempts,
                                                      const TExam* exam,
                                                      std::vector<itemstats::TQuestionInfo>* info) {
  // Questions with a row that does not know its answers.
  std::set<int> unknown;
  // A first pass over all attempts: a single row without IDs marks its question in every attempt.
  for (const TAttempt& attempt : attempts)
    for (const TAttemptQuestion& q : attempt.Questions)
      if (!q.AnswerIDs) unknown.insert(q.QuestionID);

  // Each answer's letter, by question, made once per question met.
  std::map<int, std::map<int, std::string>> letters;
  // Letters are found by answer ID, so the candidate's shuffled order does not matter; an answer
  // missing from the schema, or any answer when there is no schema, is named by its ID, as in
  // "#12".
  auto letterOf = [&](int question, int answer) -> std::string {
    if (!exam) return IdName(answer);
    // try_emplace builds a question's letter table only the first time the question is met, and
    // later calls reuse it.
    auto [at, made] = letters.try_emplace(question);
    if (made) {
      const auto& answers = exam->Answers()->OfQuestion(question);
      for (std::size_t i = 0; i < answers.size(); ++i)
        at->second.emplace(answers[i]->ID(), AnswerLetterAt(i));
    }
    const auto letter = at->second.find(answer);
    return letter == at->second.end() ? IdName(answer) : letter->second;
  };

  std::vector<itemstats::TAttemptRecord> records;
  records.reserve(static_cast<std::size_t>(attempts.size()));
  for (const TAttempt& attempt : attempts) {
    itemstats::TAttemptRecord record;
    record.Candidate = attempt.Candidate.toStdString();
    record.Score = attempt.Score;
    record.MaxScore = attempt.TotalScore;
    record.Passed = attempt.Passed;
    record.Items.reserve(static_cast<std::size_t>(attempt.Questions.size()));
    for (const TAttemptQuestion& q : attempt.Questions) {
      itemstats::TItemResponse item;
      item.Question = std::to_string(q.QuestionID);
      item.Grade = q.Grade;
      item.Max = q.MaxGrade;
      // A question in the unknown set gets grades only, even in rows that do hold IDs.
      if (q.AnswerIDs && !unknown.count(q.QuestionID))
        for (int id : *q.AnswerIDs) item.Chosen.push_back(letterOf(q.QuestionID, id));
      record.Items.push_back(std::move(item));
    }
    records.push_back(std::move(record));
  }

  if (info)
    for (itemstats::TQuestionInfo& q : *info) {
      // Keys are the decimal IDs written by SchemaQuestionInfo, and atoi reads them back for the
      // lookup.
      if (unknown.count(std::atoi(q.Key.c_str()))) {
        q.Kind = itemstats::TItemKind::Unknown;
        q.Options.clear();
        q.KeyedOptions.clear();
      }
    }
  return records;
}

}  // namespace rizuzu
