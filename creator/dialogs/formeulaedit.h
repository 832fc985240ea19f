#pragma once
// The licence agreement editor of the authoring program: the schema's licence text on
// a Text tab and, on a Preview tab, the page a candidate will be shown.

#include <QString>

#include "formex.h"

class QPlainTextEdit;
class QTabWidget;

namespace rizuzu {
class TExam;
class TWebBrowser;
}  // namespace rizuzu

// Apart from the examiner's licence dialog of the same name, which both programs' shared
// windows carry.
namespace rizuzu::authoring {

class TFEula : public TFormEx {
  Q_OBJECT
public:
  // Names the preview's page file, a new private temporary file; throws
  // std::runtime_error when none can be made.
  TFEula(QWidget* parent, TExam& exam);
  // Deletes the page file.
  ~TFEula() override;

  // exec(); on OK the text goes to the schema's licence (only when it was changed).
  // True on OK.
  bool Execute();

  enum TTab { tsText, tsPreview };
  TWebBrowser* Browser() const { return wbPreview; }
  const QString& PageFileName() const { return FPageFileName; }

private:
  void TabChanged();

  TExam& FExam;
  QString FPageFileName;
  QString FStartText;
  // The text changed since the preview was last rendered.
  bool FPreviewStale = true;
  QTabWidget* pcMain = nullptr;
  QPlainTextEdit* mEula = nullptr;
  TWebBrowser* wbPreview = nullptr;
};

}  // namespace rizuzu::authoring
