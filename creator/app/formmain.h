#pragma once
// The authoring program's window: owns the open schema, shows it on nine tabs, opens
// the item editors and carries the document's life: new, open, save, save as, close.

#include <string>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "exam.h"
#include "itemlistmodel.h"
#include "itemeditors.h"
#include "schemapictures.h"
#include "templates.h"

class QAction;
class QCloseEvent;
class QEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace rizuzu {

class TBinDataList;
class TFilterBox;
class TItemListModel;
class TKeyPreview;
class TUpDown;

// The Tag of the lists and of their Add, Edit and Delete buttons.
enum TListTag : int {
  tagCategories = 0,
  tagQuestions = 1,
  tagAnswers = 2,
  tagSimpleTests = 3,
  tagAdaptiveTests = 4,
  tagHelpItems = 5,
  tagMetaVariables = 6,
  tagBinData = 7,
  ListCount = 8,
};

class TFMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TFMain(QWidget* parent = nullptr);
  ~TFMain() override;

  // The program's parameters; the first time the window is shown they are joined with
  // single blanks into one path, which is opened when it is not empty.
  void SetCommandLine(const QStringList& parameters);

  // The document's life, as the actions run it. FileNew and FileClose ask about
  // unsaved changes; SaveTo reports a failing save and answers false.
  void FileNew();
  void OpenFile(const QString& fileName);
  bool FileSave();
  bool FileSaveAs();
  bool SaveTo(const QString& fileName);

  // The shared handlers of the lists' buttons, told apart by tag. An Add may start from
  // a template.
  void AddItem(int tag, const TTemplate* with = nullptr);
  void EditItem(int tag);
  void DeleteItem(int tag);

  TExam& Exam() { return FExam; }
  // The password the open schema is saved with (empty for a new schema).
  const std::string& Password() const { return FPassword; }
  // The password the next save writes the schema with; empty saves it unprotected.
  void SetPassword(const std::string& password) { FPassword = password; }
  void SetEditors(const TItemEditors& editors) { FEditors = editors; }
  int ThumbnailSize() const { return FThumbnailSize; }

  // The answer-reference tag: the letter of the answer among its question's answers.
  void PageTag(TExam* sender, const std::string& tag, std::string& value);

  // ---------------------------------------------------------------- formmain_dialogs.cpp
  // The author's templates, read from the settings when the window is made.
  TTemplates& Templates() { return FTemplates; }
  // A key pressed in the window: the Add editor of the tab shown opens for each template
  // of the tab's kind bound to that shortcut.
  void InsertTemplate(TShortCut shortCut);
  void ShowTemplates();
  // Tools > Class Results: the open schema's attempts in the score history.
  void ShowClassResults();
  void ShowAdvansed();
  void ShowEula();

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // ---------------------------------------------------------------- formmain.cpp
  QAction* NewAction(const char* name, const QString& text, int glyph);
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateTabs();
  QWidget* CreateCommonTab();
  QWidget* CreateListTab(int tag, QWidget* list, QWidget* filter, QPushButton* extra);
  QListView* NewList(int tag, const char* name);

  // ---------------------------------------------------------------- formmain_dialogs.cpp
  void SetUpTemplates();

  // ---------------------------------------------------------------- formmain_file.cpp
  // Asks about unsaved changes; true when the caller may go on.
  bool CheckSave();
  void FileOpen();
  void ResetWindow();
  void NeedPassword(TExam* sender, const std::string& fileName, std::string& password,
                    bool& cancel);
  void ShowDocumentCaption();
  void OpenCommandLine();

  // ---------------------------------------------------------------- formmain_common.cpp
  void ConnectCommonFields();
  void FillCommonFields();
  void CopyCommonFields();
  // Writes a modified schema to its recovery copy (recovery.h), for an end without
  // questions.
  void KeepUnsavedWork();
  void ShowSchemaIcon();
  void ChangeIcon();
  void ChooseImage();

