/*
 * Keeps the painted sea and countries in a pixmap and repaints when the transform, size or pixel
 * ratio differs or the cache was invalidated. A cache hit also leaves the tap shapes as they were.
 * The document and the callback are not compared, so a change in either needs invalidate() first.
 */
#include "quelvane_app/components/map/country_layer.h"

#include <QPainter>
#include <QWidget>

namespace {

const QColor kSea(0xAD, 0xD8, 0xE6);

} // namespace

const QPixmap &CountryLayer::render(QWidget *context, const QTransform &mapToWidget,
                                    const WorldMapDocument &document, const CountryTapCallback &onCountryTap)
{
    const qreal ratio = context->devicePixelRatioF();
    const QSize pixels = context->size() * ratio;
    if (m_valid && m_mapToWidget == mapToWidget && m_pixmap.size() == pixels &&
        m_pixmap.devicePixelRatio() == ratio)
        return m_pixmap;

    m_pixmap = QPixmap(pixels);
    m_pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&m_pixmap);
    paint(painter, context, context->size(), mapToWidget, document, onCountryTap);
    m_mapToWidget = mapToWidget;
    m_valid = true;
    return m_pixmap;
}

void CountryLayer::paint(QPainter &painter, QWidget *context, const QSizeF &size,
                         const QTransform &mapToWidget, const WorldMapDocument &document,
                         const CountryTapCallback &onCountryTap)
{
    painter.save();
    // Filled before the map transform is set, since the size is in widget coordinates.
    painter.fillRect(QRectF(QPointF(), size), kSea);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(mapToWidget);
    TouchyCanvas canvas(context, &painter);
    // At scale 2 with no shift, a 400 by 300 widget shows 200 by 150 map units.
    MapPainter::paint(canvas, document, onCountryTap,
                      mapToWidget.inverted().mapRect(QRectF(QPointF(), size)));
    painter.restore();
}
