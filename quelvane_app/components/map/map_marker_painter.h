#pragma once

#include "quelvane_app/components/map/map_marker_display.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStaticText>

class QPaintDevice;
class QPainter;

// Draws the marker layer: groups first, then single points above them, each with its label
// box. Markers outside the visible area are skipped, so the cost follows what is on screen.
class MapMarkerPainter {
public:
    // Text sizes are logical pixels on the given device.
    explicit MapMarkerPainter(const QPaintDevice *device);

    void paint(QPainter &painter, const MapMarkers &markers, const QRectF &visibleArea);

    const QFontMetricsF &labelMetrics() const { return m_labelMetrics; }

private:
    void paintPoint(QPainter &painter, const MapMarkerDisplay &display) const;
    void paintGroup(QPainter &painter, const MapMarkerDisplay &display);
    void paintLabel(QPainter &painter, const MapMarkerDisplay &display) const;
    bool isVisible(const MapMarkerDisplay &display, const QRectF &visibleArea) const;
    void prepareSprites(qreal devicePixelRatio);

    QFont m_labelFont;
    QFont m_countFont;
    QFontMetricsF m_labelMetrics;
    QHash<QString, QStaticText> m_countTexts;
    // The circles, drawn once and then copied: thousands of markers cost a copy each rather
    // than an antialiased fill each.
    QImage m_pointSprite;
    QImage m_groupSprite;
};
