#pragma once
// What both pages of the plug-in share: the host's schema and callback, the readiness
// codes, and the job's reports turned into the callback's codes.

#include <string>
#include <QWidget>

#include "exam.h"
#include "importprogress.h"
#include "rizuzu_plugin.h"

namespace rizuzu::impex {

class TPXOPage : public QWidget {
  Q_OBJECT
public:
  TPXOPage(QWidget* parent, TExam* exam, TExtCallback callback, void* callbackData);
  // The page's job, run to its end. Throws on failure with the message for the user.
  virtual void Start() = 0;

  // Code 0 (ready) or 1 (not ready).
  void SetReady(bool ready);
  // A code with a text: at most 255 bytes, cut at a character boundary.
  void NotifyText(int code, const std::string& text);
  void Notify(int code, const void* data = nullptr);
  // Names the host manual's topic of the page's format (F1) and answers a "Format..."
  // link that opens it.
  QWidget* FormatLink(int topic);

protected:
  TExam* FExam;

private:
  TExtCallback FCallback;
  void* FCallbackData;
};

// The job's reports as the host's notification codes 1 to 5.
class TPageProgress : public TImportProgress {
public:
  explicit TPageProgress(TPXOPage* page) : FPage(page) {}
  void Status(const std::string& text) override { FPage->NotifyText(1, text); }
  void Maximum(int value) override { FPage->Notify(2, &value); }
  void Position(int value) override { FPage->Notify(3, &value); }
  void Changed() override { FPage->Notify(4); }
  void Finished(const std::string& text) override { FPage->NotifyText(5, text); }

private:
  TPXOPage* FPage;
};

}  // namespace rizuzu::impex
