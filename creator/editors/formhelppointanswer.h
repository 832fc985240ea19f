#pragma once
// The area picker of point-on-picture questions: the author drags a rectangle over the
// picture and copies its "left.top:right.bottom" text into an answer. It writes
// nothing into the schema.

#include <QImage>
#include <QRect>

#include "formex.h"

class QLineEdit;
class QScrollArea;

namespace rizuzu {

class TAreaPicture;

class TFHelpPointAnswer : public TFormEx {
  Q_OBJECT
public:
  TFHelpPointAnswer(QWidget* parent, const QImage& picture);

  // The rectangle in picture coordinates, left <= right and top <= bottom; null before
  // the first drag.
  QRect Area() const { return FArea; }
  // The picture control, where the mouse works.
  QWidget* PictureControl() const;

private:
  void SetArea(const QRect& area);
  void Describe();

  QRect FArea;
  QScrollArea* sbPicture = nullptr;
  TAreaPicture* imgPicture = nullptr;
  QLineEdit* ebValue = nullptr;
};

}  // namespace rizuzu
