/*
 * Exposes the score bar control's properties to a host as named text values. One table,
 * Properties, gives each name a dispatch number, a value kind and a flag, and every lookup of a
 * name, dispatch number or read-only state goes through it. GetPropertyText and SetPropertyText
 * then switch on the dispatch number to reach the control's getter or setter. LoadFromParams feeds
 * saved parameters through SetPropertyText and then tells the control that loading is over.
 */
#include "PXSScoreResultImpl.h"

#include "pxsproperty.h"
#include "scoreresultcmp.h"

#include <array>

namespace rizuzu {

namespace {

// The switches in GetPropertyText and SetPropertyText key on these numbers, so a new property
// needs a value here, a row in Properties and a case in each switch.
enum TDispID {
  diScoreMax = 1,
  diPassingScoreStr = 2,
  diPassingScore = 3,
  diScoreStr = 4,
  diScore = 5,
  diScoreHeight = 6,
  diPassingScoreColor = 7,
  diPassColor = 8,
  diFailColor = 9,
  diCanvasColor = 10,
  diFontName = 11,
  diFontSize = 12,
  diDoubleBuffered = 13,
  diAlignDisabled = 14,
  diVisibleDockClientCount = 15,
  diEnabled = -514,
  diVisible = 24,
};

// Each row holds a name, a dispatch number, a value kind and a last flag. The two rows with that
// flag set are the two that SetPropertyText has no case for. FontSize is String kind, so its text
// reaches the control with no number check.
constexpr std::array<TPXSPropertyInfo, 17> Properties{{
    {"ScoreMax", diScoreMax, TPXSKind::Integer, false},
    {"PassingScoreStr", diPassingScoreStr, TPXSKind::String, false},
    {"PassingScore", diPassingScore, TPXSKind::Integer, false},
    {"ScoreStr", diScoreStr, TPXSKind::String, false},
    {"Score", diScore, TPXSKind::Integer, false},
    {"ScoreHeight", diScoreHeight, TPXSKind::Integer, false},
    {"PassingScoreColor", diPassingScoreColor, TPXSKind::Integer, false},
    {"PassColor", diPassColor, TPXSKind::Integer, false},
    {"FailColor", diFailColor, TPXSKind::Integer, false},
    {"CanvasColor", diCanvasColor, TPXSKind::Integer, false},
    {"FontName", diFontName, TPXSKind::String, false},
    {"FontSize", diFontSize, TPXSKind::String, false},
    {"DoubleBuffered", diDoubleBuffered, TPXSKind::Boolean, false},
    {"AlignDisabled", diAlignDisabled, TPXSKind::Boolean, true},
    {"VisibleDockClientCount", diVisibleDockClientCount, TPXSKind::Integer, true},
    {"Enabled", diEnabled, TPXSKind::Boolean, false},
    {"Visible", diVisible, TPXSKind::Boolean, false},
}};

}  // namespace

TPXSScoreResult::TPXSScoreResult(TScoreResult& control) : FControl(control) {}

QStringList TPXSScoreResult::PropertyNames() {
  return PXSPropertyNames(Properties);
}

int TPXSScoreResult::DispatchID(const QString& name) {
  return PXSDispatchID(Properties, name);
}

bool TPXSScoreResult::IsReadOnly(const QString& name) {
  return PXSIsReadOnly(Properties, name);
}

bool TPXSScoreResult::GetPropertyText(const QString& name, QString& value,
                                      QString* error) const {
  const TPXSPropertyInfo* info = FindPXSProperty(Properties, name);
  // For an unknown name, value is left untouched and UnknownProperty supplies the result and the
  // error.
  if (!info)
    return UnknownProperty(name, error);
  switch (info->DispID) {
    case diScoreMax: value = QString::number(FControl.ScoreMax()); break;
    case diPassingScoreStr: value = FControl.PassingScoreStr(); break;
    case diPassingScore: value = QString::number(FControl.PassingScore()); break;
    case diScoreStr: value = FControl.ScoreStr(); break;
    case diScore: value = QString::number(FControl.Score()); break;
    case diScoreHeight: value = QString::number(FControl.ScoreHeight()); break;
    case diPassingScoreColor: value = QString::number(FControl.PassingScoreColor()); break;
    case diPassColor: value = QString::number(FControl.PassColor()); break;
    case diFailColor: value = QString::number(FControl.FailColor()); break;
    case diCanvasColor: value = QString::number(FControl.CanvasColor()); break;
    case diFontName: value = FControl.FontName(); break;
    case diFontSize: value = FControl.FontSize(); break;
    case diDoubleBuffered: value = BooleanToText(FControl.DoubleBuffered()); break;
    // Nothing ever suspends this control's alignment, and nothing docks into it.
    case diAlignDisabled: value = BooleanToText(false); break;
    case diVisibleDockClientCount: value = QStringLiteral("0"); break;
    // This reads the control's own disabled flag, so a control inside a disabled parent still
    // reports Enabled as true. Visible below works the same way: isHidden reports only whether the
    // control itself was hidden.
    case diEnabled: value = BooleanToText(!FControl.testAttribute(Qt::WA_ForceDisabled)); break;
    case diVisible: value = BooleanToText(!FControl.isHidden()); break;
  }
  return true;
}

bool TPXSScoreResult::SetPropertyText(const QString& name, const QString& value,
                                      QString* error) {
  const TPXSPropertyInfo* info = FindPXSProperty(Properties, name);
  // info is read only after this check passes.
  if (!CheckWritable(info, name, error))
    return false;
  // Conversion errors name the property as the table spells it, not as the caller passed it.
  const QString property = QLatin1String(info->Name);
  qint32 number = 0;
  bool truth = false;
  // Only the conversion for the row's kind runs; for String kinds, number and truth stay 0 and
  // false and are unused. A failed conversion returns before the switch, so the property keeps its
  // old value.
  if (info->Kind == TPXSKind::Integer && !TextToInteger(property, value, number, error))
    return false;
  if (info->Kind == TPXSKind::Boolean && !TextToBoolean(property, value, truth, error))
    return false;
  switch (info->DispID) {
    case diScoreMax: FControl.SetScoreMax(number); break;
    case diPassingScoreStr: FControl.SetPassingScoreStr(value); break;
    case diPassingScore: FControl.SetPassingScore(number); break;
    case diScoreStr: FControl.SetScoreStr(value); break;
    case diScore: FControl.SetScore(number); break;
    case diScoreHeight: FControl.SetScoreHeight(number); break;
    case diPassingScoreColor: FControl.SetPassingScoreColor(number); break;
    case diPassColor: FControl.SetPassColor(number); break;
    case diFailColor: FControl.SetFailColor(number); break;
    case diCanvasColor: FControl.SetCanvasColor(number); break;
    case diFontName: FControl.SetFontName(value); break;
    case diFontSize: FControl.SetFontSize(value); break;
    case diDoubleBuffered: FControl.SetDoubleBuffered(truth); break;
    case diEnabled: FControl.setEnabled(truth); break;
    case diVisible: FControl.setVisible(truth); break;
  }
  return true;
}

bool TPXSScoreResult::LoadFromParams(const QMap<QString, QString>& params, QStringList* errors) {
  const bool allConverted = LoadPXSParams(
      Properties, params, errors,
      [this](const QString& name, const QString& value, QString* error) {
        return SetPropertyText(name, value, error);
      });
  // Loaded runs even when some parameters were rejected, so the control finishes loading with
  // whatever was set. Only the return value tells the caller that something was not taken.
  FControl.Loaded();
  return allConverted;
}

}  // namespace rizuzu
