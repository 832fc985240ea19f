// The page tags the window fills: the candidate's name, the result of the test, and
// for the question shown the recorded answers and, while reviewing, their colours and
// the grade text.
#include <QPalette>

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "formmain.h"
#include "func.h"
#include "integer.h"
#include "stringtable.h"

namespace rizuzu {

namespace {

// The time of day in the locale's own way, to the second: its long time format without
// the time zone ("HH:mm:ss t" gives "HH:mm:ss", "H:mm:ss (t)" gives "H:mm:ss").
QString TimeWithSeconds(const QLocale& locale, const QTime& time) {
  static const QRegularExpression zone(QStringLiteral("\\s*\\(?\\bt+\\b\\)?"));
  QString format = locale.timeFormat(QLocale::LongFormat);
  format.remove(zone);
  return locale.toString(time, format.trimmed());
}

// The identifier the renderer preset for the answer being rendered; false when none.
bool PresetID(const std::string& value, int& id) {
  return ParseInt(value, id);
}

}  // namespace

void TFMain::PageTag(TExam* sender, const std::string& tag, std::string& value) {
  if (tag == "[%DISABLED%]") {
    if (FInteractive) value = "disabled=\"true\"";
    return;
  }
  if (tag == "{NOW_SHORT_DATE_TIME}") {
    // The desktop's date format, as the Score History shows its dates.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    value = (locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
             TimeWithSeconds(locale, now.time()))
                .toStdString();
    return;
  }
  if (tag == "{STUDENT_NAME}") {
    // A name is text: "<" or "&" in it must not become markup of the score page.
    value = EscapeHtml(FOptions.StudentName.toStdString());
    return;
  }
  if (tag == "[%TEST_RESULT_SCORE%]") {
    value = std::to_string(FScore);
    return;
  }
  if (tag == "[%TEST_RESULT_COLOR%]") {
    value = FPassed ? "blue" : "red";
    return;
  }
  if (tag == "[%TEST_RESULT_STRING%]") {
    value = LoadStr(FPassed ? sPass : sFail).toStdString();
    return;
  }
  if (tag == "[%DISABLE_ANSWER_ITEM%]") {
    value = FReviewMode ? "disabled=\"true\"" : "";
    return;
  }

  TTestQuestion* question = CurrentTestQuestion();
  if (!question || !question->Question()) return;
  const TQuestion& schemaQuestion = *question->Question();
  const TTestAnswers& answers = *question->Answers();
  int id = 0;
  const bool hasID = PresetID(value, id);

  if (tag == "[%ANSWER_VALUE%]") {
    switch (schemaQuestion.QuestionType()) {
      case TQuestionType::qtSingle:
        if (hasID && answers.Count() == 1 && answers.Items(0)->ID() == id) value = "checked";
        break;
      case TQuestionType::qtMulti:
        if (hasID)
          for (const TTestAnswer* answer : answers)
            if (answer->ID() == id) value = "checked";
        break;
      case TQuestionType::qtText:
      case TQuestionType::qtCaseSensitiveText:
        if (answers.Count() == 1)
          value = "value=\"" + EscapeHtml(answers.Items(0)->Value()) + "\"";
        break;
      default: break;
    }
    return;
  }
  if (tag == "{ANSWER:ID=%d}") {
    if (hasID) value = TTest::AnswerLetter(*question, id);
    return;
  }
  if (!FReviewMode) return;
  if (tag == "[%ANSWER_COLOR%]") {
    const TAnswer* answer = hasID ? FExam.Answers()->FindByID(id) : nullptr;
    value = answer && answer->Cost() != 0 ? " color=\"#008000\"" : " color=\"#FF0000\"";
  } else if (tag == "[%ANSWER_GRADE%]") {
    std::string text;
    for (const std::string& line : schemaQuestion.Grade()) text += line + "\r\n";
    value = sender->ReplaceTags(text);
  } else if (tag == "[%DISABLE_ANSWER_COLOR%]") {
    const QColor face = palette().color(QPalette::Button);
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "%02X%02X%02X", face.red(), face.green(), face.blue());
    value = std::string("style=\"background-color:#") + rgb + "\"";
  }
}

}  // namespace rizuzu
