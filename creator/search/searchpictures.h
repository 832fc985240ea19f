#pragma once
// The pictures of the find window: the kind icons of the result rows, the two sort
// marks of the result column, and the small animation shown while a search runs.

#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace rizuzu {

// Icons by their number in the result list's image list: 0 ascending and 1 descending
// sort mark, 2 category, 3 question, 4 answer, 5 help item.
QIcon FindIcon(int number);

// A sheet of text with a magnifying glass going over it; moves only while running.
class TFindAnimation : public QWidget {
  Q_OBJECT
public:
  explicit TFindAnimation(QWidget* parent = nullptr);
  void Start();
  void Stop();
  bool Running() const { return FTimer.isActive(); }
  QSize sizeHint() const override { return {48, 40}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QTimer FTimer;
  int FFrame = 0;
};

}  // namespace rizuzu
