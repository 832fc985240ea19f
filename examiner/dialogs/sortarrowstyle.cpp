/*
 * Draws table-header sort arrows through a proxy over the application's own style, swapping the
 * sort direction flag before drawing. Only the header arrow primitive is changed; every other
 * element is passed on untouched.
 */
#include "sortarrowstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionHeader>

namespace rizuzu {

// A fresh instance of the application's current style, created by its name, becomes the base style
// that this proxy draws through.
TSortArrowStyle::TSortArrowStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void TSortArrowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (element == PE_IndicatorHeaderArrow) {
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
      QStyleOptionHeader turned = *header;
      // SortUp and SortDown trade places, and any other flag is copied through unchanged.
      if (header->sortIndicator == QStyleOptionHeader::SortUp)
        turned.sortIndicator = QStyleOptionHeader::SortDown;
      else if (header->sortIndicator == QStyleOptionHeader::SortDown)
        turned.sortIndicator = QStyleOptionHeader::SortUp;
      QProxyStyle::drawPrimitive(element, &turned, painter, widget);
      return;
    }
  }
  // Reached for every other element, and for an arrow whose option is not a header option.
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace rizuzu
