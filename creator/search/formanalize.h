#pragma once
// The test analizer: runs the schema check of the common library over the open schema,
// then renders every question page and grade page and reports the pictures that do not
// load: read from the page where that is certain (pagepictures.h), else by loading the
// page into a browser nobody sees. The log ends with the errors, the warnings and their
// totals.

#include <memory>

#include <QString>
#include <QStringList>

#include "formex.h"
#include "schemapictures.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace rizuzu {

class TExam;
class TPagePictures;
class TWebBrowser;

class TFAnalize : public TFormEx {
  Q_OBJECT
public:
  TFAnalize(QWidget* parent, TExam* exam);
  ~TFAnalize() override;

  // "Start": the whole analysis, the log written as it goes. The window stays
  // responsive; Stop ends it after the page being checked.
  void Start();
  void Stop();
  bool Running() const { return FRunning; }
  // Longest wait for one page, in milliseconds.
  void SetPageTimeout(int milliseconds);
  // "Store pictures": stores the files of the outside links the last analysis found
  // and links them in the portable form; the log tells how many and what failed.
  void StorePictures();

  QString Log() const;
  // Every page loaded in the browser, none read without it: what the reading is
  // checked against.
  void SetPagesOnly(bool pagesOnly) { FPagesOnly = pagesOnly; }
  // Pages of the last analysis told apart without the browser, and loaded in it.
  int PagesRead() const { return FPagesRead; }
  int PagesLoaded() const { return FPagesLoaded; }

public slots:
  void reject() override;

private:
  // Loads the page file and adds a warning for every new picture of it that did not
  // load; pattern names the question by its schema id and the picture by its address.
  void CheckPage(const QString& fileName, int questionID, const char* pattern,
                 const char* timeoutPattern, QStringList& warnings);
  void AddLine(const QString& line);
  QString Now() const;

  TExam* FExam;
  std::unique_ptr<TPagePictures> FPictures;
  bool FPagesOnly = false;
  int FPagesRead = 0, FPagesLoaded = 0;
  bool FRunning = false;
  bool FStopRequested = false;

  QPlainTextEdit* mLog = nullptr;
  QLabel* lblInfo = nullptr;
  QProgressBar* pbProgress = nullptr;
  QPushButton* btnStart = nullptr;
  QPushButton* btnStop = nullptr;
  QPushButton* btnStore = nullptr;
  // Links of the last analysis that do not travel with the schema.
  std::vector<TOutsideLink> FOutsideLinks;
  TWebBrowser* wbTest = nullptr;
};

// Shows the analizer modally on exam.
void ShowAnalize(QWidget* parent, TExam* exam);

}  // namespace rizuzu
