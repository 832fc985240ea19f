#pragma once
// The memo of a text the candidate reads as HTML (question text and grade, answer and
// help item texts), with a bar that writes markup at the cursor and a live preview
// beside it. The preview is the examiner's renderer and browser, refreshed a moment
// after the author stops typing, never on each key: a schema of many thousand
// questions stays quick to edit. The text stays the author's own: the bar only inserts
// what its button says, and nothing else is changed behind their back.

#include <functional>

#include <QString>
#include <QTimer>
#include <QWidget>

class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace rizuzu {

class TNewPictures;
class TWebBrowser;

// The "picture by its path" option: a picture chosen from a file is linked by its path
// instead of being stored in the schema (the author's choice, kept in the settings).
bool LinkPicturesByPath();
void SetLinkPicturesByPath(bool value);

// The link for a picture file the author chose: stored as an embedded picture of the
// schema (waiting in pictures until the editor's OK) and linked in the portable form,
// or its path when the option says so. Empty after showing the reason to the author.
QString LinkForPictureFile(QWidget* parent, TNewPictures* pictures, const QString& file);

// Fills menu with the schema's pictures (embedded and waiting), "A file...", and the
// option; chosen is given the link of the picture the author picks.
void FillPictureMenu(QMenu* menu, TNewPictures* pictures, QWidget* parent,
                     const std::function<void(const QString& link)>& chosen);

class TTextEditPanel : public QWidget {
  Q_OBJECT
public:
  // Time between the last key and the preview's refresh, in milliseconds.
  static constexpr int PreviewDelay = 350;

  // memo (named by the caller) is placed in the panel; pictures are the editor's.
  TTextEditPanel(QWidget* parent, QPlainTextEdit* memo, TNewPictures* pictures);
  ~TTextEditPanel() override;

  QPlainTextEdit* Memo() const { return FMemo; }
  TWebBrowser* Preview() const { return wbLivePreview; }
  // A refresh is waiting for the author to pause.
  bool PreviewPending() const { return FTimer.isActive(); }
  // How often the page was rendered (tests see that typing is debounced).
  int PreviewRenders() const { return FRenders; }
  // Renders the memo now and shows it.
  void RenderPreview();

  // Markup at the cursor: around the selection, or an empty pair with the cursor inside.
  void Wrap(const QString& open, const QString& close);
  // The selected lines as items of a list ("ul" or "ol"), or one empty item.
  void MakeList(const QString& list);
  // Inserts text at the cursor, replacing the selection.
  void Insert(const QString& text);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void TextChanged();
  void FillHelpLinkMenu(QMenu* menu);

  QPlainTextEdit* FMemo;
  TNewPictures* FPictures;
  TWebBrowser* wbLivePreview = nullptr;
  QTimer FTimer;
  QString FPageFile;
  bool FStale = true;
  int FRenders = 0;
};

}  // namespace rizuzu
