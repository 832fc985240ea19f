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

constexpr std::array<TNamedColor, 16> StandardColors{{
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
}};

QIcon Swatch(TColor value) {
  QPixmap pixmap(16, 12);
  pixmap.fill(ColorToQColor(value));
  return QIcon(pixmap);
}

}  // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  for (const TNamedColor& color : StandardColors)
    addItem(Swatch(color.Value), QLatin1String(color.Name), color.Value);
  addItem(QStringLiteral("Custom..."));
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (itemData(index).isValid())
      FLastIndex = index;
  });
  connect(this, &QComboBox::activated, this, &TColorBox::ChooseCustom);
}

TColor TColorBox::Color() const {
  // While "Custom..." is up, the colour is still the one chosen before it.
  const QVariant data = currentData();
  return data.isValid() ? data.toInt() : itemData(FLastIndex).toInt();
}

void TColorBox::SetColor(TColor value) {
  int index = findData(value);
  if (index < 0)
    index = AddColor(value, ColorToQColor(value).name().toUpper());
  setCurrentIndex(index);
}

int TColorBox::AddColor(TColor value, const QString& name) {
  const int index = count() - 1;  // just before "Custom..."
  insertItem(index, Swatch(value), name, value);
  return index;
}

void TColorBox::ChooseCustom(int index) {
  if (itemData(index).isValid())
    return;
  const QColor chosen = QColorDialog::getColor(ColorToQColor(Color()), this);
  if (chosen.isValid())
    SetColor(QColorToColor(chosen));
  else
    setCurrentIndex(FLastIndex);
}

}  // namespace rizuzu
