#pragma once
// The page of one exchange action: the file to read or write, the options, and the job
// that runs when the wizard moves on.

#include <QWidget>

#include "exchange.h"
#include "rizuzu_plugin.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace rizuzu::exchange {

// The five actions, in the order the plug-in lists them.
enum class TAction { ImportGift, ImportAiken, ExportGift, ImportQti, ExportQti };
inline constexpr int ActionCount = 5;

class TPXOExchangePage : public QWidget {
public:
  TPXOExchangePage(QWidget* parent, TAction action, TExam* exam, TExtCallback callback,
                   void* callbackData);
  // Runs the action to its end, reporting through the callback.
  void Start();

private:
  bool Importing() const;
  TFormat Format() const;
  void Send(int code, const void* data = nullptr);
  void SendText(int code, const std::string& text);
  void CheckInput();
  void Browse();
  // The category chosen for questions the file does not place in one: an existing
  // category's ID, a new one made from the typed name, or -1 for none.
  int ChosenCategory(TReport& report);

  TAction FAction;
  TExam* FExam;
  TExtCallback FCallback;
  void* FCallbackData;
  QLineEdit* ebFile;
  QPushButton* btnBrowse;
  QCheckBox* cbMakeTest = nullptr;
  QComboBox* cbCategories = nullptr;  // GIFT and Aiken imports
  QCheckBox* cbExportOption = nullptr;  // export: the one choice its format offers
};

// The report's first line, the counts, in the user's language.
std::string Summary(const TReport& report, bool imported);
// The text of code 5: the counts first, then as many findings as 255 bytes hold.
std::string FinalReport(const std::string& head, const TReport& report);

}  // namespace rizuzu::exchange
