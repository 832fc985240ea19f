#pragma once
// The help window both programs share: the manual compiled into the program, shown in
// the program's own browser. Its pages reach each other and their own pictures and
// nothing else: a link that leads out of the manual goes nowhere.

#include <QWidget>

class QAction;
class QLabel;

namespace rizuzu {

class TWebBrowser;

class TFHelp : public QWidget {
  Q_OBJECT
public:
  explicit TFHelp(QWidget* parent = nullptr);

  // Shows the manual at url ("qrc:/manual/page.html#place"); an address outside the
  // manual shows its contents page instead.
  void ShowTopic(const QString& url);
  TWebBrowser* Browser() const { return wbHelp; }

  // Whether url lies inside the manual.
  static bool InManual(const QString& url);
  // Whether the program speaks English to the user; otherwise the window notes that
  // the manual is in English only.
  static bool UserReadsEnglish();

private:
  void BeforeNavigate(const QString& url, bool* cancel);
  void UpdateButtons();

  TWebBrowser* wbHelp = nullptr;
  QAction* acBack = nullptr;
  QAction* acForward = nullptr;
  QAction* acContents = nullptr;
  QLabel* lblManualLanguage = nullptr;
};

}  // namespace rizuzu
