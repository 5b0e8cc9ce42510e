/*
 * Checks which drawn shape a tap reaches, on two levels: directly on ShapeHandler and PathShape
 * with plain coordinates, and with mouse events on a SquareCanvas inside a shown
 * CanvasTouchDetector. SquareCanvas hands over its shape while painting, so a paint has to come
 * before any click, which DetectorFixture sees to. Each recorded tap carries the number of the
 * paint whose callback ran, which tells a current shape from an outdated one.
 */
#include "quelvane_app/components/map/canvas/shape_handler.h"
#include "quelvane_app/components/map/canvas/shapes/path.h"
#include "quelvane_app/components/map/canvas/shapes/util.h"
#include "quelvane_app/components/map/canvas/touch_detection_controller.h"
#include "quelvane_app/components/map/canvas/touch_detector.h"
#include "quelvane_app/components/map/canvas/touchy_canvas.h"
#include "tests/support/test_main.h"

#include <QPainter>
#include <QtTest>

// Taps reach the drawn shape under them: only the topmost, and only those of the latest paint.
class CanvasHitTestingTest : public QObject {
    Q_OBJECT

private slots:
    void tapReachesTopmostShape_data();
    void tapReachesTopmostShape();
    void zeroWidthStrokeIsHitByArea();
    void transformedShapeIsHitWhereDrawn();
    void repaintReplacesShapes();
    void dragIsNoTap();
    void controllerIsFoundAboveTheContext();
};

namespace {

QPainterPath rectPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// A canvas that draws one square per paint and records which paint's square was tapped.
class SquareCanvas : public QWidget {
public:
    using QWidget::QWidget;
    // Read at each paint, so a new value counts only after the next repaint.
    QRectF square{10, 10, 40, 40};
    int paints = 0;
    QStringList taps;
    int releases = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        TouchyCanvas canvas(this, &painter);
        // Captured by value below, so a callback keeps the number of its own paint while the
        // counter moves on. A tap is recorded as "2@70,70".
        const QString paint = QString::number(++paints);
        canvas.drawPath(
            rectPath(square), ShapePaint::filled(Qt::red),
            TouchCanvasUtil::getGestureCallbackMap([this, paint](const TapUpDetails &details) {
                taps.append(
                    paint +
                    QStringLiteral("@%1,%2").arg(details.localPosition.x()).arg(details.localPosition.y()));
            }));
    }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

struct DetectorFixture {
    DetectorFixture()
        : detector([this](QWidget *parent) {
              // Offset inside a frame, so detector and canvas coordinates differ.
              auto *frame = new QWidget(parent);
              canvas = new SquareCanvas(frame);
              canvas->setGeometry(20, 30, 100, 100);
              return frame;
          })
    {
        detector.resize(200, 200);
        detector.show();
        // A QVERIFY here would only leave the constructor and let the test go on with a detector
        // that is not shown, so the run is aborted.
        if (!QTest::qWaitForWindowExposed(&detector))
            qFatal("the detector was never shown");
        // Paints at once, without waiting for the event loop. Showing the window may have painted
        // before, so tests read the paint counter instead of expecting 1.
        canvas->repaint();
    }
    // Declared after the detector, its nullptr initialiser would run last and wipe out the pointer
    // the builder had stored.
    SquareCanvas *canvas = nullptr; // set by the builder, so declared before the detector
    CanvasTouchDetector detector;
};

} // namespace

void CanvasHitTestingTest::tapReachesTopmostShape_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QStringList>("reached");
    QTest::newRow("outside every path") << QPointF(300, 300) << QStringList{};
    QTest::newRow("only the lower shape") << QPointF(10, 10) << QStringList{"lower"};
    // The lower shape covers 0 to 100 and the upper one 50 to 150 on both axes, so (75, 75) lies
    // in both and just one may answer.
    QTest::newRow("overlap goes to the one added last") << QPointF(75, 75) << QStringList{"upper"};
    QTest::newRow("only the upper shape") << QPointF(140, 140) << QStringList{"upper"};
}

void CanvasHitTestingTest::tapReachesTopmostShape()
{
    QFETCH(QPointF, position);
    QFETCH(QStringList, reached);
    QStringList calls;
    const auto recorder = [&calls](const QString &name) {
        return TouchCanvasUtil::getGestureCallbackMap(
            [&calls, name](const TapUpDetails &) { calls.append(name); });
    };
    ShapeHandler handler;
    handler.addShape(std::make_unique<PathShape>(rectPath({0, 0, 100, 100}), QTransform(),
                                                 ShapePaint::filled(Qt::red), recorder("lower")));
    handler.addShape(std::make_unique<PathShape>(rectPath({50, 50, 100, 100}), QTransform(),
                                                 ShapePaint::filled(Qt::red), recorder("upper")));
    handler.handleGestureEvent(Gesture{GestureType::onTapUp, TapUpDetails{position, position}});
    QCOMPARE(calls, reached);
}

