#pragma once
// The error report window: what went wrong, in which program, on which system, and a
// comment of the user's, sent to the maker's address (the machine-wide "ErrorPath"
// setting) as one GET request whose answer must say "error sended".

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace rizuzu {

class TFError : public QDialog {
  Q_OBJECT
public:
  // The rows of the report, in the order they are shown and sent.
  enum TRow { rwError, rwFileName, rwFileVersion, rwProductName, rwProductVersion, rwDate,
              rwTime, rwOSVersion, rwWebEngineVersion, RowCount };
  // How long one Send waits for the answer unless SetTimeout says otherwise.
  static constexpr int DefaultTimeout = 30000;

  explicit TFError(QWidget* parent = nullptr);
  ~TFError() override;

  // An error escaped an action: fills in its message, date and time, empties the
  // comment and shows the window modally; returns when it is closed. Ignored while
  // the window is showing (one window for errors in a row).
  void HandleError(const QString& message);

  // The value of a row, and the parameter name it is sent under.
  QString ItemValue(int row) const;
  static QString ItemParameter(int row);
  QString Comment() const;
  void SetComment(const QString& text);

  // The address the report goes to: "ErrorPath" with every row and the comment as
  // query parameters. Invalid when "ErrorPath" is missing or not an http(s) address.
  QUrl ReportUrl() const;
  // Sends the report and waits for the answer (at most Timeout): "error sended" in it
  // shows message 10003 and closes the window; anything else shows 10001, whose Retry
  // sends again and whose Cancel closes the window.
  void Send();
  bool Sending() const { return FReply != nullptr; }

  int Timeout() const { return FTimeout; }
  void SetTimeout(int milliseconds) { FTimeout = milliseconds; }

protected:
  void reject() override;

private:
  void SetItemValue(int row, const QString& value);
  void EnableInput(bool enabled);
  void CenterOnMainWindow();
  // One request: true when the answer page says the report arrived.
  bool Deliver(const QUrl& url);

  QLabel* lblApp = nullptr;
  QTreeWidget* lvReport = nullptr;
  QLabel* lblComment = nullptr;
  QPlainTextEdit* mComment = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QNetworkAccessManager* FNetwork = nullptr;
  QNetworkReply* FReply = nullptr;
  bool FAborted = false;
  int FTimeout = DefaultTimeout;
};

}  // namespace rizuzu
