#pragma once
// A page's scripts run in a render process of the engine, and a schema's page may loop
// or allocate without end. While that process is busy it answers nothing: the page
// never finishes loading and every question put to it waits out its time. The watch
// asks the page for a sign of life every Interval milliseconds; when it has gone on
// asking for the limit's length and no answer came, the page has stopped answering.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWebEnginePage;

namespace rizuzu {

class TRenderWatch final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TRenderWatch)
public:
  static constexpr int Interval = 500;

  // Watches page (which must outlive the watch), calling it stopped after limit
  // milliseconds without an answer.
  TRenderWatch(QWebEnginePage* page, int limit, QObject* parent = nullptr);

  int Limit() const { return FLimit; }
  void SetLimit(int milliseconds) { FLimit = milliseconds; }
  // Counts afresh from now, as for a new render process.
  void Restart();

signals:
  // The page has not answered for the limit's length.
  void Stopped();

private:
  // A sign of life that is no answer to a question: the page made progress loading.
  void Alive();
  void Tick();

  QWebEnginePage* FPage;
  int FLimit;
  QTimer FTimer;
  // Since the last answer (or the last restart), and the questions put since then:
  // a program that was itself held up for a while put none, and that time does not
  // count against the page.
  QElapsedTimer FSilence;
  int FUnanswered = 0;
  quint64 FRound = 0;
};

}  // namespace rizuzu
