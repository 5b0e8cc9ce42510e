/*
 * Turns mouse, wheel and pinch input into changes of one pan-and-zoom transformation and paints
 * countries, route and markers through it. Changes end in transformationUpdated(), which hands the
 * combined transform to the marker layer, schedules a repaint and emits the signal. An area
 * requested through showArea() is remembered and fitted again on show and resize until a pan, a
 * zoom or setTransformation() drops it. A left press that stays within the drag distance counts as
 * a tap on release and is looked up in the marker layer.
 */
#include "quelvane_app/components/map/map_view.h"

#include <QApplication>
#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QPolygonF>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// One notch of a mouse wheel (120 eighths of a degree) zooms by about a fifth.
constexpr double kWheelZoomPerEighthDegree = 1.0015;

} // namespace

// The document is held by reference and must outlive the view. The marker painter takes this
// widget as the device for its text sizes.
MapView::MapView(const WorldMapDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document), m_markerLayer(document.attributes), m_path(document.attributes),
      m_markerPainter(std::make_unique<MapMarkerPainter>(this))
{
    // Qt no longer clears the background before painting, so paintEvent() has to cover the area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::WheelFocus);
    m_markerLayer.setTransform(mapToWidget());
}

void MapView::setNodes(std::vector<MapNode> nodes)
{
    m_markerLayer.setNodes(std::move(nodes));
    update();
}

void MapView::setPath(const std::vector<LatLong> &hops)
{
    m_path.setHops(hops);
    update();
}

void MapView::showArea(const QRectF &mapArea, const QMarginsF &margins, double minScale, double maxScale)
{
    m_area = AreaRequest{mapArea, margins, minScale, maxScale};
    applyArea();
}

void MapView::showInitialView()
{
    // Goes through setTransformation(), so a remembered area is dropped too.
    setTransformation(PanZoomTransform::initial());
}

void MapView::applyArea()
{
    // Before the layout has given the view its size, the area would be fitted to a guess; the
    // area is kept, so the size the view gets next fits it again.
    if (!m_area || !isVisible() || width() <= 0 || height() <= 0)
        return;
    const double fit = fitScale();
    // The pan and zoom act on the already fitted map, so the area is first brought from map
    // coordinates to that scale.
    const QRectF area(m_area->mapArea.topLeft() * fit, m_area->mapArea.size() * fit);
    m_transformation = PanZoomTransform::showing(area, m_area->margins, m_area->minScale, m_area->maxScale,
                                                 fittedMapSize(), size());
    transformationUpdated();
}

void MapView::zoomOntoGroup(const QStringList &ids)
{
    // Identifiers without a position are skipped, and when none is found the view stays as it is.
    QPolygonF members;
    for (const QString &id : ids) {
        if (const auto position = m_markerLayer.mapPositionOf(id))
            members.append(*position);
    }
    if (members.isEmpty())
        return;
    // The members spread over the middle third of the view: apart, with the land around them
    // still in sight to tell where they are.
    const double across = width() / 3.0;
    const double down = height() / 3.0;
    // In a view 900 wide, margins of 300 on both sides leave the middle 300 for the members.
    const QMarginsF margins(across, down, across, down);
    showArea(members.boundingRect(), margins, m_transformation.scale() * 2.0, PanZoomTransform::kMaxScale);
}

std::optional<QPointF> MapView::screenPositionOf(const QString &id) const
{
    const auto position = m_markerLayer.mapPositionOf(id);
    if (!position)
        return std::nullopt;
    return mapToWidget().map(*position);
}

void MapView::setOnCountryTap(CountryTapCallback callback)
{
    m_onCountryTap = std::move(callback);
    // The registered shapes hold the callback of the painting that made them.
    m_countryLayer.invalidate();
    update();
}

void MapView::setTransformation(const PanZoomTransform &transformation)
{
    // A kept area would override this transformation at the next resize or show.
    m_area.reset();
    m_transformation = transformation;
    transformationUpdated();
}

double MapView::fitScale() const
{
    const MapAttributes &map = m_document.attributes;
    if (map.mapWidth <= 0 || map.mapHeight <= 0)
        return 1.0;
    // The smaller ratio makes the whole map fit: a 1000 by 500 map in an 800 by 600 widget gives
    // min(0.8, 1.2) = 0.8, so it is drawn 800 by 400.
    return std::min(width() / map.mapWidth, height() / map.mapHeight);
}

