/*
 * Draws each visible marker as a copied circle image with text on top. paint() first makes sure
 * the two circle sprites match the device pixel ratio, then wraps each group and point in a
 * MapMarkerDisplay, whose rectangles serve both the visibility test and the drawing. The group and
 * point paths both end in paintLabel. The drawing helpers share one painter and count on it having
 * no pen, so a helper that sets a pen for its text clears it again before the next shape.
 */
#include "quelvane_app/components/map/map_marker_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

const QColor kMarkerColor(0x13, 0xBE, 0xE5);
const QColor kLabelFill(0xF8, 0xF8, 0xFF);
const QColor kLabelText(0x14, 0x22, 0x55);
constexpr double kLabelRadius = 10.0;
constexpr double kLabelShadowOffset = 3.0;
constexpr double kLabelTextSize = 12.0;
constexpr double kCountTextSize = 18.6;

// A point is 1/72 inch, so the pixels are scaled by the device's vertical DPI: 18.6 pixels at 96
// DPI become 13.95 points. The device is read without a null check.
QFont fontOfPixelSize(double pixels, QFont::Weight weight, const QPaintDevice *device)
{
    QFont font(QStringLiteral("Manrope"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    // Point sizes keep the fractional pixel size that setPixelSize would round away.
    font.setPointSizeF(pixels * 72.0 / device->logicalDpiY());
    return font;
}

// A soft shadow: a few widening, fading copies of the box below it.
void paintSoftShadow(QPainter &painter, const QRectF &box)
{
    constexpr int kLayers = 3;
    // Widest copy first: layer 3 has alpha 14, layer 2 has 22 and layer 1 has 30. The copies
    // overlap, so the shadow is darkest next to the box and fades outwards.
    for (int layer = kLayers; layer >= 1; --layer) {
        const QRectF spread = box.translated(0, kLabelShadowOffset).adjusted(-layer, -layer, layer, layer);
        painter.setBrush(QColor(0, 0, 0, 14 + 8 * (kLayers - layer)));
        painter.drawRoundedRect(spread, kLabelRadius + layer, kLabelRadius + layer);
    }
}

QImage circleSprite(double radius, qreal devicePixelRatio, const std::function<void(QPainter &)> &draw)
{
    // The side is in device pixels, rounded up so that a fractional size does not cut the circle:
    // radius 5 at ratio 1.5 gives 15 pixels.
    const int side = qCeil(2 * radius * devicePixelRatio);
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the callback draws in logical units whatever the
    // ratio.
    sprite.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised pixels, which would show around the circle.
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Puts the origin at the sprite's centre, so the callbacks draw around a null point.
    painter.translate(radius, radius);
    draw(painter);
    return sprite;
}

} // namespace

// The metrics are built from m_labelFont, which is declared before them in the class and so is
// initialised first. Keep that order.
MapMarkerPainter::MapMarkerPainter(const QPaintDevice *device)
    : m_labelFont(fontOfPixelSize(kLabelTextSize, QFont::Medium, device)),
      m_countFont(fontOfPixelSize(kCountTextSize, QFont::Normal, device)), m_labelMetrics(m_labelFont, device)
{
}

void MapMarkerPainter::paint(QPainter &painter, const MapMarkers &markers, const QRectF &visibleArea)
{
    prepareSprites(painter.device()->devicePixelRatioF());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const MapPointGroup &group : markers.groups) {
        const MapMarkerDisplay display(nullptr, &group);
        if (isVisible(display, visibleArea))
            paintGroup(painter, display);
    }
    for (const MapPoint &point : markers.points) {
        const MapMarkerDisplay display(&point, nullptr);
        if (isVisible(display, visibleArea))
            paintPoint(painter, display);
    }
    painter.restore();
}

// A marker just outside the area may still have its label reaching in, so both rectangles count.
// The label is measured only when the circle itself misses.
bool MapMarkerPainter::isVisible(const MapMarkerDisplay &display, const QRectF &visibleArea) const
{
    return display.markerRect().intersects(visibleArea) ||
           (!display.label().isEmpty() && display.labelRect(m_labelMetrics).intersects(visibleArea));
}

void MapMarkerPainter::prepareSprites(qreal devicePixelRatio)
{
    // Both sprites are made together, so checking one is enough. They are redrawn only when the
    // ratio changes, as when the window moves to a screen with another scaling.
    if (!m_pointSprite.isNull() && m_pointSprite.devicePixelRatio() == devicePixelRatio)
        return;
    m_pointSprite = circleSprite(MapMarkerDisplay::kPointRadius, devicePixelRatio, [](QPainter &painter) {
        painter.setBrush(kMarkerColor);
        painter.drawEllipse(QPointF(), MapMarkerDisplay::kPointRadius, MapMarkerDisplay::kPointRadius);
    });
    m_groupSprite =
        circleSprite(MapMarkerDisplay::kGroupOuterRadius, devicePixelRatio, [](QPainter &painter) {
            // The half-transparent outer disc goes down first and the opaque inner one covers its
            // middle, which leaves a pale ring.
            QColor halo = kMarkerColor;
            halo.setAlphaF(0.5);
            painter.setBrush(halo);
            painter.drawEllipse(QPointF(), MapMarkerDisplay::kGroupOuterRadius,
                                MapMarkerDisplay::kGroupOuterRadius);
            painter.setBrush(kMarkerColor);
            painter.drawEllipse(QPointF(), MapMarkerDisplay::kGroupInnerRadius,
                                MapMarkerDisplay::kGroupInnerRadius);
        });
}

void MapMarkerPainter::paintPoint(QPainter &painter, const MapMarkerDisplay &display) const
{
    painter.drawImage(display.markerRect().topLeft(), m_pointSprite);
    paintLabel(painter, display);
}

void MapMarkerPainter::paintGroup(QPainter &painter, const MapMarkerDisplay &display)
{
    const QPointF centre = display.centre();
    painter.drawImage(display.markerRect().topLeft(), m_groupSprite);

    const QString &count = display.group()->countText;
    // Laid-out texts are kept by their wording, so groups with the same count share one entry.
    // This cache is why the method is not const.
    auto text = m_countTexts.find(count);
    if (text == m_countTexts.end()) {
        QStaticText staticText(count);
        staticText.setTextFormat(Qt::PlainText);
        // Laid out with the font that is set on the painter below; with a different font there the
        // text would have to be laid out again.
        staticText.prepare(QTransform(), m_countFont);
        text = m_countTexts.insert(count, staticText);
    }
    painter.setFont(m_countFont);
    painter.setPen(Qt::white);
    const QSizeF size = text->size();
    // drawStaticText takes the top-left corner, so half the text's size is subtracted to centre it
    // on the marker.
    painter.drawStaticText(centre - QPointF(size.width() / 2, size.height() / 2), *text);
    // Without this the label's shadow and box would get a white outline.
    painter.setPen(Qt::NoPen);
    paintLabel(painter, display);
}

void MapMarkerPainter::paintLabel(QPainter &painter, const MapMarkerDisplay &display) const
{
    if (display.label().isEmpty())
        return;
    const QRectF box = display.labelRect(m_labelMetrics);
    paintSoftShadow(painter, box);
    painter.setBrush(kLabelFill);
    painter.drawRoundedRect(box, kLabelRadius, kLabelRadius);
    painter.setFont(m_labelFont);
    painter.setPen(kLabelText);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, display.label());
    painter.setPen(Qt::NoPen);
}
