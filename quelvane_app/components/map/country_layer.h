#pragma once

#include "quelvane_app/components/map/map_painter.h"

#include <QPixmap>
#include <QTransform>

class QPainter;
class QWidget;

// The sea and the countries, painted once per view transformation and size and then reused,
// so that a change of the markers alone never repaints the outlines. Each fresh painting
// also replaces the shapes that country taps are tested against.
class CountryLayer {
public:
    const QPixmap &render(QWidget *context, const QTransform &mapToWidget, const WorldMapDocument &document,
                          const CountryTapCallback &onCountryTap);
    void invalidate() { m_valid = false; }

    // The sea and the visible countries over an area of the given logical size; the context
    // (may be none) is the widget whose taps reach the countries.
    static void paint(QPainter &painter, QWidget *context, const QSizeF &size, const QTransform &mapToWidget,
                      const WorldMapDocument &document, const CountryTapCallback &onCountryTap);

private:
    QPixmap m_pixmap;
    QTransform m_mapToWidget;
    bool m_valid = false;
};
