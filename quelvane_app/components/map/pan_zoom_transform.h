#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

// The view's pan and zoom: a screen point is scale * content point + translation. Gestures
// keep the scale within limits and the content over the whole viewport where it is large
// enough to cover it.
class PanZoomTransform {
public:
    static constexpr double kMinScale = 1.0;
    static constexpr double kMaxScale = 40.0;

    PanZoomTransform() = default;
    PanZoomTransform(double scale, const QPointF &translation) : m_scale(scale), m_translation(translation) {}

    // Scaled by 4 and moved so that content point (420, 225) is at the top-left corner.
    static PanZoomTransform initial();
    // The view of `area` (content coordinates) centred in the viewport less `margins`, as large
    // as fits there but at least `minScale` and at most `maxScale` (both within the gesture
    // limits), then kept over the content as gestures keep it. An area that fits at the scale
    // is then wholly inside the viewport.
    static PanZoomTransform showing(const QRectF &area, const QMarginsF &margins, double minScale,
                                    double maxScale, const QSizeF &content, const QSizeF &viewport);

    double scale() const { return m_scale; }
    QPointF translation() const { return m_translation; }
    QTransform toTransform() const;

    void panBy(const QPointF &delta, const QSizeF &content, const QSizeF &viewport);
    // Zooms about the focal point (in screen coordinates), which stays where it is.
    void zoomBy(double factor, const QPointF &focalPoint, const QSizeF &content, const QSizeF &viewport);

    bool operator==(const PanZoomTransform &other) const = default;

private:
    void clampTo(const QSizeF &content, const QSizeF &viewport);

    double m_scale = 1.0;
    QPointF m_translation;
};
