#pragma once
// The help item editor: tabs Common (title, questions), Text and Preview, which shows
// the text as the examiner's custom page.

#include <Qt>

#include "editors.h"
#include "formex.h"
#include "schemapictures.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace rizuzu {

class TQuestionList;
class TWebBrowser;

class TFAddHelpItem : public TFormEx {
  Q_OBJECT
public:
  // The tab shown first: Text with Shift held while the editor opens, Preview with
  // Ctrl (Ctrl wins), Common otherwise. Names the preview's page file, a new private
  // temporary file; throws std::runtime_error when none can be made.
  TFAddHelpItem(QWidget* parent, const TEditorContext& context, THelpItem* item,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Deletes the page file.
  ~TFAddHelpItem() override;
  // Shows the dialog; on OK writes into the model (a new help item for an Add) and
  // answers the item written, on Cancel nullptr.
  THelpItem* Execute();

  enum TTab { tsCommon, tsText, tsPreview };
  TQuestionList* Questions() const { return FQuestions; }
  TWebBrowser* Browser() const { return wbPreview; }
  const QString& PageFileName() const { return FPageFileName; }

private:
  void UpdateButtons();
  void TabChanged();

  TEditorContext FContext;
  THelpItem* FItem;
  TNewPictures FPictures;
  const TNewPictures* FServedBefore = nullptr;
  QString FPageFileName;
  // The text changed since the preview was last rendered.
  bool FPreviewStale = true;
  QTabWidget* pcMain = nullptr;
  QLineEdit* ebTitle = nullptr;
  TQuestionList* FQuestions = nullptr;
  QPlainTextEdit* mText = nullptr;
  TWebBrowser* wbPreview = nullptr;
  QToolButton* sbExEditor = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