  // ---------------------------------------------------------------- formmain_lists.cpp
  void RefillLists();
  void ApplyQuestionsFilter();
  void ApplyAnswersFilter();
  bool PassesQuestionsFilter(const TQuestion& question) const;
  bool PassesAnswersFilter(const TAnswer& answer) const;
  void FillList(int tag);
  // What a row of a list shows of its item, asked whenever the row is drawn.
  TItemListModel::TRow DescribeRow(int tag, const void* item) const;
  bool WriteMetaVariable(void* item, const QString& text);
  void* SelectedItem(int tag) const;
  // Makes a row current and selected, scrolled into view.
  void SelectRow(int tag, int row);
  void ItemWritten(int tag, void* item);
  void EditMetaVariable(int row);
  bool UsedInAdaptiveTest(const TQuestion& question) const;
  TEditorContext EditorContext() const;
  void UpdateButtons();
  void ListDoubleClicked(int tag);
  void PreviewQuestion(TQuestion* question);

  // ---------------------------------------------------------------- formmain_bindata.cpp
  void FillBinData();
  void FillBinDataRow(TBinaryData* item, bool sort = true);
  void SetThumbnailView(bool on);
  void ExportBinData();

  TExam FExam;
  // The browsers answer links into the open schema from memory: pictures added since
  // the last save show in the previews too.
  TNewPictures FMemoryPictures{&FExam};
  std::string FPassword;
  // The password typed while a file is being opened; it becomes the document's
  // password only once the file has opened.
  std::string FOpenPassword;
  QStringList FCommandLine;
  bool FActivated = false;
  // Set while the window writes its own fields, so their change handlers keep quiet.
  bool FFilling = false;
  int FThumbnailSize = 120;
  TItemEditors FEditors;
  TKeyPreview* FKeyPreview = nullptr;
  TTemplates FTemplates;

  // Actions.
  QAction* acFileNew = nullptr;
  QAction* acFileOpen = nullptr;
  QAction* acFileSave = nullptr;
  QAction* acFileSaveAs = nullptr;
  QAction* mnuExit = nullptr;
  QAction* Find1 = nullptr;
  QAction* mnuTemplates = nullptr;
  QAction* acImportExport = nullptr;
  QAction* mnuAnalize = nullptr;
  QAction* mnuClassResults = nullptr;
  QAction* mnuContent = nullptr;
  QAction* mnuHelpAbout = nullptr;
  QAction* acExport = nullptr;
  QAction* sbTrumb = nullptr;

  // Tabs and the Common tab.
  QTabWidget* pcMain = nullptr;
  QLineEdit* ebCrtd = nullptr;
  QLineEdit* ebMan = nullptr;
  QLineEdit* ebTitle = nullptr;
  QLineEdit* ebShortTitle = nullptr;
  QLineEdit* ebCprt = nullptr;
  QPlainTextEdit* mDescription = nullptr;
  QLineEdit* ceImage = nullptr;
  QLineEdit* ebTScp = nullptr;
  QLineEdit* ebPScp = nullptr;
  QLineEdit* ebTime = nullptr;
  TUpDown* udTScp = nullptr;
  TUpDown* udPScp = nullptr;
  TUpDown* udTime = nullptr;
  QLabel* imgIcon = nullptr;
  QPushButton* btnBrouseIcon = nullptr;
  QPushButton* btnAdvansed = nullptr;
  QPushButton* btnEULA = nullptr;

  // The lists and their rows, by tag (Binary Data has a list of its own kind).
  QListView* FLists[tagMetaVariables + 1] = {};
  TItemListModel* FRows[tagMetaVariables + 1] = {};
  TBinDataList* lvBinData = nullptr;
  TFilterBox* cbCategories = nullptr;
  TFilterBox* cbQuestions = nullptr;
  QPushButton* FAddButtons[ListCount] = {};
  QPushButton* FEditButtons[ListCount] = {};
  QPushButton* FDeleteButtons[ListCount] = {};
  QPushButton* btnPreview = nullptr;
  QPushButton* btnExport = nullptr;
};

}  // namespace rizuzu
