#pragma once
// The find window: searches the texts of the open schema's categories, questions (text
// and grade), answers and help items for a phrase, as the candidate reads them or in
// their HTML, and opens the editor of an item found. Its options and the last phrases
// are kept between uses.

#include <memory>

#include "findsearch.h"
#include "findsettings.h"
#include "formex.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace rizuzu {

class TExam;
class TFindAnimation;
class TWebBrowser;

class TFFind : public TFormEx {
  Q_OBJECT
public:
  // Reads the options and the history.
  TFFind(QWidget* parent, TExam* exam);
  // Writes the options and the history back.
  ~TFFind() override;

  // Runs a search with the phrase in the box; while it runs the button stops it.
  void Search();
  bool Searching() const { return FSearching; }
  // The button's Stop.
  void StopSearch();
  // Opens the editor (or, for a question with Shift among modifiers, the preview) of a
  // result row; a double-click passes the keys held at that moment.
  void OpenResult(QTreeWidgetItem* row, Qt::KeyboardModifiers modifiers);
  // A click on the result column's header: ascending first, then each click turns it.
  void SortResults();

  // The item and kind a result row stands for.
  static void* RowItem(const QTreeWidgetItem* row);
  static TFindKind RowKind(const QTreeWidgetItem* row);

  // The hidden page the texts are matched in; ready once it has loaded.
  TWebBrowser* Interpreter() const { return wbFind; }

public slots:
  void reject() override;

private:
  void CreateControls();
  void ReadOptions();
  TFindOptions Options() const;
  void AddToHistory(const QString& phrase);
  void Grow();
  void SetControlsEnabled(bool enabled);
  void AddRow(const TFindText& found);
  void ShowCount();

  TExam* FExam;
  bool FSearching = false;
  int FSortMode = 0;  // 0 none, 1 ascending, 2 descending
  bool FGrown = false;
  std::unique_ptr<TFindRun> FRun;

  QTabWidget* pcFind = nullptr;
  QComboBox* cbFind = nullptr;
  QCheckBox* cbCss = nullptr;
  QCheckBox* cbWwo = nullptr;
  QCheckBox* cbCategories = nullptr;
  QCheckBox* cbQuestions = nullptr;
  QCheckBox* cbAnswers = nullptr;
  QCheckBox* cbHelpItems = nullptr;
  QRadioButton* rbText = nullptr;
  QRadioButton* rbHTML = nullptr;
  QPushButton* btnSearch = nullptr;
  TFindAnimation* aniSearch = nullptr;
  QTreeWidget* lvResult = nullptr;
  QStatusBar* sbStatus = nullptr;
  TWebBrowser* wbFind = nullptr;
};

// Shows the find window modally on exam.
void ShowFind(QWidget* parent, TExam* exam);

}  // namespace rizuzu
