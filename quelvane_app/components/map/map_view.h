#pragma once

#include "quelvane_app/components/map/country_layer.h"
#include "quelvane_app/components/map/map_marker_layer.h"
#include "quelvane_app/components/map/map_marker_painter.h"
#include "quelvane_app/components/map/map_route_path.h"
#include "quelvane_app/components/map/pan_zoom_transform.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QGestureEvent;

// The pan-and-zoom view of the world map: the map fitted into the widget (anchored top-left),
// moved by drag, wheel and pinch, with the countries below and the node markers above.
class MapView : public QWidget {
    Q_OBJECT
public:
    using NodeTapCallback = std::function<void(const QString &id)>;
    using GroupTapCallback = std::function<void(const QStringList &ids)>;

    explicit MapView(const WorldMapDocument &document, QWidget *parent = nullptr);

    void setNodes(std::vector<MapNode> nodes);
    void setOnNodeTap(NodeTapCallback callback) { m_onNodeTap = std::move(callback); }
    void setOnGroupTap(GroupTapCallback callback) { m_onGroupTap = std::move(callback); }
    void setOnCountryTap(CountryTapCallback callback);
    // A route's way through its hops, drawn between the countries and the markers.
    void setPath(const std::vector<LatLong> &hops);
    const MapRoutePath &path() const { return m_path; }

    const PanZoomTransform &transformation() const { return m_transformation; }
    void setTransformation(const PanZoomTransform &transformation);
    // From the map's own coordinates to this widget: the fit, then the pan and zoom.
    QTransform mapToWidget() const;
    double fitScale() const;
    // Moves the view so that `mapArea` (the map's own coordinates) fills the view less
    // `margins`, at a scale between the two bounds (those of the gestures at most). A view not
    // yet shown with its size does it once it is, and until the view is moved otherwise it fits
    // the area again whenever its size changes.
    void showArea(const QRectF &mapArea, const QMarginsF &margins, double minScale, double maxScale);
    // Back to the view the map starts on (PanZoomTransform::initial).
    void showInitialView();
    // Zooms in on the members of a group marker, at least twice as near, so that they part.
    void zoomOntoGroup(const QStringList &ids);
    // Where the node with this identifier is drawn, in this widget; none when it is not handed.
    std::optional<QPointF> screenPositionOf(const QString &id) const;
    const MapMarkers &markers() const { return m_markerLayer.markers(); }
    const MapAttributes &attributes() const { return m_document.attributes; }

signals:
    void transformationChanged();
    // The user panned or zoomed the map (drag, wheel, pinch, a tap on a group).
    void movedByUser();
    // A tap that reached no marker.
    void emptyTapped();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void panBy(const QPointF &delta);
    void zoomBy(double factor, const QPointF &focalPoint);
    void transformationUpdated();
    bool gestureEvent(QGestureEvent *event);
    QSizeF fittedMapSize() const;
    void applyArea();

    struct AreaRequest {
        QRectF mapArea;
        QMarginsF margins;
        double minScale;
        double maxScale;
    };

    const WorldMapDocument &m_document;
    PanZoomTransform m_transformation = PanZoomTransform::initial();
    CountryLayer m_countryLayer;
    MapMarkerLayer m_markerLayer;
    MapRoutePath m_path;
    // The area the view shows until it is moved otherwise.
    std::optional<AreaRequest> m_area;
    std::unique_ptr<MapMarkerPainter> m_markerPainter;
    NodeTapCallback m_onNodeTap;
    GroupTapCallback m_onGroupTap;
    CountryTapCallback m_onCountryTap;

    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPosition;
    QPointF m_lastPosition;
};
