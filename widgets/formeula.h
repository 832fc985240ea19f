#pragma once
// The schema's licence text, to be accepted before the schema opens.

#include <QString>

#include "formex.h"

namespace rizuzu {

class TWebBrowser;

class TFEula : public TFormEx {
  Q_OBJECT
public:
  explicit TFEula(QWidget* parent = nullptr);

  // exec() answers Accepted for "Accept", Rejected for "Cancel" and Escape.

  // Starts loading the page the caller rendered (a local file) into wbEULA.
  void SetPage(const QString& fileName);
  TWebBrowser* Browser() const { return wbEULA; }

private:
  TWebBrowser* wbEULA = nullptr;
};

}  // namespace rizuzu
