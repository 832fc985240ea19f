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
#include "webbrowser.h"
#include "schemapictures.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace rizuzu {

class TExam;
class TPagePictures;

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
  // A page to check: its place among the pages of the log, its question's schema id,
  // the patterns naming a picture that did not load and a page that did not load in
  // time, and the file it waits in to be loaded.
  struct TPageJob {
    int Slot = 0;
    int QuestionID = 0;
    const char* Pattern = nullptr;
    const char* TimeoutPattern = nullptr;
    QString File;
  };
  // Adds a warning for every new picture of the page file that does not load: read
  // from the file, or queued for the browser, which loads a wave of pages together.
  void CheckPage(const QString& fileName, TPageJob job);
  void LoadWave();
  void AddWarnings(const QList<TWebImage>& images, const TPageJob& job);
  int PoolSize() const;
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
  // Browsers loading a wave of pages at once; wbTest is the first.
  std::vector<TWebBrowser*> FPool;
  std::vector<TPageJob> FWave;
  std::vector<QStringList>* FPageWarnings = nullptr;
};

// Shows the analizer modally on exam.
void ShowAnalize(QWidget* parent, TExam* exam);

}  // namespace rizuzu
