/*
 * A combo box of colours in which each item stores its TColor as item data, and a final
 * "Custom..." item carries none. FLastIndex follows the last item that has data. Color uses it to
 * answer while "Custom..." is current, and ChooseCustom returns to it when the colour dialog is
 * cancelled. SetColor inserts unknown values just before "Custom...".
 */
#include "colorbox.h"

#include <QColorDialog>
#include <QPixmap>

#include <array>

namespace rizuzu {

namespace {

struct TNamedColor {
  const char* Name;
  TColor Value;
};

// The names are marked with QT_TRANSLATE_NOOP under the same context that tr uses in TColorBox, so
// the constructor's tr(color.Name) finds their translations.
constexpr std::array<TNamedColor, 16> StandardColors{{
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("rizuzu::TColorBox", "White"), 0xFFFFFF},
}};

QIcon Swatch(TColor value) {
  QPixmap pixmap(16, 12);
  pixmap.fill(ColorToQColor(value));
  return QIcon(pixmap);
}

}  // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  for (const TNamedColor& color : StandardColors)
    addItem(Swatch(color.Value), tr(color.Name), color.Value);
  // This item has no data, and that invalid QVariant is how every method tells it apart from a
  // colour.
  addItem(tr("Custom..."));
  // This also fires on programmatic changes, but only items that hold a colour update FLastIndex.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (itemData(index).isValid())
      FLastIndex = index;
  });
  // activated fires only when the user picks an item, so SetColor's setCurrentIndex never opens
  // the dialog.
  connect(this, &QComboBox::activated, this, &TColorBox::ChooseCustom);
}

TColor TColorBox::Color() const {
  // While "Custom..." is up, the colour is still the one chosen before it.
  const QVariant data = currentData();
  return data.isValid() ? data.toInt() : itemData(FLastIndex).toInt();
}

void TColorBox::SetColor(TColor value) {
  // Matching is on the exact value. A colour not in the list gets its hex name in upper case, such
  // as "#1A2B3C".
  int index = findData(value);
  if (index < 0)
    index = AddColor(value, ColorToQColor(value).name().toUpper());
  setCurrentIndex(index);
}

int TColorBox::AddColor(TColor value, const QString& name) {
  // Inserting at count() - 1 pushes "Custom..." down by one, so it stays last.
  const int index = count() - 1;  // just before "Custom..."
  insertItem(index, Swatch(value), name, value);
  return index;
}

void TColorBox::ChooseCustom(int index) {
  if (itemData(index).isValid())
    return;
  // The dialog opens on the current colour; while "Custom..." is selected, that is the last colour
  // chosen.
  const QColor chosen = QColorDialog::getColor(ColorToQColor(Color()), this);
  if (chosen.isValid())
    SetColor(QColorToColor(chosen));
  else
    setCurrentIndex(FLastIndex);
}

}  // namespace rizuzu
