#pragma once
// Immediate feedback on one question: its category, the candidate's response and the
// question's grade page.

#include <QColor>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QShowEvent;

namespace rizuzu {

class TWebBrowser;

class TFGrade : public QDialog {
  Q_OBJECT
public:
  explicit TFGrade(QWidget* parent = nullptr);

  // exec() answers Accepted for "Next Item", Rejected for "Return To Item".

  // The category line (lblCategory) and the response line (lblResponse), as plain text.
  void SetCategory(const QString& text, const QColor& color);
  void SetResponse(const QString& text, const QColor& color);
  QString CategoryText() const;
  QString ResponseText() const;
  bool NextItemEnabled() const;
  void SetNextItemEnabled(bool value);
  // Starts loading the grade page (a local file the caller rendered) into wbGrade.
  void SetPage(const QString& fileName);
  TWebBrowser* Browser() const { return wbGrade; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel* lblCategory = nullptr;
  QLabel* lblResponse = nullptr;
  TWebBrowser* wbGrade = nullptr;
  QPushButton* btnReturn = nullptr;
  QPushButton* btnNextItem = nullptr;
};

}  // namespace rizuzu
