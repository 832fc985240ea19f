// Items Review: the list of the test's questions with their state, in place of the
// question page.
#include <QAction>
#include <QListWidget>

#include "formmain.h"
#include "stateicons.h"
#include "stringtable.h"
#include "webbrowser.h"

namespace rizuzu {

// Switches between the question page and this list, and does nothing while no question is current.
// Leaving the list shows the question at FCurrentIndex, which a chosen row may have changed.
void TFMain::ReviewItems() {
  if (FCurrentIndex < 0) return;
  if (lvQuestions->isVisible()) {
    acReviewItems->setText(LoadStr(sItemsReview));
    lvQuestions->hide();
    wbQuestion->show();
    ShowQuestion();
    return;
  }
  acReviewItems->setText(LoadStr(sReturn));
  // Moving, grading, notes and marking act on one question, so they stay off while the list is
  // shown.
  for (QAction* action : {acPreviousItem, acNextItem, acGradeItem, acNotes, acMarkItem})
    action->setEnabled(false);
  Capture();
  FillReviewList();
  wbQuestion->hide();
  lvQuestions->show();
  if (QListWidgetItem* current = lvQuestions->item(FCurrentIndex)) {
    lvQuestions->setCurrentItem(current);
    lvQuestions->scrollToItem(current);
  }
  lvQuestions->setFocus();
  SetFeedback(QString(), QColor());
}

// Builds one row per question in the test's order, so row i is question i. For example, an
// unanswered, marked third question with ID Q7 reads "3 [Q7]. " plus the Incomplete text, with the
// marked-unanswered icon. While reviewing, the letters shown and a right or wrong icon from the
// grade take their place.
void TFMain::FillReviewList() {
  lvQuestions->clear();
  const TTestQuestions& questions = *FTest.Questions();
  for (int i = 0; i < questions.Count(); ++i) {
    const TTestQuestion& question = *questions.Items(i);
    QString state;
    int icon = siNotAnswered;
    if (FReviewMode) {
      state = ShownLetters(question);
      icon = FTest.GradeQuestion(question) > 0 ? siRight : siWrong;
    } else if (FTest.IsAnswered(question)) {
      state = LoadStr(sComplete);
      icon = question.Marked() ? siAnsweredMarked : siAnswered;
    } else {
      state = LoadStr(sIncomplete);
      icon = question.Marked() ? siNotAnsweredMarked : siNotAnswered;
    }
    const QString displayID =
        question.Question() ? QString::fromStdString(question.Question()->DisplayID()) : QString();
    auto* row = new QListWidgetItem(
        StateIcon(icon), QStringLiteral("%1 [%2]. %3").arg(i + 1).arg(displayID, state));
    row->setData(Qt::UserRole, icon);
    lvQuestions->addItem(row);
  }
}

void TFMain::ReviewRowActivated(QListWidgetItem* item) {
  const int row = lvQuestions->row(item);
  if (row < 0) return;
  FCurrentIndex = row;
  ReviewItems();
}

}  // namespace rizuzu
