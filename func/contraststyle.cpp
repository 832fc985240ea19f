/*
 * Wraps the application's current style and, after that style has drawn, paints a one-pixel frame
 * in the palette's Text colour over text fields, framed scroll areas, spin boxes and combo boxes,
 * leaving frameless ones alone.
 */
#include "contraststyle.h"

#include <QPainter>
#include <QStyleOption>

namespace rizuzu {

namespace {

void DrawEdge(const QStyleOption* option, QPainter* painter) {
  painter->save();
  // Antialiasing off keeps the one-pixel line on whole pixels instead of smearing it over two.
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(QPalette::Text), 1));
  painter->setBrush(Qt::NoBrush);
  // Shrunk by one at right and bottom because an outlined rect of width w covers w+1 pixels, which
  // would spill past the control.
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

}  // namespace

TContrastStyle::TContrastStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

void TContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  // The base style draws first, so the edge lands on top of its frame.
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  // Text fields, and the framed scroll areas (lists, tables, multi-line text).
  if (element == PE_FrameLineEdit) {
    DrawEdge(option, painter);
  } else if (element == PE_Frame) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A lineWidth of 0 means the widget asked for no frame, so none is added.
    if (frame && frame->lineWidth > 0) DrawEdge(option, painter);
  }
}

void TContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_SpinBox) {
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (spin && spin->frame) DrawEdge(option, painter);
  } else if (control == CC_ComboBox) {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (combo && combo->frame) DrawEdge(option, painter);
  }
}

}  // namespace rizuzu
