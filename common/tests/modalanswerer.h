#pragma once
// Gets a test past modal windows: each step waits for a modal window it recognises and
// acts on it (fills a field, presses a button). Steps run in order, checked on a short
// timer, never a sleep; a step that finds no window within its bound fails the run.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

class TModalAnswerer : public QObject {
  Q_OBJECT
public:
  using TMatch = std::function<bool(QWidget*)>;
  using TAction = std::function<void(QWidget*)>;

  explicit TModalAnswerer(int boundMs = 10000);

  // Adds a step: the next modal window for which match is true gets action.
  void Expect(const QString& what, TMatch match, TAction action);
  // A step for a message box (QMessageBox): action receives it.
  void ExpectMessage(const QString& what, TAction action);
  // Starts checking for the windows.
  void Start();

  // Every step ran.
  bool Done() const { return FSteps.empty(); }
  // The step that found no window in time; empty when none failed.
  const QString& Failed() const { return FFailed; }
  // The texts of the message boxes answered, in order.
  const QStringList& Messages() const { return FMessages; }

  // Presses the button of a message box with that standard role (QMessageBox::Retry...).
  static void Press(QWidget* box, int standardButton);

private:
  struct TStep {
    QString What;
    TMatch Match;
    TAction Action;
  };
  void Check();

  std::deque<TStep> FSteps;
  QTimer FTimer;
  int FBound;
  int FWaited = 0;
  QPointer<QWidget> FLast;
  QString FFailed;
  QStringList FMessages;
};
