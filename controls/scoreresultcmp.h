#pragma once
// The score bar and the section bar of the score report, as panel-like widgets, and the
// painting code they share with the score page and the design tool. The paint functions
// work on any QPainter, so a page can show the very same picture without a widget on
// screen.

#include "pxscontrols_global.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class QPainter;

namespace rizuzu {

// A colour as the score page and the property pages pass it: red in the low byte, green
// in the next, blue in the third.
using TColor = qint32;

inline constexpr TColor clRed = 255;
inline constexpr TColor clGreen = 32768;
inline constexpr TColor clBlue = 16711680;
inline constexpr TColor clWhite = 16777215;

// Only the three low bytes count; the high byte is ignored.
PXSCONTROLS_EXPORT QColor ColorToQColor(TColor color);
PXSCONTROLS_EXPORT TColor QColorToColor(const QColor& color);

struct TScoreResultValues {
  qint32 ScoreMax = 1000;
  QString PassingScoreStr = QStringLiteral("Passing Score:");
  qint32 PassingScore = 0;
  QString ScoreStr = QStringLiteral("Your Score:");
  qint32 Score = 0;
  qint32 ScoreHeight = 18;
  TColor PassingScoreColor = clBlue;
  TColor PassColor = clGreen;
  TColor FailColor = clRed;
  TColor CanvasColor = clWhite;
  QString FontName = QStringLiteral("Tahoma");
  QString FontSize = QStringLiteral("10");
};

struct TSectionResultValues {
  qint32 ScoreMax = 1000;
  qint32 PassingScore = 0;
  qint32 Score = 0;
  qint32 ScoreHeight = 18;
  TColor PassColor = clGreen;
  TColor FailColor = clRed;
  TColor CanvasColor = clWhite;
};

// Where the parts of the score bar go. All arithmetic is on 32-bit integers, with the
// multiplication before the truncating division, and an overflow wraps, so every page
// that shows a score draws it on the same pixels.
struct TScoreBarGeometry {
  int LabelColumn = 0;  // a: left end of both bars
  int Pass = 0;         // right end of the passing score bar
  int Score = 0;        // right end of the candidate's bar
  bool HasBars = false; // false when ScoreMax is 0: there is no scale to draw on
  bool Passed = true;   // decided on the drawn lengths, not on the raw values
};

PXSCONTROLS_EXPORT TScoreBarGeometry ScoreBarGeometry(int width, int longestLabel, int wWidth,
                                                      const TScoreResultValues& values);

struct TSectionBarGeometry {
  int Length = 0;
  bool HasBar = false;
  bool Passed = true;  // decided on the raw values
};

PXSCONTROLS_EXPORT TSectionBarGeometry SectionBarGeometry(int width,
                                                          const TSectionResultValues& values);

// The font of all texts of the score bar: FontName at FontSize points, 10 points when the
// size does not convert to a positive number.
PXSCONTROLS_EXPORT QFont ScoreFont(const TScoreResultValues& values);

// Paints the score bar over a client area of the given size. canvasFont is the font the
// previous paint left on the canvas: the label column is measured with it. On return it
// holds the font this paint used. Returns the height the control takes for itself.
PXSCONTROLS_EXPORT int PaintScoreResult(QPainter& painter, const TScoreResultValues& values,
                                        QSize client, QFont& canvasFont, bool designing = false);

// Paints the section bar; returns the height the control takes for itself.
PXSCONTROLS_EXPORT int PaintSectionResult(QPainter& painter, const TSectionResultValues& values,
                                          QSize client, bool designing = false);

class PXSCONTROLS_EXPORT TScoreResult : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int ScoreMax READ ScoreMax WRITE SetScoreMax)
  Q_PROPERTY(QString PassingScoreStr READ PassingScoreStr WRITE SetPassingScoreStr)
  Q_PROPERTY(int PassingScore READ PassingScore WRITE SetPassingScore)
  Q_PROPERTY(QString ScoreStr READ ScoreStr WRITE SetScoreStr)
  Q_PROPERTY(int Score READ Score WRITE SetScore)
  Q_PROPERTY(int ScoreHeight READ ScoreHeight WRITE SetScoreHeight)
  Q_PROPERTY(int PassingScoreColor READ PassingScoreColor WRITE SetPassingScoreColor)
  Q_PROPERTY(int PassColor READ PassColor WRITE SetPassColor)
  Q_PROPERTY(int FailColor READ FailColor WRITE SetFailColor)
  Q_PROPERTY(int CanvasColor READ CanvasColor WRITE SetCanvasColor)
  Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
  Q_PROPERTY(QString FontSize READ FontSize WRITE SetFontSize)