void CanvasHitTestingTest::zeroWidthStrokeIsHitByArea()
{
    bool tapped = false;
    auto shape = std::make_unique<PathShape>(
        rectPath({0, 0, 10, 10}), QTransform(), ShapePaint::stroked(Qt::black, 0.0),
        TouchCanvasUtil::getGestureCallbackMap([&tapped](const TapUpDetails &) { tapped = true; }));
    // A width of 0 is raised to 0.001, in the paint and in its pen. This is checked before the
    // shape is moved into the handler, which leaves the local pointer null.
    QCOMPARE(shape->paint().strokeWidth, 0.001);
    QCOMPARE(shape->paint().pen().widthF(), 0.001);
    ShapeHandler handler;
    handler.addShape(std::move(shape));
    // The middle of the square, 5 away from every edge and so far off the thin outline: only the
    // enclosed area can be hit here.
    handler.handleGestureEvent(Gesture{GestureType::onTapUp, TapUpDetails{{5, 5}, {5, 5}}});
    QVERIFY(tapped);
}

void CanvasHitTestingTest::transformedShapeIsHitWhereDrawn()
{
    // Drawn at scale 4 and moved: the unit square covers (100, 200) to (104, 204).
    const PathShape shape(rectPath({0, 0, 1, 1}), QTransform(4, 0, 0, 4, 100, 200),
                          ShapePaint::filled(Qt::red), {});
    // Mapped back, (102, 202) is (0.5, 0.5), the middle of the unit square. The raw point (0.5,
    // 0.5) must miss, or the transform would have been ignored.
    QVERIFY(shape.isInside({102, 202}));
    QVERIFY(!shape.isInside({0.5, 0.5}));
    // An all-zero matrix has no inverse and squeezes the path into the origin; even a tap right
    // there is no hit.
    const PathShape squashed(rectPath({0, 0, 1, 1}), QTransform(0, 0, 0, 0, 0, 0),
                             ShapePaint::filled(Qt::red), {});
    QVERIFY(!squashed.isInside({0, 0}));
}

void CanvasHitTestingTest::repaintReplacesShapes()
{
    DetectorFixture fixture;
    SquareCanvas *canvas = fixture.canvas;
    const QString first = QString::number(canvas->paints);

    // Canvas point (30, 30) is detector point (50, 60).
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(canvas->taps, QStringList{first + "@30,30"});
    QCOMPARE(canvas->releases, 1); // the canvas still gets its own tap

    // The old square covers 10 to 50 and the new one 60 to 90, so (30, 30) lies only in the old
    // one and (70, 70) only in the new one.
    canvas->square = QRectF(60, 60, 30, 30);
    canvas->repaint();
    const QString second = QString::number(canvas->paints);
    QVERIFY(second != first);
    canvas->taps.clear();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(canvas->taps, QStringList{});
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(70, 70));
    QCOMPARE(canvas->taps, QStringList{second + "@70,70"});
}

void CanvasHitTestingTest::dragIsNoTap()
{
    DetectorFixture fixture;
    SquareCanvas *canvas = fixture.canvas;
    // Press and release both lie inside the square, which covers 10 to 50, so only the way between
    // them, 33 on each axis, can keep this from being a tap.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseMove(canvas, QPoint(40, 40));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(45, 45));
    QCOMPARE(canvas->taps, QStringList{});
}

void CanvasHitTestingTest::controllerIsFoundAboveTheContext()
{
    DetectorFixture fixture;
    // The canvas sits two levels below the detector, inside the frame, so the search has to pass a
    // widget in between. The detector itself counts as a start too, and a widget with no detector
    // above it gets null.
    QCOMPARE(TouchDetectionController::of(fixture.canvas), fixture.detector.controller());
    QCOMPARE(TouchDetectionController::of(&fixture.detector), fixture.detector.controller());
    QWidget outsider;
    QCOMPARE(TouchDetectionController::of(&outsider), nullptr);
}

QUELVANE_TEST_MAIN(CanvasHitTestingTest)
#include "tst_canvas_hit_testing.moc"
