#pragma once
// The small picture of a running job: a sheet flying from one folder to another.
// It moves whenever the window gets to process its events, which a job allows on
// every progress report.

#include <QTimer>
#include <QWidget>

namespace rizuzu {

class TCopyAnimation : public QWidget {
  Q_OBJECT
public:
  explicit TCopyAnimation(QWidget* parent = nullptr);
  void SetActive(bool active);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QTimer FTimer;
  int FFrame = 0;
};

}  // namespace rizuzu
