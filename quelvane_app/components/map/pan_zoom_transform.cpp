/*
 * Turns gestures and areas to be shown into a scale and a translation for drawing the map.
 * Panning, zooming about a point and fitting an area each work out a new view and then hand it to
 * clampTo, which pulls the translation back on both axes. The scale must be final by then, since
 * the scaled content size sets the bounds.
 */
#include "quelvane_app/components/map/pan_zoom_transform.h"

#include <algorithm>

namespace {

// Keeps one axis of the content over the viewport; content narrower than the viewport stays
// at the top-left, where the fitted map is anchored.
double clampAxis(double translation, double contentLength, double viewportLength)
{
    if (contentLength <= viewportLength)
        return 0.0;
    // Content 2000 long on screen in a viewport of 800 may move between -1200 and 0. The return
    // above also keeps the lower bound below the upper, which std::clamp requires.
    return std::clamp(translation, viewportLength - contentLength, 0.0);
}

} // namespace

PanZoomTransform PanZoomTransform::initial()
{
    constexpr double kScale = 4.0;
    return PanZoomTransform(kScale, QPointF(-420.0, -225.0) * kScale);
}

PanZoomTransform PanZoomTransform::showing(const QRectF &area, const QMarginsF &margins, double minScale,
                                           double maxScale, const QSizeF &content, const QSizeF &viewport)
{
    QRectF room = QRectF(QPointF(), viewport).marginsRemoved(margins);
    if (room.width() <= 0 || room.height() <= 0)
        room = QRectF(QPointF(), viewport);
    // A single point (or a line) fits at any scale: the upper bound decides.
    double fit = maxScale;
    if (area.width() > 0)
        fit = std::min(fit, room.width() / area.width());
    if (area.height() > 0)
        fit = std::min(fit, room.height() / area.height());
    const double low = std::clamp(minScale, kMinScale, kMaxScale);
    // Never below low, so a maximum under the minimum cannot give the next clamp reversed bounds.
    const double high = std::clamp(maxScale, low, kMaxScale);
    PanZoomTransform view;
    view.m_scale = std::clamp(fit, low, high);
    view.m_translation = room.center() - area.center() * view.m_scale;
    view.clampTo(content, viewport);
    return view;
}

QTransform PanZoomTransform::toTransform() const
{
    return QTransform(m_scale, 0, 0, m_scale, m_translation.x(), m_translation.y());
}

void PanZoomTransform::panBy(const QPointF &delta, const QSizeF &content, const QSizeF &viewport)
{
    m_translation += delta;
    clampTo(content, viewport);
}

void PanZoomTransform::zoomBy(double factor, const QPointF &focalPoint, const QSizeF &content,
                              const QSizeF &viewport)
{
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (!(factor > 0.0))
        return;
    const double scale = std::clamp(m_scale * factor, kMinScale, kMaxScale);
    // Taken with the old scale, before it is replaced. At scale 2 and translation -100, screen 50
    // is content 75; doubling the zoom gives 50 - 75 * 4 = -250.
    const QPointF contentFocal = (focalPoint - m_translation) / m_scale;
    m_scale = scale;
    m_translation = focalPoint - contentFocal * m_scale;
    clampTo(content, viewport);
}

void PanZoomTransform::clampTo(const QSizeF &content, const QSizeF &viewport)
{
    m_translation.setX(clampAxis(m_translation.x(), content.width() * m_scale, viewport.width()));
    m_translation.setY(clampAxis(m_translation.y(), content.height() * m_scale, viewport.height()));
}
