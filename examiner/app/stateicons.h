#pragma once
// The pictures of the examiner: the six state icons of the review list and the
// program's own icon, drawn here so they stay sharp at every size.

#include <QIcon>
#include <QPixmap>

namespace rizuzu {

// Review list icons, in image list order.
enum TStateIcon : int {
  siNotAnswered = 0,      // blue cross
  siAnswered = 1,         // blue check mark
  siWrong = 2,            // red cross (reviewing: grade 0 or less)
  siRight = 3,            // green check mark (reviewing: grade above 0)
  siNotAnsweredMarked = 4,  // blue cross with a grey M
  siAnsweredMarked = 5,     // blue check mark with a grey M
  StateIconCount = 6,
};

// State icon index at size x size pixels (16 in the list).
QPixmap StateIconPixmap(int index, int size = 16);
QIcon StateIcon(int index);

// The program's icon: a test sheet with a check mark.
QIcon ProgramIcon();

}  // namespace rizuzu
