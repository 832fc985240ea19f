#pragma once
// "Class Results": what a class's attempts at the open schema say — the attempts, the
// test's figures with a histogram of scores, and each question's statistics with its
// flags; a question's row opens its editor. Read from the score history on this
// computer or from the class's results server; exported as CSV or as QTI results
// reports.

#include <functional>
#include <memory>

#include "classresults.h"
#include "formex.h"

class QChartView;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace rizuzu {

class TExam;
class TResultsStore;

class TFClassResults final : public TFormEx {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TFClassResults)
public:
  // openQuestion opens the editor of the question with this ID (the main window's).
  TFClassResults(QWidget* parent, const TExam& exam, const QString& historyPath,
                 std::function<void(int)> openQuestion);
  // Over a results server, through a store already connected. Delete is there only for
  // a login with the teacher role.
  TFClassResults(QWidget* parent, const TExam& exam, std::unique_ptr<TResultsStore> server,
                 std::function<void(int)> openQuestion);
  ~TFClassResults() override;

  void Reload();
  const TClassResults& Results() const { return FResults; }

  // The controls, for keyboard order and tests.
  QTabWidget* tcPages = nullptr;
  QTableView* tvAttempts = nullptr;
  QTableView* tvQuestions = nullptr;
  QTableView* tvOptions = nullptr;
  QLabel* lbFigures = nullptr;
  QLabel* lbStatus = nullptr;
  QPushButton* btnDelete = nullptr;

private:
  void Build();
  QWidget* CreateAttemptsPage();
  QWidget* CreateTestPage();
  QWidget* CreateQuestionsPage();
  void FillAttempts();
  void FillTest();
  void FillQuestions();
  void ShowQuestionDetail();
  void DeleteSelected();
  void OpenSelectedQuestion();
  void ExportAttempts();
  void ExportQuestions();
  void ExportQti();
  bool WriteFile(const QString& fileName, const QByteArray& bytes);

  const TExam& FExam;
  QString FHistoryPath;
  std::unique_ptr<TResultsStore> FServer;  // none: the score history
  bool FMayDelete = true;
  std::function<void(int)> FOpenQuestion;
  TClassResults FResults;
  QStandardItemModel* FAttempts;
  QStandardItemModel* FQuestions;
  QStandardItemModel* FOptions;
  QChartView* FChartView = nullptr;
};

}  // namespace rizuzu
