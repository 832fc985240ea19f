#pragma once
// An up-down counter joined to a text field: its arrows step the number in the field,
// and its position follows the field while the field holds a number. The position never
// leaves its range: a number outside it counts as the nearest end, a text that is no
// number leaves the last position.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace rizuzu {

class TUpDown : public QWidget {
  Q_OBJECT
public:
  TUpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

  int Position() const { return FPosition; }
  // Sets the position (kept in range) and writes it into the field.
  void SetPosition(int value);
  void Step(int delta);

protected:
  // The arrow keys in the field step the counter too.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuddyChanged(const QString& text);

  QLineEdit* FBuddy;
  int FMinimum, FMaximum, FPosition;
  QToolButton* FUp = nullptr;
  QToolButton* FDown = nullptr;
};

}  // namespace rizuzu
