#pragma once
// The point-on-picture answer: the candidate clicks k points on the question's picture
// (k is the question's CountCurrentAnswers) below which the question's page is shown.
// Both programs use it: the examiner records the points, the authoring tool's preview
// only shows it.

#include <string>
#include <vector>
#include <QDialog>
#include <QImage>
#include <QString>

#include "exam.h"

class QPushButton;
class QScrollArea;
class QSplitter;

namespace rizuzu {

class TInteractiveImage;
class TWebBrowser;

class TFInteractive : public QDialog {
  Q_OBJECT
public:
  // Names the dialog's page file (a new private temporary file). Throws
  // std::runtime_error when no temporary file can be made.
  explicit TFInteractive(QWidget* parent = nullptr);
  // Deletes the page file.
  ~TFInteractive() override;

  // exec() answers Accepted for OK, Rejected for Cancel.

  // Opens the dialog for a point-on-picture question: renders its page into the page
  // file (answering "[%HIDEINTERACTIVE%]" with "none" while it does, then giving the
  // schema its own tag handler back) and starts loading it into wbQuestion; loads the
  // picture of the question's Value, or the "404" picture when that fails; marks the
  // points of the recorded answer values ("x.y"; values that are no point are passed
  // over; empty: no earlier answer). A second call while a question is set does
  // nothing. Errors writing the page file propagate.
  void SetQuestion(TQuestion* question, const std::vector<std::string>& recorded = {});
  TQuestion* Question() const { return FQuestion; }

  // The answer: exactly k points, positions not yet clicked (0, 0). The caller records
  // them after OK.
  const std::vector<TPoint>& Points() const { return FPoints; }
  // How many marks the picture shows in the current cycle of k clicks.
  int Placed() const { return FPlaced; }

  // False while the "404" picture stands in for the question's picture.
  bool PictureLoaded() const { return FPictureLoaded; }
  // The picture as shown, marks included, and the clean one.
  QImage ShownPicture() const;
  const QImage& CleanPicture() const { return FClean; }
  // The picture control (imgImage), where the clicks land.
  QWidget* ImageControl() const;
  TWebBrowser* Browser() const { return wbQuestion; }
  const QString& PageFileName() const { return FPageFileName; }

private:
  void LoadPicture(TExam* exam);
  void FitToPicture();
  // Draws a mark with its top-left corner at (x, y), starting a new cycle after k.
  void Mark(int x, int y);
  void PictureClicked(int x, int y);
  // Takes the last placed point of the current cycle back (the keyboard's Delete).
  void RemoveLastPoint();
  // Tells a screen reader where the keyboard cursor stands and which points are placed.
  void Describe();

  QString FPageFileName;
  TQuestion* FQuestion = nullptr;
  int FCount = 0;
  int FPlaced = 0;
  std::vector<TPoint> FPoints;
  QImage FClean;
  bool FPictureLoaded = false;

  QSplitter* FSplitter = nullptr;
  QScrollArea* FScrollBox = nullptr;
  TInteractiveImage* imgImage = nullptr;
  TWebBrowser* wbQuestion = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace rizuzu
