#pragma once
// The binary data editor: a file taken into the schema under a name of its own.

#include <string>

#include "editors.h"
#include "formex.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace rizuzu {

class TFAddBinData : public TFormEx {
  Q_OBJECT
public:
  TFAddBinData(QWidget* parent, const TEditorContext& context, TBinaryData* item);
  // Shows the dialog; on OK writes into the model (a new item for an Add) and answers
  // the item written, on Cancel nullptr.
  TBinaryData* Execute();

  // Largest file taken, in bytes: the "maxbinfilesize" setting, 102400 when it is 0 or
  // missing.
  static unsigned SizeLimit();

  // Takes the file chosen in the file field's dialog: refused with a message when it is
  // empty or larger than the limit, or when it cannot be read; the name becomes the
  // caption when the caption is empty. True when the file was taken.
  bool ChooseFile(const QString& fileName);
  // The encoded data the editor holds.
  const std::string& Data() const { return FData; }

  void accept() override;

private:
  void Browse();
  void UpdateButtons();

  TEditorContext FContext;
  TBinaryData* FItem;
  std::string FData;
  QLineEdit* ebText = nullptr;
  QLineEdit* feFileName = nullptr;
  QToolButton* btnBrowse = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