QSizeF MapView::fittedMapSize() const
{
    return QSizeF(m_document.attributes.mapWidth, m_document.attributes.mapHeight) * fitScale();
}

QTransform MapView::mapToWidget() const
{
    // In Qt's matrix product the left factor acts first. Swapping the two would scale the pan
    // offset by the fit as well.
    return QTransform::fromScale(fitScale(), fitScale()) * m_transformation.toTransform();
}

void MapView::panBy(const QPointF &delta)
{
    m_area.reset();
    m_transformation.panBy(delta, fittedMapSize(), size());
    transformationUpdated();
    emit movedByUser();
}

void MapView::zoomBy(double factor, const QPointF &focalPoint)
{
    m_area.reset();
    m_transformation.zoomBy(factor, focalPoint, fittedMapSize(), size());
    transformationUpdated();
    emit movedByUser();
}

void MapView::transformationUpdated()
{
    const QTransform transform = mapToWidget();
    // An unchanged transform causes no repaint and no signal. The marker layer's copy is the one
    // compared, so it has to be set before the signal goes out.
    if (transform == m_markerLayer.transform())
        return;
    m_markerLayer.setTransform(transform);
    update();
    emit transformationChanged();
}

void MapView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_countryLayer.render(this, mapToWidget(), m_document, m_onCountryTap));
    m_path.paint(painter, mapToWidget());
    // Only markers touching the region to be repainted are drawn, which may be less than the whole
    // widget.
    m_markerPainter->paint(painter, m_markerLayer.markers(), QRectF(event->rect()));
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The fit into the new size moves the markers as a pan would.
    transformationUpdated();
    // Comes after the update above and does nothing without a remembered area; with one, it
    // replaces the transformation for the new size.
    applyArea();
}

void MapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // applyArea() does nothing while the widget is hidden, so an area requested before then is
    // fitted here.
    applyArea();
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressPosition = m_lastPosition = event->position();
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF position = event->position();
    // Smaller movements leave the press a tap, so a slightly unsteady hand can still hit a marker.
    if (!m_dragging && (position - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (m_dragging) {
        // m_lastPosition is still the press position when the drag begins, so the first step
        // covers the distance moved so far and the map catches up with the pointer.
        panBy(position - m_lastPosition);
        m_lastPosition = position;
    }
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    // The end of a drag must not count as a tap on whatever lies under the pointer.
    if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
        return;
    }
    // Uses the painter's own metrics, so that label boxes are measured for taps with the font they
    // are drawn in.
    const auto tap = m_markerLayer.markerAt(event->position(), m_markerPainter->labelMetrics());
    if (!tap) {
        emit emptyTapped();
        return;
    }
    if (tap->isGroup) {
        // A group stands for nodes too close to tell apart: bring them apart first.
        zoomOntoGroup(tap->groupIds);
        // zoomOntoGroup() does not emit this itself, unlike panBy() and zoomBy().
        emit movedByUser();
        if (m_onGroupTap)
            m_onGroupTap(tap->groupIds);
    } else if (m_onNodeTap) {
        m_onNodeTap(tap->nodeId);
    }
}

void MapView::wheelEvent(QWheelEvent *event)
{
    const int eighths = event->angleDelta().y();
    // A purely horizontal scroll has no vertical part; ignoring it leaves it to the parent widget.
    if (eighths == 0) {
        event->ignore();
        return;
    }
    // The exponent makes steps multiply: 120 eighths give a factor of about 1.197 and -120 about
    // 0.835, so a notch in and a notch out cancel, limits aside.
    zoomBy(std::pow(kWheelZoomPerEighthDegree, eighths), event->position());
    event->accept();
}

// Gestures have no handler of their own in QWidget and arrive here; other events go on to the base
// class, which calls the handlers above.
bool MapView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Gesture:
        return gestureEvent(static_cast<QGestureEvent *>(event));
    case QEvent::NativeGesture: {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The value is the change since the last event, so 0.1 means a factor of 1.1 and 0
            // leaves the scale alone.
            zoomBy(1.0 + gesture->value(), gesture->position());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

bool MapView::gestureEvent(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch)
        return false;
    // scaleFactor() is the step since the previous update, which suits zoomBy(); the total factor
    // would apply earlier steps again.
    if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
        zoomBy(pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint()));
    event->accept(pinch);
    return true;
}

#include "moc_map_view.cpp"
