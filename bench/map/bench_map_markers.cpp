// Cost of one pan step of the world map for 100, 1,000 and 10,000 nodes: the marker layout
// (projection and grouping), the marker paint, the country layer, and all of them together.
//
//   map_bench --benchmark_min_time=0.5
#include "bench/bench_main.h"
#include "quelvane_app/components/map/country_layer.h"
#include "quelvane_app/components/map/data/world_map.h"
#include "quelvane_app/components/map/map_marker_layer.h"
#include "quelvane_app/components/map/map_marker_painter.h"
#include "quelvane_app/components/map/pan_zoom_transform.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

const QSize kViewport(820, 720);

// Most nodes sit in a few dozen hosting cities, the rest anywhere.
std::vector<MapNode> sampleNodes(int count)
{
    // The fixed seed gives the same nodes on each run, so timings of two runs can be compared.
    // Adding or moving a draw changes the nodes that follow it.
    QRandomGenerator random(7u);
    std::vector<std::pair<double, double>> cities;
    // City centres keep to latitudes -45 to 65 and longitudes -165 to 175, so a node up to 2
    // degrees away stays inside the range of the freely placed ones (-50 to 70, -170 to 180).
    for (int i = 0; i < 40; ++i)
        cities.emplace_back(random.bounded(110.0) - 45.0, random.bounded(340.0) - 165.0);
    std::vector<MapNode> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        double latitude = random.bounded(120.0) - 50.0;
        double longitude = random.bounded(350.0) - 170.0;
        // bounded(10) gives 0 to 9, so about seven nodes in ten trade their free position for one
        // near a city: of 10,000 nodes some 7,000 share 40 cities, about 175 each, which gives the
        // grouping real work.
        if (random.bounded(10) < 7) {
            const auto &[cityLatitude, cityLongitude] = cities[random.bounded(int(cities.size()))];
            latitude = cityLatitude + random.bounded(4.0) - 2.0;
            longitude = cityLongitude + random.bounded(4.0) - 2.0;
        }
        // Labels are rare: 100 nodes carry one, 1,000 carry two and 10,000 carry twenty.
        const QString label = i % 500 == 0 ? QStringLiteral("Pu1") : QString();
        nodes.push_back(MapNode{latitude, longitude, label, QString::number(i)});
    }
    return nodes;
}

double fitScale(const MapAttributes &map)
{
    // The smaller of the two ratios lets the whole map fit in both directions.
    return std::min(kViewport.width() / map.mapWidth, kViewport.height() / map.mapHeight);
}

// The transformation after `step` one-pixel pan steps from the initial view.
QTransform panStep(const MapAttributes &map, int step)
{
    // Each call starts again from the initial view, so the result depends on `step` alone. The
    // remainders keep a long run near the start: step 250 asks for a pan of (50, 50).
    PanZoomTransform pan = PanZoomTransform::initial();
    pan.panBy(QPointF(step % 200, step % 100), QSizeF(1e6, 1e6), kViewport);
    const double fit = fitScale(map);
    // Qt applies the left factor first: the map is scaled to fit, then panned, so the fit does not
    // scale the pan offset.
    return QTransform::fromScale(fit, fit) * pan.toTransform();
}

QImage canvasImage()
{
    QImage image(kViewport, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the painting blends with what is there.
    image.fill(Qt::transparent);
    return image;
}

void BM_MarkerLayout(benchmark::State &state)
{
    const MapAttributes &map = SMapWorld::document().attributes;
    MapMarkerLayer layer(map);
    layer.setNodes(sampleNodes(int(state.range(0))));
    int step = 0;
    for (auto _ : state) {
        layer.setTransform(panStep(map, ++step));
        // Reading the groups inside the loop also times any layout put off until it is asked for.
        benchmark::DoNotOptimize(layer.markers().groups.size());
    }
    // Both counts describe the last step reached, which varies with the number of iterations.
    state.counters["groups"] = double(layer.markers().groups.size());
    state.counters["singles"] = double(layer.markers().points.size());
}

void BM_MarkerPaint(benchmark::State &state)
{
    const MapAttributes &map = SMapWorld::document().attributes;
    MapMarkerLayer layer(map);
    layer.setNodes(sampleNodes(int(state.range(0))));
    // Set once, outside the loop, so that each iteration paints the same markers.
    layer.setTransform(panStep(map, 0));
    QImage image = canvasImage();
    MapMarkerPainter painter(&image);
    for (auto _ : state) {
        QPainter canvas(&image);
        painter.paint(canvas, layer.markers(), QRectF(QPointF(), kViewport));
    }
}

void BM_CountryLayer(benchmark::State &state)
{
    const WorldMapDocument &document = SMapWorld::document();
    QImage image = canvasImage();
    int step = 0;
    for (auto _ : state) {
        QPainter canvas(&image);
        CountryLayer::paint(canvas, nullptr, kViewport, panStep(document.attributes, ++step), document, {});
    }
}

// What one drag event costs: new layout, the countries at the new place, the markers.
void BM_PanStep(benchmark::State &state)
{
    const WorldMapDocument &document = SMapWorld::document();
    MapMarkerLayer layer(document.attributes);
    layer.setNodes(sampleNodes(int(state.range(0))));
    QImage image = canvasImage();
    MapMarkerPainter markerPainter(&image);
    int step = 0;
    for (auto _ : state) {
        // Markers and countries share one transform, or the markers would drift off their places.
        const QTransform transform = panStep(document.attributes, ++step);
        layer.setTransform(transform);
        QPainter canvas(&image);
        // Countries go first, as the markers must lie on top.
        CountryLayer::paint(canvas, nullptr, kViewport, transform, document, {});
        markerPainter.paint(canvas, layer.markers(), QRectF(QPointF(), kViewport));
    }
}

} // namespace

BENCHMARK(BM_MarkerLayout)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkerPaint)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Takes no node count, as the function never reads state.range.
BENCHMARK(BM_CountryLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
