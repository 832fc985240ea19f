#pragma once
// The question list of the simple test and help item editors: rows picked with the
// question picker (each question once), Delete, and for simple tests Up and Down.

#include <vector>

#include <QWidget>

class QListWidget;
class QToolButton;

namespace rizuzu {

class TExam;

class TQuestionList : public QWidget {
  Q_OBJECT
public:
  TQuestionList(QWidget* parent, TExam* exam, bool ordered);

  // Rows for these question ids, in this order.
  void SetQuestionIDs(const std::vector<int>& ids);
  std::vector<int> QuestionIDs() const;
  QListWidget* List() const { return lvQuestions; }

  // Opens the picker and appends the picked questions that are not listed yet.
  void AddQuestions();
  void DeleteSelected();
  void MoveSelected(int by);

private:
  int SelectedRow() const;
  void UpdateButtons();

  TExam* FExam;
  QListWidget* lvQuestions = nullptr;
  QToolButton* btnAdd = nullptr;
  QToolButton* btnDelete = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
};

}  // namespace rizuzu
