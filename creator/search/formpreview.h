#pragma once
// How one question looks to the candidate: its page on the Question tab and its grade
// page on the Grade tab. The point-on-picture button of the page opens the interactive
// item window on the question, whose points are only tried out, never kept.

#include <QString>

#include "formex.h"

class QPushButton;
class QTabWidget;

namespace rizuzu {

class TExam;
class TQuestion;
class TWebBrowser;

class TFPreview : public TFormEx {
  Q_OBJECT
public:
  // Renders both pages into new private page files and starts loading them. Throws
  // std::runtime_error when a page file cannot be made or written.
  TFPreview(QWidget* parent, TExam* exam, TQuestion* question);
  // Deletes both page files.
  ~TFPreview() override;

  TWebBrowser* QuestionBrowser() const { return wbPreview; }
  TWebBrowser* GradeBrowser() const { return wbGrade; }
  const QString& QuestionFileName() const { return FQuestionFile; }
  const QString& GradeFileName() const { return FGradeFile; }

private:
  void BeforeNavigate(const QString& url, bool* cancel);
  void ShowInteractive();

  TExam* FExam;
  TQuestion* FQuestion;
  QString FQuestionFile;
  QString FGradeFile;
  QTabWidget* pcPreview = nullptr;
  TWebBrowser* wbPreview = nullptr;
  TWebBrowser* wbGrade = nullptr;
  QPushButton* btnClose = nullptr;
};

// Shows the preview of question modally.
void ShowPreview(QWidget* parent, TExam* exam, TQuestion* question);

}  // namespace rizuzu
