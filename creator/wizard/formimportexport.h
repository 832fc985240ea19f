#pragma once
// The Import and Export Wizard: lists the actions of the plug-in libraries, embeds the
// chosen action's page, runs the action with its progress and shows its report.

#include <functional>
#include <memory>
#include <QList>
#include <QPointer>

#include "exam.h"
#include "formex.h"
#include "pluginlibrary.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace rizuzu {

class TCopyAnimation;

class TFImportExport : public TFormEx {
  Q_OBJECT
public:
  enum TPage { pgChooseAction = 0, pgPluginPage = 1, pgProgress = 2, pgFinish = 3 };

  // onSchemaChanged runs when an action reports that it changed exam (the main window
  // refills its lists). The plug-ins come from folder.
  TFImportExport(QWidget* parent, TExam& exam, std::function<void()> onSchemaChanged,
                 const QString& folder = PluginFolder());
  ~TFImportExport() override;

  int Page() const { return FPage; }
  // The library loaded for the page shown; empty when none is.
  QString LoadedLibrary() const;
  // The plug-in's page, while there is one.
  QWidget* PluginPage() const { return FPageObject; }

  // The host's side of the notification callback.
  static void Callback(void* wizard, void* page, int32_t code, const void* data);
  void Notification(int code, const void* data);

  void done(int result) override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QWidget* CreateChoosePage();
  QWidget* CreateProgressPage();
  QWidget* CreateFinishPage();
  void FillActions();
  void GoTo(int page);
  bool EnterPluginPage();
  void RunAction();
  void Finish(const QString& report);
  void DestroyPluginPage();
  void PlacePluginPage();
  // Grows the window, within its screen, until content (now given has) gets the room it
  // needs: with the desktop's text larger than usual, pages and descriptions need more
  // than the wizard's usual size.
  void GrowFor(QWidget* content, QSize has);
  void UpdateButtons();
  void Next();
  void Back();

  TExam& FExam;
  std::function<void()> FOnSchemaChanged;
  QString FFolder;
  QList<TPluginAction> FActions;
  int FPage = pgChooseAction;
  bool FPageReady = false;
  bool FRunning = false;
  std::unique_ptr<TPluginLibrary> FLibrary;
  void* FPageHandle = nullptr;
  QPointer<QWidget> FPageObject;

  QLabel* imgLeft = nullptr;
  QStackedWidget* FPageArea = nullptr;
  QListWidget* lvActions = nullptr;
  QGroupBox* gbDescription = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblStatus = nullptr;
  QProgressBar* pbProgress = nullptr;
  TCopyAnimation* aniCopy = nullptr;
  QLabel* lblReport = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace rizuzu