public:
  explicit TScoreResult(QWidget* parent = nullptr);

  const TScoreResultValues& Values() const { return FValues; }

  qint32 ScoreMax() const { return FValues.ScoreMax; }
  void SetScoreMax(qint32 value);
  QString PassingScoreStr() const { return FValues.PassingScoreStr; }
  void SetPassingScoreStr(const QString& value);
  qint32 PassingScore() const { return FValues.PassingScore; }
  void SetPassingScore(qint32 value);
  QString ScoreStr() const { return FValues.ScoreStr; }
  void SetScoreStr(const QString& value);
  qint32 Score() const { return FValues.Score; }
  void SetScore(qint32 value);
  qint32 ScoreHeight() const { return FValues.ScoreHeight; }
  // Ignored unless taller than the text "W" in the canvas's current font.
  void SetScoreHeight(qint32 value);
  TColor PassingScoreColor() const { return FValues.PassingScoreColor; }
  void SetPassingScoreColor(TColor value);
  TColor PassColor() const { return FValues.PassColor; }
  void SetPassColor(TColor value);
  TColor FailColor() const { return FValues.FailColor; }
  void SetFailColor(TColor value);
  TColor CanvasColor() const { return FValues.CanvasColor; }
  void SetCanvasColor(TColor value);
  QString FontName() const { return FValues.FontName; }
  void SetFontName(const QString& value);
  QString FontSize() const { return FValues.FontSize; }
  // Keeps the leading decimal digits ("10pt" stores "10"); a value without one is ignored.
  void SetFontSize(const QString& value);

  // Kept for the page's sake only: every Qt widget already paints through a back buffer.
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
  bool DesignMode() const { return FDesignMode; }
  void SetDesignMode(bool value) { FDesignMode = value; }

  // The font left on the canvas by the last paint; the widget's own font before that.
  QFont CanvasFont() const;
  // Paints the control's state over a client area of the given size, carrying the canvas
  // font from paint to paint like the widget does; returns the control's own height.
  int PaintTo(QPainter& painter, QSize client);
  // The properties have been read from their store: paint once.
  void Loaded();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void Changed();

  TScoreResultValues FValues;
  QFont FCanvasFont;
  bool FCanvasFontSet = false;
  bool FDoubleBuffered = false;
  bool FDesignMode = false;
};

class PXSCONTROLS_EXPORT TSectionResult : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int ScoreMax READ ScoreMax WRITE SetScoreMax)
  Q_PROPERTY(int PassingScore READ PassingScore WRITE SetPassingScore)
  Q_PROPERTY(int Score READ Score WRITE SetScore)
  Q_PROPERTY(int ScoreHeight READ ScoreHeight WRITE SetScoreHeight)
  Q_PROPERTY(int PassColor READ PassColor WRITE SetPassColor)
  Q_PROPERTY(int FailColor READ FailColor WRITE SetFailColor)
  Q_PROPERTY(int CanvasColor READ CanvasColor WRITE SetCanvasColor)

public:
  explicit TSectionResult(QWidget* parent = nullptr);

  const TSectionResultValues& Values() const { return FValues; }

  qint32 ScoreMax() const { return FValues.ScoreMax; }
  void SetScoreMax(qint32 value);
  qint32 PassingScore() const { return FValues.PassingScore; }
  void SetPassingScore(qint32 value);
  qint32 Score() const { return FValues.Score; }
  void SetScore(qint32 value);
  qint32 ScoreHeight() const { return FValues.ScoreHeight; }
  void SetScoreHeight(qint32 value);
  TColor PassColor() const { return FValues.PassColor; }
  void SetPassColor(TColor value);
  TColor FailColor() const { return FValues.FailColor; }
  void SetFailColor(TColor value);
  TColor CanvasColor() const { return FValues.CanvasColor; }
  void SetCanvasColor(TColor value);

  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }
  bool DesignMode() const { return FDesignMode; }
  void SetDesignMode(bool value) { FDesignMode = value; }

  int PaintTo(QPainter& painter, QSize client);
  void Loaded();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void Changed();

  TSectionResultValues FValues;
  bool FDoubleBuffered = false;
  bool FDesignMode = false;
};

}  // namespace rizuzu
