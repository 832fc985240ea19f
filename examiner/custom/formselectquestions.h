#pragma once
// The custom test dialog: the candidate picks how many questions to draw from each
// category on a page of the schema, then the order and the clock, and Finish fills the
// running test with a fresh draw.

#include <cstdint>
#include <optional>
#include <vector>
#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace rizuzu {

class TExam;
class TTest;
class TWebBrowser;

class TFCustomTest : public QDialog {
  Q_OBJECT
public:
  // One category row of the page as last read: the chosen count and its maximum.
  struct TValue {
    int Value = 0;
    int Max = 0;
  };
  using TValues = std::vector<TValue>;

  // Renders the categories page of exam into a new private temporary file and starts
  // loading it into wbCategories; the counts show once it has loaded. On Finish the
  // dialog fills test (its questions and TestTime) and sets timerOn; on Cancel it
  // touches neither. exam, test and timerOn must outlive the dialog. Throws
  // std::runtime_error when the page file cannot be written.
  TFCustomTest(TExam& exam, TTest& test, bool& timerOn, QWidget* parent = nullptr);
  // Deletes the page file.
  ~TFCustomTest() override;

  // exec() (from QDialog) answers Accepted after Finish, Rejected after Cancel.

  // Waits, with the browser's time bound, until the page has loaded and been counted
  // once. False when it did not load.
  bool WaitForCategories();

  // The page file the dialog shows and deletes.
  const QString& PageFileName() const { return FPageFileName; }
  // The counts of the last recount and their sum.
  const TValues& Values() const { return FValues; }
  int Total() const { return FTotal; }
  // Finish draws from the clock unless a seed is fixed here (repeatable draws).
  void SeedRandom(std::uint32_t seed) { FSeed = seed; }

  // Reads the counts back from the page and updates the total and the buttons.
  void Recount();

signals:
  // A recount finished; Values() and Total() are up to date.
  void Recounted();

private:
  void BuildControls();
  void ShowPage(int page);
  void SelectAll();
  void ClearAll();
  // Sets every row's count to its maximum (all) or to 0.
  void SetAllValues(bool all);
  void Previous();
  void NextOrFinish();
  void Finish();
  void ProposeMinutes();
  void TimerChanged();
  void DocumentLoaded();

  TExam& FExam;
  TTest& FTest;
  bool& FTimerOn;
  QString FPageFileName;
  TValues FValues;
  int FTotal = 0;
  int FPage = 1;
  bool FRecounting = false;
  bool FRecountAgain = false;
  bool FCounted = false;
  std::optional<std::uint32_t> FSeed;

  QWidget* FPage1 = nullptr;
  QWidget* FPage2 = nullptr;
  TWebBrowser* wbCategories = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnClearAll = nullptr;
  QLineEdit* mTotal = nullptr;
  QGroupBox* gbItem = nullptr;
  QRadioButton* rbRandom = nullptr;
  QRadioButton* rbGrouped = nullptr;
  QGroupBox* gbTimer = nullptr;
  QRadioButton* rdTimerOff = nullptr;
  QRadioButton* rbTimerOn = nullptr;
  QSpinBox* ebTScp = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace rizuzu
