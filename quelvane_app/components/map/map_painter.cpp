/*
 * Walks the countries of the document and draws each visible one twice on the canvas, as a fill
 * and then as a border. Both calls carry the same tap callbacks, which pass the country's code and
 * name to the caller's function.
 */
#include "quelvane_app/components/map/map_painter.h"

#include "quelvane_app/components/map/canvas/shapes/util.h"

namespace {

const QColor kCountryFill(0xF8, 0xF8, 0xFF);
const QColor kCountryBorder(0x70, 0x80, 0x90);
constexpr double kBorderWidth = 0.2;

} // namespace

void MapPainter::paint(TouchyCanvas &canvas, const WorldMapDocument &document,
                       const CountryTapCallback &onCountryTap, const QRectF &visibleArea)
{
    // Half the border reaches beyond the outline.
    const QRectF area = visibleArea.adjusted(-kBorderWidth, -kBorderWidth, kBorderWidth, kBorderWidth);
    const ShapePaint fill = ShapePaint::filled(kCountryFill);
    const ShapePaint border = ShapePaint::stroked(kCountryBorder, kBorderWidth);
    for (const SimpleMapInstruction &country : document.instructions) {
        if (!visibleArea.isNull() && !country.bounds.intersects(area))
            continue;
        // The callback and the converted strings are captured by value, so the handler does not
        // depend on this loop's variables or on the document.
        const auto callbacks = TouchCanvasUtil::getGestureCallbackMap(
            [onCountryTap, code = QString::fromStdString(country.code),
             name = QString::fromStdString(country.name)](const TapUpDetails &details) {
                // Calling an empty std::function would throw, so a map without a tap handler is
                // allowed.
                if (onCountryTap)
                    onCountryTap(code, name, details);
            });
        canvas.drawPath(country.path, fill, callbacks);
        canvas.drawPath(country.path, border, callbacks);
    }
}
