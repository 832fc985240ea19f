/*
 * The section bar's adapter for the page, which reads and writes the control's properties by name
 * and as text. A fixed table gives each property its dispatch id, kind and read-only flag.
 * GetPropertyText and SetPropertyText look the name up in that table, ignoring case, then switch
 * on the id to call the control's getter or setter, converting the value to or from text.
 * LoadFromParams feeds a page's param pairs through SetPropertyText in table order and then calls
 * the control's Loaded. The adapter holds only a reference, so the control must outlive it.
 */
#include "PXSSectionResultImpl.h"

#include "pxsproperty.h"
#include "scoreresultcmp.h"

#include <array>

namespace rizuzu {

namespace {

// Both accessor switches key on these values, so each must stay distinct and match the DispID in
// its row of Properties.
enum TDispID {
  diScoreMax = 1,
  diPassingScore = 2,
  diScore = 3,
  diScoreHeight = 4,
  diPassColor = 5,
  diFailColor = 6,
  diCanvasColor = 7,
  diDoubleBuffered = 8,
  diAlignDisabled = 9,
  diVisibleDockClientCount = 10,
  diEnabled = -514,
  diVisible = 19,
};

// This order is what PropertyNames returns and the order LoadFromParams applies params in, so
// ScoreMax is set before PassingScore and Score. Rows whose last field is true can be read but are
// refused by CheckWritable. Kind chooses the text conversion SetPropertyText runs.
constexpr std::array<TPXSPropertyInfo, 12> Properties{{
    {"ScoreMax", diScoreMax, TPXSKind::Integer, false},
    {"PassingScore", diPassingScore, TPXSKind::Integer, false},
    {"Score", diScore, TPXSKind::Integer, false},
    {"ScoreHeight", diScoreHeight, TPXSKind::Integer, false},
    {"PassColor", diPassColor, TPXSKind::Integer, false},
    {"FailColor", diFailColor, TPXSKind::Integer, false},
    {"CanvasColor", diCanvasColor, TPXSKind::Integer, false},
    {"DoubleBuffered", diDoubleBuffered, TPXSKind::Boolean, false},
    {"AlignDisabled", diAlignDisabled, TPXSKind::Boolean, true},
    {"VisibleDockClientCount", diVisibleDockClientCount, TPXSKind::Integer, true},
    {"Enabled", diEnabled, TPXSKind::Boolean, false},
    {"Visible", diVisible, TPXSKind::Boolean, false},
}};

}  // namespace

TPXSSectionResult::TPXSSectionResult(TSectionResult& control) : FControl(control) {}

QStringList TPXSSectionResult::PropertyNames() {
  return PXSPropertyNames(Properties);
}

int TPXSSectionResult::DispatchID(const QString& name) {
  return PXSDispatchID(Properties, name);
}

bool TPXSSectionResult::IsReadOnly(const QString& name) {
  return PXSIsReadOnly(Properties, name);
}

bool TPXSSectionResult::GetPropertyText(const QString& name, QString& value,
                                        QString* error) const {
  const TPXSPropertyInfo* info = FindPXSProperty(Properties, name);
  if (!info)
    return UnknownProperty(name, error);
  // Every row of the table has a case here, so a name that was found always fills value.
  switch (info->DispID) {
    case diScoreMax: value = QString::number(FControl.ScoreMax()); break;
    case diPassingScore: value = QString::number(FControl.PassingScore()); break;
    case diScore: value = QString::number(FControl.Score()); break;
    case diScoreHeight: value = QString::number(FControl.ScoreHeight()); break;
    case diPassColor: value = QString::number(FControl.PassColor()); break;
    case diFailColor: value = QString::number(FControl.FailColor()); break;
    case diCanvasColor: value = QString::number(FControl.CanvasColor()); break;
    case diDoubleBuffered: value = BooleanToText(FControl.DoubleBuffered()); break;
    // Nothing ever suspends this control's alignment, and nothing docks into it.
    case diAlignDisabled: value = BooleanToText(false); break;
    case diVisibleDockClientCount: value = QStringLiteral("0"); break;
    // This reads the widget's own disabled flag rather than isEnabled, so a disabled parent does
    // not make Enabled read False.
    case diEnabled: value = BooleanToText(!FControl.testAttribute(Qt::WA_ForceDisabled)); break;
    // isHidden rather than isVisible, so a control that has never been shown still reads True
    // unless it was hidden explicitly.
    case diVisible: value = BooleanToText(!FControl.isHidden()); break;
  }
  return true;
}

bool TPXSSectionResult::SetPropertyText(const QString& name, const QString& value,
                                        QString* error) {
  const TPXSPropertyInfo* info = FindPXSProperty(Properties, name);
  // CheckWritable fails for unknown and read-only names, so info is non-null from here on and the
  // read-only ids need no case below.
  if (!CheckWritable(info, name, error))
    return false;
  // Conversion messages use the table's spelling of the name, not the caller's casing.
  const QString property = QLatin1String(info->Name);
  qint32 number = 0;
  bool truth = false;
  // Only the conversion for the property's kind runs. A failed one returns before the switch, so
  // the text "12x" for ScoreMax leaves the control unchanged.
  if (info->Kind == TPXSKind::Integer && !TextToInteger(property, value, number, error))
    return false;
  if (info->Kind == TPXSKind::Boolean && !TextToBoolean(property, value, truth, error))
    return false;
  switch (info->DispID) {
    case diScoreMax: FControl.SetScoreMax(number); break;
    case diPassingScore: FControl.SetPassingScore(number); break;
    case diScore: FControl.SetScore(number); break;
    case diScoreHeight: FControl.SetScoreHeight(number); break;
    case diPassColor: FControl.SetPassColor(number); break;
    case diFailColor: FControl.SetFailColor(number); break;
    case diCanvasColor: FControl.SetCanvasColor(number); break;
    case diDoubleBuffered: FControl.SetDoubleBuffered(truth); break;
    case diEnabled: FControl.setEnabled(truth); break;
    case diVisible: FControl.setVisible(truth); break;
  }
  return true;
}

bool TPXSSectionResult::LoadFromParams(const QMap<QString, QString>& params, QStringList* errors) {
  const bool allConverted = LoadPXSParams(
      Properties, params, errors,
      [this](const QString& name, const QString& value, QString* error) {
        return SetPropertyText(name, value, error);
      });
  // Loaded runs even when some values failed to convert; the caller learns of those failures only
  // through the returned flag and errors.
  FControl.Loaded();
  return allConverted;
}

}  // namespace rizuzu
